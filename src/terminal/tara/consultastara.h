#pragma once
// The statements of tares and containers: the packaging of a product and its order item, the
// product's container use and standard net weight, the industrial containers and the container
// used last today on the line.
#include <QString>

namespace ConsultasTara {

QString tara();
QString recipienteDoProduto();
QString recipientesIndustriais();
QString ultimoRecipiente();
QString pesoLiquidoPadrao();

} // namespace ConsultasTara
