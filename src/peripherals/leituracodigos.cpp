/*
 * Turns the text of scanned or typed codes into fields by position. Fixed layouts are cut at
 * constant positions, while labels described by a parameter table go through campoCodigo to find a
 * field and trechoCodigo to cut it. Text that does not fit usually gives an empty optional. Only
 * recebeCaractere works across calls, and its progress lives in the arguments the caller keeps
 * between keys.
 */
#include "peripherals/leituracodigos.h"

#include <algorithm>
#include <climits>

#include <QDate>

#include <cmath>

namespace LeituraCodigos {

namespace {

bool soDigitos(QStringView texto)
{
    // An empty text is not a number. The range test takes ASCII digits only; QChar::isDigit would
    // also accept digits of other scripts.
    if (texto.isEmpty())
        return false;
    for (QChar c : texto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The digits at 1-based `posicao`, `tamanho` long; nothing when any is not a digit.
std::optional<int> numero(const QString &codigo, int posicao, int tamanho)
{
    const QStringView trecho = QStringView(codigo).mid(posicao - 1, tamanho);
    // A code that ends early gives a shorter slice, which the size test rejects. Callers ask for
    // at most 8 digits, so the value fits an int.
    if (trecho.size() != tamanho || !soDigitos(trecho))
        return std::nullopt;
    return trecho.toInt();
}

} // namespace

// The text must hold at least 12 digits, as nothing is checked here. For "400638133393" the
// weighted sum is 89, so 10 - 9 gives 1; the outer % 10 turns the 10 of a sum such as 90 into 0.
int digitoVerificadorEan13(const QString &dozeDigitos)
{
    int soma = 0;
    for (int i = 0; i < 12; ++i)
        soma += dozeDigitos.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    return (10 - soma % 10) % 10;
}

bool ean13Valido(const QString &codigo)
{
    return codigo.size() == 13 && soDigitos(codigo) && digitoVerificadorEan13(codigo) == codigo.at(12).digitValue();
}

bool ehPorcionado(const QString &codigo)
{
    return codigo.startsWith(QLatin1Char('F'));
}

std::optional<TEtiquetaPorcionado> lePorcionado(const QString &codigo)
{
    const QString texto = codigo.trimmed();
    if (!ehPorcionado(texto) || texto.size() < kTamanhoPorcionado)
        return std::nullopt;
    // "F00001234012500012000010" followed by "05032024" reads as product 1234, 12.5 kg gross, 12
    // kg net, 10 pieces, 5 March 2024.
    const auto produto = numero(texto, 2, 8);
    const auto bruto = numero(texto, 10, 6);
    const auto liquido = numero(texto, 16, 6);
    const auto pecas = numero(texto, 22, 3);
    const auto dia = numero(texto, 25, 2);
    const auto mes = numero(texto, 27, 2);
    const auto ano = numero(texto, 29, 4);
    if (!produto || !bruto || !liquido || !pecas || !dia || !mes || !ano)
        return std::nullopt;
    const QDate data(*ano, *mes, *dia);
    if (!data.isValid())
        return std::nullopt;
    TEtiquetaPorcionado etiqueta;
    etiqueta.codigoProduto = *produto;
    etiqueta.pesoBruto = *bruto / 1000.0;
    etiqueta.pesoLiquido = *liquido / 1000.0;
    etiqueta.quantidadePeca = *pecas;
    etiqueta.dataProducao = QDateTime(data, QTime(0, 0));
    return etiqueta;
}

bool etiquetaInternaCompleta(const QString &codigo)
{
    return codigo.size() == kTamanhoEtiquetaInterna;
}

std::optional<QString> produtoDaEtiquetaInterna(const QString &codigo)
{
    if (!etiquetaInternaCompleta(codigo) || !soDigitos(codigo))
        return std::nullopt;
    // Going through an int drops the leading zeros: "00004567" becomes "4567" and eight zeros
    // become "0".
    return QString::number(numero(codigo, 11, 8).value_or(0));
}

EtiquetaOrdem leEtiquetaOrdem(const QString &texto)
{
    EtiquetaOrdem etiqueta;
    etiqueta.tipo = texto.left(2);
    etiqueta.codigoProduto = texto.mid(11);
    const QString id = etiqueta.tipo == QLatin1String("OP") ? texto.mid(2, 9) : texto;
    bool numerico = false;
    const double valor = id.trimmed().toDouble(&numerico);
    if (numerico && soDigitos(id.trimmed()))
        etiqueta.idOrdem = valor;
    return etiqueta;
}

bool recebeCaractere(QChar c, bool porCodigoBarras, QString &codigoEAN13Lido, LeituraEtiquetaInterna &leitura)
{
    const bool digito = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (porCodigoBarras) {
        // In barcode mode "=" and "&" leave here, so the QR flags below change only outside it.
        if (!digito)
            return false;
        codigoEAN13Lido += c;
    }
    QString &buffer = leitura.codigoProtudoEtiquetaInterna;
    if (c == QLatin1Char('=') && buffer.isEmpty()) {
        leitura.v_lerQRCODE = true;
        leitura.v_utilizaQRCODE = true;
    } else if (c == QLatin1Char('&')) {
        leitura.v_lerQRCODE = false;
    }
    // v_utilizaQRCODE stays set after "&", which shuts out later digits: "=12&3" leaves "12" in
    // the buffer.
    if (digito && (leitura.v_lerQRCODE || !leitura.v_utilizaQRCODE))
        buffer = buffer.trimmed() + c;
    return true;
}

std::optional<CampoCodigoBarras> campoCodigo(const QList<CampoCodigoBarras> &campos, const QString &coluna)
{
    for (const CampoCodigoBarras &campo : campos)
        if (campo.coluna.compare(coluna, Qt::CaseInsensitive) == 0)
            return campo;
    return std::nullopt;
}

QString trechoCodigo(const QString &codigo, int posicao, int quantidade)
{
    // A position of 0 or less counts as 1. From "ABCDE", position 4 and length 5 give "DE".
    const int inicio = qMax(posicao, 1) - 1;
    if (quantidade <= 0 || inicio >= codigo.size())
        return {};
    return codigo.mid(inicio, quantidade);
}

std::optional<QString> numeroCaixaDoCodigo(const QString &codigo, const QList<CampoCodigoBarras> &campos,
                                           bool imprimeEmpresa)
{
    const auto caixa = campoCodigo(campos, QStringLiteral("NUMERO_CAIXA"));
    if (!caixa)
        return std::nullopt;
    // The widths come from a parameter table: summed wide, so that no pair of them overflows.
    qint64 tamanho = caixa->qtdDigitos;
    if (imprimeEmpresa)
        if (const auto fabrica = campoCodigo(campos, QStringLiteral("CODIGO_FABRICA")))
            tamanho += fabrica->qtdDigitos;
    const QString lido = codigo.trimmed();
    if (tamanho <= 0 || tamanho > lido.size())
        return std::nullopt;
    const QString numero = trechoCodigo(lido, caixa->posicao, static_cast<int>(tamanho));
    // A field that starts late may still be cut short: position 3 and length 8 need 10 characters,
    // so a 9-character barcode gives nothing.
    if (numero.size() != tamanho)
        return std::nullopt;
    return numero;
}

namespace {
// The digits of a field as a whole number; `seNaoNumerico` when they are not one.
int inteiroDoCampo(const QString &codigo, const std::optional<CampoCodigoBarras> &campo, int deslocamento,
                   int quantidade, int seNaoNumerico)
{
    if (!campo)
        return seNaoNumerico;
    bool ok = false;
    const qint64 posicao = qint64(campo->posicao) + deslocamento; // a table's position may be any number
    const int inicio = static_cast<int>(std::clamp<qint64>(posicao, INT_MIN, INT_MAX));
    const int valor = trechoCodigo(codigo, inicio, quantidade).trimmed().toInt(&ok);
    return ok ? valor : seNaoNumerico;
}
} // namespace

CodigoEstrangeiro leCodigoEstrangeiro(const QString &codigo, const QList<CampoCodigoBarras> &campos)
{
    CodigoEstrangeiro lido;
    if (const auto ean = campoCodigo(campos, QStringLiteral("EAN13")))
        lido.ean = trechoCodigo(codigo, ean->posicao, ean->qtdDigitos);
    // Read before the weight, which is divided by 10 to this power: "012345" with 3 decimals gives
    // 12.345.
    const auto decimais = campoCodigo(campos, QStringLiteral("NUMERO_DECIMAIS"));
    lido.casas = inteiroDoCampo(codigo, decimais, 0, decimais ? decimais->qtdDigitos : 0, 0);
    if (const auto peso = campoCodigo(campos, QStringLiteral("PESO_LIQUIDO"))) {
        bool ok = false;
        const double valor = trechoCodigo(codigo, peso->posicao, peso->qtdDigitos).trimmed().toDouble(&ok);
        if (ok)
            lido.peso = valor / std::pow(10.0, lido.casas);
    }
    const auto data = campoCodigo(campos, QStringLiteral("DATA_PRODUCAO"));
    // The table's length is not used for the date: three pairs are read from the field's position,
    // so "240315" gives 15 March 2024. With no date field all three stay 1 and the date becomes 1
    // January 2001.
    lido.ano = inteiroDoCampo(codigo, data, 0, 2, 1);
    lido.mes = inteiroDoCampo(codigo, data, 2, 2, 1);
    lido.dia = inteiroDoCampo(codigo, data, 4, 2, 1);
    // Two-digit years fall in the 50 years either side of 2000, as the process date format reads them.
    const int seculo = lido.ano < 50 ? 2000 : 1900;
    lido.dataProducao = QDate(seculo + lido.ano, lido.mes, lido.dia);
    return lido;
}

} // namespace LeituraCodigos
