/*
 * Cuts the fields out of an internal label and collects a typed QR code one key at a time. The
 * caller keeps one LeituraQR between keys: recebeTecla stores its progress there and does not
 * empty the digits again.
 */
#include "peripherals/leituraetiquetainterna.h"

#include <cmath>

namespace LeituraEtiquetaInterna {

namespace {

std::optional<double> numero(const QString &trecho)
{
    bool ok = false;
    const double valor = trecho.toDouble(&ok);
    // Qt reads "inf" and "nan" as numbers; no label position holds them as one.
    return ok && !trecho.isEmpty() && std::isfinite(valor) ? std::optional<double>(valor) : std::nullopt;
}

bool ehDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

EtiquetaInterna leEtiquetaInterna(const QString &codigo)
{
    const QString produto = codigo.mid(10, 8);
    return {numero(codigo.mid(0, 10)), numero(produto), produto};
}

QString codigoDoPacote(const QString &pacote)
{
    const qsizetype igual = pacote.indexOf(QLatin1Char('='));
    const QString codigo = igual < 0 ? pacote.left(kTamanho) : pacote.mid(igual + 1, kTamanho);
    return codigo.isEmpty() ? pacote : codigo;
}

EfeitoTecla recebeTecla(QChar tecla, LeituraQR &leitura)
{
    // With digits already collected, "=" starts nothing and falls through to the tests below.
    if (tecla == QLatin1Char('=') && leitura.v_QRCODE.isEmpty()) {
        leitura.v_lerQRCODE = true;
        return {true, QString()};
    }
    if (tecla == QLatin1Char('&'))
        leitura.v_lerQRCODE = false;
    else if (leitura.v_lerQRCODE && ehDigito(tecla) && leitura.v_QRCODE.size() < kTamanho)
        leitura.v_QRCODE += tecla;
    // Tested after the digit is added, so the 22nd digit itself already fills the field.
    if (leitura.v_QRCODE.size() >= kTamanho && tecla != QChar(13))
        return {true, leitura.v_QRCODE};
    return {};
}

} // namespace LeituraEtiquetaInterna
