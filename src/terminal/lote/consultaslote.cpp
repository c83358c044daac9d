/*
 * Keeps the SQL of the lot queries as constants private to this file and hands each one out as a
 * QString through its own function. Callers set the text on a Query and bind the parameters by
 * name, so a parameter or column alias renamed here must be renamed there too. The texts are
 * converted from UTF-8 because aliases such as "Número do Lote" carry accents and are used as
 * field names.
 */
#include "terminal/lote/consultaslote.h"

namespace {

// The lots of the operation that the user may use.
const char *const SQL_BUSCA_LOTE = R"(SELECT /*PRG# 4902*/ t.numero_lote "Número do Lote", t.descricao "Descrição",
       t.operacao "Operação", t.id_parametro_lote
  FROM norta_pcp.parametro_lote t
  JOIN norta_pcp.parametro_lote_usuario u ON u.id_parametro_lote = t.id_parametro_lote
 WHERE T.CODIGO_EMPRESA = :codigo_empresa
   AND t.Origem = :origem
   AND t.operacao = :operacao
   AND u.usuario LIKE :username)";

// The lot of the order item, whatever its operation, when the user may use it.
const char *const SQL_BUSCA_LOTE_OP = R"(SELECT /*PRG# 4902*/ t.numero_lote "Número do Lote", t.descricao "Descrição",
       t.operacao "Operação", t.id_parametro_lote
  FROM norta_ven.produto p
  JOIN norta_pcp.item_tabela_pcp i ON i.sequencial_produto = p.sequencial_produto
  JOIN norta_pcp.parametro_lote t ON t.id_parametro_lote = i.id_parametro_lote
  JOIN norta_pcp.parametro_lote_usuario u ON u.id_parametro_lote = t.id_parametro_lote
 WHERE T.CODIGO_EMPRESA = :codigo_empresa
   AND t.Origem = :origem
   AND u.usuario LIKE :username
   AND i.id_item_tabela_pcp = :id_item_tabela_pcp
   AND i.id_tabela_pcp = :id_tabela_pcp)";

// Finds the lot by number within the company, with no filter on origin or user. The operation is
// renamed operacao_lote, the name under which CarregaParametroLote reads it.
const char *const SQL_PARAMETRO_LOTE = R"(SELECT /*PRG# 4902*/ id_parametro_lote, descricao, valida_peso,
       operacao operacao_lote, amostra, valida_qtde_peca, sobra_producao
  FROM norta_pcp.parametro_lote
 WHERE codigo_empresa = :codigo_empresa
   AND numero_lote = :numero_lote)";

// Only the presence of a row matters: it links the user to the lot. The name is compared with its
// case.
const char *const SQL_VALIDA_LOTE = R"(SELECT /*PRG# 4902*/ id_parametro_lote
  FROM norta_pcp.parametro_lote_usuario
 WHERE id_parametro_lote = :id_parametro_lote
   AND usuario = :usuario)";

// USER is the account of the database session, so there is nothing to bind and the rights read are
// those of the connected user.
const char *const SQL_FUNCIONARIO
    = R"(SELECT /*PRG# 4902*/ PERMITE_REIMPRESSAO_ETIQUETAS, PERMITE_ALTERAR_LOTE_IMP_EQTA,
       SOLICITA_SENHA_ALTERA_LOTE
  FROM NORTA_RH.FUNCIONARIO
 WHERE USERNAME = USER)";

// Asks about a user given by name, who may differ from the connected one. The right is part of the
// filter, so an unknown user and one without the right both give an empty result.
const char *const SQL_FUNCIONARIO_ALTERA_LOTE = R"(SELECT /*PRG# 4902*/ 1 FROM NORTA_RH.FUNCIONARIO
 WHERE UPPER(USERNAME) = UPPER(:USERNAME)
   AND PERMITE_ALTERAR_LOTE_IMP_EQTA = 1)";

// Filters by order and product, not by item id: if an order holds the same product in two items,
// both receive the lot.
const char *const SQL_GRAVA_LOTE_ITEM = " update /*PRG# 4902*/ norta_pcp.item_tabela_pcp \n"
                                        "    set id_parametro_lote = :id_parametro_lote \n"
                                        "  where id_tabela_pcp     = :id_tabela_pcp \n"
                                        "    and sequencial_produto = :sequencial_produto ";

// Never a row: the list of the box's slaughter lots lives in memory only.
const char *const SQL_LISTA_LOTE_ABATE
    = R"(SELECT /*PRG# 4902*/ 0.0 numero_lote, 0.0 id_lote_abate, 0.0 quantidade_peca, 0.0 sequencia
  FROM dual
 WHERE 1 = 0)";

// The slaughter lots given to the order as raw material; a sequence of 0 means every one.
const char *const SQL_LOTE_ABATE_ORDEM = R"(SELECT /*PRG# 4902*/ lo.numero_lote, opl.id_lote_abate
  FROM norta_pcp.ordem_producao op
  JOIN norta_pcp.ordem_producao_lote opl ON opl.id_ordem_producao = op.id_ordem_producao
  JOIN norta_pec.lote_abate lo ON lo.id_lote_abate = opl.id_lote_abate
 WHERE op.id_tabela_pcp = :id_tabela_pcp
   AND (:sequencia = 0 OR lo.sequencia = :sequencia)
 GROUP BY lo.numero_lote, opl.id_lote_abate
 ORDER BY lo.numero_lote DESC)";

// The slaughter lots of the newest unit of the product in the order.
const char *const SQL_ULTIMO_LOTE
    = R"(SELECT /*PRG# 4902*/ l.numero_lote, l.id_lote_abate, l.sequencia, ll.quantidade_peca
  FROM norta_pcp.lote_entrada_lote_abate ll
  JOIN norta_pec.lote_abate l ON l.id_lote_abate = ll.id_lote_abate
 WHERE ll.id_lote_entrada = (SELECT MAX(le.id_lote_entrada)
                               FROM norta_pcp.lote_entrada le
                               JOIN norta_ven.produto p ON p.sequencial_produto = le.sequencial_produto
                              WHERE p.codigo_produto = :codigo_produto
                                AND le.id_tabela_pcp = :id_tabela_pcp)
 ORDER BY ll.id_lote_entrada_lote_abate)";

// Newest record first, the reverse of SQL_ULTIMO_LOTE, which lists a unit's lots by ascending id.
const char *const SQL_RESUMO_LOTE
    = R"(SELECT /*PRG# 4902*/ lo.numero_lote, l.quantidade_peca, l.id_lote_entrada_lote_abate,
       l.id_lote_entrada, l.id_lote_abate, lo.sequencia
  FROM norta_pcp.lote_entrada_lote_abate l
  JOIN norta_pec.lote_abate lo ON lo.id_lote_abate = l.id_lote_abate
 WHERE l.id_lote_entrada = :id_lote_entrada
 ORDER BY l.id_lote_entrada_lote_abate DESC)";

// The inner join gives no row, rather than a zero flag, for a sales order without a destination.
const char *const SQL_DESTINO_ORDEM_VENDA = R"(SELECT /*PRG# 4902*/ d.lote_abate_testeira
  FROM norta_ven.ordem_venda o
  JOIN norta_pec.destino_abate d ON d.id_destino_abate = o.id_destino_abate
 WHERE o.id_ordem_venda = :id_ordem_venda)";

// Picks destinations by market and type instead of by key, so it needs no parameter and returns as
// many rows as match.
const char *const SQL_DESTINO_MERCADO_INTERNO = R"(SELECT /*PRG# 4902*/ d.lote_abate_testeira
  FROM norta_pec.destino_abate d
 WHERE d.mercado_interno = 1
   AND d.tipo_destino = 'D')";

} // namespace

namespace ConsultasLote {

QString buscaLote()
{
    return QString::fromUtf8(SQL_BUSCA_LOTE);
}
// Takes id_tabela_pcp and id_item_tabela_pcp where buscaLote takes operacao; company, origin and
// user are common to both.
QString buscaLoteOP()
{
    return QString::fromUtf8(SQL_BUSCA_LOTE_OP);
}
QString parametroLote()
{
    return QString::fromUtf8(SQL_PARAMETRO_LOTE);
}
QString validaLote()
{
    return QString::fromUtf8(SQL_VALIDA_LOTE);
}
QString funcionario()
{
    return QString::fromUtf8(SQL_FUNCIONARIO);
}
QString funcionarioAlteraLote()
{
    return QString::fromUtf8(SQL_FUNCIONARIO_ALTERA_LOTE);
}
// An update, to be run with ExecSQL and not opened.
QString gravaLoteItem()
{
    return QString::fromUtf8(SQL_GRAVA_LOTE_ITEM);
}
// Supplies just the column layout; the 0.0 literals make the four columns numeric.
QString listaLoteAbate()
{
    return QString::fromUtf8(SQL_LISTA_LOTE_ABATE);
}
QString loteAbateOrdemProducao()
{
    return QString::fromUtf8(SQL_LOTE_ABATE_ORDEM);
}
// When the order has no unit of the product, MAX yields null, the comparison matches nothing and
// the result is empty.
QString ultimoLoteInformado()
{
    return QString::fromUtf8(SQL_ULTIMO_LOTE);
}
QString resumoLote()
{
    return QString::fromUtf8(SQL_RESUMO_LOTE);
}
QString destinoOrdemVenda()
{
    return QString::fromUtf8(SQL_DESTINO_ORDEM_VENDA);
}
QString destinoMercadoInterno()
{
    return QString::fromUtf8(SQL_DESTINO_MERCADO_INTERNO);
}

} // namespace ConsultasLote
