/*
 * Keeps the typed list of lots and the box's piece quantity in step through dataset events:
 * BeforePost validates a row and adjusts the quantity, and AfterPost recounts it from all rows.
 * Entering the panel suspends weighing and b_confirmaLoteClick resumes it. For each box
 * preparaLotesDaCaixa comes first, since it drops the rows without pieces, and entregaLotes then
 * copies what is left to the label request and the summary. The list's previous-quantity figure
 * lives in the production lot's estado, so this class and Lotes share it.
 */
#include "terminal/lote/lotesabate.h"

#include "dialogs/tf_mensagempadrao.h"
#include "platform/ui/abort.h"
#include "terminal/log.h"
#include "terminal/lote/consultaslote.h"
#include "terminal/lote/lotes.h"
#include "terminal/lote/pecaslote.h"
#include "terminal/ordem/ordemproducao.h"
#include "terminal/ordem/progressoproducao.h"
#include "terminal/produto/produtoterminal.h"
#include "terminal/sessao/sessao.h"
#include "terminal/tara/tara.h"
#include "terminal/terminal.h"

#include <QCoreApplication>

namespace {

// Field names common to the typed list, the queries that feed it and the summary. They are also
// the keys of the maps in lotesEntregues, so acrescentaAoResumo can write a map straight into the
// summary's fields.
const QString kSequencia = QStringLiteral("SEQUENCIA");
const QString kQuantidadePeca = QStringLiteral("QUANTIDADE_PECA");
const QString kIdLoteAbate = QStringLiteral("ID_LOTE_ABATE");
const QString kNumeroLote = QStringLiteral("NUMERO_LOTE");

// The context must stay equal to the one in the QT_TRANSLATE_NOOP calls, or the translations of
// these messages are not found.
QString traduz(const char *texto)
{
    return QCoreApplication::translate("LotesAbate", texto);
}

// A new row not yet posted counts as editing too, so callers do not call Edit() on top of an
// insert.
bool editando(const Query &q)
{
    return q.State() == EstadoDataSet::dsEdit || q.State() == EstadoDataSet::dsInsert;
}

} // namespace

LotesAbate::LotesAbate(Terminal &terminal, VisaoLoteAbate &visao) : t(terminal), visao(visao)
{
    Q_LoteAbate.setObjectName(QStringLiteral("Q_LoteAbate"));
    // Changes stay cached in the dataset; nothing in this class applies them to the database.
    Q_LoteAbate.CachedUpdates = true;
    Q_LoteAbate.setSQL(ConsultasLote::listaLoteAbate());
    Q_LoteAbate.BeforePost = [this](Query &) { Q_LoteAbateBeforePost(); };
    Q_LoteAbate.AfterPost = [this](Query &) { Q_LoteAbateAfterPost(); };
    // A delete needs the same recount as a post, so both share one handler. Closing has no handler
    // here: fechaLista calls Q_LoteAbateAfterClose itself.
    Q_LoteAbate.AfterDelete = [this](Query &) { Q_LoteAbateAfterPost(); };
    Q_LoteAbate.AfterInsert = [this](Query &) { Q_LoteAbateAfterInsert(); };
    Q_LoteAbate.AfterScroll = [this](Query &) { Q_LoteAbateAfterScroll(); };
    Q_LoteAbateOrdemProducao.setSQL(ConsultasLote::loteAbateOrdemProducao());
    Q_UltimoLoteInformado.setSQL(ConsultasLote::ultimoLoteInformado());
    Q_ResumoLote.setObjectName(QStringLiteral("Q_ResumoLote"));
    Q_ResumoLote.CachedUpdates = true;
    Q_ResumoLote.setSQL(ConsultasLote::resumoLote());
}

// The product's flag alone is not enough: ConfiguraPainelLoteAbate may have hidden the panel
// because of the destination, and the panel's visibility is where that decision is kept.
bool LotesAbate::exigeLotes()
{
    Query &detalhes = t.entradaProduto().Q_DetalhesProduto;
    return detalhes.Active() && detalhes.FieldByName(QStringLiteral("LOTE_ABATE_ETIQUETA")).AsFloat() == 1
        && visao.painelLoteAbateVisivel();
}

// ---- The panel and the order's lots ------------------------------------------------------------

void LotesAbate::ConfiguraPainelLoteAbate()
{
    Query &detalhes = t.entradaProduto().Q_DetalhesProduto;
    bool precisa = detalhes.Active() && detalhes.FieldByName(QStringLiteral("LOTE_ABATE_ETIQUETA")).AsFloat() == 1;
    // The destination is looked up only when the session row asks for it; it can withdraw the
    // product's requirement but never create one.
    if (precisa && t.sessao.linha(QStringLiteral("LOTE_ABATE_ETIQUETA_OP_DESTINO")).AsFloat() == 1)
        precisa = DestinoExigeLoteAbate(detalhes.FieldByName(QStringLiteral("ID_ORDEM_VENDA")).Value());
    visao.exibePaineisLoteAbate(precisa);
    if (precisa) {
        visao.pecasSomenteLeitura(true); // the pieces come from the lot list
        Query &resumo = t.progresso().Q_Resumo;
        // Without a current unit in the station's summary, the lots are opened for unit 0.
        abreResumoLote(resumo.Active() && !resumo.IsEmpty()
                           ? resumo.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).Value()
                           : QVariant(0.0));
        return;
    }
    visao.pecasSomenteLeitura(t.sessao.linha(QStringLiteral("INFORMAR_QTDE_PECAS")).AsFloat() != 1
                              || t.produto.vProdutoExigeLeituraEtiqueta);
}

// A null sales order reaches the first query as 0 and goes on to the second one, as does an order
// for which no destination is found. A destination that was found decides alone, even when its
// flag is not 1.
bool LotesAbate::DestinoExigeLoteAbate(const QVariant &idOrdemVenda)
{
    Query destino;
    destino.setSQL(ConsultasLote::destinoOrdemVenda());
    destino.ParamByName(QStringLiteral("id_ordem_venda")).setAsFloat(idOrdemVenda.toDouble());
    destino.Open();
    if (idOrdemVenda.isNull() || destino.IsEmpty()) {
        destino.Close();
        destino.setSQL(ConsultasLote::destinoMercadoInterno());
        destino.Open();
    }
    return !destino.IsEmpty() && destino.FieldByName(QStringLiteral("LOTE_ABATE_TESTEIRA")).AsFloat() == 1;
}

// Opens the order's lots when an order is given and restarts the typed list in any case. Does
// nothing while the panel is hidden, so ConfiguraPainelLoteAbate has to run first.
void LotesAbate::CarregaLotesAbateOrdem(double idTabelaPcp)
{
    if (!visao.painelLoteAbateVisivel())
        return;
    visao.habilitaCamposLoteAbate();
    if (idTabelaPcp != 0) {
        Q_LoteAbateOrdemProducao.Close();
        Q_LoteAbateOrdemProducao.ParamByName(QStringLiteral("id_tabela_pcp")).setAsFloat(idTabelaPcp);
        Q_LoteAbateOrdemProducao.ParamByName(QStringLiteral("sequencia")).setAsFloat(0);
        Q_LoteAbateOrdemProducao.Open();
        Q_LoteAbateOrdemProducao.First();
    }
    // Closing before opening is what discards the previous rows and zeroes the box's pieces.
    fechaLista();
    Q_LoteAbate.Open();
}

// ---- The list ------------------------------------------------------------------------------------

void LotesAbate::fechaLista()
{
    // Leaving early when already closed keeps the piece quantity untouched, as it may have been
    // typed by hand for a product without lots.
    if (!Q_LoteAbate.Active())
        return;
    Q_LoteAbate.Close();
    Q_LoteAbateAfterClose();
}

// The const_cast is there because FieldByName is not const; the field is only read.
bool LotesAbate::preenchida(const char *campo) const
{
    return !const_cast<Query &>(Q_LoteAbate).FieldByName(QLatin1String(campo)).IsNull();
}

// Fills the list only when it holds nothing the operator typed. A current row without a sequence,
// such as the blank one b_confirmaLoteClick leaves at the end, is removed first, so a list with
// just that row counts as empty.
void LotesAbate::RecuperaUltimosLotesAbate()
{
    try {
        if (Q_LoteAbate.Active() && !Q_LoteAbate.IsEmpty() && !preenchida("SEQUENCIA"))
            Q_LoteAbate.Delete();
        if (!Q_LoteAbate.Active() || !Q_LoteAbate.IsEmpty())
            return;
        Q_UltimoLoteInformado.Close();
        // The product code travels as text: the development server does not compare text to numbers.
        Q_UltimoLoteInformado.ParamByName(QStringLiteral("codigo_produto"))
            .setAsString(t.entradaProduto().Q_DetalhesProduto.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString());
        Q_UltimoLoteInformado.ParamByName(QStringLiteral("id_tabela_pcp")).setAsFloat(t.ordem().idOrdemAtual());
        Q_UltimoLoteInformado.Open();
        for (Q_UltimoLoteInformado.First(); !Q_UltimoLoteInformado.Eof(); Q_UltimoLoteInformado.Next()) {
            Q_LoteAbate.Append();
            Q_LoteAbate.FieldByName(kSequencia).setValue(Q_UltimoLoteInformado.FieldByName(kSequencia).Value());
            Q_LoteAbate.FieldByName(kQuantidadePeca)
                .setValue(Q_UltimoLoteInformado.FieldByName(kQuantidadePeca).Value());
            // Each Post runs the whole BeforePost check, so an old lot is accepted only if the
            // present order's raw material has it. An exception caught below ends the copying, and
            // the rows already posted stay.
            Q_LoteAbate.Post();
        }
    } catch (const std::exception &erro) {
        qCDebug(lcTerminal) << "últimos lotes de abate não recuperados:" << erro.what();
    }
}

// Walks the list and leaves it at its end, firing the scroll handler on the way; a caller that
// needs the current row must find it again, as Q_LoteAbateAfterPost does.
void LotesAbate::SomaPecasLotesAbate()
{
    int pecas = 0;
    for (Q_LoteAbate.First(); !Q_LoteAbate.Eof(); Q_LoteAbate.Next())
        pecas += Q_LoteAbate.FieldByName(kQuantidadePeca).AsInteger();
    visao.definePecas(pecas);
}

// The callers have no return after this call: they count on Abort() not coming back, which also
// stops the post in progress.
void LotesAbate::recusaLinha(const QString &mensagem, CampoLote campo)
{
    ExibeMensagemPadrao(mensagem, 15, false);
    visao.focaCampoLote(campo);
    Abort();
}

// Checks the current row against the order and fills in the lot's id and number, which the
// operator does not type. The id is what entregaLotes later puts on the label request.
void LotesAbate::ValidaLoteOP()
{
    if (!editando(Q_LoteAbate))
        Q_LoteAbate.Edit();
    // A typed zero is let through without a lot check; preparaLotesDaCaixa drops such a row before
    // the box. A negative quantity goes on and is refused below.
    if (Q_LoteAbate.FieldByName(kQuantidadePeca).AsString() == QLatin1String("0"))
        return;
    const QString sequencia = Q_LoteAbate.FieldByName(kSequencia).AsString();
    Q_LoteAbateOrdemProducao.Close();
    Q_LoteAbateOrdemProducao.ParamByName(QStringLiteral("id_tabela_pcp")).setAsFloat(t.ordem().idOrdemAtual());
    Q_LoteAbateOrdemProducao.ParamByName(QStringLiteral("sequencia"))
        .setAsFloat(Q_LoteAbate.FieldByName(kSequencia).AsFloat());
    Q_LoteAbateOrdemProducao.Open();
    if (Q_LoteAbateOrdemProducao.IsEmpty())
        recusaLinha(traduz(QT_TRANSLATE_NOOP("LotesAbate", "Lote de Abate %1 não informado na Matéria-Prima da OP!"))
                        .arg(sequencia),
                    CampoLote::NumeroLote);
    if (Q_LoteAbate.FieldByName(kQuantidadePeca).AsFloat() <= 0)
        recusaLinha(traduz(QT_TRANSLATE_NOOP("LotesAbate", "É necessário Informar a Quantidade de Peças!")),
                    CampoLote::QuantidadePecas);
    Q_LoteAbate.FieldByName(kIdLoteAbate).setValue(Q_LoteAbateOrdemProducao.FieldByName(kIdLoteAbate).Value());
    // The lot's number too, so that the summary shows it under the box just made.
    Q_LoteAbate.FieldByName(kNumeroLote).setValue(Q_LoteAbateOrdemProducao.FieldByName(kNumeroLote).Value());
}

void LotesAbate::Q_LoteAbateBeforePost()
{
    // An incomplete row is posted unchecked, which lets b_confirmaLoteClick post its blank one. A
    // refusal leaves from here, before the quantity or the tare is touched.
    if (preenchida("SEQUENCIA") && preenchida("QUANTIDADE_PECA"))
        ValidaLoteOP();
    int &anteriores = t.lotes().estado.qtdePecaLoteOld;
    const int pecasDaLinha = Q_LoteAbate.FieldByName(kQuantidadePeca).AsInteger();
    // With 10 pieces in the box, editing a row from 4 to 6 gives 10 - 4 + 6 = 12, while a new row
    // of 6 gives 16. The figure stands until AfterPost replaces it with the sum of the rows.
    visao.definePecas(PecasLote::antesDoPost(visao.pecasInformadas(), anteriores, pecasDaLinha,
                                             Q_LoteAbate.State() == EstadoDataSet::dsEdit));
    anteriores = pecasDaLinha;
    t.tara().Atualiza_Tara();
}

// The sequence is read before the recount because the recount moves the current row; Locate then
// returns to it, and the scroll brings back that row's quantity in qtdePecaLoteOld.
void LotesAbate::Q_LoteAbateAfterPost()
{
    const QVariant sequencia = Q_LoteAbate.IsEmpty() ? QVariant() : Q_LoteAbate.FieldByName(kSequencia).Value();
    SomaPecasLotesAbate();
    if (!sequencia.isNull())
        Q_LoteAbate.Locate(kSequencia, sequencia);
}

void LotesAbate::Q_LoteAbateAfterInsert()
{
    visao.focaCampoLote(CampoLote::NumeroLote, true);
}

// Remembers the pieces of the row just reached, so that BeforePost knows how many to take off if
// that row is edited.
void LotesAbate::Q_LoteAbateAfterScroll()
{
    t.lotes().estado.qtdePecaLoteOld = Q_LoteAbate.IsEmpty() ? 0 : Q_LoteAbate.FieldByName(kQuantidadePeca).AsInteger();
}

void LotesAbate::Q_LoteAbateAfterClose()
{
    visao.definePecas(0);
}

// ---- The panel's events --------------------------------------------------------------------------

void LotesAbate::GroupBox3Enter()
{
    // The last lots come back before weighing is suspended; b_confirmaLoteClick unlocks the
    // weights and turns pesagemAtiva on again.
    RecuperaUltimosLotesAbate();
    visao.travaPesos(true);
    t.dadosPesagem.pesagemAtiva = false;
    visao.habilitaConfirmaLote(true);
    visao.habilitaBotaoConfirma(false);
}

// Ends the typing. The Append may refuse the pending row, and the exception then leaves with the
// weights still locked and weighing still off.
void LotesAbate::b_confirmaLoteClick()
{
    if (!Q_LoteAbate.Active() || Q_LoteAbate.IsEmpty()) {
        ExibeMensagemPadrao(
            traduz(QT_TRANSLATE_NOOP("LotesAbate", "É necessário Informar Lote Abate e a Quantidade de Peças!")), 15,
            false);
        return;
    }
    Q_LoteAbate.Append(); // posts the row still being typed first
    Q_LoteAbate.Post();
    SomaPecasLotesAbate();
    visao.travaPesos(false);
    t.dadosPesagem.pesagemAtiva = true;
    // Has to come after the Append above, whose insert handler moves the focus to the lot number.
    visao.focaConfirmacao();
    visao.habilitaConfirmaLote(false);
}

// Enter goes from lot number to pieces and back; leaving the pieces with both fields filled also
// appends a row, which posts the current one. Enter and Ctrl+Delete are reported as spent even
// when there was nothing to do.
bool LotesAbate::DBCtrlGrid3KeyDown(int key, Qt::KeyboardModifiers modificadores)
{
    const CampoLote campo = visao.campoLoteFocado();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (campo == CampoLote::NumeroLote) {
            visao.focaCampoLote(CampoLote::QuantidadePecas);
        } else if (campo == CampoLote::QuantidadePecas) {
            visao.focaCampoLote(CampoLote::NumeroLote);
            if (!visao.textoCampoLote(CampoLote::NumeroLote).isEmpty()
                && !visao.textoCampoLote(CampoLote::QuantidadePecas).isEmpty() && Q_LoteAbate.Active())
                Q_LoteAbate.Append();
        }
        return true;
    }
    if (key == Qt::Key_Delete && modificadores.testFlag(Qt::ControlModifier)) {
        if (Q_LoteAbate.Active() && !Q_LoteAbate.IsEmpty())
            Q_LoteAbate.Delete();
        return true;
    }
    return false;
}

void LotesAbate::moveLinha(bool paraCima)
{
    if (!Q_LoteAbate.Active())
        return;
    // A pending row with pieces is posted and one without is cancelled. The post returns to its
    // own row by sequence, so the move below starts from there; if it is refused, no move happens.
    if (editando(Q_LoteAbate)) {
        if (!visao.textoCampoLote(CampoLote::QuantidadePecas).isEmpty())
            Q_LoteAbate.Post();
        else
            Q_LoteAbate.Cancel();
    }
    if (paraCima) {
        // Moving down from row 2 of 3 goes to row 3; from row 3 of 3, or on an empty list, a new
        // row is started.
        Q_LoteAbate.Prior();
    } else if (!Q_LoteAbate.IsEmpty() && Q_LoteAbate.RecNo() < Q_LoteAbate.RecordCount()) {
        Q_LoteAbate.Next();
    } else {
        Q_LoteAbate.Append();
        visao.focaCampoLote(CampoLote::NumeroLote);
    }
}

QString LotesAbate::textoDoCampo(CampoLote campo) const
{
    if (!Q_LoteAbate.Active() || Q_LoteAbate.IsEmpty() || campo == CampoLote::Nenhum)
        return {};
    auto &lista = const_cast<Query &>(Q_LoteAbate);
    return lista.FieldByName(campo == CampoLote::NumeroLote ? kSequencia : kQuantidadePeca).AsString();
}

void LotesAbate::campoEditado(CampoLote campo, const QString &texto)
{
    if (!Q_LoteAbate.Active() || campo == CampoLote::Nenhum)
        return;
    if (!editando(Q_LoteAbate))
        Q_LoteAbate.Edit(); // on an empty list, a new row
    Campo &destino = Q_LoteAbate.FieldByName(campo == CampoLote::NumeroLote ? kSequencia : kQuantidadePeca);
    bool numero = false;
    const double valor = texto.trimmed().toDouble(&numero);
    destino.setValue(numero ? QVariant(valor) : QVariant());
}

// ---- The box's lots ------------------------------------------------------------------------------

bool LotesAbate::preparaLotesDaCaixa()
{
    if (!exigeLotes())
        return true;
    Q_LoteAbate.First();
    // The quantity starts from zero and the recount after each delete sets it again. The blank row
    // added on confirmation has no pieces, so it is among those deleted.
    visao.definePecas(0);
    if (Q_LoteAbate.IsEmpty())
        return false;
    // From the last row back: each delete recounts the pieces, which moves the current row.
    for (int linha = Q_LoteAbate.RecordCount(); linha >= 1; --linha) {
        Q_LoteAbate.setRecNo(linha);
        if (Q_LoteAbate.FieldByName(kQuantidadePeca).AsFloat() == 0)
            Q_LoteAbate.Delete();
    }
    return true;
}

void LotesAbate::entregaLotes(TEtiqueta &etq)
{
    if (!exigeLotes())
        return;
    etq.atualizaLoteAbate = 1;
    etq.listaLoteAbate.clear();
    // Kept after the handover because resumoMudou reopens the summary and has to write these rows
    // again.
    lotesEntregues.clear();
    for (Q_LoteAbate.First(); !Q_LoteAbate.Eof(); Q_LoteAbate.Next()) {
        etq.listaLoteAbate.append(TLoteAbate{Q_LoteAbate.FieldByName(kIdLoteAbate).Value(),
                                             Q_LoteAbate.FieldByName(kQuantidadePeca).Value()});
        lotesEntregues.append({{kIdLoteAbate, Q_LoteAbate.FieldByName(kIdLoteAbate).Value()},
                               {kNumeroLote, Q_LoteAbate.FieldByName(kNumeroLote).Value()},
                               {kSequencia, Q_LoteAbate.FieldByName(kSequencia).Value()},
                               {kQuantidadePeca, Q_LoteAbate.FieldByName(kQuantidadePeca).Value()}});
    }
    if (!Q_ResumoLote.Active())
        abreResumoLote(0.0);
    for (const QVariantMap &linha : std::as_const(lotesEntregues))
        acrescentaAoResumo(linha);
    // The pieces now belong to the label request; the next box starts from zero.
    visao.definePecas(0);
}

void LotesAbate::acrescentaAoResumo(const QVariantMap &linha)
{
    Q_ResumoLote.Append();
    for (auto campo = linha.cbegin(); campo != linha.cend(); ++campo)
        Q_ResumoLote.FieldByName(campo.key()).setValue(campo.value());
    Q_ResumoLote.Post();
}

void LotesAbate::abreResumoLote(const QVariant &idLoteEntrada)
{
    Q_ResumoLote.Close();
    Q_ResumoLote.ParamByName(QStringLiteral("id_lote_entrada")).setAsFloat(idLoteEntrada.toDouble());
    Q_ResumoLote.Open();
}

// A known unit is read from the database. With null, the summary is opened for unit 0 and filled
// from lotesEntregues. A summary row still being written is left alone, since reopening would lose
// it.
void LotesAbate::resumoMudou(const QVariant &idLoteEntrada)
{
    if (!visao.painelLoteAbateVisivel() || editando(Q_ResumoLote))
        return;
    if (!idLoteEntrada.isNull()) {
        abreResumoLote(idLoteEntrada);
        return;
    }
    abreResumoLote(0.0);
    for (const QVariantMap &linha : std::as_const(lotesEntregues))
        acrescentaAoResumo(linha);
}
