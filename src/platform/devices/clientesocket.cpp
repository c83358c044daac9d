#include "platform/devices/clientesocket.h"

ClienteSocket::ClienteSocket(QObject *parent) : QObject(parent)
{
    connect(&socket, &QTcpSocket::readyRead, this, [this] { emit dadosRecebidos(socket.readAll()); });
    connect(&socket, &QTcpSocket::errorOccurred, this, [this] { emit erro(socket.errorString()); });
}

void ClienteSocket::Open()
{
    socket.abort();
    socket.connectToHost(Host, Port);
}

void ClienteSocket::Close()
{
    socket.disconnectFromHost();
    socket.abort();
}

bool ClienteSocket::Active() const
{
    return socket.state() == QAbstractSocket::ConnectedState;
}
