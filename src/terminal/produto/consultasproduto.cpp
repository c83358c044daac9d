/*
 * Keeps the SQL texts of product entry as raw string constants private to this source file and
 * hands each one out as a QString through a ConsultasProduto function. Nothing runs here: the
 * caller puts the text into a Query, binds the named parameters, opens it and reads the columns by
 * name. Parameter and column names are therefore a contract with the ParamByName and FieldByName
 * calls of the product entry code, and renaming one here means renaming it there too. Some callers
 * read only whether a row came back, so a WHERE condition can carry as much meaning as a column.
 */
#include "terminal/produto/consultasproduto.h"

namespace {

// The product record the weighing cycle and the label engine read.
const char *const SQL_DETALHES_PRODUTO
    = R"(SELECT /*PRG# 4902*/ DISTINCT p.sequencial_produto, p.codigo_produto, p.descricao,
       p.codigo_barra, p.id_embalagem, p.permite_peso_padrao, p.tipo_peso_padrao,
       NVL(p.quantidade_embalagem, 0) quantidade_embalagem, NVL(p.embalagem_individual, 0) embalagem_individual,
       NVL(p.embalagem_coletiva, 0) embalagem_coletiva, p.especie_volume, p.peso_liquido,
       NVL(p.peso_bruto, 0) peso_bruto, p.tipo_classificacao, p.utiliza_gancheira, p.tara_gancheira,
       p.tara_carretilha, p.valida_producao_peso_padrao, p.variacao_peso_padrao_minimo,
       p.variacao_peso_padrao_maximo, m.id_layout_exp, l.origem,
       i.id_tabela_pcp, i.id_item_tabela_pcp, i.id_ordem_venda, i.data_producao, i.operacao,
       NVL(i.qtd_minima_pecas, 0) qtd_minima_pecas, NVL(i.qtd_maxima_pecas, 0) qtd_maxima_pecas,
       i.quantidade_produzir, NVL(i.dias_validade, p.dias_validade) dias_validade,
       NVL(i.tipo_unidade_medida, 'U') tipo_unidade_medida,
       NVL(i.limite_minimo_peso, 0) limite_minimo_peso, NVL(i.limite_maximo_peso, 0) limite_maximo_peso,
       i.numero_lote, i.operacao_lote, i.id_parametro_lote, NVL(i.tara_ordem_producao, 0) tara_ordem_producao,
       NVL(i.id_idioma, le.id_idioma) id_idioma, i.data_etiqueta, NVL(i.imprime_validade, 1) imprime_validade,
       i.tara_embalagem_ordem, i.data_abate, i.dias_congelamento, i.sexo,
       NVL(i.lote_abate_etiqueta, 0) lote_abate_etiqueta, le.ativo,
       CASE WHEN NVL(p.calcula_validade_sobre, 'E') = 'E' THEN i.data_etiqueta ELSE i.data_abate END
         + NVL(i.dias_validade, p.dias_validade) data_validade,
       CASE WHEN NVL(p.peso_bruto, 0) = 0 THEN 0
            WHEN l.origem = 'T' THEN p.peso_bruto - p.peso_bruto * 0.9
            WHEN i.id_item_tabela_pcp IS NOT NULL
              THEN NVL(i.limite_minimo_peso, p.peso_bruto - p.peso_bruto * NVL(p.percentual_variacao_embalagem, 0) / 100)
            ELSE p.peso_bruto - p.peso_bruto * 0.7 END limite_peso,
       CASE WHEN i.operacao = 'P' AND (NVL(p.exige_etiqueta_interna, 0) = 1 OR NVL(i.exige_etiqueta_interna, 0) = 1)
            THEN 1 ELSE 0 END exige_etiqueta_interna
  FROM norta_ven.produto p
  JOIN norta_ven.linha l ON l.id_linha = p.id_linha
  JOIN norta_mat.material m ON m.codigo_material = p.codigo_material
  LEFT JOIN norta_ven.layout_exp le ON le.id_layout_exp = m.id_layout_exp
  LEFT JOIN (SELECT it.id_tabela_pcp, it.id_item_tabela_pcp, it.sequencial_produto,
                    NVL(t.id_ordem_venda, it.id_ordem_venda) id_ordem_venda, it.data_producao, t.operacao,
                    it.qtd_minima_pecas, it.qtd_maxima_pecas,
                    it.quantidade_produzir + it.quantidade_produzir * NVL(it.tolerancia, 0) / 100 quantidade_produzir,
                    it.dias_validade, it.tipo_unidade_medida, it.limite_minimo_peso, it.limite_maximo_peso,
                    pl.numero_lote, pl.operacao operacao_lote, it.id_parametro_lote, it.tara_ordem_producao, it.id_idioma,
                    it.data_etiqueta, it.imprime_validade, it.tara_embalagem_ordem, it.data_abate, it.dias_congelamento,
                    it.sexo, t.lote_abate_etiqueta, t.origem, da.exige_etiqueta_interna
               FROM norta_pcp.item_tabela_pcp it
               JOIN norta_pcp.tabela_pcp t ON t.id_tabela_pcp = it.id_tabela_pcp
               LEFT JOIN norta_pcp.parametro_lote pl ON pl.id_parametro_lote = it.id_parametro_lote
               LEFT JOIN norta_ven.ordem_venda ov ON ov.id_ordem_venda = NVL(t.id_ordem_venda, it.id_ordem_venda)
               LEFT JOIN norta_pec.destino_abate da ON da.id_destino_abate = ov.id_destino_abate
              WHERE it.id_tabela_pcp = :ordem_producao
                AND it.id_item_tabela_pcp = :id_item_tabela_pcp) i ON i.sequencial_produto = p.sequencial_produto
 WHERE p.codigo_produto = :codigo_produto
   AND NVL(i.origem, l.origem) = :origem)";

// Matches a code only within one company and one code standard, so the same digits registered for
// another company or under another PADRAO find nothing. No row means that the code is unknown; the
// caller tells this from an empty CODIGO_PRODUTO.
const char *const SQL_PRODUTO_EAN13 = R"(SELECT /*PRG# 4902*/ PR.CODIGO_PRODUTO
  FROM NORTA_VEN.PRODUTO PR, NORTA_VEN.PRODUTO_EAN PRE
 WHERE PR.SEQUENCIAL_PRODUTO = PRE.SEQUENCIAL_PRODUTO
   AND PRE.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND PRE.PADRAO = :PADRAO
   AND PRE.CODIGO_EAN = :CODIGO_EAN)";

// The inner join is the EAN check: a product without a PRODUTO_EAN row gives no row at all, even
// though the product exists. Several EAN rows repeat the same product and flag, so reading the
// first one is enough.
const char *const SQL_EAN_PRE_PESAGEM = R"(SELECT /*PRG# 4902*/ P.CODIGO_PRODUTO, P.UTILIZA_PRE_PESAGEM
  FROM NORTA_VEN.PRODUTO P, NORTA_VEN.PRODUTO_EAN E
 WHERE P.SEQUENCIAL_PRODUTO = E.SEQUENCIAL_PRODUTO
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";

// The latest blocking-history row of the product's material.
const char *const SQL_BLOQUEIO_MATERIAL = R"(SELECT /*PRG# 4902*/ H.TIPO
  FROM NORTA_VEN.PRODUTO P
  JOIN NORTA_MAT.HISTORICO_BLOQUEIO_MATERIAL H ON H.CODIGO_MATERIAL = P.CODIGO_MATERIAL
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND H.ID_HISTORICO_BLOQUEIO_MATERIAL = (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO_MATERIAL)
                                             FROM NORTA_MAT.HISTORICO_BLOQUEIO_MATERIAL H2
                                            WHERE H2.CODIGO_MATERIAL = P.CODIGO_MATERIAL))";

// The flag is part of the filter, so the presence of a row is the whole answer: an unknown user
// and a user without the option both give an empty result. UPPER on both sides makes the user name
// match whatever its case.
const char *const SQL_USUARIO_PESO_PADRAO = R"(SELECT /*PRG# 4902*/ UTILIZA_PESO_PADRAO FROM NORTA_RH.FUNCIONARIO
 WHERE UPPER(USERNAME) = UPPER(:USERNAME) AND UTILIZA_PESO_PADRAO = 1)";

// Here the flag is selected and not filtered, unlike in SQL_USUARIO_PESO_PADRAO, so a row alone
// grants nothing and the caller has to compare the value with 1.
const char *const SQL_USUARIO_ALTERA_DATA
    = R"(SELECT /*PRG# 4902*/ PERMITE_ALTERAR_DATA_IMPRESSA FROM NORTA_RH.FUNCIONARIO
 WHERE UPPER(USERNAME) = UPPER(:USERNAME))";

// The destination used when the order item has no sales order. It has no parameter, so nothing may
// be bound to it, and it returns the same two columns as SQL_DESTINO_ORDEM_VENDA so that one piece
// of code can read either result.
const char *const SQL_DESTINO_MERCADO_INTERNO
    = R"(SELECT /*PRG# 4902*/ DA.UTILIZA_CONTROLE_PECA, DA.DATA_PRODUCAO_DATA_ABATE
  FROM NORTA_PEC.DESTINO_ABATE DA
 WHERE DA.MERCADO_INTERNO = 1
   AND DA.TIPO_DESTINO = 'D')";

// The inner join gives no row for a sales order without a destination; the caller then leaves both
// of its destination flags off.
const char *const SQL_DESTINO_ORDEM_VENDA
    = R"(SELECT /*PRG# 4902*/ DA.UTILIZA_CONTROLE_PECA, DA.DATA_PRODUCAO_DATA_ABATE
  FROM NORTA_PEC.DESTINO_ABATE DA
  JOIN NORTA_VEN.ORDEM_VENDA OV ON OV.ID_DESTINO_ABATE = DA.ID_DESTINO_ABATE
 WHERE OV.ID_ORDEM_VENDA = :ID_ORDEM_VENDA)";

// Opened empty: the labels read live in memory only.
const char *const SQL_ETIQUETAS_LIDAS = R"(SELECT /*PRG# 4902*/ CAST(NULL AS VARCHAR(22)) CODBAR_ETIQUETA,
       CAST(NULL AS NUMERIC) ID, CAST(NULL AS NUMERIC) CODIGO_PRODUTO
  FROM DUAL
 WHERE 1 = 2)";

// The products of a production-order label: for an order id, the products of the order's open
// items at the process; for an "OP" label, the first output product of the deboning order whose
// input was the label's product, when that product is a raw material of some technical sheet.
const char *const SQL_BUSCA_OP = R"(SELECT /*PRG# 4902*/ * FROM (
SELECT P.CODIGO_PRODUTO, I.ID_TABELA_PCP, I.ID_PROCESSO, 0 POSSUI_PROCESSO_AGRUPADO,
       I.PRIORIDADE_PRODUCAO, I.ID_ITEM_TABELA_PCP
  FROM NORTA_PCP.ITEM_TABELA_PCP I
  JOIN NORTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE :tipo_etiqueta <> 'OP'
   AND I.ID_TABELA_PCP = :id_tabela_pcp
   AND I.SITUACAO <> 'C'
   AND (:id_processo = 0 OR I.ID_PROCESSO = :id_processo)
UNION ALL
SELECT P.CODIGO_PRODUTO, I.ID_TABELA_PCP, I.ID_PROCESSO,
       (SELECT COUNT(*) FROM NORTA_PCP.LINHA_PRODUCAO_PROCESSO LP
         WHERE LP.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO AND LP.AGRUPAR = 1) POSSUI_PROCESSO_AGRUPADO,
       I.PRIORIDADE_PRODUCAO, I.ID_ITEM_TABELA_PCP
  FROM NORTA_PCP.TABELA_PCP T
  JOIN NORTA_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = T.ID_TABELA_PCP
  JOIN NORTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE :tipo_etiqueta = 'OP'
   AND T.ID_TABELA_PCP = :id_tabela_pcp
   AND I.SITUACAO <> 'C'
   AND EXISTS (SELECT 1 FROM NORTA_PCP.FICHA_TECNICA_ITEM F
                 JOIN NORTA_VEN.PRODUTO PM ON PM.CODIGO_MATERIAL = F.CODIGO_MATERIAL
                WHERE F.ESPECIE = 'M' AND PM.CODIGO_PRODUTO = :codigo_produto)
) B ORDER BY B.PRIORIDADE_PRODUCAO, B.ID_ITEM_TABELA_PCP)";

// The first product whose technical sheet uses the product's material as raw material.
const char *const SQL_PRODUTO_PROCESSO_AGRUPADO = R"(SELECT /*PRG# 4902*/ PR3.CODIGO_PRODUTO
  FROM NORTA_VEN.PRODUTO PR3
  JOIN NORTA_PCP.FICHA_TECNICA_ITEM F ON F.ID_FICHA_TECNICA = PR3.ID_FICHA_TECNICA
  JOIN NORTA_VEN.PRODUTO PR ON PR.CODIGO_MATERIAL = F.CODIGO_MATERIAL
 WHERE F.ESPECIE = 'M'
   AND PR.CODIGO_PRODUTO = :codigo_produto
 ORDER BY PR3.CODIGO_PRODUTO)";

// Orders of the production-control companies count only once started (and, for the line's own
// orders, running or stopped).
const char *const SQL_PESQUISA_PRODUTO = R"(SELECT /*PRG# 4902*/ DISTINCT X."Código", X."Descrição",
       X."Código de Barra", X."Prioridade Produção"
  FROM (SELECT P.CODIGO_PRODUTO "Código", P.DESCRICAO "Descrição", E.CODIGO_EAN "Código de Barra",
               I.PRIORIDADE_PRODUCAO "Prioridade Produção", P.CODIGO_MATERIAL
          FROM NORTA_PCP.PARAMETROS PAR
          JOIN NORTA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = PAR.ID_TABELA_PCP
          JOIN NORTA_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = T.ID_TABELA_PCP
          JOIN NORTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
          LEFT JOIN NORTA_VEN.PRODUTO_EAN E ON E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
                                           AND E.CODIGO_EMPRESA = :codigo_empresa
         WHERE PAR.CODIGO_EMPRESA = :codigo_empresa
           AND I.SITUACAO NOT IN ('C', 'P') AND I.SITUACAO = 'A' AND T.SITUACAO = 'A'
           AND (:id_processo = 0 OR I.ID_PROCESSO = :id_processo)
           AND (NVL(PAR.UTILIZA_CONTROLE_PRODUCAO, 0) <> 1
                OR norta_pcp.pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(T.ID_TABELA_PCP) = 'Iniciada')
        UNION
        SELECT P.CODIGO_PRODUTO, P.DESCRICAO, E.CODIGO_EAN, I.PRIORIDADE_PRODUCAO, P.CODIGO_MATERIAL
          FROM NORTA_PCP.TABELA_PCP T
          JOIN NORTA_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = T.ID_TABELA_PCP
          JOIN NORTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
          LEFT JOIN NORTA_VEN.PRODUTO_EAN E ON E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
                                           AND E.CODIGO_EMPRESA = :codigo_empresa
          LEFT JOIN NORTA_PCP.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = T.CODIGO_EMPRESA
         WHERE T.ID_LINHA_PRODUCAO = :id_linha_producao
           AND T.CODIGO_EMPRESA = :codigo_empresa
           AND I.SITUACAO NOT IN ('C', 'P') AND I.SITUACAO = 'A' AND T.SITUACAO = 'A'
           AND (:id_processo = 0 OR I.ID_PROCESSO = :id_processo)
           AND (NVL(PAR.UTILIZA_CONTROLE_PRODUCAO, 0) <> 1
                OR (norta_pcp.pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(T.ID_TABELA_PCP) = 'Iniciada'
                    AND norta_pcp.pkg_historico_horas_tabela_pcp.situacao_historico(T.ID_TABELA_PCP) IN ('A', 'S')))) X
 WHERE NVL((SELECT H.TIPO FROM NORTA_MAT.HISTORICO_BLOQUEIO_MATERIAL H
             WHERE H.CODIGO_MATERIAL = X.CODIGO_MATERIAL
               AND H.ID_HISTORICO_BLOQUEIO_MATERIAL = (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO_MATERIAL)
                                                         FROM NORTA_MAT.HISTORICO_BLOQUEIO_MATERIAL H2
                                                        WHERE H2.CODIGO_MATERIAL = X.CODIGO_MATERIAL)), 'L') <> 'B'
 ORDER BY X."Prioridade Produção")";

} // namespace

namespace ConsultasProduto {

// Needs ordem_producao, id_item_tabela_pcp, codigo_produto and origem. The order item is an outer
// join: when the product is not that item, its columns come back null or with their NVL default,
// and the row survives if the origin of the product's own line equals :origem. When the item is
// found, the origin of its order is compared instead.
QString detalhesProduto()
{
    // With a gross weight of 20, limite_peso is 20 - 18 = 2 for origin T, 20 - 14 = 6 without an
    // order item, and 18 for an item without a minimum whose product has a variation of 10; a zero
    // gross weight gives 0. A quantity of 100 with a tolerance of 5 becomes 105. The expiry date
    // adds the item's validity days, or else the product's, to the label date, or to the slaughter
    // date when calcula_validade_sobre is not 'E'.
    return QString::fromUtf8(SQL_DETALHES_PRODUTO);
}

// Needs CODIGO_EMPRESA, PADRAO and CODIGO_EAN. The check digit is not tested by the statement; the
// caller does that before it queries.
QString produtoPorEan13()
{
    return QString::fromUtf8(SQL_PRODUTO_EAN13);
}

// One query answers two questions: an empty result says that the product has no EAN, and a row
// carries the pre-weighing flag.
QString eanEPrePesagem()
{
    return QString::fromUtf8(SQL_EAN_PRE_PESAGEM);
}

// The latest row is the one with the highest id, not the latest date. Only a TIPO of 'B' blocks,
// so a material that never had a history row counts as released, as it does in the product search.
QString bloqueioMaterial()
{
    return QString::fromUtf8(SQL_BLOQUEIO_MATERIAL);
}

QString usuarioPesoPadrao()
{
    return QString::fromUtf8(SQL_USUARIO_PESO_PADRAO);
}

QString usuarioAlteraData()
{
    return QString::fromUtf8(SQL_USUARIO_ALTERA_DATA);
}

QString destinoMercadoInterno()
{
    return QString::fromUtf8(SQL_DESTINO_MERCADO_INTERNO);
}

QString destinoOrdemVenda()
{
    return QString::fromUtf8(SQL_DESTINO_ORDEM_VENDA);
}

// The condition 1 = 2 never holds, so opening the statement gives the three typed columns and no
// row. Reopening it is therefore the way to empty the list. CODBAR_ETIQUETA is declared with 22
// characters, the width a label code has to fit.
QString etiquetasLidas()
{
    return QString::fromUtf8(SQL_ETIQUETAS_LIDAS);
}

// The two halves of the UNION ALL exclude each other through :tipo_etiqueta, so a label is
// answered by one of them. An :id_processo of 0 means any process and matters only to the half for
// labels other than "OP". Rows come by ascending priority, then by item id, and the caller takes
// the first: of priorities 2 and 1, the item with 1 wins.
QString buscaOP()
{
    return QString::fromUtf8(SQL_BUSCA_OP);
}

// Several products may use the material; the order by code makes the first row the same one each
// time. An empty result leaves the caller with the product it already had.
QString produtoDoProcessoAgrupado()
{
    return QString::fromUtf8(SQL_PRODUTO_PROCESSO_AGRUPADO);
}

// Needs codigo_empresa, id_linha_producao and id_processo, where 0 stands for any process. It
// joins the order set in the company's parameters with the orders of the line, and UNION drops
// rows that both give. A product with two EAN codes appears twice, and one without a code still
// appears. Materials whose latest history row is 'B' are left out.
QString pesquisaProduto()
{
    // The column aliases hold accented letters, so the text has to be decoded as UTF-8: read in
    // another encoding, the headings the search shows would come out garbled.
    return QString::fromUtf8(SQL_PESQUISA_PRODUTO);
}

} // namespace ConsultasProduto
