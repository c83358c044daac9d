#pragma once
// How the pallet panel writes its quantities: whole boxes, or kilograms with three decimals and a
// thousands separator.
#include <QString>

namespace FormatoPallet {

// "Cx" counts boxes; any other unit is a weight.
QString formataQuantidade(double valor, const QString &unidade);
QString legendaReabrir(double idAnterior);

} // namespace FormatoPallet
