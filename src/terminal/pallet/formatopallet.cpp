/*
 * Picks the number mask by unit, so 12 boxes show no decimals and 12.5 kilograms show three, and
 * writes the reopening caption.
 */
#include "terminal/pallet/formatopallet.h"

#include "platform/rtl/conversoes.h"

#include <QCoreApplication>

namespace FormatoPallet {

QString formataQuantidade(double valor, const QString &unidade)
{
    return FormatFloat(unidade == QLatin1String("Cx") ? QStringLiteral("0") : QStringLiteral(",0.000"), valor);
}

QString legendaReabrir(double idAnterior)
{
    return QCoreApplication::translate("Pallet", "<F6> Reabrir ") + FormatFloat(QStringLiteral("0"), idAnterior);
}

} // namespace FormatoPallet
