#include "platform/devices/clientesocket.h"

#include "platform/devices/log.h"

ClienteSocket::ClienteSocket(QObject *parent) : QObject(parent)
{
    trocaSocket();
}

ClienteSocket::~ClienteSocket()
{
    socket->disconnect(this);
    socket->abort();
}

// The previous socket is unhooked, aborted and deleted from the event loop (the caller may be
// inside one of its signals); a fresh one, unconnected, takes its place.
void ClienteSocket::trocaSocket()
{
    if (socket) {
        if (socket->state() != QAbstractSocket::UnconnectedState)
            qCDebug(lcDispositivos) << "Conexão com" << Host << Port << "interrompida no estado" << socket->state();
        socket->disconnect(this);
        socket->abort();
        socket.release()->deleteLater();
    }
    socket = std::make_unique<QTcpSocket>();
    QTcpSocket *este = socket.get();
    connect(este, &QTcpSocket::readyRead, this, [this, este] { emit dadosRecebidos(este->readAll()); });
    connect(este, &QTcpSocket::errorOccurred, this, [this, este] { emit erro(este->errorString()); });
}

void ClienteSocket::Open()
{
    trocaSocket();
    socket->connectToHost(Host, Port);
}

void ClienteSocket::Close()
{
    trocaSocket();
}

bool ClienteSocket::Active() const
{
    return socket->state() == QAbstractSocket::ConnectedState;
}
