#pragma once
// The network scale's TCP client: non-blocking, host and port set before it opens.
//
// Each opening has a socket of its own. Closing, whatever the state (still looking the host up,
// still connecting, connected), unhooks the socket before aborting it, so nothing of a scale that
// was left (a late connection, a frame already on its way) reaches the caller afterwards.
#include <QObject>
#include <QTcpSocket>

#include <memory>

class ClienteSocket : public QObject {
    Q_OBJECT
public:
    explicit ClienteSocket(QObject *parent = nullptr);
    ~ClienteSocket() override;

    QString Host;
    quint16 Port = 0;

    // Starts connecting; the connection settles later (Active()).
    void Open();
    void Close();
    bool Active() const;
    QTcpSocket &Socket() { return *socket; }

signals:
    void dadosRecebidos(const QByteArray &dados);
    void erro(const QString &mensagem);

private:
    void trocaSocket();

    std::unique_ptr<QTcpSocket> socket;
};
