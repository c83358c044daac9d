#include "servidorbalanca.h"

#include "simuladorbalanca.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace {
constexpr qint64 BACKLOG_MAXIMO = 64 * 1024;
} // namespace

ServidorBalanca::ServidorBalanca(SimuladorBalanca &simulador, QObject *parent) : QObject(parent), m_simulador(simulador)
{
    connect(&m_servidor, &QTcpServer::newConnection, this, &ServidorBalanca::aceita);
    connect(&simulador, &SimuladorBalanca::leitura, this,
            [this](const QByteArray &quadro, double, bool) { envia(quadro); });
}

ServidorBalanca::~ServidorBalanca()
{
    // The clients go first, unhooked: a socket closed while the server is being destroyed would
    // otherwise report its disconnection to a list that no longer exists.
    for (QTcpSocket *cliente : std::as_const(m_clientes)) {
        cliente->disconnect(this);
        delete cliente;
    }
    m_clientes.clear();
}

bool ServidorBalanca::escuta(quint16 porta)
{
    return m_servidor.listen(QHostAddress::LocalHost, porta);
}

void ServidorBalanca::aceita()
{
    while (QTcpSocket *cliente = m_servidor.nextPendingConnection()) {
        m_clientes.append(cliente);
        connect(cliente, &QTcpSocket::readyRead, this, [this, cliente] {
            const QByteArray resposta = m_simulador.responde(cliente->readAll());
            if (!resposta.isEmpty())
                cliente->write(resposta);
        });
        connect(cliente, &QTcpSocket::disconnected, this, [this, cliente] {
            m_clientes.removeOne(cliente);
            cliente->deleteLater();
            emit clientesMudaram(m_clientes.size());
        });
        emit clientesMudaram(m_clientes.size());
    }
}

void ServidorBalanca::envia(const QByteArray &quadro)
{
    for (QTcpSocket *cliente : std::as_const(m_clientes)) {
        // A client that stopped reading gets no more until it catches up, so its backlog stays small.
        if (cliente->bytesToWrite() < BACKLOG_MAXIMO)
            cliente->write(quadro);
    }
}
