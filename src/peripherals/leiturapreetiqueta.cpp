#include "peripherals/leiturapreetiqueta.h"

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
    return ok ? valor : 0;
}

bool podeConfirmar(const QString &numeroCaixa, const QString &produto, const QString &qtdePecas)
{
    return !numeroCaixa.trimmed().isEmpty() && numeroOuZero(produto) > 0 && numeroOuZero(qtdePecas) > 0;
}

} // namespace LeituraPreEtiqueta
