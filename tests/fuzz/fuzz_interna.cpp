// Drives the label conference's readers of internal labels with arbitrary codes, reader packets
// and keystrokes: the order item and product read from the code, the code cut from a packet, and
// a QR code typed key by key into the code field. Aborts when a reader gives back what the code
// does not hold or the field ends up other than the QR code's digits; ASan and UBSan catch the
// rest.
#include "peripherals/leituraetiquetainterna.h"

#include "exigencia.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace LeituraEtiquetaInterna;

QString textoDoTeclado(FuzzedDataProvider &dados, std::size_t maximo)
{
    const std::string bytes = dados.ConsumeRandomLengthString(maximo);
    const auto tamanho = static_cast<qsizetype>(bytes.size());
    switch (dados.ConsumeIntegralInRange(0, 2)) {
    case 0: return QString::fromLatin1(bytes.data(), tamanho);
    case 1: return QString::fromUtf8(bytes.data(), tamanho);
    default:
        // Raw UTF-16, lone surrogates included: what a keyboard wedge may hand over.
        return QString(reinterpret_cast<const QChar *>(bytes.data()), tamanho / 2);
    }
}

void posicao(const std::optional<double> &lido, const QString &trecho)
{
    // A position read as a number is one a bind and a comparison can carry.
    if (lido)
        EXIGE(std::isfinite(*lido) && !trecho.isEmpty());
    if (soDigitos(trecho))
        EXIGE(lido && *lido == static_cast<double>(trecho.toLongLong()));
}

void etiqueta(const QString &codigo)
{
    const EtiquetaInterna lida = leEtiquetaInterna(codigo);
    EXIGE(lida.produtoTexto == codigo.mid(10, 8));
    posicao(lida.item, codigo.mid(0, 10));
    posicao(lida.produto, codigo.mid(10, 8));
}

void pacote(const QString &recebido)
{
    const QString codigo = codigoDoPacote(recebido);
    EXIGE(codigo.isEmpty() == recebido.isEmpty());
    if (codigo == recebido)
        return;
    // Otherwise a piece of the packet, at most a code long, taken after the first "=" if any.
    EXIGE(codigo.size() <= kTamanho && !codigo.isEmpty());
    const qsizetype igual = recebido.indexOf(QLatin1Char('='));
    EXIGE(recebido.mid(igual + 1).startsWith(codigo));
}

// The code field as the keys leave it, the way the dialog applies each key's effect.
QString digita(const QString &teclas, LeituraQR &leitura)
{
    QString campo;
    for (QChar tecla : teclas) {
        const EfeitoTecla efeito = recebeTecla(tecla, leitura);
        EXIGE(!efeito.textoCampo || efeito.engole);
        if (efeito.textoCampo)
            campo = *efeito.textoCampo;
        if (!efeito.engole)
            campo += tecla;
        EXIGE(leitura.v_QRCODE.size() <= kTamanho && (leitura.v_QRCODE.isEmpty() || soDigitos(leitura.v_QRCODE)));
        // Once the code is whole the field shows it, and only Enter gets past it.
        if (leitura.v_QRCODE.size() == kTamanho) {
            EXIGE(campo.startsWith(leitura.v_QRCODE));
            for (QChar resto : campo.mid(kTamanho))
                EXIGE(resto == QChar(13));
        }
    }
    return campo;
}

// Whatever a reader types around it, a QR code's 22 digits between "=" and "&" are what the
// field keeps, as long as nothing before its "=" started a code.
void qrComPrefixo(FuzzedDataProvider &dados)
{
    QString prefixo = textoDoTeclado(dados, 20);
    prefixo.remove(QLatin1Char('='));
    QString digitos;
    for (int i = 0; i < kTamanho; ++i)
        digitos += QLatin1Char(static_cast<char>('0' + dados.ConsumeIntegralInRange(0, 9)));
    QString sufixo = textoDoTeclado(dados, 20);
    sufixo.remove(QChar(13));
    LeituraQR leitura;
    const QString campo = digita(prefixo + QLatin1Char('=') + digitos + QLatin1Char('&') + sufixo, leitura);
    EXIGE(campo == digitos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider dados(data, size);
    const QString codigo = textoDoTeclado(dados, 64);

    etiqueta(codigo);
    pacote(codigo);
    etiqueta(codigoDoPacote(codigo));
    LeituraQR leitura;
    digita(codigo, leitura);
    qrComPrefixo(dados);
    return 0;
}
