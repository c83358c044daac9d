#pragma once
// The statements of the production orders: the orders offered for a product, the default order
// of a product, the orders by priority and the product of an EAN code.
#include <QString>

namespace ConsultasOrdem {

QString ordemProducao();
QString ordemDefault();
QString prioridade();
QString codigoBarra();

} // namespace ConsultasOrdem
