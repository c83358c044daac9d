/*
 * Fills a label request from the recorded row of its unit, so the label can be printed again.
 * preenche picks the row by unit id or box number, copies its columns into a map and hands that to
 * aplica, which runs no query and so also works with a row obtained elsewhere. Nothing is written
 * to the request until a row has been found.
 */
#include "labels/unidadearmazenada.h"

#include "labels/regrasetiqueta.h"
#include "labels/tetiqueta.h"
#include "platform/db/query.h"

namespace {

// Left joins keep the unit's row when its product, lot parameter or line is missing; the joined
// columns then come back null.
const char *const SQL_UNIDADE = R"(select /*PRG #8214*/ l.id_lote_entrada, l.numero_caixa, l.data_producao,
       l.data_validade, l.data_impressa, l.data_abate, l.data_congelamento, l.sexo, l.sequencial_produto,
       p.codigo_produto, l.peso, l.tara_total, l.tara_embalagem, l.tara_caixa, l.quantidade, pl.numero_lote,
       l.id_parametro_lote, l.tipo_movimento, l.especie_movimento, l.codigo_sif, l.id_tabela_pcp,
       l.id_item_tabela_pcp, l.id_linha_producao, lp.codigo_empresa, lp.codigo_fabrica, l.id_pallet,
       l.id_ordem_venda, l.id_local_producao, l.peso_padrao_real,
       l.id_processo, l.id_idioma
  from norta_pcp.lote_entrada l
  left join norta_ven.produto p on p.sequencial_produto = l.sequencial_produto
  left join norta_pcp.parametro_lote pl on pl.id_parametro_lote = l.id_parametro_lote
  left join norta_pcp.linha_producao lp on lp.id_linha_producao = l.id_linha_producao
 where )";

const char *const POR_ID = "l.id_lote_entrada = :id_lote_entrada";
// A box number may repeat (in another company): the newest unit is the one printed last.
const char *const POR_CAIXA = "l.numero_caixa = :numero_caixa order by l.id_lote_entrada desc";

} // namespace

bool UnidadeArmazenada::preenche(TEtiqueta &etiqueta)
{
    // An empty or null id falls back to the box number, so the clause and the parameter bound
    // below must follow this same choice.
    const bool porId = !variantVazio(etiqueta.idLoteEntrada) && !variantNulo(etiqueta.idLoteEntrada);
    Query q;
    q.setSQL(QString::fromUtf8(SQL_UNIDADE) + QString::fromUtf8(porId ? POR_ID : POR_CAIXA));
    if (porId)
        q.ParamByName(QStringLiteral("id_lote_entrada")).setAsFloat(numeroConvertido(etiqueta.idLoteEntrada));
    else
        q.ParamByName(QStringLiteral("numero_caixa")).setAsString(etiqueta.numeroCaixa);
    q.Open();
    if (q.IsEmpty())
        return false;
    QVariantMap unidade;
    // One row is copied, the first; by box number the descending order makes that the newest unit.
    for (int i = 0; i < q.FieldCount(); ++i)
        unidade.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
    aplica(etiqueta, unidade);
    return true;
}

void UnidadeArmazenada::aplica(TEtiqueta &e, const QVariantMap &u)
{
    // A column missing from the map gives an invalid QVariant, which numero turns into 0.
    const auto valor = [&u](const char *coluna) { return u.value(QLatin1StringView(coluna)); };
    const auto numero = [&valor](const char *coluna) { return valor(coluna).toDouble(); };
    if (variantVazio(e.idLoteEntrada) || variantNulo(e.idLoteEntrada))
        e.idLoteEntrada = valor("ID_LOTE_ENTRADA");
    e.dataProducao = valor("DATA_PRODUCAO").toDateTime();
    e.dataValidade = valor("DATA_VALIDADE").toDateTime();
    e.dataImpressa = valor("DATA_IMPRESSA").toDateTime();
    // Copied without conversion, so a null date stays null instead of becoming a default value.
    e.dataAbate = valor("DATA_ABATE");
    e.dataCongelamento = valor("DATA_CONGELAMENTO");
    e.sexo = valor("SEXO");
    e.sequencialProduto = numero("SEQUENCIAL_PRODUTO");
    e.codigoProduto = valor("CODIGO_PRODUTO").toString();
    e.pesoLiquido = numero("PESO");
    e.tara = numero("TARA_TOTAL");
    // Needs net weight and tare set first: 10.250 plus 0.750 gives 11.000.
    e.pesoBruto = e.pesoLiquido + e.tara;
    e.taraEmbalagem = numero("TARA_EMBALAGEM");
    e.taraCaixa = numero("TARA_CAIXA");
    // The cast drops any fraction: 12.9 becomes 12.
    e.qtdPC = static_cast<int>(numero("QUANTIDADE"));
    e.numeroLote = numero("NUMERO_LOTE");
    e.idParametroLote = numero("ID_PARAMETRO_LOTE");
    e.tipoMovimento = numero("TIPO_MOVIMENTO");
    e.especieMovimento = valor("ESPECIE_MOVIMENTO").toString();
    e.codigoSif = valor("CODIGO_SIF").toString();
    e.idTabelaPcp = valor("ID_TABELA_PCP");
    e.idItemTabelaPcp = valor("ID_ITEM_TABELA_PCP");
    e.idLinhaProducao = numero("ID_LINHA_PRODUCAO");
    e.codigoEmpresa = valor("CODIGO_EMPRESA");
    e.codigoFabricaCodBar = valor("CODIGO_FABRICA").toString();
    e.idPallet = valor("ID_PALLET");
    e.idOrdemVenda = valor("ID_ORDEM_VENDA");
    e.idLocalProducao = valor("ID_LOCAL_PRODUCAO");
    e.pesoPadraoReal = numero("PESO_PADRAO_REAL");
    e.idProcesso = numero("ID_PROCESSO");
    if (variantVazio(e.idIdioma) || variantNulo(e.idIdioma))
        e.idIdioma = valor("ID_IDIOMA");
}
