#pragma once

#include <QString>

// A pseudo-terminal in raw mode, as a serial line: the simulator writes to and reads from the
// master; the device (/dev/pts/N, a real tty) is what the terminal opens as a serial port; the
// device is also held open here so that it outlives each client that opens and closes it.
struct PseudoTerminalBruto {
    int mestre = -1;
    int escravo = -1;
    QString dispositivo;
};

// False, with erro filled, when the system gave no pseudo-terminal. The master does not block.
bool abrePseudoTerminal(PseudoTerminalBruto &pty, QString &erro);
void fechaPseudoTerminal(PseudoTerminalBruto &pty);
