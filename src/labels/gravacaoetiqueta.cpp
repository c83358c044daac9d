/*
 * Writes to Oracle what one label produces and takes it back when a later step fails. GravaUnidade
 * is the main path: it inserts the unit, its dependent rows and its slaughter-lot links through
 * passo, which rolls back on failure and hands over to abandona for the message, the cancellation
 * and the abort. The steps share the run's request, where insereLoteEntrada leaves the new
 * identifier that later inserts and cancela bind. Shelf slot, second-copy marks and carcass record
 * are separate statements outside that transaction. GravaPrateleira finds the unit by box number,
 * so the unit has to be recorded first.
 */
#include "labels/gravacaoetiqueta.h"

#include "host/u_norta.h"
#include "labels/escolhapallet.h"
#include "labels/execucaoetiqueta.h"
#include "labels/log.h"
#include "labels/regrasetiqueta.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/abort.h"

#include <QCoreApplication>

#include <utility>

namespace {

// Binds a plain number, so zero is stored as 0. Columns that may have no value go through
// realOuNulo instead, which can send a null.
void real(Query &q, const char *nome, double valor)
{
    q.ParamByName(QLatin1StringView(nome)).setAsFloat(valor);
}

// A floating value that may be null (or, passed as is, a text the server converts).
void realOuNulo(Query &q, const char *nome, const QVariant &valor)
{
    Parametro &p = q.ParamByName(QLatin1StringView(nome));
    p.setDataType(TipoParametro::Real);
    const QVariant v = valorOuNulo(valor);
    if (v.isNull())
        p.Clear();
    else if (v.canConvert<double>() && v.metaType().id() != QMetaType::QString)
        p.setAsFloat(v.toDouble());
    else
        p.setValue(v);
}

// Date counterpart of realOuNulo: a date with time, say 14:30 of some day, is bound as that day
// alone, while a value of another type, such as text, is passed on as it is. Columns bound here
// need no trunc() in the SQL when the value is a date.
void dataOuNulo(Query &q, const char *nome, const QVariant &valor)
{
    Parametro &p = q.ParamByName(QLatin1StringView(nome));
    p.setDataType(TipoParametro::Data);
    const QVariant v = valorOuNulo(valor);
    if (v.isNull())
        p.Clear();
    else if (v.metaType().id() == QMetaType::QDateTime || v.metaType().id() == QMetaType::QDate)
        p.setAsDate(v.toDate().isValid() ? v.toDate() : v.toDateTime().date());
    else
        p.setValue(v);
}

// Whatever type the variant holds, a value that is not null is turned into text by textoGeral
// before it is bound, so the server receives no raw number or date here.
void textoOuNulo(Query &q, const char *nome, const QVariant &valor)
{
    Parametro &p = q.ParamByName(QLatin1StringView(nome));
    p.setDataType(TipoParametro::Texto);
    const QVariant v = valorOuNulo(valor);
    if (v.isNull())
        p.Clear();
    else
        p.setAsString(textoGeral(v));
}

// Columns and values match by position, and insereLoteEntrada binds the parameters by name, so a
// new column needs a change in three places: both lists here and the binding there. The trunc()
// calls drop the time from production, expiry and print dates, which are bound with their time;
// slaughter and freezing dates come through dataOuNulo.
const QStringList kInsereLoteEntrada
    = {"insert /*PRG #8214*/ into norta_pcp.lote_entrada",
       "  (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento,",
       "   especie_movimento, id_parametro_lote, data_validade, quantidade, tipo_embalagem, tara_total,",
       "   reimpressao, producao, reprocessamento, tara_embalagem, tara_caixa, id_tabela_pcp, id_idioma,",
       "   id_item_tabela_pcp, data_impressa, data_abate, id_lote_anterior, data_congelamento, sexo,",
       "   codigo_sif, id_local_producao, id_linha_producao, id_ordem_venda, id_pallet, nome_terminal,",
       "   peso_padrao_real, ID_PROCESSO, AGRUPARPROCESSO, UTILIZA_PROCESSO_PRODUCAO, QTDE_VARA,",
       "   ID_RECIPIENTE_INDUSTRIAL, TARA_TOTAL_VARA, PESO_RECIPIENTE, ID_RECEPCAO_ORIGEM, ID_RASTREIO_ORIGEM)",
       "values",
       "  (:id_lote_entrada, :numero_caixa, trunc(:data_producao), :sequencial_produto, :peso, :tipo_movimento,",
       "   :especie_movimento, :id_parametro_lote, trunc(:data_validade), :quantidade, :tipo_embalagem, :tara_total,",
       "   :reimpressao, :producao, :reprocessamento, :tara_embalagem, :tara_caixa, :id_tabela_pcp, :id_idioma,",
       "   :id_item_tabela_pcp, trunc(:data_impressa), :data_abate, :id_lote_anterior, :data_congelamento, :sexo,",
       "   :codigo_sif, :id_local_producao, :id_linha_producao, :id_ordem_venda, :id_pallet, :nome_terminal,",
       "   :peso_padrao_real, :ID_PROCESSO, :AGRUPARPROCESSO, :UTILIZA_PROCESSO_PRODUCAO, :QTDE_VARA,",
       "   :ID_RECIPIENTE_INDUSTRIAL, :TARA_TOTAL_VARA, :PESO_RECIPIENTE, :ID_RECEPCAO_ORIGEM, :ID_RASTREIO_ORIGEM)"};

// The earlier unit of a reprocessing goes out of stock: marked reprocessed and cancelled, with
// its movement in the lot account.
const QStringList kReprocessaLoteAnterior
    = {"declare",
       "  cursor c_lote is",
       "    select /*PRG #8214*/ l.id_lote_entrada, l.sequencial_produto,",
       "           nvl(l.codigo_almoxarifado, m.codigo_almoxarifado) codigo_almoxarifado,",
       "           l.numero_caixa, l.data_producao, l.peso, l.tipo_movimento, l.especie_movimento",
       "      from norta_pcp.lote_entrada l",
       "      join norta_ven.produto p on p.sequencial_produto = l.sequencial_produto",
       "      join norta_mat.material m on m.codigo_material = p.codigo_material",
       "     where l.id_lote_entrada = :id_lote_entrada;",
       "  r_lote c_lote%ROWTYPE;",
       "begin",
       "  open c_lote;",
       "  fetch c_lote into r_lote;",
       "  if c_lote%FOUND then",
       "    update norta_pcp.lote_entrada",
       "       set REPROCESSAMENTO = 1,",
       "           CANCELADO = 1",
       "     where id_lote_entrada = r_lote.id_lote_entrada;",
       "    norta_pcp.pkg_conta_corrente_lote.incluir(r_lote.id_lote_entrada, NULL, NULL, NULL, NULL, NULL,",
       "      r_lote.sequencial_produto, r_lote.codigo_almoxarifado, r_lote.numero_caixa, r_lote.Data_Producao,",
       "      r_lote.Peso, r_lote.id_lote_entrada, r_lote.Tipo_Movimento, r_lote.especie_movimento, NULL, 'S', 0);",
       "  end if;",
       "  close c_lote;",
       "end;"};

// An identifier with no row in the table updates nothing and raises no error, so a stale entry in
// the terminal's list does not stop the recording.
const QStringList kVinculaEtiquetaInterna
    = {"begin", "  update /*PRG #8214*/ NORTA_PCP.ETIQUETA_INTERNA", "     set ID_LOTE_ENTRADA = :id_lote_entrada",
       "   where ID_ETIQUETA_INTERNA = :ID_ETIQUETA_INTERNA;", "end;"};

// Creation time and user are taken from the server session, not from the terminal, and
// origem_automatica is fixed at 0.
const QStringList kProducaoAutomatica
    = {"insert /*PRG #8214*/ into norta_pcp.producao_automatica",
       "  (id_producao_automatica, id_linha_producao, id_pre_etiqueta, id_lote_entrada, data_producao,",
       "   data_criacao, usuario_criacao, string_plc, mensagem_erro, id_tabela_pcp, origem_automatica)",
       "values",
       "  (:id_producao_automatica, :id_linha_producao, :id_pre_etiqueta, :id_lote_entrada, :data_producao,",
       "   sysdate, user, :string_plc, :mensagem_erro, :id_tabela_pcp, 0)"};

// Adds to an existing link before trying to create one, so a slaughter lot that appears twice for
// the same unit ends as one row: entries of 3 and 2 pieces insert 3 first, then update it to 5.
// The new row's identifier is used only when the update found nothing.
const QStringList kLoteAbate
    = {"begin",
       "  update /*PRG #8214*/ norta_pcp.lote_entrada_lote_abate",
       "     set quantidade_peca = quantidade_peca + :quantidade_peca",
       "   where id_lote_entrada = :id_lote_entrada",
       "     and id_lote_abate = :id_lote_abate;",
       "  if SQL%ROWCOUNT = 0 then",
       "    insert into norta_pcp.lote_entrada_lote_abate",
       "      (quantidade_peca, id_lote_entrada_lote_abate, id_lote_entrada, id_lote_abate)",
       "    values",
       "      (:quantidade_peca, :id_lote_entrada_lote_abate, :id_lote_entrada, :id_lote_abate);",
       "  end if;",
       "end;"};

// The shelves considered: the product's for type 'P', the free ones for type 'A'.
#define PRATELEIRAS(p)                                                                                                 \
    "((:tipo_prateleira = 'P' and " p ".sequencial_produto = :sequencial_produto)"                                     \
    " or (:tipo_prateleira = 'A' and " p ".sequencial_produto is null))"

// When the newest slot of some shelf holds a unit the shelves are being refilled: the box takes
// the lowest empty slot of a shelf; otherwise it goes after the highest occupied order.
const QStringList kPrateleira
    = {"declare",
       "  v_preenche number := 0;",
       "  v_ordem    number;",
       "  v_item     number;",
       "  cursor c_buraco is",
       "    select i.id_item_prateleira",
       "      from norta_pcp.item_prateleira i, norta_pcp.prateleira p",
       "     where p.id_prateleira = i.id_prateleira",
       "       and i.id_lote_entrada is null",
       "       and " PRATELEIRAS("p"),
       "       and i.ordem = (select min(i2.ordem)",
       "                        from norta_pcp.item_prateleira i2, norta_pcp.prateleira p2",
       "                       where p2.id_prateleira = i2.id_prateleira",
       "                         and p2.numero_prateleira = p.numero_prateleira",
       "                         and i2.id_lote_entrada is null",
       "                         and " PRATELEIRAS("p2") ")",
       "     order by p.corredor, p.numero_prateleira;",
       "  cursor c_fim is",
       "    select i.id_item_prateleira",
       "      from norta_pcp.item_prateleira i, norta_pcp.prateleira p",
       "     where p.id_prateleira = i.id_prateleira",
       "       and i.id_lote_entrada is null",
       "       and i.ordem = v_ordem",
       "       and " PRATELEIRAS("p"),
       "     order by p.corredor, p.numero_prateleira;",
       "begin",
       "  if :tipo_prateleira in ('P', 'A') then",
       "    select /*PRG #8214*/ count(1) into v_preenche",
       "      from norta_pcp.item_prateleira i",
       "     where i.id_lote_entrada is not null",
       "       and i.id_item_prateleira in (select max(i2.id_item_prateleira)",
       "                                      from norta_pcp.item_prateleira i2, norta_pcp.prateleira p",
       "                                     where p.id_prateleira = i2.id_prateleira",
       "                                       and " PRATELEIRAS("p"),
       "                                     group by p.numero_prateleira);",
       "    if v_preenche > 0 then",
       "      open c_buraco;",
       "      fetch c_buraco into v_item;",
       "      if c_buraco%NOTFOUND then",
       "        v_item := null;",
       "      end if;",
       "      close c_buraco;",
       "    else",
       "      select nvl(max(i.ordem), 0) + 1 into v_ordem",
       "        from norta_pcp.item_prateleira i, norta_pcp.prateleira p",
       "       where p.id_prateleira = i.id_prateleira",
       "         and i.id_lote_entrada is not null",
       "         and " PRATELEIRAS("p") ";",
       "      open c_fim;",
       "      fetch c_fim into v_item;",
       "      if c_fim%NOTFOUND then",
       "        v_item := null;",
       "      end if;",
       "      close c_fim;",
       "    end if;",
       "    if v_item is not null then",
       "      update norta_pcp.item_prateleira",
       "         set id_lote_entrada = (select id_lote_entrada from norta_pcp.lote_entrada",
       "                                 where numero_caixa = :numero_caixa)",
       "       where id_item_prateleira = v_item;",
       "    end if;",
       "  end if;",
       "  commit;",
       "end;"};
#undef PRATELEIRAS

// Rows already printed become second copies, with the user who asked for it. When none was printed
// yet, the block falls back to recording a first print, so asking for a second copy of an
// unprinted record does not mark it as one. Only the first four characters of CRACHA count:
// "1234A" and "1234B" reach the same rows.
const QStringList kSegundaViaRegistroAbate = {"begin",
                                              "  update /*PRG #8214*/ NORTA_PEC.REGISTRO_ABATE",
                                              "     set SEGUNDA_VIA = 1,",
                                              "         USUARIO_SEGUNDA_VIA = TRIM(USER)",
                                              "   where substr(CRACHA, 1, 4) = substr(:CRACHA, 1, 4)",
                                              "     and DATA_ABATE = :DATA_ABATE",
                                              "     and CODIGO_EMPRESA = :CODIGO_EMPRESA",
                                              "     and NVL(IMPRIMIU, 0) = 1;",
                                              "  if SQL%ROWCOUNT = 0 then",
                                              "    update NORTA_PEC.REGISTRO_ABATE",
                                              "       set IMPRIMIU = 1",
                                              "     where substr(CRACHA, 1, 4) = substr(:CRACHA, 1, 4)",
                                              "       and DATA_ABATE = :DATA_ABATE",
                                              "       and CODIGO_EMPRESA = :CODIGO_EMPRESA;",
                                              "  end if;",
                                              "end;"};

// Same row selection as the second-copy block, but without looking at the current IMPRIMIU:
// repeating it leaves the flag at 1 and does not touch the second-copy columns.
const QStringList kImpressoRegistroAbate
    = {" update /*PRG #8214*/ NORTA_PEC.REGISTRO_ABATE ", "    set IMPRIMIU = 1 ",
       "  where substr(CRACHA, 1, 4) = substr(:CRACHA, 1, 4) ", "    and DATA_ABATE = :DATA_ABATE ",
       "    and CODIGO_EMPRESA = :CODIGO_EMPRESA "};

// The ERP's delete trigger reads the package state to count the deletion as a print not made.
const QStringList kApagaLoteEntrada = {"begin",
                                       "  norta_pcp.pkg_lote_entrada.v_cancelando_impressao := 1;",
                                       "  norta_pcp.pkg_lote_entrada.v_motivo_nao_impressao := :motivo;",
                                       "  delete /*PRG #8214*/ norta_pcp.lote_entrada",
                                       "   where id_lote_entrada = :id_lote_entrada;",
                                       "  norta_pcp.pkg_lote_entrada.v_cancelando_impressao := 0;",
                                       "exception",
                                       "  when others then",
                                       "    norta_pcp.pkg_lote_entrada.v_cancelando_impressao := 0;",
                                       "    raise;",
                                       "end;"};

// Reverses kReprocessaLoteAnterior: clears both flags and deletes the unit's newest ledger entry,
// provided it was created today by the server's clock. The upper limit is the last second of the
// day, since 0.99999 of 86400 seconds is about 86399, or 23:59:59. With no entry today, max()
// gives null and the delete removes nothing.
const QStringList kDesfazReprocessamento
    = {"begin",
       "  update /*PRG #8214*/ norta_pcp.lote_entrada",
       "     set REPROCESSAMENTO = 0,",
       "         CANCELADO = 0",
       "   where id_lote_entrada = :id_lote_entrada;",
       "  delete norta_pcp.conta_corrente_lote",
       "   where id_conta_corrente_lote = (select max(c.id_conta_corrente_lote)",
       "                                     from norta_pcp.conta_corrente_lote c",
       "                                    where c.id_lote_entrada = :id_lote_entrada",
       "                                      and c.data_criacao between trunc(SYSDATE) and trunc(SYSDATE) + 0.99999);",
       "end;"};

// Runs one statement on a fresh Query. The text is assigned before the callback is called, because
// the callback looks parameters up by name, and the callback has to bind them before ExecSQL.
// Exceptions are left to the caller, which decides whether they undo the transaction.
void executa(const QStringList &texto, const std::function<void(Query &)> &binda)
{
    Query q;
    q.SQL = texto;
    binda(q);
    q.ExecSQL();
}

} // namespace

// Returns the run's own request by reference, so what a step stores in it, such as the generated
// identifier or the chosen pallet, is seen by the following steps and by the rest of the run.
TEtiqueta &GravacaoEtiqueta::etq()
{
    return execucao.etiqueta;
}

// Runs up to three guarded steps: the unit, the slaughter-lot links, then the commit. With links
// alone, the identifier already held in the request is kept and the links go to that unit; with
// the unit asked for, it is cleared first and drawn anew.
void GravacaoEtiqueta::GravaUnidade(bool loteEntrada, bool loteAbate)
{
    if (!execucao.validouEtq || !(loteEntrada || loteAbate))
        return;
    const QString codigoEntrada = QStringLiteral("05-");
    const QString codigoAbate = QStringLiteral("06-");
    EtiquetasInternas internas;
    if (loteEntrada) {
        // A failure before the new identifier is drawn must not take back the unit of an
        // earlier label of the same run.
        etq().idLoteEntradaGerado = QVariant();
        // The internal labels are read before the transaction starts because reading may wait for
        // the user-interface thread. Waiting there with uncommitted rows could block both sides if
        // that thread needed one of those rows.
        passo(codigoEntrada, [&] {
            internas = leEtiquetasInternas();
            iniciaTransacao();
            gravaLoteEntrada(internas);
        });
    }
    // When the unit was recorded just before, iniciaTransacao finds the transaction already open
    // and the links join it; otherwise this step opens one.
    if (loteAbate)
        passo(codigoAbate, [&] {
            iniciaTransacao();
            gravaLotesAbate();
        });
    // A commit failure is reported under the code of the last step that ran: "06-" when links were
    // asked for, "05-" for the unit alone. The list is reopened after the commit so that its query
    // can see the new links. If reopening fails there is no transaction left to roll back, and the
    // committed unit is removed by cancela.
    passo(loteAbate ? codigoAbate : codigoEntrada, [&] {
        confirmaTransacao();
        if (internas)
            reabreEtiquetasInternas();
    });
}

// Rolls back before anything is shown, so a dialog left open does not hold the rows of our
// transaction. EAbort has its own handler, ahead of the general one: a silent abort is passed on
// without a message or a cancellation. Other standard exceptions end in abandona, which does not
// return.
template <typename Passo>
void GravacaoEtiqueta::passo(const QString &codigo, Passo &&executa)
{
    try {
        executa();
    } catch (const EAbort &) {
        desfazTransacao();
        throw;
    } catch (const std::exception &erro) {
        desfazTransacao();
        abandona(codigo, QString::fromUtf8(erro.what()));
    }
}

void GravacaoEtiqueta::iniciaTransacao()
{
    if (transacao)
        return;
    // This query is not executed; it only supplies the default connection name, the one the other
    // queries here use as well, since none of them sets another.
    Query consulta;
    Database &banco = Database::porNome(consulta.DatabaseName);
    // When the caller already holds a transaction, the pointer stays null. That is what makes
    // confirmaTransacao and desfazTransacao leave the caller's transaction alone.
    if (banco.InTransaction())
        return;
    // The pointer is set after the start succeeds; if StartTransaction raises, there is nothing
    // recorded as ours and no rollback is tried.
    banco.StartTransaction();
    transacao = &banco;
}

void GravacaoEtiqueta::confirmaTransacao()
{
    if (!transacao)
        return;
    // The pointer is cleared after Commit returns. If Commit raises, it is still set, so passo can
    // roll back, and the reprocessing has not yet been counted as written.
    transacao->Commit();
    transacao = nullptr;
    reprocessamentoGravado = reprocessamentoGravado || std::exchange(reprocessamentoNaTransacao, false);
}

// With the connection lost the server has already undone the transaction; the rollback only
// finds a fresh session.
void GravacaoEtiqueta::desfazTransacao()
{
    reprocessamentoNaTransacao = false;
    // The pointer is taken out before the rollback, so a failing Rollback does not leave a
    // finished transaction recorded as open. The error is logged and not raised, because abandona
    // still has to inform the operator and report the original failure.
    Database *banco = std::exchange(transacao, nullptr);
    if (!banco)
        return;
    try {
        banco->Rollback();
    } catch (const std::exception &erro) {
        qCWarning(lcEtiquetas) << "gravação da unidade não desfeita:" << erro.what();
    }
}

void GravacaoEtiqueta::gravaLoteEntrada(const EtiquetasInternas &internas)
{
    // The insert comes first because it draws the identifier that the internal labels and the
    // automatic production row refer to.
    insereLoteEntrada();
    // The flags are set after the reprocessing succeeded. In our own transaction it counts as
    // written at the commit; in a transaction of the caller it counts at once, since our rollback
    // does not reach it and cancela would have to restore the earlier unit.
    if (etq().reprocessamento == 1) {
        reprocessaLoteAnterior();
        if (transacao)
            reprocessamentoNaTransacao = true;
        else
            reprocessamentoGravado = true;
    }
    if (internas)
        vinculaEtiquetasInternas(*internas);
    if (etq().geraProducaoAutomatica)
        gravaProducaoAutomatica();
}

void GravacaoEtiqueta::insereLoteEntrada()
{
    const TEtiqueta &e = etq();
    Query q;
    q.SQL = kInsereLoteEntrada;
    q.ParamByName(QStringLiteral("numero_caixa")).setAsString(e.numeroCaixa);
    const double id = ProximoSequencial(QStringLiteral("norta_pcp.sq_lote_entrada"));
    // Stored in the request before the insert runs, so that cancela has the identifier whatever
    // happens next. If the insert fails, deleting by this identifier simply finds no row.
    etq().idLoteEntradaGerado = id;
    real(q, "id_lote_entrada", id);
    q.ParamByName(QStringLiteral("data_producao")).setAsDateTime(e.dataProducao);
    real(q, "sequencial_produto", e.sequencialProduto);
    real(q, "peso", e.pesoLiquido);
    real(q, "tipo_movimento", e.tipoMovimento);
    q.ParamByName(QStringLiteral("especie_movimento")).setAsString(e.especieMovimento);
    real(q, "id_parametro_lote", e.idParametroLote);
    q.ParamByName(QStringLiteral("data_validade")).setAsDateTime(e.dataValidade);
    q.ParamByName(QStringLiteral("quantidade")).setAsInteger(e.qtdPC);
    real(q, "tipo_embalagem", numeroConvertido(e.tipoEmbalagem));
    real(q, "tara_total", e.tara);
    q.ParamByName(QStringLiteral("reimpressao")).setAsInteger(e.reimpressao);
    q.ParamByName(QStringLiteral("producao")).setAsInteger(e.producao);
    q.ParamByName(QStringLiteral("reprocessamento")).setAsInteger(e.reprocessamento);
    real(q, "tara_embalagem", e.taraEmbalagem);
    real(q, "tara_caixa", e.taraCaixa);
    realOuNulo(q, "id_tabela_pcp", e.idTabelaPcp);
    q.ParamByName(QStringLiteral("id_idioma")).setValue(valorOuNulo(e.idIdioma));
    realOuNulo(q, "id_item_tabela_pcp", e.idItemTabelaPcp);
    q.ParamByName(QStringLiteral("data_impressa")).setAsDateTime(e.dataImpressa);
    dataOuNulo(q, "data_abate", e.dataAbate);
    realOuNulo(q, "id_lote_anterior", e.idLoteAnteriorRep);
    dataOuNulo(q, "data_congelamento", e.dataCongelamento);
    textoOuNulo(q, "sexo", e.sexo);
    q.ParamByName(QStringLiteral("codigo_sif")).setAsString(e.codigoSif);
    realOuNulo(q, "id_local_producao", e.idLocalProducao);
    real(q, "id_linha_producao", e.idLinhaProducao);
    realOuNulo(q, "id_ordem_venda", e.idOrdemVenda);
    // The pallet chosen for the box replaces the one in the request. The reference e points to
    // that same request, so the next line binds the new value.
    etq().idPallet = EscolhaPallet::palletDaCaixa(e.idPallet, e.nomeTerminal);
    realOuNulo(q, "id_pallet", e.idPallet);
    q.ParamByName(QStringLiteral("nome_terminal")).setAsString(e.nomeTerminal);
    realOuNulo(q, "peso_padrao_real", numeroOuNuloSeZero(e.pesoPadraoReal));
    realOuNulo(q, "ID_PROCESSO", numeroOuNuloSeZero(e.idProcesso));
    q.ParamByName(QStringLiteral("AGRUPARPROCESSO")).setAsString(e.agruparProcesso);
    real(q, "UTILIZA_PROCESSO_PRODUCAO", e.utilizaProcessoProducao ? 1 : 0);
    real(q, "QTDE_VARA", e.qtdeVara);
    realOuNulo(q, "ID_RECIPIENTE_INDUSTRIAL", numeroOuNuloSeZero(e.idRecipienteIndustrial));
    real(q, "TARA_TOTAL_VARA", e.taraTotalVara);
    real(q, "PESO_RECIPIENTE", e.pesoRecipiente);
    realOuNulo(q, "ID_RECEPCAO_ORIGEM", numeroOuNuloSeZero(e.idRecepcaoOrigem));
    realOuNulo(q, "ID_RASTREIO_ORIGEM", numeroOuNuloSeZero(e.idRastreioOrigem));
    q.ExecSQL();
}

void GravacaoEtiqueta::reprocessaLoteAnterior()
{
    executa(kReprocessaLoteAnterior, [&](Query &q) { realOuNulo(q, "id_lote_entrada", etq().idLoteAnteriorRep); });
}

// The terminal's query is read and reopened on its own thread; the updates run here. Empty when
// the query is not open: then it is not reopened either.
GravacaoEtiqueta::EtiquetasInternas GravacaoEtiqueta::leEtiquetasInternas()
{
    Query *etiquetas = etq().Q_EtiquetaInterna;
    if (!etiquetas)
        return std::nullopt;
    // The list taken with the request serves the first label only. Later labels read it again,
    // because the query is reopened after each recorded label and may hold other rows by then. The
    // inner optional may itself be empty, meaning the list was not open at the time of the
    // request.
    if (execucao.etiquetasInternasDaRequisicao && etq().iteracaoEtiquetas <= 1)
        return *execucao.etiquetasInternasDaRequisicao;
    EtiquetasInternas ids;
    // Capturing locals by reference works because sincronizado returns after the step has run.
    execucao.sincronizado([&] { ids = idsEtiquetasInternas(etiquetas); });
    return ids;
}

// Separates two cases that GravaUnidade treats differently: a closed query gives no value, so it
// is not reopened, while an open query without rows gives an empty list, which links nothing but
// is still reopened. Reading moves the query's cursor to the end.
GravacaoEtiqueta::EtiquetasInternas GravacaoEtiqueta::idsEtiquetasInternas(Query *etiquetas)
{
    if (!etiquetas || !etiquetas->Active())
        return std::nullopt;
    QList<double> ids;
    for (etiquetas->First(); !etiquetas->Eof(); etiquetas->Next())
        ids.append(etiquetas->FieldByName(QStringLiteral("ID")).AsFloat());
    return ids;
}

// One update per identifier, inside the transaction opened for the unit, so a failure halfway also
// takes back the links already made.
void GravacaoEtiqueta::vinculaEtiquetasInternas(const QList<double> &ids)
{
    for (double id : ids)
        executa(kVinculaEtiquetaInterna, [&](Query &q) {
            realOuNulo(q, "id_lote_entrada", etq().idLoteEntradaGerado);
            real(q, "ID_ETIQUETA_INTERNA", id);
        });
}

// Called only when leEtiquetasInternas returned a list, which implies that the query pointer is
// not null. Closing and opening runs the query again, on the thread that owns it.
void GravacaoEtiqueta::reabreEtiquetasInternas()
{
    Query *etiquetas = etq().Q_EtiquetaInterna;
    execucao.sincronizado([&] {
        etiquetas->Close();
        etiquetas->Open();
    });
}

// Records the unit as output of an automatic line. It runs after insereLoteEntrada, whose
// identifier it binds. The mensagem_erro column receives a fixed text saying the unit was
// generated, so a filled column does not mean an error.
void GravacaoEtiqueta::gravaProducaoAutomatica()
{
    Query sequencia;
    sequencia.SQL << " select norta_pcp.sq_producao_automatica.nextval id_producao_automatica from dual";
    sequencia.Open();
    const double id = sequencia.FieldByName(QStringLiteral("ID_PRODUCAO_AUTOMATICA")).AsFloat();
    const TEtiqueta &e = etq();
    executa(kProducaoAutomatica, [&](Query &q) {
        real(q, "id_producao_automatica", id);
        real(q, "id_linha_producao", e.idLinhaProducao);
        real(q, "id_pre_etiqueta", e.PreEtiquetaID);
        realOuNulo(q, "id_lote_entrada", e.idLoteEntradaGerado);
        q.ParamByName(QStringLiteral("data_producao")).setAsDate(e.dataProducao.date());
        q.ParamByName(QStringLiteral("string_plc"))
            .setAsString(stringPlc(e.PreEtiquetasLeitura, e.PreEtiquetaQtdePecas, e.pesoLiquido));
        q.ParamByName(QStringLiteral("mensagem_erro"))
            .setAsString(QStringLiteral("Gerado Lote Entrada (Saída de Produção)"));
        realOuNulo(q, "id_tabela_pcp", e.idTabelaPcp);
    });
}

// Each entry leaves the list once written; a failure releases the rest.
void GravacaoEtiqueta::gravaLotesAbate()
{
    // This is the request's own list, and it ends empty on success and on failure alike, so a
    // following label does not write these entries again. A rollback does not put removed entries
    // back.
    QList<TLoteAbate> &lista = etq().listaLoteAbate;
    try {
        while (!lista.isEmpty()) {
            const TLoteAbate &lote = lista.first();
            gravaLoteAbate(numeroConvertido(lote.idLoteAbate), numeroConvertido(lote.quantidadePeca));
            // lote refers to the element being removed and is invalid from here on; the values
            // were already handed to gravaLoteAbate.
            lista.removeFirst();
        }
    } catch (...) {
        lista.clear();
        throw;
    }
}

void GravacaoEtiqueta::gravaLoteAbate(double idLoteAbate, double quantidadePeca)
{
    executa(kLoteAbate, [&](Query &q) {
        real(q, "quantidade_peca", quantidadePeca);
        // Drawn for every entry, also when the link already exists and only the pieces add up.
        real(q, "id_lote_entrada_lote_abate",
             ProximoSequencial(QStringLiteral("NORTA_PCP.SQ_LOTE_ENTRADA_LOTE_ABATE")));
        realOuNulo(q, "id_lote_entrada", etq().idLoteEntradaGerado);
        real(q, "id_lote_abate", idLoteAbate);
    });
}

// Looks for a slot and puts the unit in it. If the highest occupied order is 4 and the shelves are
// not being refilled, the box takes the first empty slot of order 5, by aisle and shelf number.
// Finding no slot, or a type other than 'P' or 'A', changes nothing and still returns true. The
// block ends with its own commit. On an error the unit is cancelled under code "01-" and false is
// returned, without a message, for the caller to act on.
bool GravacaoEtiqueta::GravaPrateleira()
{
    try {
        executa(kPrateleira, [&](Query &q) {
            q.ParamByName(QStringLiteral("tipo_prateleira")).setAsString(etq().tipoPrateleira);
            real(q, "sequencial_produto", etq().sequencialProduto);
            q.ParamByName(QStringLiteral("numero_caixa")).setAsString(etq().numeroCaixa);
        });
        return true;
    } catch (const EAbort &) {
        throw;
    } catch (const std::exception &erro) {
        qCWarning(lcEtiquetas) << "prateleira:" << erro.what();
        CancelaEtiquetaGerada(QStringLiteral("01-") + QString::fromUtf8(erro.what()));
        return false;
    }
}

void GravacaoEtiqueta::CancelaEtiquetaGerada(const QString &motivo)
{
    cancela(motivo, true);
}

// The order follows the references: the shelf slot lets go of the unit, then the unit is deleted,
// then the earlier unit is restored. Which parts run depends on the request's options. A null
// identifier, when none was drawn yet, matches no row, so nothing belonging to an earlier label is
// touched.
void GravacaoEtiqueta::cancela(const QString &motivo, bool desfazReprocessamento)
{
    const TEtiqueta &e = etq();
    bool executou = false;
    if (e.atualizaPrateleira) {
        executa({" UPDATE /*PRG #8214*/ norta_pcp.item_prateleira ", "    SET id_lote_entrada = null ",
                 "  WHERE id_lote_entrada = :id_lote_entrada "},
                [&](Query &q) { realOuNulo(q, "id_lote_entrada", e.idLoteEntradaGerado); });
        executou = true;
    }
    if (e.geraLoteEntrada) {
        executa(kApagaLoteEntrada, [&](Query &q) {
            q.ParamByName(QStringLiteral("motivo")).setAsString(motivo);
            realOuNulo(q, "id_lote_entrada", e.idLoteEntradaGerado);
        });
        executou = true;
    }
    if (e.reprocessamento == 1 && desfazReprocessamento) {
        executa(kDesfazReprocessamento, [&](Query &q) { realOuNulo(q, "id_lote_entrada", e.idLoteAnteriorRep); });
        executou = true;
    }
    // The commit is sent as a statement, so it covers whatever the session still has pending, and
    // it is skipped when none of the three parts ran.
    if (executou) {
        Query q;
        q.SQL << "Begin     "
              << "  commit; "
              << "End;      ";
        q.ExecSQL();
    }
}

// Works on the label passed in, not on the run's request. Both statements use the same three
// parameters, so one binding serves either choice. It does not go through passo: a failure reaches
// the caller as raised.
void GravacaoEtiqueta::MarcaRegistroAbateImpresso(const TEtiqueta &etiqueta)
{
    executa(etiqueta.seta2ViaImpressa ? kSegundaViaRegistroAbate : kImpressoRegistroAbate, [&](Query &q) {
        q.ParamByName(QStringLiteral("CRACHA")).setAsString(etiqueta.cracha);
        dataOuNulo(q, "DATA_ABATE", etiqueta.dataAbate);
        real(q, "CODIGO_EMPRESA", numeroConvertido(etiqueta.codigoEmpresa));
    });
}

// Any value other than zero sets the mark. The unit is found by box number, so this works for a
// reprint, where no new identifier is generated.
void GravacaoEtiqueta::marcaSegundaVia(int valor)
{
    Query q;
    q.SQL << " update /*PRG #8214*/ norta_pcp.lote_entrada "
          << (valor ? QStringLiteral("    set segunda_via = 1 ") : QStringLiteral("    set segunda_via = 0 "))
          << "  where numero_caixa = :numero_caixa ";
    q.ParamByName(QStringLiteral("numero_caixa")).setAsString(etq().numeroCaixa);
    q.ExecSQL();
}

void GravacaoEtiqueta::MarcaSegundaVia()
{
    marcaSegundaVia(1);
    executa({"insert /*PRG #8214*/ into NORTA_PCP.SEGUNDA_VIA (ID_LOTE_ENTRADA, ID_MOTIVO_SEGUNDA_VIA, ESTACAO)",
             "values (:ID_LOTE_ENTRADA, :ID_MOTIVO_SEGUNDA_VIA, :ESTACAO)"},
            [&](Query &q) {
                // This is the identifier of the existing unit being reprinted, not
                // idLoteEntradaGerado, which belongs to units recorded by this run.
                real(q, "ID_LOTE_ENTRADA", numeroConvertido(etq().idLoteEntrada));
                real(q, "ID_MOTIVO_SEGUNDA_VIA", numeroConvertido(etq().idMotivoSegundaVia));
                q.ParamByName(QStringLiteral("ESTACAO")).setAsString(etq().nomeTerminal);
            });
}

// Resets the flag on the unit; the row with reason and station written by MarcaSegundaVia stays.
void GravacaoEtiqueta::DesmarcaSegundaVia()
{
    marcaSegundaVia(0);
}

// Flags are set first, so the run already sees the label as failed while the dialog is open, and
// the cancellation starts once the operator has closed it. The reason stored with the deletion is
// the code followed by the whole message, for example "05-Problemas ao gerar Etiqueta Testeira!"
// and the error text. Abort() then ends the run without a second message.
void GravacaoEtiqueta::abandona(const QString &codigo, const QString &erro)
{
    const QString mensagem
        = QCoreApplication::translate("GravacaoEtiqueta", "Problemas ao gerar Etiqueta Testeira! \r") + erro;
    execucao.validouEtq = false;
    execucao.disparaSomErro = true;
    execucao.MostraMensagemSincronizada(mensagem, 12, true);
    // After a rollback the earlier unit is as it was: undoing its reprocessing again would
    // delete a ledger entry of its own.
    cancela(codigo + mensagem, reprocessamentoGravado);
    Abort();
}
