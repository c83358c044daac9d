/*
 * Opens the master end of a pseudo-terminal, keeps the slave's path for the program, and moves
 * bytes by single calls or from a background thread that repeats one frame until destruction. Both
 * use the same non-blocking descriptor.
 */
#include "suporte/pseudoterminal.h"

#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>

PseudoTerminal::PseudoTerminal()
{
    mestre = posix_openpt(O_RDWR | O_NOCTTY);
    if (mestre < 0 || grantpt(mestre) != 0 || unlockpt(mestre) != 0)
        throw std::runtime_error("pseudo-terminal indisponível");
    escravo = QString::fromLocal8Bit(ptsname(mestre));
    // Never block: a full tty queue must not hang a streaming thread nor the test.
    ::fcntl(mestre, F_SETFL, ::fcntl(mestre, F_GETFL) | O_NONBLOCK);
}

PseudoTerminal::~PseudoTerminal()
{
    // Clearing the flag lets the loop end after its current sleep; the descriptor closes after the
    // join because the thread still writes to it.
    transmitindo = false;
    if (transmissor.joinable())
        transmissor.join();
    if (mestre >= 0)
        ::close(mestre);
}

void PseudoTerminal::escreve(const QByteArray &dados)
{
    if (::write(mestre, dados.constData(), static_cast<size_t>(dados.size())) < 0)
        throw std::runtime_error("escrita no pseudo-terminal falhou");
}

QByteArray PseudoTerminal::le(int milissegundos)
{
    pollfd espera{mestre, POLLIN, 0};
    QByteArray lido;
    if (::poll(&espera, 1, milissegundos) > 0 && (espera.revents & POLLIN)) {
        char buffer[1024];
        const ssize_t n = ::read(mestre, buffer, sizeof buffer);
        if (n > 0)
            lido.append(buffer, n);
    }
    return lido;
}

// Call it once per object: assigning over a thread that is still joinable ends the process. The
// frame is captured by value, so the caller's array may go.
void PseudoTerminal::transmiteSempre(const QByteArray &quadro)
{
    transmitindo = true;
    transmissor = std::thread([this, quadro] {
        while (transmitindo) {
            [[maybe_unused]] const ssize_t escrito
                = ::write(mestre, quadro.constData(), static_cast<size_t>(quadro.size()));
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    });
}
