#include "terminalbalanca.h"

#include "simuladorbalanca.h"

#include <QSocketNotifier>

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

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
    fechaPseudoTerminal(m_pty);
}

bool TerminalBalanca::abre()
{
    if (!abrePseudoTerminal(m_pty, m_erro))
        return false;
    // What the terminal writes to the device comes out here: the read commands.
    m_pedidos = new QSocketNotifier(m_pty.mestre, QSocketNotifier::Read, this);
    connect(m_pedidos, &QSocketNotifier::activated, this, &TerminalBalanca::atendePedidos);
    return true;
}

void TerminalBalanca::atendePedidos()
{
    QByteArray recebido;
    char buffer[256];
    ssize_t lidos;
    while ((lidos = ::read(m_pty.mestre, buffer, sizeof buffer)) > 0)
        recebido.append(buffer, lidos);
    const QByteArray resposta = m_simulador.responde(recebido);
    if (resposta.isEmpty())
        return;
    [[maybe_unused]] const ssize_t escrito
        = ::write(m_pty.mestre, resposta.constData(), static_cast<size_t>(resposta.size()));
}

void TerminalBalanca::envia(const QByteArray &quadro)
{
    if (m_pty.mestre < 0)
        return;
    int pendente = 0;
    if (::ioctl(m_pty.escravo, FIONREAD, &pendente) == 0 && pendente > PENDENTE_MAXIMO)
        ::tcflush(m_pty.escravo, TCIFLUSH);
    // A full queue drops this frame; the next one carries the same weight.
    [[maybe_unused]] const ssize_t escrito
        = ::write(m_pty.mestre, quadro.constData(), static_cast<size_t>(quadro.size()));
}
