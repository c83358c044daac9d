#pragma once
// A pseudo-terminal pair: the program opens the slave, a real tty device, as it would open a
// serial port; the test plays the device on the master side.
#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    QString caminho() const { return escravo; }
    void escreve(const QByteArray &dados);
    // What the program wrote, waiting up to `milissegundos` for something.
    QByteArray le(int milissegundos = 500);
    // Sends `quadro` every few milliseconds from another thread, as a streaming scale does.
    void transmiteSempre(const QByteArray &quadro);

private:
    int mestre = -1;
    QString escravo;
    std::atomic<bool> transmitindo{false};
    std::thread transmissor;
};
