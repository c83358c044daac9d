#pragma once
// The statements of product entry: the product record, the product of an EAN-13, the EAN and
// pre-weighing check, the material's blocking, the employee's options, the slaughter destination,
// the internal labels read, the order of a production-order label and the product search.
#include <QString>

namespace ConsultasProduto {

QString detalhesProduto();
QString produtoPorEan13();
QString eanEPrePesagem();
QString bloqueioMaterial();
QString usuarioPesoPadrao();
QString usuarioAlteraData();
QString destinoMercadoInterno();
QString destinoOrdemVenda();
QString etiquetasLidas();
QString buscaOP();
QString produtoDoProcessoAgrupado();
QString pesquisaProduto();

} // namespace ConsultasProduto
