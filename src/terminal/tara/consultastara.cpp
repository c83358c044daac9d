/*
 * Supplies the Oracle SELECT texts behind the tare and container calculations. Each function only
 * turns its constant into a QString; the caller binds the parameters, opens the query and reads
 * the columns by name, so an alias or parameter renamed here must be renamed there too.
 */
#include "terminal/tara/consultastara.h"

namespace {

// peso_bruto_produto gives the product's whole packaging for the pieces, with the order's tare
// as its last argument.
const char *const SQL_TARA = R"(SELECT /*PRG# 4902*/ NVL(emb.utiliza_embalagem_plastica, 0) utiliza_embalagem_plastica,
       NVL(emb.peso_embalagem_plastica, 0) peso_embalagem_plastica,
       CASE WHEN NVL(i.tara_ordem_producao, 0) <> 0 THEN i.tara_ordem_producao ELSE NVL(emb.peso, 0) END peso_embalagem,
       NVL(p.quantidade_embalagem, 0) quantidade_embalagem, NVL(p.embalagem_individual, 0) embalagem_individual,
       NVL(p.embalagem_coletiva, 0) embalagem_coletiva,
       NVL(i.tara_embalagem, 0) + NVL(i.tara_ordem_producao, 0) tara_embalagem_prg,
       NVL(i.tara_embalagem,
           norta_ven.peso_bruto_produto(p.sequencial_produto, 0, :p_qtd_pc, 1, i.tara_ordem_producao)
             - CASE WHEN NVL(i.tara_ordem_producao, 0) <> 0 THEN i.tara_ordem_producao ELSE NVL(emb.peso, 0) END)
         tara_embalagem,
       norta_ven.peso_bruto_produto(p.sequencial_produto, 0, :p_qtd_pc, 1, 0) tara_total
  FROM norta_ven.produto p
  LEFT JOIN norta_ven.embalagem emb ON emb.id_embalagem = p.id_embalagem
  LEFT JOIN norta_pcp.item_tabela_pcp i ON i.sequencial_produto = p.sequencial_produto
                                       AND i.id_item_tabela_pcp = :id_item_tabela_pcp
 WHERE p.codigo_produto = :codigo_produto)";

// No row comes back for an unknown product code, which the caller treats as a product without
// containers.
const char *const SQL_RECIPIENTE_DO_PRODUTO = R"(SELECT /*PRG# 4902*/ utiliza_recipiente_industrial, tara_vara
  FROM norta_ven.produto
 WHERE codigo_produto = :codigo_produto)";

// The order by code decides which container is current after opening, and so which one is proposed
// when no earlier unit gives one.
const char *const SQL_RECIPIENTES = R"(SELECT /*PRG# 4902*/ codigo, descricao, peso, id_recipiente_industrial
  FROM norta_pcp.recipiente_industrial
 ORDER BY codigo)";

// The newest unit of the product made today on an order of the line.
const char *const SQL_ULTIMO_RECIPIENTE = R"(SELECT /*PRG# 4902*/ l.id_recipiente_industrial, l.qtde_vara
  FROM norta_pcp.lote_entrada l
  JOIN norta_ven.produto p ON p.sequencial_produto = l.sequencial_produto
  JOIN norta_pcp.tabela_pcp t ON t.id_tabela_pcp = l.id_tabela_pcp
 WHERE p.codigo_produto = :codigo_produto
   AND t.id_linha_producao = :id_linha_producao
   AND l.data_producao = TRUNC(SYSDATE)
 ORDER BY l.id_lote_entrada DESC)";

// Selects by product code alone: neither the order item nor the pieces change the standard net
// weight.
const char *const SQL_PESO_LIQUIDO = R"(SELECT /*PRG# 4902*/ PESO_LIQUIDO FROM NORTA_VEN.PRODUTO
 WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO)";

} // namespace

namespace ConsultasTara {

// The outer joins keep the product's row when it has no packaging or no matching order item. The
// item's columns are then null, tara_embalagem_prg becomes 0 and the calculation falls back to
// tara_total. Example: an item with packaging tare 0.2 and order tare 0.3 gives tara_embalagem_prg
// 0.5 and peso_embalagem 0.3.
QString tara()
{
    return QString::fromUtf8(SQL_TARA);
}

QString recipienteDoProduto()
{
    return QString::fromUtf8(SQL_RECIPIENTE_DO_PRODUTO);
}

QString recipientesIndustriais()
{
    return QString::fromUtf8(SQL_RECIPIENTES);
}

// The newest unit comes first and the caller reads only that row. Its container may be null, so
// the caller has to test for it.
QString ultimoRecipiente()
{
    return QString::fromUtf8(SQL_ULTIMO_RECIPIENTE);
}

QString pesoLiquidoPadrao()
{
    return QString::fromUtf8(SQL_PESO_LIQUIDO);
}

} // namespace ConsultasTara
