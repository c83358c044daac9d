/*
 * Hands a label file to CUPS in a fixed order: connect, find the queue, create the job, open the
 * document, send the bytes and finish. A failed step returns through falha, which logs it and
 * reports the step, a code and the job number if there is one. When the file cannot be opened or
 * transferred, the job just created is cancelled. The connection, the queue record and the file
 * descriptor have small owners that release them on every return.
 */
#include "labels/impressoracups.h"

#include "labels/log.h"

#include <QFile>
#include <QFileInfo>

#include <cups/cups.h>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

struct FechaHttp {
    void operator()(http_t *http) const { httpClose(http); }
};
using Conexao = std::unique_ptr<http_t, FechaHttp>;

struct LiberaDestino {
    // cupsGetNamedDest gives a single record, hence the count of 1.
    void operator()(cups_dest_t *destino) const { cupsFreeDests(1, destino); }
};
using Destino = std::unique_ptr<cups_dest_t, LiberaDestino>;

struct FechaArquivo {
    int fd;
    ~FechaArquivo()
    {
        // A failed open leaves -1 here, and there is nothing to close.
        if (fd >= 0)
            ::close(fd);
    }
};

// The spooler's last status, or `reserva` when it names no error.
int codigoDoSpooler(int reserva)
{
    // IPP statuses up to this one mean success. If a step failed but the last status is 0, the
    // caller's `reserva` is returned, so a failure never carries a success code.
    const int codigo = static_cast<int>(cupsLastError());
    return codigo > static_cast<int>(IPP_STATUS_OK_EVENTS_COMPLETE) ? codigo : reserva;
}

int codigoDoSistema()
{
    // EIO stands in when errno is 0, because transfere uses 0 for success.
    return errno != 0 ? errno : EIO;
}

ResultadoSpool falha(EtapaSpool etapa, int codigo, int trabalho = 0)
{
    qCWarning(lcEtiquetas).noquote() << QStringLiteral(
                                            "Spooler: etapa %1 falhou com o código %2 (último estado do spooler: %3)")
                                            .arg(static_cast<int>(etapa))
                                            .arg(codigo)
                                            .arg(QString::fromUtf8(cupsLastErrorString()));
    return ResultadoSpool{etapa, codigo, trabalho};
}

Conexao conecta()
{
    // A blocking connection with a 30-second limit (30000 ms), over IPv4 or IPv6, to the server
    // and port of the CUPS client settings.
    return Conexao(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr));
}

// The file's bytes into the open document; errno or the spooler's status on failure, else 0.
int transfere(http_t *http, int fonte)
{
    char bloco[65536];
    for (;;) {
        // Cleared before each read so that an older error is not taken for this one.
        errno = 0;
        const ssize_t lidos = ::read(fonte, bloco, sizeof bloco);
        // A signal interrupted the read before any byte arrived, so the same read is tried again.
        if (lidos < 0 && errno == EINTR)
            continue;
        if (lidos < 0)
            return codigoDoSistema();
        if (lidos == 0)
            return 0;
        // CUPS answers CONTINUE while it still accepts data; another status ends the transfer.
        if (cupsWriteRequestData(http, bloco, static_cast<size_t>(lidos)) != HTTP_STATUS_CONTINUE)
            return codigoDoSpooler(IPP_STATUS_ERROR_INTERNAL);
    }
}

} // namespace

ResultadoSpool ImpressoraCups::envia(const QString &arquivo, const QString &fila)
{
    const Conexao http = conecta();
    if (!http)
        return falha(EtapaSpool::Abertura, codigoDoSpooler(IPP_STATUS_ERROR_SERVICE_UNAVAILABLE));
    const QByteArray nomePedido = fila.toUtf8();
    // A null name makes CUPS look up the default queue.
    const Destino destino(cupsGetNamedDest(http.get(), fila.isEmpty() ? nullptr : nomePedido.constData(), nullptr));
    if (!destino)
        return falha(EtapaSpool::Abertura, codigoDoSpooler(IPP_STATUS_ERROR_NOT_FOUND));
    const QByteArray titulo = QFileInfo(arquivo).fileName().toUtf8();
    const int trabalho = cupsCreateJob(http.get(), destino->name, titulo.constData(), 0, nullptr);
    if (trabalho <= 0)
        return falha(EtapaSpool::Adicao, codigoDoSpooler(IPP_STATUS_ERROR_INTERNAL));
    errno = 0;
    const FechaArquivo fonte{::open(QFile::encodeName(arquivo).constData(), O_RDONLY | O_CLOEXEC)};
    if (fonte.fd < 0) {
        // Saved before the cancel request, which could change errno.
        const int codigo = codigoDoSistema();
        cupsCancelJob2(http.get(), destino->name, trabalho, 0);
        return falha(EtapaSpool::Transferencia, codigo, trabalho);
    }
    // The raw format tells CUPS to pass the bytes on unfiltered, and the final 1 marks this as the
    // job's last document.
    if (cupsStartDocument(http.get(), destino->name, trabalho, titulo.constData(), CUPS_FORMAT_RAW, 1)
        != HTTP_STATUS_CONTINUE) {
        // Taken before cancelling, because that request sets the spooler's last status anew.
        const int codigo = codigoDoSpooler(IPP_STATUS_ERROR_INTERNAL);
        cupsCancelJob2(http.get(), destino->name, trabalho, 0);
        return falha(EtapaSpool::Transferencia, codigo, trabalho);
    }
    if (const int codigo = transfere(http.get(), fonte.fd); codigo != 0) {
        // The connection is in the middle of the document: the job is cancelled through another.
        if (const Conexao outra = conecta())
            cupsCancelJob2(outra.get(), destino->name, trabalho, 0);
        return falha(EtapaSpool::Transferencia, codigo, trabalho);
    }
    // The spooler gives its verdict on the whole document only here, so sending all the bytes is
    // not yet success.
    if (cupsFinishDocument(http.get(), destino->name) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return falha(EtapaSpool::Escalonamento, codigoDoSpooler(IPP_STATUS_ERROR_INTERNAL), trabalho);
    qCDebug(lcEtiquetas).noquote()
        << QStringLiteral("Spooler: trabalho %1 na fila %2").arg(trabalho).arg(QString::fromUtf8(destino->name));
    return ResultadoSpool{EtapaSpool::Agendado, 0, trabalho};
}
