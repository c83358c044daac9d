#pragma once
// The statements of the lots: the production lot of an operation or of an order item, its
// parameters and users, the operator's right to change it, and the slaughter lots (the order's
// raw material, the last box's, a unit's and the sales order's destination).
#include <QString>

namespace ConsultasLote {

QString buscaLote();
QString buscaLoteOP();
QString parametroLote();
QString validaLote();
QString funcionario();
QString funcionarioAlteraLote();
QString gravaLoteItem();
QString listaLoteAbate();
QString loteAbateOrdemProducao();
QString ultimoLoteInformado();
QString resumoLote();
QString destinoOrdemVenda();
QString destinoMercadoInterno();

} // namespace ConsultasLote
