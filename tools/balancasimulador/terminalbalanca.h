#pragma once

#include "pseudoterminalbruto.h"

#include <QObject>
#include <QString>

class QSocketNotifier;
class SimuladorBalanca;

// The serial scale: a pseudo-terminal whose device (/dev/pts/N, a real tty) the terminal opens as
// it opens a serial port; every reading of the simulated scale is written to it. A request/reply
// scale answers instead each read command the terminal writes to the device.
class TerminalBalanca : public QObject {
    Q_OBJECT
public:
    explicit TerminalBalanca(SimuladorBalanca &simulador, QObject *parent = nullptr);
    ~TerminalBalanca() override;
    TerminalBalanca(const TerminalBalanca &) = delete;
    TerminalBalanca &operator=(const TerminalBalanca &) = delete;

    // False, with erro(), when the system gave no pseudo-terminal.
    bool abre();
    // The device the terminal opens.
    QString dispositivo() const { return m_pty.dispositivo; }
    QString erro() const { return m_erro; }

private:
    void envia(const QByteArray &quadro);
    void atendePedidos();

    SimuladorBalanca &m_simulador;
    QSocketNotifier *m_pedidos = nullptr;

    PseudoTerminalBruto m_pty;
    QString m_erro;
};
