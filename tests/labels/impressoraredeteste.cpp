/*
 * Runs a small TCP server on a thread of its own and collects what its clients send. The
 * constructor starts atende() and waits until the port is known; atende() passes each accepted
 * connection to conversa(), which handles the status question and adds the other bytes to
 * recebido_ once the conversation is over. The mutex guarda covers escutando, emConversa and
 * recebido_, and mudou wakes the constructor and recebido() when a flag changes.
 */
#include "labels/impressoraredeteste.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <chrono>

namespace {

// Bounds each blocking socket wait, so both loops look at parar again about every 50 ms and the
// destructor's join() can return.
constexpr int passoMs = 50;
constexpr auto esperaMaxima = std::chrono::seconds(20);

QByteArray linha(const char *campos)
{
    return QByteArray("\x02") + campos + "\x03\r\n";
}

} // namespace

ImpressoraRedeTeste::ImpressoraRedeTeste(Estado estado) : estado(estado)
{
    servidor = std::thread([this] { atende(); });
    std::unique_lock trava(guarda);
    mudou.wait_for(trava, esperaMaxima, [this] { return escutando; });
}

ImpressoraRedeTeste::~ImpressoraRedeTeste()
{
    parar = true;
    servidor.join();
}

QByteArray ImpressoraRedeTeste::respostaEstado(Estado estado)
{
    const char *primeira = estado == Estado::SemPapel ? "030,1,0,1218,000,0,0,0,000,0,0,0"
        : estado == Estado::Pausada                   ? "030,0,1,1218,000,0,0,0,000,0,0,0"
                                                      : "030,0,0,1218,000,0,0,0,000,0,0,0";
    const char *segunda
        = estado == Estado::CabecaAberta ? "001,0,1,0,1,2,6,0,00000000,1,000" : "001,0,0,0,1,2,6,0,00000000,1,000";
    return linha(primeira) + linha(segunda) + linha("1234,0");
}

QByteArray ImpressoraRedeTeste::recebido()
{
    std::unique_lock trava(guarda);
    mudou.wait_for(trava, esperaMaxima, [this] { return !emConversa; });
    return recebido_;
}

void ImpressoraRedeTeste::atende()
{
    QTcpServer escuta;
    escuta.listen(QHostAddress::LocalHost, 0);
    // Port 0 lets the system choose; the number is stored before escutando is set, so whoever sees
    // the flag also sees the port.
    porta_ = escuta.serverPort();
    {
        const std::lock_guard trava(guarda);
        escutando = true;
    }
    mudou.notify_all();
    while (!parar) {
        if (!escuta.waitForNewConnection(passoMs))
            continue;
        QTcpSocket *cliente = escuta.nextPendingConnection();
        {
            const std::lock_guard trava(guarda);
            emConversa = true;
        }
        conversa(*cliente);
        delete cliente;
        {
            const std::lock_guard trava(guarda);
            emConversa = false;
        }
        mudou.notify_all();
    }
}

void ImpressoraRedeTeste::conversa(QTcpSocket &cliente)
{
    QByteArray chegou;
    bool respondeu = false;
    while (!parar && cliente.state() == QAbstractSocket::ConnectedState) {
        cliente.waitForReadyRead(passoMs);
        chegou += cliente.readAll();
        // The question may arrive in pieces, so the test looks at the accumulated bytes. It is cut
        // off once; a later "~HS" stays in the data.
        if (!respondeu && chegou.startsWith("~HS")) {
            chegou.remove(0, 3);
            respondeu = true;
            if (estado != Estado::Muda) {
                cliente.write(respostaEstado(estado));
                cliente.waitForBytesWritten(passoMs * 20);
            }
        }
    }
    chegou += cliente.readAll();
    const std::lock_guard trava(guarda);
    recebido_ += chegou;
}
