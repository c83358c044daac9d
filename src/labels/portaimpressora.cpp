/*
 * Sends a label by the way its destination calls for and returns the failures met on it. An
 * unreachable destination is refused before the lock is made; the others run while a TravaPorta
 * built from the destination's key is in scope, which lasts until the write has returned.
 */
#include "labels/portaimpressora.h"

#include "labels/impressaotexto.h"
#include "labels/impressorarede.h"
#include "labels/log.h"
#include "labels/travaporta.h"

#include <QFile>

ResultadoPorta PortaImpressora::escreve(const DestinoImpressora &destino, const QByteArray &bytes, const QString &texto)
{
    if (destino.tipo == DestinoImpressora::Tipo::Inalcancavel)
        return ResultadoPorta{{FalhaPorta::Alcance}, {}};
    const TravaPorta trava(destino.chave());
    switch (destino.tipo) {
    case DestinoImpressora::Tipo::Arquivo: return escreveArquivo(destino.caminho, bytes);
    case DestinoImpressora::Tipo::ImpressoraPadrao: return ImpressaoTexto::imprime(texto, QStringLiteral("Etiqueta"));
    case DestinoImpressora::Tipo::Rede: return ImpressoraRede::envia(destino.host, destino.portaRede, bytes);
    case DestinoImpressora::Tipo::Inalcancavel: break;
    }
    return ResultadoPorta{{FalhaPorta::Alcance}, {}};
}

ResultadoPorta PortaImpressora::escreveArquivo(const QString &caminho, const QByteArray &bytes)
{
    ResultadoPorta resultado;
    // Unbuffered, so that a device that refuses the data says so at the write, not at the close.
    QFile porta(caminho);
    if (!porta.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        qCWarning(lcEtiquetas).noquote() << QStringLiteral("Porta %1 não abriu: %2").arg(caminho, porta.errorString());
        resultado.falhas.append(FalhaPorta::Abertura);
        return resultado;
    }
    // A short count is a failure as much as -1: part of a label is not a label. The port is still
    // closed below.
    if (porta.write(bytes) != bytes.size()) {
        qCWarning(lcEtiquetas).noquote()
            << QStringLiteral("Porta %1 não recebeu a etiqueta: %2").arg(caminho, porta.errorString());
        resultado.falhas.append(FalhaPorta::Escrita);
    }
    // Clears what a failed write left behind, so that the test after close() speaks of the close
    // alone. Without it one refused write could be listed as both Escrita and Fechamento.
    porta.unsetError();
    porta.close();
    if (porta.error() != QFileDevice::NoError) {
        qCWarning(lcEtiquetas).noquote() << QStringLiteral("Porta %1 não fechou: %2").arg(caminho, porta.errorString());
        resultado.falhas.append(FalhaPorta::Fechamento);
    }
    return resultado;
}
