#pragma once
// The statements of pallet assembly: the open pallet of the order item, the pallet before it, the
// company's homogeneous pallet layout, the new pallet, its closing, reopening and placing, and the
// pallet label's layout, fields and query.
#include <QString>

namespace ConsultasPallet {

QString buscaPallet();
QString buscaPalletAnterior();
QString layoutPallet();
QString sequencialProduto();
QString criaPallet();
QString concluiPallet();
QString reabrePallet();
QString reabrePalletAnterior();
QString alocaPallet();
QString arquivos();
QString campos();

} // namespace ConsultasPallet
