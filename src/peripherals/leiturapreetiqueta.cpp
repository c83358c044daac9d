#include "peripherals/leiturapreetiqueta.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace LeituraPreEtiqueta {

bool PreEtiqueta::lida() const
{
    return !produto.trimmed().isEmpty() && !numeroCaixa.trimmed().isEmpty();
}

PreEtiqueta lePreEtiqueta(const QString &codigo)
{
    return {codigo.mid(0, 9), codigo.mid(9, 10)};
}

double numeroOuZero(const QString &texto)
{
    bool ok = false;
    const double valor = texto.trimmed().toDouble(&ok);
    // Qt reads "inf" and "nan" as numbers; a scan or a typed field holding them holds none.
    return ok && std::isfinite(valor) ? valor : 0;
}

int pecasOuZero(const QString &texto)
{
    // Converting a double beyond int's range is undefined: a long run of digits must not reach it.
    constexpr double minimo = std::numeric_limits<int>::min();
    constexpr double maximo = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(std::trunc(numeroOuZero(texto)), minimo, maximo));
}

bool podeConfirmar(const QString &numeroCaixa, const QString &produto, const QString &qtdePecas)
{
    return !numeroCaixa.trimmed().isEmpty() && numeroOuZero(produto) > 0 && numeroOuZero(qtdePecas) > 0;
}

} // namespace LeituraPreEtiqueta
