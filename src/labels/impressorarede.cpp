/*
 * Delivers one label over a TCP socket in a fixed order: connect, ask for the status, judge the
 * answer, write the label, close. The label's bytes leave only after a status answer was parsed
 * and showed no problem, so a result of Alcance or Estado means that none of them was sent. Each
 * step blocks the calling thread under a time limit of its own, and the outcome comes back as a
 * ResultadoPorta.
 */
#include "labels/impressorarede.h"

#include "labels/estadoimpressora.h"
#include "labels/log.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

namespace {

// A printer on the station's network answers within a fraction of these.
constexpr int esperaConexaoMs = 3000;
constexpr int esperaEstadoMs = 2000;
constexpr int esperaEscritaMs = 10000;
constexpr int esperaDesligamentoMs = 1000;

ResultadoPorta falha(FalhaPorta tipo, const QString &estado = {})
{
    return ResultadoPorta{{tipo}, estado};
}

// The host status answer, or what arrived of it when the wait ran out.
QByteArray perguntaEstado(QTcpSocket &socket)
{
    QByteArray resposta;
    socket.write("~HS");
    if (!socket.waitForBytesWritten(esperaEstadoMs))
        return resposta;
    const QDeadlineTimer prazo(esperaEstadoMs);
    // The answer may come in pieces. The deadline is set once, before the loop, so the pieces
    // share the 2000 ms: after one that came at 1500 ms the next wait lasts at most 500.
    while (!respostaEstadoCompleta(resposta) && !prazo.hasExpired()) {
        if (!socket.waitForReadyRead(static_cast<int>(prazo.remainingTime())))
            break;
        resposta += socket.readAll();
    }
    return resposta;
}

bool escreveTudo(QTcpSocket &socket, const QByteArray &dados)
{
    if (socket.write(dados) != dados.size())
        return false;
    // write() only queues the bytes. The limit applies to each wait and not to the whole label, so
    // a long label may take more than 10000 ms while the printer keeps taking data.
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(esperaEscritaMs))
            return false;
    return true;
}

} // namespace

ResultadoPorta ImpressoraRede::envia(const QString &host, quint16 porta, const QByteArray &dados)
{
    QTcpSocket socket;
    socket.connectToHost(host, porta);
    if (!socket.waitForConnected(esperaConexaoMs)) {
        qCWarning(lcEtiquetas).noquote() << QStringLiteral("Impressora de rede %1:%2 não conectou: %3")
                                                .arg(host)
                                                .arg(porta)
                                                .arg(socket.errorString());
        return falha(FalhaPorta::Alcance);
    }
    const QByteArray resposta = perguntaEstado(socket);
    const std::optional<EstadoImpressora> estado = lerRespostaEstado(resposta);
    if (!estado) {
        qCWarning(lcEtiquetas).noquote() << QStringLiteral("Impressora de rede %1:%2 não respondeu ao estado (~HS): %3")
                                                .arg(host)
                                                .arg(porta)
                                                .arg(QString::fromLatin1(resposta.toPercentEncoding()));
        socket.abort();
        return falha(FalhaPorta::Alcance);
    }
    const QString problema = problemaDaImpressora(*estado);
    if (!problema.isEmpty()) {
        socket.abort();
        return falha(FalhaPorta::Estado, problema);
    }
    ResultadoPorta resultado;
    if (!escreveTudo(socket, dados)) {
        qCWarning(lcEtiquetas).noquote() << QStringLiteral("Impressora de rede %1:%2 não recebeu a etiqueta: %3")
                                                .arg(host)
                                                .arg(porta)
                                                .arg(socket.errorString());
        resultado.falhas.append(FalhaPorta::Escrita);
    }
    // Closes in an orderly way, which lets queued bytes go out first. The state is tested because
    // the socket may already be unconnected, with nothing left to wait for; a close that outlasts
    // the wait is cut and does not change the result.
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState && !socket.waitForDisconnected(esperaDesligamentoMs))
        socket.abort();
    return resultado;
}
