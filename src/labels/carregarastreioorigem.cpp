/*
 * Loads the received, produced and remaining weight of one traced reception item with a single
 * grouped query. The weights are summed by the database from the item's rows in lote_entrada, and
 * the result is copied into the caller's record only after a row is known to exist.
 */
#include "labels/carregarastreioorigem.h"

#include "platform/db/errobanco.h"
#include "platform/db/query.h"
#include "platform/rtl/conversoes.h"

void CarregaRastreioOrigem(TRastreioOrigem &rastreio, double idRastreioOrigem)
{
    Query q;
    // A lote_entrada row with id_item_recepcao_produto counts as received. One without it counts
    // as produced if it has id_tabela_pcp and no id_item_lote_devolucao; other rows add zero.
    // Received rows of 100 and 50, a produced row of 30 and a returned one of 20 give 150, 30 and
    // a balance of 120. The balance repeats both conditions, so a change to one must be made in
    // both places. A null ignorar_recepcao counts as not ignored.
    q.SQL << "select /*PRG #8214*/ r.id_recepcao_produto id_ordemRecebimento,"
          << "       i.id_recepcao_item_rastreado,"
          << "       r.data_recepcao,"
          << "       pr.codigo_produto \"Produto\","
          << "       substr(pr.descricao, 1, 40) \"Descrição\","
          << "       i.sif \"SIF\","
          << "       nvl(i.tipo, r.tipo_certificado) \"Tipo Doc\","
          << "       nvl(i.documento, r.certificado_sanitario) \"Documento\","
          << "       i.data_producao \"Data Produção\","
          << "       i.data_validade \"Data Validade\","
          << "       i.lote \"Lote\","
          << "       sum(case when l.id_item_recepcao_produto is not null then l.peso else 0 end) Recepcionado,"
          << "       sum(case when l.id_item_recepcao_produto is null and l.id_tabela_pcp is not null"
          << "                 and l.id_item_lote_devolucao is null then l.peso else 0 end) Produzido,"
          << "       sum(case when l.id_item_recepcao_produto is not null then l.peso else 0 end)"
          << "     - sum(case when l.id_item_recepcao_produto is null and l.id_tabela_pcp is not null"
          << "                 and l.id_item_lote_devolucao is null then l.peso else 0 end) Saldo,"
          << "       pr.codigo_unidade_medida"
          << "  from norta_pcp.recepcao_item_rastreado i"
          << "  join norta_ven.recepcao_produto r on r.id_recepcao_produto = i.id_recepcao_produto"
          << "  join norta_ven.produto pr on pr.sequencial_produto = i.sequencial_produto"
          << "  join norta_pcp.lote_entrada l on l.id_rastreio_origem = i.id_recepcao_item_rastreado"
          << " where nvl(i.ignorar_recepcao, 0) = 0"
          << "   and i.id_recepcao_item_rastreado = :id_recepcao_item_rastreado"
          << " group by r.id_recepcao_produto, i.id_recepcao_item_rastreado, r.data_recepcao, pr.codigo_produto,"
          << "          pr.descricao, i.sif, i.tipo, r.tipo_certificado, i.documento, r.certificado_sanitario,"
          << "          i.data_producao, i.data_validade, i.lote, pr.codigo_unidade_medida";
    q.ParamByName(QStringLiteral("id_recepcao_item_rastreado")).setAsFloat(idRastreioOrigem);
    q.Open();
    // The inner joins drop an item without lote_entrada rows, and a grouped query then returns no
    // row rather than a row of zeros. Raising here leaves the caller's record as it was.
    if (q.IsEmpty())
        throw ErroBanco(
            QStringLiteral("Rastreio de origem %1 sem recepção ou sem produção").arg(FloatToStr(idRastreioOrigem)));
    // Oracle reports unquoted aliases in upper case, hence these spellings; the quoted aliases in
    // the statement keep their own case.
    rastreio.idOrdemRecebimento = q.FieldByName(QStringLiteral("ID_ORDEMRECEBIMENTO")).AsFloat();
    rastreio.idRastreioOrigem = q.FieldByName(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO")).AsFloat();
    rastreio.dataRecebimento = q.FieldByName(QStringLiteral("DATA_RECEPCAO")).AsDateTime();
    rastreio.pesoRecepcionado = q.FieldByName(QStringLiteral("RECEPCIONADO")).AsFloat();
    rastreio.pesoProduzido = q.FieldByName(QStringLiteral("PRODUZIDO")).AsFloat();
    rastreio.saldoProduzir = q.FieldByName(QStringLiteral("SALDO")).AsFloat();
    rastreio.unidadeMedida = q.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString();
}
