// Drives the pre-label dialog's readers with arbitrary scans and typed quantities: the product
// and pre-label number cut from the scan, the numbers bound for the pre-label's lookup, the
// confirm button's rule and the piece quantity the terminal takes. Aborts when a reader reads
// what the scan does not hold or gives back a number no field can carry; ASan and UBSan catch
// the rest.
#include "peripherals/leiturapreetiqueta.h"

#include "exigencia.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace LeituraPreEtiqueta;

void preEtiqueta(const QString &codigo)
{
    const PreEtiqueta lida = lePreEtiqueta(codigo);
    // The fields are the scan's own characters, at their places.
    EXIGE(lida.produto.size() <= 9 && lida.numeroCaixa.size() <= 10);
    EXIGE(codigo.startsWith(lida.produto) && codigo.mid(9).startsWith(lida.numeroCaixa));
    EXIGE(lida.produto.size() == qMin<qsizetype>(codigo.size(), 9));
    // A scan that does not reach the pre-label number reads nothing.
    if (codigo.size() < 10)
        EXIGE(!lida.lida());
    if (lida.lida())
        EXIGE(!lida.produto.trimmed().isEmpty() && !lida.numeroCaixa.trimmed().isEmpty());
}

void numero(const QString &campo)
{
    const double valor = numeroOuZero(campo);
    // Bound as a number for the lookup: never what the server cannot compare.
    EXIGE(std::isfinite(valor));
    // A field of digits reads as its digits.
    const QString t = campo.trimmed();
    if (soDigitos(t) && t.size() <= 15)
        EXIGE(valor == static_cast<double>(t.toLongLong()));
}

void pecas(const QString &campo)
{
    const double valor = numeroOuZero(campo);
    const int lidas = pecasOuZero(campo);
    // The whole part of the quantity, as far as an int reaches, on the same side of zero.
    if (std::fabs(valor) < 2.0e9)
        EXIGE(lidas == static_cast<int>(std::trunc(valor)));
    EXIGE((lidas > 0) == (valor >= 1) && (lidas < 0) == (valor <= -1));
}

void confirmar(const QString &numeroCaixa, const QString &produto, const QString &qtdePecas)
{
    if (!podeConfirmar(numeroCaixa, produto, qtdePecas))
        return;
    EXIGE(!numeroCaixa.trimmed().isEmpty());
    EXIGE(numeroOuZero(produto) > 0 && numeroOuZero(qtdePecas) > 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider dados(data, size);
    const QString codigo = texto(dados, 40);
    const QString qtdePecas = texto(dados, 24);

    preEtiqueta(codigo);
    const PreEtiqueta lida = lePreEtiqueta(codigo);
    numero(lida.produto);
    numero(lida.numeroCaixa);
    numero(qtdePecas);
    pecas(qtdePecas);
    confirmar(lida.numeroCaixa, lida.produto, qtdePecas);
    return 0;
}
