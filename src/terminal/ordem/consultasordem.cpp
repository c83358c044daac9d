/*
 * Builds the SQL texts that find the production order for a product and the product for a barcode;
 * nothing is executed here, and callers bind the parameters and read the rows. The order queries
 * sort by the order's priority and then the item's, so the first row is the preferred one. The
 * default and priority queries also share the production-control condition, which lets every order
 * of a company through when the company has no parameters row or does not use that control.
 */
#include "terminal/ordem/consultasordem.h"

namespace {

// Orders of the production-control companies count only once started, running or stopped.
const char *const CONTROLE_PRODUCAO = R"(
   AND (NVL((SELECT par.utiliza_controle_producao FROM norta_pcp.parametros par
              WHERE par.codigo_empresa = t.codigo_empresa), 0) <> 1
        OR (norta_pcp.pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(t.id_tabela_pcp) = 'Iniciada'
            AND norta_pcp.pkg_historico_horas_tabela_pcp.situacao_historico(t.id_tabela_pcp) IN ('A', 'S'))))";

// The orders offered for the product: those of IN-list key 9, not programmed after today, shown on
// this shift, one row each, with its first item of the product. A line that does not let the
// operator choose gives an item only to the first of the listed orders by the priorities: the
// items are ranked among the orders the list shows, never among orders it leaves out.
const char *const SQL_ORDEM_PRODUCAO = R"(SELECT /*PRG# 4902*/ t.id_tabela_pcp,
       CONCAT(CONCAT(t.id_tabela_pcp, ' - '), t.descricao) descricao, t.operacao,
       i.id_item_tabela_pcp, i.situacao, i.codigo_produto, i.prioridade_producao, i.id_tabela_pcp id_tabela_pcp_item,
       i.codigo_almoxarifado, i.imprime_etiqueta_pallet, i.id_layout_etiqueta_pallet, i.quantidade_produzida_pallet,
       CASE WHEN i.unidade_produzida_pallet = 'C' THEN 'Cx' ELSE 'Kg' END unidade_produzida_pallet,
       NVL(i.enderecar_automaticamente, 0) enderecar_automaticamente, i.id_endereco_almoxarifado, i.pallet_distinto,
       i.exige_etiqueta_interna
  FROM norta_pcp.tabela_pcp t
  LEFT JOIN (SELECT it.id_item_tabela_pcp, it.id_tabela_pcp, it.situacao, p.codigo_produto, it.prioridade_producao,
                    m.codigo_almoxarifado, it.imprime_etiqueta_pallet, it.id_layout_etiqueta_pallet,
                    it.quantidade_produzida_pallet, it.unidade_produzida_pallet, it.enderecar_automaticamente,
                    it.id_endereco_almoxarifado, it.pallet_distinto, da.exige_etiqueta_interna,
                    ROW_NUMBER() OVER (PARTITION BY it.id_tabela_pcp
                                       ORDER BY it.prioridade_producao, it.id_item_tabela_pcp) item_da_ordem,
                    ROW_NUMBER() OVER (ORDER BY tp.prioridade, it.prioridade_producao, it.id_item_tabela_pcp) ordem_item
               FROM norta_pcp.item_tabela_pcp it
               JOIN norta_pcp.tabela_pcp tp ON tp.id_tabela_pcp = it.id_tabela_pcp
               JOIN norta_ven.produto p ON p.sequencial_produto = it.sequencial_produto
               LEFT JOIN norta_mat.material m ON m.codigo_material = p.codigo_material
               LEFT JOIN norta_ven.ordem_venda ov ON ov.id_ordem_venda = it.id_ordem_venda
               LEFT JOIN norta_pec.destino_abate da ON da.id_destino_abate = ov.id_destino_abate
              WHERE p.codigo_produto = :CODIGO_PRODUTO
                AND it.situacao <> 'C'
                AND it.id_tabela_pcp IN (SELECT c.numero FROM norta.clausula_in c WHERE c.chave = 9)
                AND TRUNC(NVL(tp.data_programacao, SYSDATE)) <= TRUNC(SYSDATE)
                AND NVL(norta_pcp.pkg_linha_producao.visualizaOpTurno(tp.id_tabela_pcp, tp.id_linha_producao, 'I'), 1) = 1) i
    ON i.id_tabela_pcp = t.id_tabela_pcp
   AND i.item_da_ordem = 1
   AND (:PERMITE_SELECIONAR_OP = 1 OR i.ordem_item = 1)
 WHERE t.id_tabela_pcp IN (SELECT c.numero FROM norta.clausula_in c WHERE c.chave = 9)
   AND TRUNC(NVL(t.data_programacao, SYSDATE)) <= TRUNC(SYSDATE)
   AND NVL(norta_pcp.pkg_linha_producao.visualizaOpTurno(t.id_tabela_pcp, t.id_linha_producao, 'I'), 1) = 1
 ORDER BY t.prioridade, i.prioridade_producao)";

// The order a product is made on by default: first the line's orders programmed for the
// production day, then every open order of the line.
QString sqlOrdemDefault()
{
    // One template serves both halves of the union: %1 is the rank of the half, %2 its date
    // condition and %3 the production-control condition. A codigo_produto of '0' accepts every
    // product and an id_processo of 0 every process.
    const QString conjunto
        = QStringLiteral(R"(SELECT TO_CHAR(t.id_tabela_pcp, 'FM000000000') id_tabela_pcp, i.id_item_tabela_pcp,
       CASE WHEN t.data_programacao IS NULL THEN 1 ELSE 0 END generica, t.id_linha_producao, i.data_etiqueta,
       t.prioridade, i.prioridade_producao, %1 ordem
  FROM norta_pcp.tabela_pcp t
  JOIN norta_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
  JOIN norta_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE t.id_linha_producao = :id_linha_producao
   AND t.situacao = 'A'
   AND i.situacao = 'A'
   AND i.situacao NOT IN ('C', 'P')
   AND (:codigo_produto = '0' OR p.codigo_produto = :codigo_produto)
   AND (:id_processo = 0 OR i.id_processo = :id_processo)%2%3)");
    // Here the company comes from a parameter instead of the order's row. The replacement works on
    // the exact text inside CONTROLE_PRODUCAO: if that text is changed, even in its spacing,
    // nothing is replaced and :codigo_empresa disappears from the query.
    const QString controle = QString::fromUtf8(CONTROLE_PRODUCAO)
                                 .replace(QStringLiteral("par.codigo_empresa = t.codigo_empresa"),
                                          QStringLiteral("par.codigo_empresa = :codigo_empresa"));
    // The second half has no date condition, so an order programmed for :data comes out twice,
    // with ordem 1 and with ordem 2. The sort puts ordem 1 first whatever the priorities: a
    // priority 5 order of the day precedes a priority 1 order without a date. A caller should take
    // the first row and not count them.
    return QStringLiteral("SELECT /*PRG# 4902*/ * FROM (\n")
        + conjunto.arg(QStringLiteral("1"), QStringLiteral("\n   AND TRUNC(t.data_programacao) = :data"), controle)
        + QStringLiteral("\nUNION ALL\n") + conjunto.arg(QStringLiteral("2"), QString(), controle)
        + QStringLiteral("\n) d ORDER BY d.ordem, d.prioridade, d.prioridade_producao");
}

// Unlike the default query, this one needs a real product code, applies the shift filter and keeps
// the company of each order's own row in the production-control condition.
QString sqlPrioridade()
{
    // The final 3 in the ORDER BY is a column position, data_item, where an item without a label
    // date counts as today; a column inserted before it would silently change the sort.
    return QStringLiteral(R"(SELECT /*PRG# 4902*/ TO_CHAR(t.id_tabela_pcp, 'FM000000000') id_tabela_pcp, t.prioridade,
       TRUNC(NVL(i.data_etiqueta, SYSDATE)) data_item, i.id_item_tabela_pcp,
       CASE WHEN t.data_programacao IS NULL THEN 1 ELSE 0 END generica, i.data_etiqueta, t.descricao
  FROM norta_pcp.tabela_pcp t
  JOIN norta_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
  JOIN norta_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE t.id_linha_producao = :id_linha_producao
   AND t.situacao = 'A'
   AND i.situacao = 'A'
   AND p.codigo_produto = :codigo_produto
   AND (:id_processo = 0 OR i.id_processo = :id_processo)
   AND NVL(norta_pcp.pkg_linha_producao.visualizaOpTurno(t.id_tabela_pcp, t.id_linha_producao, 'I'), 1) = 1)")
        + QString::fromUtf8(CONTROLE_PRODUCAO) + QStringLiteral("\n ORDER BY t.prioridade, i.prioridade_producao, 3");
}

// Matches the whole code: an unknown barcode gives no row, and a code registered for two products
// gives one row for each.
const char *const SQL_CODIGO_BARRA = R"(SELECT /*PRG# 4902*/ P.CODIGO_PRODUTO
  FROM NORTA_VEN.PRODUTO P
  JOIN NORTA_VEN.PRODUTO_EAN E ON E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
 WHERE E.CODIGO_EAN = :CODIGO_BARRA)";

} // namespace

namespace ConsultasOrdem {

// The rows of key 9 in norta.clausula_in must be in place before this is opened, as both the list
// and the item ranking read them. An order without an item of the product is still listed, with
// the item columns null. With PERMITE_SELECIONAR_OP other than 1, if two listed orders have the
// product, only the better ranked one shows its item.
QString ordemProducao()
{
    return QString::fromUtf8(SQL_ORDEM_PRODUCAO);
}

QString ordemDefault()
{
    return sqlOrdemDefault();
}

QString prioridade()
{
    return sqlPrioridade();
}

QString codigoBarra()
{
    return QString::fromUtf8(SQL_CODIGO_BARRA);
}

} // namespace ConsultasOrdem
