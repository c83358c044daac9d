#include "terminalbalanca.h"

#include "simuladorbalanca.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
// A device keeps what nobody read, even while nobody has it open. Beyond a few unread frames the
// old ones are dropped, so whoever opens the device later reads the current weight, not a queue
// of old ones.
constexpr int PENDENTE_MAXIMO = 32;
} // namespace

TerminalBalanca::TerminalBalanca(SimuladorBalanca &simulador, QObject *parent) : QObject(parent), m_simulador(simulador)
{
    connect(&simulador, &SimuladorBalanca::leitura, this,
            [this](const QByteArray &quadro, double, bool) { envia(quadro); });
}

TerminalBalanca::~TerminalBalanca()
{
    // Unhooked from the device before the device is closed under it.
    delete m_pedidos;
    if (m_escravo >= 0)
        ::close(m_escravo);
    if (m_mestre >= 0)
        ::close(m_mestre);
}

bool TerminalBalanca::abre()
{
    m_mestre = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (m_mestre < 0 || ::grantpt(m_mestre) != 0 || ::unlockpt(m_mestre) != 0) {
        m_erro = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    m_dispositivo = QString::fromLocal8Bit(::ptsname(m_mestre));
    // A full queue must never block the window or the TCP clients.
    ::fcntl(m_mestre, F_SETFL, ::fcntl(m_mestre, F_GETFL) | O_NONBLOCK);
    m_escravo = ::open(m_dispositivo.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_escravo < 0) {
        m_erro = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Raw, as a serial line: the CR that ends a frame must not arrive as a line feed.
    termios modo{};
    ::tcgetattr(m_escravo, &modo);
    ::cfmakeraw(&modo);
    ::tcsetattr(m_escravo, TCSANOW, &modo);
    // What the terminal writes to the device comes out here: the read commands.
    m_pedidos = new QSocketNotifier(m_mestre, QSocketNotifier::Read, this);
    connect(m_pedidos, &QSocketNotifier::activated, this, &TerminalBalanca::atendePedidos);
    return true;
}

void TerminalBalanca::atendePedidos()
{
    QByteArray recebido;
    char buffer[256];
    ssize_t lidos;
    while ((lidos = ::read(m_mestre, buffer, sizeof buffer)) > 0)
        recebido.append(buffer, lidos);
    const QByteArray resposta = m_simulador.responde(recebido);
    if (resposta.isEmpty())
        return;
    [[maybe_unused]] const ssize_t escrito
        = ::write(m_mestre, resposta.constData(), static_cast<size_t>(resposta.size()));
}

void TerminalBalanca::envia(const QByteArray &quadro)
{
    if (m_mestre < 0)
        return;
    int pendente = 0;
    if (::ioctl(m_escravo, FIONREAD, &pendente) == 0 && pendente > PENDENTE_MAXIMO)
        ::tcflush(m_escravo, TCIFLUSH);
    // A full queue drops this frame; the next one carries the same weight.
    [[maybe_unused]] const ssize_t escrito = ::write(m_mestre, quadro.constData(), static_cast<size_t>(quadro.size()));
}
