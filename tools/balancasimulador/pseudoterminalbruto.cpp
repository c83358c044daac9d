#include "pseudoterminalbruto.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
QString erroDoSistema()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
} // namespace

bool abrePseudoTerminal(PseudoTerminalBruto &pty, QString &erro)
{
    pty.mestre = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (pty.mestre < 0 || ::grantpt(pty.mestre) != 0 || ::unlockpt(pty.mestre) != 0) {
        erro = erroDoSistema();
        return false;
    }
    pty.dispositivo = QString::fromLocal8Bit(::ptsname(pty.mestre));
    // A full queue must never block the window or the TCP clients.
    ::fcntl(pty.mestre, F_SETFL, ::fcntl(pty.mestre, F_GETFL) | O_NONBLOCK);
    pty.escravo = ::open(pty.dispositivo.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (pty.escravo < 0) {
        erro = erroDoSistema();
        return false;
    }
    // Raw: a CR that ends a frame must not arrive as a line feed, nor a CR LF as one character.
    termios modo{};
    ::tcgetattr(pty.escravo, &modo);
    ::cfmakeraw(&modo);
    ::tcsetattr(pty.escravo, TCSANOW, &modo);
    return true;
}

void fechaPseudoTerminal(PseudoTerminalBruto &pty)
{
    if (pty.escravo >= 0)
        ::close(pty.escravo);
    if (pty.mestre >= 0)
        ::close(pty.mestre);
    pty.escravo = pty.mestre = -1;
}
