/*
 * Turns a configured printer port name into a destination that says how to reach the printer.
 * destinoDaPorta tests the special names first, then network addresses, and treats what is left as
 * a device or file. chave then reduces a destination to one comparable name.
 */
#include "labels/destinoimpressora.h"

#include "platform/devices/portaserial.h"
#include "platform/rtl/configuracao.h"

#include <QDir>
#include <QUrl>

namespace {

constexpr quint16 portaRedePadrao = 9100;

DestinoImpressora arquivo(const QString &caminho)
{
    DestinoImpressora destino;
    destino.tipo = DestinoImpressora::Tipo::Arquivo;
    destino.caminho = caminho;
    return destino;
}

DestinoImpressora rede(const QString &porta)
{
    DestinoImpressora destino;
    const QUrl url(porta, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (!url.path().isEmpty() && url.path() != QLatin1String("/"))
        || url.port(portaRedePadrao) <= 0)
        return destino;
    destino.tipo = DestinoImpressora::Tipo::Rede;
    destino.host = url.host();
    destino.portaRede = static_cast<quint16>(url.port(portaRedePadrao));
    return destino;
}

// "PRN" opened as a file is the first parallel port unless the port-name map names it.
QString dispositivoPrn()
{
    const QString mapeado = Configuracao::valor(QStringLiteral("portas/PRN")).toString();
    return mapeado.isEmpty() ? PortaSerial::dispositivo(QStringLiteral("LPT1")) : mapeado;
}

} // namespace

// A relative path is resolved against the current directory, so its key changes if that directory
// does. Every unreachable destination has the same empty key.
QString DestinoImpressora::chave() const
{
    switch (tipo) {
    case Tipo::Arquivo: return QDir::cleanPath(QDir::current().absoluteFilePath(caminho));
    case Tipo::ImpressoraPadrao: return QStringLiteral("impressora-padrao");
    case Tipo::Rede: return QStringLiteral("tcp://%1:%2").arg(host.toLower()).arg(portaRede);
    case Tipo::Inalcancavel: break;
    }
    return {};
}

DestinoImpressora destinoDaPorta(const QString &porta, UsoPrn usoPrn)
{
    const QString nome = porta.trimmed();
    // The upper-case copy serves comparisons only; paths are passed on in their own case because
    // Linux file names depend on it.
    const QString maiusculo = nome.toUpper();
    if (maiusculo == QLatin1String("TSPRN")
        || (maiusculo == QLatin1String("PRN") && usoPrn == UsoPrn::ImpressoraPadrao)) {
        DestinoImpressora destino;
        destino.tipo = DestinoImpressora::Tipo::ImpressoraPadrao;
        return destino;
    }
    // Only the parallel port use gets here, since the default printer case has already returned.
    if (maiusculo == QLatin1String("PRN"))
        return arquivo(dispositivoPrn());
    // This must come before the final return, which would take the address for a file name.
    if (maiusculo.startsWith(QLatin1String("TCP://")))
        return rede(nome);
    // A shared printer path ("\\server\printer") has no meaning here; opened as a file it would
    // quietly become a local file named after it.
    if (nome.isEmpty() || nome.startsWith(QLatin1String("\\\\")))
        return {};
    return arquivo(PortaSerial::dispositivo(nome));
}
