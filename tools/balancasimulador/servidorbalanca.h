#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;
class SimuladorBalanca;

// The network scale: listens on the loopback and sends every reading of the simulated scale to
// every connected client, as a network scale does; a request/reply scale answers each client's
// read commands to that client alone.
class ServidorBalanca : public QObject {
    Q_OBJECT
public:
    explicit ServidorBalanca(SimuladorBalanca &simulador, QObject *parent = nullptr);
    ~ServidorBalanca() override;

    // Port 0 takes a free port (tests). False, with erro(), when the port is taken.
    bool escuta(quint16 porta);
    quint16 porta() const { return m_servidor.serverPort(); }
    QString erro() const { return m_servidor.errorString(); }
    qsizetype clientes() const { return m_clientes.size(); }

signals:
    void clientesMudaram(qsizetype quantidade);

private:
    void aceita();
    void envia(const QByteArray &quadro);

    SimuladorBalanca &m_simulador;
    QTcpServer m_servidor;
    QList<QTcpSocket *> m_clientes;
};
