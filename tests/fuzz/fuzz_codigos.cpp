// Drives the readers of scanned and typed codes (EAN-13, internal label, portioned label, order
// label, QR keystrokes, the label detail dialog's barcode fields) with arbitrary text and field
// tables. Aborts when a reader accepts what it must refuse or gives back what the code cannot hold;
// ASan and UBSan catch the rest.
#include "peripherals/leituracodigos.h"

#include "exigencia.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace LeituraCodigos;

// The barcode parameter table: mostly sensible positions, sometimes anything the column holds.
QList<CampoCodigoBarras> campos(FuzzedDataProvider &dados)
{
    static const char *const colunas[]
        = {"NUMERO_CAIXA", "CODIGO_FABRICA", "EAN13", "NUMERO_DECIMAIS", "PESO_LIQUIDO", "DATA_PRODUCAO"};
    QList<CampoCodigoBarras> lista;
    const int n = dados.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < n; ++i) {
        CampoCodigoBarras campo;
        campo.coluna = QString::fromLatin1(colunas[dados.ConsumeIntegralInRange(0, 5)]);
        const bool qualquer = dados.ConsumeBool();
        campo.posicao = qualquer ? dados.ConsumeIntegral<int>() : dados.ConsumeIntegralInRange(-2, 60);
        campo.qtdDigitos = qualquer ? dados.ConsumeIntegral<int>() : dados.ConsumeIntegralInRange(-2, 20);
        lista.append(campo);
    }
    return lista;
}

void ean13(const QString &codigo)
{
    if (!ean13Valido(codigo))
        return;
    EXIGE(codigo.size() == 13 && soDigitos(codigo));
    EXIGE(digitoVerificadorEan13(codigo.left(12)) == codigo.at(12).digitValue());
}

void porcionado(const QString &codigo)
{
    const auto lido = lePorcionado(codigo);
    if (!lido)
        return;
    const QString t = codigo.trimmed();
    EXIGE(t.startsWith(QLatin1Char('F')) && t.size() >= kTamanhoPorcionado);
    EXIGE(soDigitos(t.mid(1, kTamanhoPorcionado - 1)));
    EXIGE(lido->codigoProduto >= 0 && lido->quantidadePeca >= 0 && lido->quantidadePeca <= 999);
    EXIGE(lido->pesoBruto >= 0 && lido->pesoBruto < 1000 && lido->pesoLiquido >= 0 && lido->pesoLiquido < 1000);
    EXIGE(lido->dataProducao.isValid());
    // What was read is what the digits say.
    EXIGE(t.mid(1, 8).toInt() == lido->codigoProduto);
    EXIGE(t.mid(21, 3).toInt() == lido->quantidadePeca);
}

void interna(const QString &codigo)
{
    const auto produto = produtoDaEtiquetaInterna(codigo);
    if (!produto)
        return;
    EXIGE(codigo.size() == kTamanhoEtiquetaInterna && soDigitos(codigo));
    EXIGE(soDigitos(*produto) && (*produto == QLatin1String("0") || !produto->startsWith(QLatin1Char('0'))));
    EXIGE(produto->toLongLong() == codigo.mid(10, 8).toLongLong());
}

void ordem(const QString &codigo)
{
    const EtiquetaOrdem lida = leEtiquetaOrdem(codigo);
    EXIGE(lida.tipo == codigo.left(2));
    if (lida.idOrdem)
        EXIGE(std::isfinite(*lida.idOrdem) && *lida.idOrdem >= 0);
}

void teclas(const QString &codigo, bool porCodigoBarras)
{
    QString ean;
    LeituraEtiquetaInterna leitura;
    for (QChar c : codigo) {
        const bool aceito = recebeCaractere(c, porCodigoBarras, ean, leitura);
        if (porCodigoBarras)
            EXIGE(aceito == (c >= QLatin1Char('0') && c <= QLatin1Char('9')));
    }
    // Only digits are ever collected, and never more than were typed.
    EXIGE(ean.isEmpty() || soDigitos(ean));
    EXIGE(leitura.codigoProtudoEtiquetaInterna.isEmpty() || soDigitos(leitura.codigoProtudoEtiquetaInterna));
    EXIGE(leitura.codigoProtudoEtiquetaInterna.size() <= codigo.size() && ean.size() <= codigo.size());
}

void detalhe(const QString &codigo, const QList<CampoCodigoBarras> &lista, bool imprimeEmpresa)
{
    if (const auto caixa = numeroCaixaDoCodigo(codigo, lista, imprimeEmpresa)) {
        EXIGE(!caixa->isEmpty() && caixa->size() <= codigo.trimmed().size());
        EXIGE(codigo.trimmed().contains(*caixa));
    }
    const CodigoEstrangeiro lido = leCodigoEstrangeiro(codigo, lista);
    EXIGE(lido.ean.size() <= codigo.size());
    if (lido.peso)
        EXIGE(!std::isnan(*lido.peso));
    if (lido.dataProducao.isValid())
        EXIGE(lido.dataProducao.year() >= 1900 && lido.dataProducao.year() < 2100);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider dados(data, size);
    const bool porCodigoBarras = dados.ConsumeBool();
    const bool imprimeEmpresa = dados.ConsumeBool();
    const QList<CampoCodigoBarras> lista = campos(dados);
    const QString codigo = texto(dados, 80);

    ean13(codigo);
    porcionado(codigo);
    interna(codigo);
    ordem(codigo);
    teclas(codigo, porCodigoBarras);
    detalhe(codigo, lista, imprimeEmpresa);
    return 0;
}
