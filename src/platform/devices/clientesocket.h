#pragma once
// The network scale's TCP client: non-blocking, host and port set before it opens.
#include <QObject>
#include <QTcpSocket>

class ClienteSocket : public QObject {
    Q_OBJECT
public:
    explicit ClienteSocket(QObject *parent = nullptr);

    QString Host;
    quint16 Port = 0;

    // Starts connecting; the connection settles later (Active()).
    void Open();
    void Close();
    bool Active() const;
    QTcpSocket &Socket() { return socket; }

signals:
    void dadosRecebidos(const QByteArray &dados);
    void erro(const QString &mensagem);

private:
    QTcpSocket socket;
};
