/*
 * Finds a produced unit by its box number, with its product, order, layout and state. Call prepara
 * on the query before abre, which binds the number and can be repeated.
 */
#include "terminal/estorno/consultaunidade.h"

#include "platform/db/query.h"

namespace {

// Order, item, lot parameter and layouts are left joins, so a unit without them still returns,
// with nulls; product and material must exist. The item's layout wins over the material's: 7 and 3
// give 7, null and 3 give 3.
const char *const SQL_PRODUTO = R"(SELECT /*PRG# 4902*/ l.id_lote_entrada, l.id_lote_anterior, l.id_tabela_pcp,
       l.id_item_tabela_pcp, l.id_item_pedido_lote, l.id_pallet, l.segunda_via, l.estorno, l.reprocessamento,
       NVL(i.id_layout_exp, m.id_layout_exp) id_layout_exp, i.id_layout_exp_secundario, i.id_idioma,
       NVL(t.origem, pl.origem) origem, p.codigo_produto, i.qtd_minima_pecas qtde_min_pecas,
       i.qtd_maxima_pecas qtde_max_pecas, l.expedido, NVL(li.ativo, lm.ativo) ativo,
       CASE WHEN EXISTS (SELECT 1 FROM norta_pcp.producao_automatica a
                          WHERE a.id_lote_entrada = l.id_lote_entrada) THEN 1 ELSE 0 END possui_pre_etiqueta,
       p.utiliza_pre_pesagem, i.imprime_etiqueta_pallet
  FROM norta_pcp.lote_entrada l
  JOIN norta_ven.produto p ON p.sequencial_produto = l.sequencial_produto
  JOIN norta_mat.material m ON m.codigo_material = p.codigo_material
  LEFT JOIN norta_pcp.tabela_pcp t ON t.id_tabela_pcp = l.id_tabela_pcp
  LEFT JOIN norta_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = l.id_item_tabela_pcp
  LEFT JOIN norta_pcp.parametro_lote pl ON pl.id_parametro_lote = l.id_parametro_lote
  LEFT JOIN norta_ven.layout_exp li ON li.id_layout_exp = i.id_layout_exp
  LEFT JOIN norta_ven.layout_exp lm ON lm.id_layout_exp = m.id_layout_exp
 WHERE l.numero_caixa = :numero_caixa)";

} // namespace

void ConsultaUnidade::prepara(Query &Q_Produto)
{
    Q_Produto.setObjectName(QStringLiteral("Q_Produto"));
    Q_Produto.setSQL(QString::fromUtf8(SQL_PRODUTO));
}

// Closing first makes a repeated call run with the new number; an unknown number leaves the query
// open without rows.
void ConsultaUnidade::abre(Query &Q_Produto, const QString &numeroCaixa)
{
    Q_Produto.Close();
    Q_Produto.ParamByName(QStringLiteral("numero_caixa")).setAsString(numeroCaixa);
    Q_Produto.Open();
}
