#include "peripherals/leituracodigos.h"

#include <QDate>

namespace LeituraCodigos {

namespace {

bool soDigitos(QStringView texto)
{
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
    if (trecho.size() != tamanho || !soDigitos(trecho))
        return std::nullopt;
    return trecho.toInt();
}

} // namespace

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
    if (digito && (leitura.v_lerQRCODE || !leitura.v_utilizaQRCODE))
        buffer = buffer.trimmed() + c;
    return true;
}

} // namespace LeituraCodigos
