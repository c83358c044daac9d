#pragma once
// A network label printer on loopback for the tests: a thread of its own accepts one connection
// at a time, answers "~HS" with the host status of the chosen state (or stays silent), and keeps
// every byte that follows it.
#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

class QTcpSocket;

class ImpressoraRedeTeste {
public:
    enum class Estado { Pronta, SemPapel, CabecaAberta, Pausada, Muda };
    explicit ImpressoraRedeTeste(Estado estado);
    ~ImpressoraRedeTeste();

    quint16 porta() const { return porta_; }
    // What the connections so far sent after their status question; waits (bounded) for the
    // connection in progress to end first.
    QByteArray recebido();

    // The host status answer of a state: three lines between STX and ETX, each ended by CR LF.
    static QByteArray respostaEstado(Estado estado);

private:
    void atende();
    void conversa(QTcpSocket &cliente);

    const Estado estado;
    std::atomic<quint16> porta_ = 0;
    std::atomic<bool> parar = false;
    std::mutex guarda;
    std::condition_variable mudou;
    bool escutando = false;
    bool emConversa = false;
    QByteArray recebido_;
    std::thread servidor;
};
