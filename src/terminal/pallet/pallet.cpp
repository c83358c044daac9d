/*
 * Keeps the station's open production pallet in step with the current order item and drives the
 * panel that shows it. habilitarPallet searches for the open pallet, creates one if needed and
 * leaves its number in estado.nId_Pallet, while nId_PalletAnterior holds the earlier pallet the
 * operator may take back. Opening Q_BuscaPallet triggers Q_BuscaPalletAfterOpen, which refreshes
 * the panel and may close and label a full pallet, and that in turn calls habilitarPallet again.
 * Two members keep this loop in order: fechandoCheio stops a second closing, and atualizacoes
 * tells an outer call that a newer one has overtaken it.
 */
#include "terminal/pallet/pallet.h"

#include "dialogs/tf_mensagempadrao.h"
#include "host/u_norta.h"
#include "platform/rtl/conversoes.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "terminal/camposconsulta.h"
#include "terminal/linha/configuracaolinha.h"
#include "terminal/log.h"
#include "terminal/ordem/ordemproducao.h"
#include "terminal/pallet/consultaspallet.h"
#include "terminal/pallet/etiquetapallet.h"
#include "terminal/pallet/formatopallet.h"
#include "terminal/pallet/visaopallet.h"
#include "terminal/sessao/sessao.h"
#include "terminal/terminal.h"

#include <QCoreApplication>

using FormatoPallet::formataQuantidade;
using FormatoPallet::legendaReabrir;

// The hook is set before any opening, so a refresh from any path updates the panel. It captures
// this, so the object must stay at its address while the query lives.
Pallet::Pallet(Terminal &terminal, VisaoPallet &visao) : t(terminal), visao(visao)
{
    Q_BuscaPallet.setSQL(ConsultasPallet::buscaPallet());
    Q_BuscaPallet.AfterOpen = [this](Query &) { Q_BuscaPalletAfterOpen(); };
    Q_BuscaPalletAnterior.setSQL(ConsultasPallet::buscaPalletAnterior());
    Q_LayoutPallet.setSQL(ConsultasPallet::layoutPallet());
}

// Reads the row the order list stands on. Quantities, unit, layout and address all come through
// here, so that row must not move in the middle of an operation.
QVariant Pallet::item(const char *coluna)
{
    return valorAtual(t.ordem().Q_OrdemProducao, QString::fromLatin1(coluna));
}

// "Cx" or "Kg", as the order list shows it.
QString Pallet::unidade()
{
    return item("UNIDADE_PRODUZIDA_PALLET").toString();
}

// Switching off only hides the panel; the pallet number and the open query stay as they were.
void Pallet::habilitarPallet(bool ligar)
{
    if (!ligar) {
        visao.exibePainelPallet(false);
        return;
    }
    visao.exibePainelPallet(true);
    const QString und = unidade();
    visao.mostraUnidadePallet(und);
    visao.mostraProgramadoPallet(formataQuantidade(numeroOuZero(item("QUANTIDADE_PRODUZIDA_PALLET")), und));
    const QVariant almoxarifado = almoxarifadoNovoPallet();
    nId_PalletAnterior = 0;
    // Say this call takes number 7. If the search finds a full pallet, the nested call takes 8,
    // and on return 7 no longer matches. Without the early exit, this call would go on working on
    // a state the nested one has already settled.
    const int estaAtualizacao = ++atualizacoes;
    abreBuscaPallet();
    if (atualizacoes != estaAtualizacao)
        return; // the query found the pallet full: closing it refreshed the panel with the next one
    if (!Q_BuscaPallet.IsEmpty()) {
        estado.nId_Pallet = Q_BuscaPallet.FieldByName(QStringLiteral("ID_PALLET")).AsFloat();
        // Taking the previous pallet back is offered only while the open one is empty, since the
        // swap would retire a pallet that already holds product.
        if (Q_BuscaPallet.FieldByName(QStringLiteral("QUANTIDADE_PRODUZIDA")).AsFloat() > 0) {
            visao.exibeReabrirPallet(false);
        } else if (buscaAnterior(estado.nId_Pallet)) {
            const double anterior = Q_BuscaPalletAnterior.FieldByName(QStringLiteral("ID_PALLET")).AsFloat();
            // With a target of 40 and 38 in the previous pallet, a reversal reopens it at once;
            // with 40 in it, or outside reversal mode, the operator is only offered the choice.
            const double produzidoAnterior
                = Q_BuscaPalletAnterior.FieldByName(QStringLiteral("QUANTIDADE_PRODUZIDA")).AsFloat();
            // A reversal that left the previous pallet short takes it back as the open one.
            if (numeroOuZero(item("QUANTIDADE_PRODUZIDA_PALLET")) > produzidoAnterior && t.modo.Estorno) {
                estado.nId_Pallet = anterior;
                Query reabre;
                reabre.setSQL(ConsultasPallet::reabrePallet());
                reabre.ParamByName(QStringLiteral("id_pallet")).setAsFloat(anterior);
                reabre.ExecSQL();
                visao.exibeReabrirPallet(false, legendaReabrir(anterior));
            } else {
                nId_PalletAnterior = anterior;
                visao.exibeReabrirPallet(true, legendaReabrir(anterior));
            }
        }
    } else if (!t.produto.codigo_produto_new.isEmpty() || !item("CODIGO_PRODUTO").toString().isEmpty()) {
        // A newly chosen product takes precedence over the one in the order.
        const QString produto
            = t.produto.codigo_produto_new.isEmpty() ? item("CODIGO_PRODUTO").toString() : t.produto.codigo_produto_new;
        // The search is not opened again after the insert, so its AfterOpen step does not run: the
        // produced quantity, the balance (still the whole target) and the reopening offer are set
        // here by hand.
        estado.nId_Pallet = CriaPallet(produto, almoxarifado, numeroOuZero(item("ID_ITEM_TABELA_PCP")));
        visao.mostraProduzidoPallet(QStringLiteral("0"), visao.textoProgramadoPallet());
        if (buscaAnterior(estado.nId_Pallet)) {
            nId_PalletAnterior = Q_BuscaPalletAnterior.FieldByName(QStringLiteral("ID_PALLET")).AsFloat();
            visao.exibeReabrirPallet(true, legendaReabrir(nId_PalletAnterior));
        }
    }
    visao.mostraPallet(FormatFloat(QStringLiteral("0"), estado.nId_Pallet));
}

// The login's process warehouse, else the line's production warehouse, else the item's.
QVariant Pallet::almoxarifadoNovoPallet()
{
    if (visao.processoVisivel()) {
        // Zero or less counts as no warehouse and falls through to the line's.
        const double processo = numeroAtual(t.sessao.Q_Processo, QStringLiteral("CODIGO_ALMOXARIFADO"));
        if (processo > 0)
            return processo;
    }
    const QVariant linha = t.sessao.linha(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO")).Value();
    if (!nuloOuVazio(linha))
        return linha;
    // May be null; CriaPallet then stores the pallet without a warehouse.
    return item("CODIGO_ALMOXARIFADO");
}

void Pallet::abreBuscaPallet()
{
    Q_BuscaPallet.Close();
    Q_BuscaPallet.ParamByName(QStringLiteral("id_item_tabela_pcp"))
        .setAsFloat(numeroOuZero(item("ID_ITEM_TABELA_PCP")));
    Q_BuscaPallet.ParamByName(QStringLiteral("nome_terminal")).setAsString(t.dadosLinha.nomeTerminal);
    // AfterOpen runs inside this call, so by the time it returns a full pallet may have been
    // closed and the query may hold another one.
    Q_BuscaPallet.Open();
}

// On true the query stands on the row found, and the callers read the pallet number and quantity
// from it straight away.
bool Pallet::buscaAnterior(double idPallet)
{
    Query &q = Q_BuscaPalletAnterior;
    q.Close();
    q.ParamByName(QStringLiteral("id_item_tabela_pcp")).setAsFloat(numeroOuZero(item("ID_ITEM_TABELA_PCP")));
    q.ParamByName(QStringLiteral("id_pallet")).setAsFloat(idPallet);
    q.ParamByName(QStringLiteral("pallet_distinto")).setAsFloat(numeroOuZero(item("PALLET_DISTINTO")));
    q.ParamByName(QStringLiteral("nome_terminal")).setAsString(t.dadosLinha.nomeTerminal);
    // The order list says "Cx" but the statement tests for 'C'. Passed on as it is, "Cx" would
    // make it sum weights instead of counting boxes; "Kg" goes unchanged and does sum weights.
    q.ParamByName(QStringLiteral("unidade_produzida"))
        .setAsString(unidade() == QLatin1String("Cx") ? QStringLiteral("C") : unidade());
    q.Open();
    return !q.IsEmpty();
}

void Pallet::Q_BuscaPalletAfterOpen()
{
    Query &q = Q_BuscaPallet;
    // With no open pallet the state is left alone; habilitarPallet then decides whether to create
    // one.
    if (q.IsEmpty())
        return;
    // Another station may have closed the pallet this one showed: the open one is the first row.
    estado.nId_Pallet = q.FieldByName(QStringLiteral("ID_PALLET")).AsFloat();
    visao.mostraPallet(FormatFloat(QStringLiteral("0"), estado.nId_Pallet));
    const QString und = q.FieldByName(QStringLiteral("UNIDADE_PRODUZIDA_PALLET")).AsString();
    const double produzido = q.FieldByName(QStringLiteral("QUANTIDADE_PRODUZIDA")).AsFloat();
    visao.mostraProduzidoPallet(formataQuantidade(produzido, und),
                                formataQuantidade(q.FieldByName(QStringLiteral("SALDO")).AsFloat(), und));
    if (!buscaAnterior(estado.nId_Pallet) || produzido > 0) {
        nId_PalletAnterior = 0;
        visao.exibeReabrirPallet(false);
    } else {
        nId_PalletAnterior = Q_BuscaPalletAnterior.FieldByName(QStringLiteral("ID_PALLET")).AsFloat();
        visao.exibeReabrirPallet(true, legendaReabrir(nId_PalletAnterior));
    }
    // Zero or less, because the last entry can overshoot: a target of 500 kg with 503.2 produced
    // leaves -3.2. The number is passed by value, as the query is closed and reopened while the
    // pallet is being closed.
    if (q.FieldByName(QStringLiteral("SALDO")).AsFloat() <= 0 && !fechandoCheio)
        fechaCheio(q.FieldByName(QStringLiteral("ID_PALLET")).AsFloat());
}

// Closing a full pallet opens the next one, whose query runs this step again: the guard keeps
// that second pass from closing anything.
void Pallet::fechaCheio(double idPallet)
{
    fechandoCheio = true;
    try {
        // The label follows only if this station's update closed the pallet; the refresh below
        // happens either way, so the panel moves on to the next pallet.
        if (encerra(idPallet))
            ImprimeEtiquetaPallet(idPallet);
        habilitarPallet(true);
    } catch (...) {
        // Left set after a failure, the guard would stop later openings of the query from closing
        // full pallets.
        fechandoCheio = false;
        throw;
    }
    fechandoCheio = false;
}

// Works on the row already loaded, without a new search, and only for items that print a pallet
// label.
void Pallet::concluiPalletCheio()
{
    if (numeroOuZero(item("IMPRIME_ETIQUETA_PALLET")) != 1 || !Q_BuscaPallet.Active() || Q_BuscaPallet.IsEmpty())
        return;
    if (Q_BuscaPallet.FieldByName(QStringLiteral("SALDO")).AsFloat() <= 0)
        fechaCheio(Q_BuscaPallet.FieldByName(QStringLiteral("ID_PALLET")).AsFloat());
}

// Reuses the parameters bound by the last abreBuscaPallet, so that must have run before. The panel
// is refreshed by AfterOpen; if no pallet is open, none is created here.
void Pallet::atualizaPalletAberto()
{
    Q_BuscaPallet.Close();
    Q_BuscaPallet.Open();
}

// Returns the new pallet's number, which is drawn from the sequence before the insert so that the
// caller can know it.
double Pallet::CriaPallet(const QString &produto, const QVariant &almoxarifado, double idItem)
{
    double sequencial = 0;
    try {
        Query q;
        q.setSQL(ConsultasPallet::sequencialProduto());
        q.ParamByName(QStringLiteral("PRODUTO")).setAsString(produto);
        q.Open();
        sequencial = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
    } catch (const std::exception &erro) {
        // Not fatal: the pallet is created with product sequence 0, the same value used when the
        // product is not found.
        qCWarning(lcTerminal) << "sequencial do produto do pallet não lido:" << erro.what();
    }
    const double id = ProximoSequencial(QStringLiteral("NORTA_PCP.SQ_PALLET"));
    Query cria;
    cria.setSQL(ConsultasPallet::criaPallet());
    cria.ParamByName(QStringLiteral("id_pallet")).setAsFloat(id);
    cria.ParamByName(QStringLiteral("sequencial_produto")).setAsFloat(sequencial);
    Parametro &codigoAlmoxarifado = cria.ParamByName(QStringLiteral("codigo_almoxarifado"));
    codigoAlmoxarifado.setAsFloat(numeroOuZero(almoxarifado));
    // Replaces the zero just set, so that a missing warehouse is stored as null.
    if (nuloOuVazio(almoxarifado))
        codigoAlmoxarifado.Clear();
    cria.ParamByName(QStringLiteral("desmontar_automatico"))
        .setAsFloat(numeroAtual(t.linha().Q_Parametros, QStringLiteral("DESMONTAR_PALLET_LER_ETQ_EXP")));
    cria.ParamByName(QStringLiteral("id_item_tabela_pcp")).setAsFloat(idItem);
    cria.ParamByName(QStringLiteral("nome_terminal")).setAsString(t.dadosLinha.nomeTerminal);
    cria.ExecSQL();
    return id;
}

// Returns true only if this call changed the pallet from open to closed, which is what entitles
// the caller to print the label.
bool Pallet::encerra(double idPallet)
{
    // Placing comes before closing, so an error in it leaves the pallet's state unchanged. The
    // chamber is looked up from the item's address.
    if (numeroOuZero(item("ENDERECAR_AUTOMATICAMENTE")) == 1) {
        const QVariant endereco = item("ID_ENDERECO_ALMOXARIFADO");
        const QVariant camara
            = BuscaValorCampo(QStringLiteral("NORTA_MAT.ENDERECO_ALMOXARIFADO"), QStringLiteral("ID_CAMARA"),
                              QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), endereco.toString());
        Query aloca;
        aloca.setSQL(ConsultasPallet::alocaPallet());
        aloca.ParamByName(QStringLiteral("id_pallet")).setAsFloat(idPallet);
        aloca.ParamByName(QStringLiteral("id_endereco")).setAsFloat(numeroOuZero(endereco));
        aloca.ParamByName(QStringLiteral("id_camara")).setAsFloat(numeroOuZero(camara));
        aloca.ExecSQL();
    }
    Query conclui;
    conclui.setSQL(ConsultasPallet::concluiPallet());
    conclui.ParamByName(QStringLiteral("id_pallet")).setAsFloat(idPallet);
    conclui.ExecSQL();
    return conclui.RowsAffected() > 0;
}

// Closes without a label and without refreshing the panel, and does not report whether another
// station got there first.
void Pallet::ConcluirPallet(double nId_Pallet)
{
    encerra(nId_Pallet);
}

// The layout comes from the current order item, so the order list must still stand on the item
// this pallet belongs to.
void Pallet::ImprimeEtiquetaPallet(double id_pallet)
{
    EtiquetaPallet etiqueta(t);
    etiqueta.imprime(id_pallet, item("ID_LAYOUT_ETIQUETA_PALLET"));
}

void Pallet::b_palletClick()
{
    // An empty pallet cannot be closed by hand; the check uses the quantity from the last search.
    if (numeroAtual(Q_BuscaPallet, QStringLiteral("QUANTIDADE_PRODUZIDA")) <= 0) {
        ExibeMensagemPadrao(QCoreApplication::translate("Pallet",
                                                        "Atenção! Não é possível encerrar um pallet que "
                                                        "ainda não começou a ser produzido!"),
                            15, false);
        Abort();
    }
    const QString texto = QCoreApplication::translate("Pallet", "Deseja encerrar o Pallet: ") + visao.textoPallet()
        + QCoreApplication::translate("Pallet", " e emitir a etiqueta do mesmo?");
    if (MessageDlg(texto, TipoMensagem::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    const double id = estado.nId_Pallet;
    // The operator closes what this station shows; another station that closed it first printed it.
    if (encerra(id))
        ImprimeEtiquetaPallet(id);
    // Runs even when another station had closed the pallet, so this one stops showing it and moves
    // to the next.
    habilitarPallet(true);
}

void Pallet::b_reabrirpalletClick()
{
    const QString texto = QCoreApplication::translate("Pallet", "Deseja reabrir o Pallet: ")
        + FormatFloat(QStringLiteral("0"), nId_PalletAnterior) + QStringLiteral(" ?");
    if (MessageDlg(texto, TipoMensagem::mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    Query reabre;
    reabre.setSQL(ConsultasPallet::reabrePalletAnterior());
    // The pallet on screen becomes the one swapped out and the previous one becomes open, so the
    // two numbers must not be exchanged.
    reabre.ParamByName(QStringLiteral("id_pallet")).setAsFloat(estado.nId_Pallet);
    reabre.ParamByName(QStringLiteral("id_pallet_anterior")).setAsFloat(nId_PalletAnterior);
    reabre.ExecSQL();
    visao.mostraPallet(FormatFloat(QStringLiteral("0"), nId_PalletAnterior));
    estado.nId_Pallet = nId_PalletAnterior;
    // Loads the reopened pallet's produced quantity, balance and reopening offer through
    // AfterOpen.
    atualizaPalletAberto();
}
