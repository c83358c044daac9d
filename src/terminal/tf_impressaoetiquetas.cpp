/*
 * Shows the production terminal and turns what the operator does into calls on its operations. The
 * window is itself the view those operations write to: it builds the widgets, creates the Terminal
 * over itself, binds lists and grids to the queries and connects the signals. Keys and focus
 * changes that need more than a signal pass through the event filter, and the function keys are
 * translated into clicks of the matching buttons. Opening and closing are handed to the Terminal,
 * and a close asked for during a label run is put off until the run ends. On destruction the grids
 * and dialogs let go of the queries before the operations that own them disappear.
 */
#include "terminal/tf_impressaoetiquetas.h"

#include "common/caracteredatecla.h"
#include "common/comboconsulta.h"
#include "common/formatonumerico.h"
#include "common/tnumedit.h"
#include "dialogs/tf_impressaoetiquetaquantidade.h"
#include "dialogs/tf_impressaoetiquetasaldoproducao.h"
#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "dialogs/tf_impressaoetiquetastara.h"
#include "dialogs/tf_mensagempadrao.h"
#include "labels/tgeraetiquetatesteira.h"
#include "peripherals/leiturapeso.h"
#include "platform/db/modeloquery.h"
#include "platform/devices/clientesocket.h"
#include "platform/devices/pacotedados.h"
#include "platform/devices/portaserial.h"
#include "platform/rtl/freeandnil.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"
#include "terminal/componentesterminal.h"
#include "terminal/estorno/estorno.h"
#include "terminal/etiqueta/requisicaoetiqueta.h"
#include "terminal/grf/pacotesgrf.h"
#include "terminal/leitores/leitores.h"
#include "terminal/linha/configuracaolinha.h"
#include "terminal/lote/lotes.h"
#include "terminal/lote/lotesabate.h"
#include "terminal/multiplas/multiplasetiquetas.h"
#include "terminal/ordem/barraprogressoproduto.h"
#include "terminal/ordem/ordemproducao.h"
#include "terminal/ordem/progressoproducao.h"
#include "terminal/pallet/pallet.h"
#include "terminal/pesagem/capturabalanca.h"
#include "terminal/pesagem/leituraquadros.h"
#include "terminal/pesagem/pesagem.h"
#include "terminal/preetiqueta/preetiqueta.h"
#include "terminal/produto/produtoterminal.h"
#include "terminal/segundavia/segundavia.h"
#include "terminal/sessao/fabricaterminal.h"
#include "terminal/sessao/sessao.h"
#include "terminal/tara/tara.h"
#include "terminal/terminal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

using namespace ComponentesTerminal;

// The order matters: the widgets must exist before the operations receive this window as their
// view, and the operations before their queries are bound and their handlers connected. Signals
// are connected after the lists are bound, so what binding changes does not run those handlers.
// FormCreate comes last because its dialogs take references into the operations.
TF_ImpressaoEtiquetas::TF_ImpressaoEtiquetas(Sessao &sessao, QWidget *parent) : TF_Single_Form5(parent), sessao(sessao)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetas"));
    setWindowTitle(QStringLiteral(QT_TR_NOOP("Saída da Produção")));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    montaComponentes();
    operacoes = std::make_unique<Terminal>(sessao, *this, this);
    ligaConsultas();
    ligaEventos();
    FormCreate();
}

TF_ImpressaoEtiquetas::~TF_ImpressaoEtiquetas()
{
    // The dialog base hides the window as it is destroyed, which moves the application's focus:
    // by then this part of the object is gone and must not hear of it.
    disconnect(qApp, &QApplication::focusChanged, this, &TF_ImpressaoEtiquetas::focoMudou);
    // Runs while the operations still exist, since it releases the scale connections through them
    // and frees a dialog that points into one of their queries.
    FormDestroy();
    // The grids are destroyed after the queries they show (the operations go before the child
    // widgets): they let go of their models first, so that nothing reads a query that is gone.
    for (QTableView *grade : {ctrlProdutos, DBCtrlGrid1, DBCtrlGrid3, grdResumoLote})
        grade->setModel(nullptr);
    // The models have this window as parent and would otherwise live until the base destructor,
    // after the operations and their queries are gone. Deleting them here also takes them off the
    // parent's list of children, so they are not deleted twice.
    delete modeloProdutos;
    delete modeloResumo;
    delete modeloLoteAbate;
    delete modeloResumoLote;
}

// The lists and grids show the session's and the operations' queries.
void TF_ImpressaoEtiquetas::ligaConsultas()
{
    DBLookupComboBox2->ligaConsulta(sessao.Q_Linha, QStringLiteral("ID_LINHA_PRODUCAO"), QStringLiteral("DESCRICAO"));
    cmbProcessoDetalhe->ligaConsulta(sessao.Q_Processo, QStringLiteral("ID_PROCESSO"),
                                     QStringLiteral("DESCRICAO_PROCESSO"));
    cmbBalanca->ligaConsulta(operacoes->balanca().qryBalanca, QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"),
                             QStringLiteral("DESCRICAO_BALANCA"));
    cmbRecipienteIndustrial->ligaConsulta(operacoes->tara().Q_RecipienteIndustrial, QStringLiteral("CODIGO"),
                                          QStringLiteral("DESCRICAO"));
    cmbPrioridadeOP->ligaConsulta(operacoes->ordem().Q_OrdemProducao, QStringLiteral("ID_TABELA_PCP"),
                                  QStringLiteral("DESCRICAO"));
    ProgressoProducao &progresso = operacoes->progresso();
    // The order of these names fixes the column numbers used below: 0 code, 1 description, 2 the
    // weights' text, 3 the percentage. Inserting a column means changing the delegate's and the
    // hidden column's numbers too.
    modeloProdutos = new ModeloQuery(progresso.Q_SaldoProducao, this);
    modeloProdutos->defineColunas({QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("DESCRICAO"),
                                   QStringLiteral("DESCRICAO_PERCENTUAL"), QStringLiteral("PERCENTUAL_PRODUZIDO")},
                                  {tr("Código"), tr("Descrição"), QString(), tr("Produzido")});
    modeloProdutos->ligaVisao(ctrlProdutos);
    // The progress bar (column 3) carries the weights' text (column 2) over it.
    ctrlProdutos->setItemDelegateForColumn(3, new BarraProgressoProduto(2, ctrlProdutos));
    // Only the view hides the column. It has to stay in the model, because the bar's delegate
    // takes its text from there.
    ctrlProdutos->hideColumn(2);
    ctrlProdutos->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    modeloResumo = new ModeloQuery(progresso.Q_Resumo, this);
    modeloResumo->defineColunas({QStringLiteral("HORA"), QStringLiteral("CODIGO_PRODUTO"),
                                 QStringLiteral("NUMERO_CAIXA"), QStringLiteral("PESO")},
                                {tr("Hora"), tr("Produto"), tr("Caixa"), tr("Peso")});
    modeloResumo->ligaVisao(DBCtrlGrid1);
    // Column 3 is PESO, the fourth name defined above; the delegate formats what is painted and
    // leaves the query's value as it is.
    DBCtrlGrid1->setItemDelegateForColumn(3, new FormatoNumerico(QStringLiteral("###,###,###,##0.000"), DBCtrlGrid1));
    LotesAbate &lotes = operacoes->lotesAbate();
    modeloLoteAbate = new ModeloQuery(lotes.Q_LoteAbate, this);
    modeloLoteAbate->defineColunas({QStringLiteral("SEQUENCIA"), QStringLiteral("QUANTIDADE_PECA")},
                                   {tr("Número Lote"), tr("Qtd de peças")});
    modeloLoteAbate->ligaVisao(DBCtrlGrid3);
    modeloResumoLote = new ModeloQuery(lotes.Q_ResumoLote, this);
    modeloResumoLote->defineColunas({QStringLiteral("NUMERO_LOTE"), QStringLiteral("QUANTIDADE_PECA")},
                                    {tr("Lote Abate"), tr("Quantidade")});
    modeloResumoLote->ligaVisao(grdResumoLote);
}

void TF_ImpressaoEtiquetas::ligaEventos()
{
    // The lambdas capture this local reference, which stays valid after the function returns
    // because it names the Terminal itself and not a local object. The Terminal is created once
    // and kept until the window's destruction.
    Terminal &t = *operacoes;
    conecta(&sessao, &Sessao::linhaAjustada, this, [&t] { t.linha().AjustaProcessoLinha(); });
    conecta(B_Producao, &QToolButton::clicked, this, [&t](bool) { t.pesagem().B_ProducaoClick(); });
    conecta(BitBtn3, &QPushButton::clicked, this, [&t](bool) { t.pesagem().BitBtn31Click(false); });
    conecta(b_parar, &QPushButton::clicked, this, [&t](bool) { t.pesagem().b_pararClick(); });
    conecta(btnProduto, &QToolButton::clicked, this, [&t](bool) { t.entradaProduto().btnProdutoClick(); });
    conecta(B_SaldoProducao, &QToolButton::clicked, this, [&t](bool) { t.entradaProduto().B_SaldoProducaoClick(); });
    conecta(btnLerPreEtiqueta, &QToolButton::clicked, this, [&t](bool) { t.preEtiqueta().btnLerPreEtiquetaClick(); });
    // The check boxes use `clicked`, which answers the operator or a call to click() but not
    // setChecked, so an operation can set a box without running the handler again.
    for (QCheckBox *caixa : {CheckBox1, CheckBox2})
        conecta(caixa, &QCheckBox::clicked, this, [&t](bool) { t.pesagem().CheckBox1Click(); });
    for (QCheckBox *caixa : {CheckBox5, cbPesoPadraoVariavel})
        conecta(caixa, &QCheckBox::clicked, this, [&t](bool) { t.tara().CheckBox5Click(); });
    conecta(Checkbox_Data, &QCheckBox::clicked, this, [this](bool) { Checkbox_DataClick(); });
    // Focus and label clicks reach eventFilter: the form already watches every control's events.
    for (QDateEdit *data : {AdrockDateTimeEdit1, cxDataAbateRep})
        conecta(data, &QDateEdit::dateChanged, this,
                [&t](const QDate &) { t.pesagem().AdrockDateTimeEdit1PropertiesChange(); });
    // Unlike `clicked`, this signal and dateChanged above also fire when code changes the value,
    // so the handlers run for values set by an operation as well as for those typed.
    conecta(AdrockSpinEdit1, &QSpinBox::valueChanged, this, [&t](int) { t.entradaProduto().AdrockSpinEdit1Change(); });
    conecta(DBLookupComboBox2, &ComboConsulta::CloseUp, this, [&t] { t.linha().DBLookupComboBox2CloseUp(); });
    conecta(cmbProcessoDetalhe, &ComboConsulta::CloseUp, this, [&t] { t.linha().cmbProcessoDetalheCloseUp(); });
    ligaEventosOrdem();
    ligaEventosBalanca();
    ligaEventosProduto();
    ligaEventosTara();
    ligaEventosEstorno();
    ligaEventosSegundaVia();
    ligaEventosPallet();
    ligaEventosGRF();
    ligaEventosLote();
}

// The lot button (Alt+F9) and the slaughter lots: the lot fields show and edit the list's current
// row, focus arriving in the lots' group from elsewhere in the window enters it, F5 confirms.
void TF_ImpressaoEtiquetas::ligaEventosLote()
{
    Terminal &t = *operacoes;
    conecta(B_Lote, &QToolButton::clicked, this, [&t](bool) { t.lotes().B_LoteClick(); });
    LotesAbate &lotes = t.lotesAbate();
    conecta(b_confirmaLote, &QPushButton::clicked, this, [&lotes](bool) { lotes.b_confirmaLoteClick(); });
    // textEdited is raised by typing and not by setText, so showing another row in these fields
    // does not write the text back to the lots.
    conecta(dbeNumeroLote, &QLineEdit::textEdited, this,
            [&lotes](const QString &texto) { lotes.campoEditado(CampoLote::NumeroLote, texto); });
    conecta(dbeQuantidadePecas, &QLineEdit::textEdited, this,
            [&lotes](const QString &texto) { lotes.campoEditado(CampoLote::QuantidadePecas, texto); });
    // Both signals carry an int and share one handler: the fields follow a move to another row as
    // well as a change of data. The number is ignored because the current row's text is read
    // afresh.
    for (auto sinal : {&Query::linhaAtualMudou, &Query::linhaAlterada})
        connect(&lotes.Q_LoteAbate, sinal, this, [this](int) { mostraLinhaLoteAbate(); });
    connect(&lotes.Q_LoteAbate, &Query::reestruturado, this, [this] { mostraLinhaLoteAbate(); });
    // The signal belongs to the application and reports focus moves in every window, which is why
    // the slot filters them and the destructor disconnects it explicitly.
    connect(qApp, &QApplication::focusChanged, this, &TF_ImpressaoEtiquetas::focoMudou);
}

void TF_ImpressaoEtiquetas::mostraLinhaLoteAbate()
{
    const LotesAbate &lotes = operacoes->lotesAbate();
    for (auto [campo, edicao] :
         {std::pair{CampoLote::NumeroLote, dbeNumeroLote}, std::pair{CampoLote::QuantidadePecas, dbeQuantidadePecas}}) {
        // The text is replaced only when it differs, since setText moves the cursor to the end. An
        // edit that comes back here with the same text leaves the operator's cursor where it was.
        const QString texto = lotes.textoDoCampo(campo);
        if (edicao->text() != texto)
            edicao->setText(texto);
    }
}

// The lots' group is entered when the focus comes from another control of this window (not when
// a message or another window gives it back).
void TF_ImpressaoEtiquetas::focoMudou(QWidget *antes, QWidget *agora)
{
    // `agora` is null when the application loses the focus and `antes` is null when it regains it,
    // so neither counts as entering. A move between two controls of the group is dropped by the
    // last test, and one coming from a dialog by the window test.
    if (!agora || !GroupBox3->isAncestorOf(agora) || !antes || antes->window() != this
        || GroupBox3->isAncestorOf(antes))
        return;
    executaHandler([this] { operacoes->lotesAbate().GroupBox3Enter(); });
}

// The form's keys first; then Enter and Ctrl+Delete of the lot grid.
bool TF_ImpressaoEtiquetas::teclaNoLoteAbate(QKeyEvent *evento)
{
    // Stays false unless the handler assigns it, so a key whose handler did not finish is treated
    // as not spent and carries on to the field.
    bool gasta = false;
    executaHandler([&] { gasta = operacoes->lotesAbate().DBCtrlGrid3KeyDown(evento->key(), evento->modifiers()); });
    return gasta;
}

// "&Carregar GRF": the graphics packages of the order's layouts to the printer.
void TF_ImpressaoEtiquetas::ligaEventosGRF()
{
    PacotesGRF &pacotes = operacoes->pacotesGRF();
    conecta(btnCarregarGRF, &QToolButton::clicked, this, [&pacotes](bool) { pacotes.btnCarregarGRFClick(); });
}

// The pallet panel's buttons (F4 closes, F6 reopens the previous pallet).
void TF_ImpressaoEtiquetas::ligaEventosPallet()
{
    Pallet &pallet = operacoes->pallet();
    conecta(b_pallet, &QPushButton::clicked, this, [&pallet](bool) { pallet.b_palletClick(); });
    conecta(b_reabrirpallet, &QPushButton::clicked, this, [&pallet](bool) { pallet.b_reabrirpalletClick(); });
}

// The standard weight's edit, the container panel's controls and the tare button.
void TF_ImpressaoEtiquetas::ligaEventosTara()
{
    Tara &tara = operacoes->tara();
    conecta(ndtPesoPadrao, &TNumEdit::OnEnter, this, [&tara] { tara.ndtPesoPadraoEnter(); });
    conecta(ndtPesoPadrao, &TNumEdit::OnExit, this, [&tara] { tara.ndtPesoPadraoExit(); });
    // Only Enter is passed on, which arrives here as a carriage return and is translated to the
    // key code the operation takes. Other characters are left to the edit itself, as they are for
    // the rods' edit below.
    conecta(ndtPesoPadrao, &TNumEdit::OnKeyPress, this, [&tara](QChar &tecla) {
        if (tecla == QLatin1Char('\r'))
            tara.ndtPesoPadraoKeyPress(Qt::Key_Return);
    });
    conecta(edtVaras, &TNumEdit::OnEnter, this, [&tara] { tara.edtVarasEnter(); });
    conecta(edtVaras, &TNumEdit::OnExit, this, [&tara] { tara.edtVarasExit(); });
    conecta(edtVaras, &TNumEdit::OnKeyPress, this, [&tara](QChar &tecla) {
        if (tecla == QLatin1Char('\r'))
            tara.edtVarasKeyPress(Qt::Key_Return);
    });
    conecta(cmbRecipienteIndustrial, &ComboConsulta::CloseUp, this, [&tara] { tara.cmbRecipienteIndustrialCloseUp(); });
    conecta(B_Tara, &QToolButton::clicked, this, [&tara](bool) { tara.B_TaraClick(); });
}

// F11 and Alt+F11: a label read or typed, and the station's last label.
void TF_ImpressaoEtiquetas::ligaEventosEstorno()
{
    Estorno &estorno = operacoes->estorno();
    conecta(B_Estorno, &QToolButton::clicked, this, [&estorno](bool) { estorno.B_EstornoClick(); });
    conecta(b_EstornaUltimaEtiqueta, &QToolButton::clicked, this,
            [&estorno](bool) { estorno.b_EstornaUltimaEtiquetaClick(); });
}

// F10, F8 and reprocessing: labels of units already produced.
void TF_ImpressaoEtiquetas::ligaEventosSegundaVia()
{
    SegundaVia &segunda = operacoes->segundaVia();
    conecta(B_SegundaVia, &QToolButton::clicked, this, [&segunda](bool) { segunda.B_SegundaViaClick(); });
    conecta(B_UltimaEtiqueta, &QToolButton::clicked, this, [&segunda](bool) { segunda.B_UltimaEtiquetaClick(); });
    conecta(B_Reprocessamento, &QToolButton::clicked, this, [&segunda](bool) { segunda.B_ReprocessamentoClick(); });
}

// The product field (its focus and keys reach eventFilter), its search button and the reader's
// timer that drops a partial scan.
void TF_ImpressaoEtiquetas::ligaEventosProduto()
{
    Terminal &t = *operacoes;
    conecta(Edit2, &QLineEdit::textChanged, this, [&t](const QString &) { t.entradaProduto().Edit2Change(); });
    conecta(SpeedButton1, &QToolButton::clicked, this, [&t](bool) { t.entradaProduto().SpeedButton1Click(); });
    conecta(TimerLeitorUSB, &QTimer::timeout, this, [&t](auto &&...) { t.entradaProduto().TimerLeitorUSBTimer(); });
}

// Handles one key press in two steps, the key code first and then its character, if it has one.
// The result tells the event filter whether to swallow the event, so it is the opposite of what
// Edit2KeyPress answers: an accepted character returns false and goes on to the field, a refused
// one returns true and is never typed.
bool TF_ImpressaoEtiquetas::teclaNoProduto(QKeyEvent *evento)
{
    ProdutoTerminal &produto = operacoes->entradaProduto();
    executaHandler([&] { produto.Edit2KeyDown(evento->key()); });
    const QChar tecla = caractereDaTecla(*evento);
    // A key without a character has only the first step and is not swallowed.
    if (tecla.isNull())
        return false;
    bool aceita = true;
    executaHandler([&] { aceita = produto.Edit2KeyPress(tecla); });
    return !aceita;
}

// A message shown while the exit runs moves the focus: the exit does not run again under itself.
void TF_ImpressaoEtiquetas::saiDoProduto()
{
    // A second exit arriving while the first still runs is dropped, not kept for later.
    if (saindoDoProduto)
        return;
    saindoDoProduto = true;
    executaHandler([this] { operacoes->entradaProduto().Edit2Exit(); });
    saindoDoProduto = false;
}

// Frames, the lamp's timer, the scale-file switch and timer, the scale chosen.
void TF_ImpressaoEtiquetas::ligaEventosBalanca()
{
    Terminal &t = *operacoes;
    CapturaBalanca &balanca = t.balanca();
    // The connections belong to the scale object, but what they receive goes to the frame reader.
    // Serial packets arrive as text and socket data as raw bytes, so each has its own entry point.
    conecta(balanca.ComDataPacketBalanca, &PacoteDados::Packet, this,
            [&t](const QString &pacote) { t.quadros().ComDataPacketBalancaPacket(pacote); });
    conecta(balanca.ssClientBalanca, &ClienteSocket::dadosRecebidos, this,
            [&t](const QByteArray &dados) { t.quadros().ssClientBalancaRead(dados); });
    // A timer's signal carries a private tag that only a generic lambda can take.
    conecta(Timer1, &QTimer::timeout, this, [&t](auto &&...) { t.balanca().Timer1Timer(); });
    conecta(Timer2, &QTimer::timeout, this, [&t](auto &&...) { t.quadros().Timer2Timer(); });
    // `toggled` follows the button's state whoever changes it, so setting the button from code
    // also starts or stops the reading. Setting the state it already has raises nothing.
    conecta(b_Liga, &QToolButton::toggled, this, [&t](bool ligado) {
        if (ligado)
            t.quadros().Liga();
        else
            t.quadros().Desliga();
    });
    conecta(cmbBalanca, &ComboConsulta::CloseUp, this, [&t] { t.balanca().cmbBalancaClick(); });
}

void TF_ImpressaoEtiquetas::ligaEventosOrdem()
{
    Terminal &t = *operacoes;
    // One lambda makes both calls so that their order is fixed: the click's handling is done
    // before the close-up's.
    conecta(cmbPrioridadeOP, &ComboConsulta::CloseUp, this, [&t] {
        t.ordem().cmbPrioridadeOPClick();
        t.ordem().cmbPrioridadeOPCloseUp();
    });
    // `activated` reports a choice by the operator, even of the item already selected, and stays
    // silent when code changes the index.
    conecta(cmbItens, &QComboBox::activated, this, [&t](int) { t.progresso().cmbItensCloseUp(); });
    conecta(ctrlProdutos, &QTableView::clicked, this, [&t](const QModelIndex &) { t.progresso().ctrlProdutosClick(); });
    conecta(cmbClassificar, &QComboBox::activated, this, [&t](int) { t.progresso().cmbClassificarCloseUp(); });
}

// Focus arriving at or leaving the fields, and clicks on the labels of the date check boxes.
bool TF_ImpressaoEtiquetas::eventFilter(QObject *alvo, QEvent *evento)
{
    const auto tipo = evento->type();
    // Focus that moves because the window was activated or deactivated, or because a popup opened
    // or closed, does not count as entering or leaving. Switching to another application and back
    // therefore does not run a field's enter and exit handlers.
    const bool entrou = tipo == QEvent::FocusIn
        && static_cast<QFocusEvent *>(evento)->reason() != Qt::ActiveWindowFocusReason
        && static_cast<QFocusEvent *>(evento)->reason() != Qt::PopupFocusReason;
    const bool saiu = tipo == QEvent::FocusOut
        && static_cast<QFocusEvent *>(evento)->reason() != Qt::ActiveWindowFocusReason
        && static_cast<QFocusEvent *>(evento)->reason() != Qt::PopupFocusReason;
    // The base filter goes first and the field's handler runs only if it did not consume the key.
    // Returning at once also keeps the base filter from seeing the same key a second time at the
    // end of this method.
    if (tipo == QEvent::KeyPress && alvo == Edit2)
        return TF_Single_Form5::eventFilter(alvo, evento) || teclaNoProduto(static_cast<QKeyEvent *>(evento));
    if (tipo == QEvent::KeyPress && (alvo == dbeNumeroLote || alvo == dbeQuantidadePecas))
        return TF_Single_Form5::eventFilter(alvo, evento) || teclaNoLoteAbate(static_cast<QKeyEvent *>(evento));
    // Enter is consumed here and does not reach the base filter; the other keys of this field fall
    // through to it.
    if (tipo == QEvent::KeyPress && alvo == edtEtiqueta) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            executaHandler([this] { operacoes->entradaProduto().edtEtiquetaKeyPress(); });
            return true;
        }
    }
    if (tipo == QEvent::KeyPress && alvo == AdrockSpinEdit1) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // The tab reason is not among those excluded above, so this move counts as entering
            // Edit2 and its enter handler runs as if the operator had tabbed there.
            Edit2->setFocus(Qt::TabFocusReason); // the piece count is taken and the product comes next
            return true;
        }
    }
    // At most one branch runs for an event, and none consumes it: the event continues to the base
    // filter, so the controls still get their normal focus and mouse handling.
    if (entrou && alvo == Edit2)
        executaHandler([this] { operacoes->entradaProduto().Edit2Enter(); });
    else if (saiu && alvo == Edit2)
        saiDoProduto();
    else if (saiu && alvo == edtEtiqueta)
        executaHandler([this] { operacoes->entradaProduto().edtEtiquetaExit(); });
    else if (entrou && alvo == AdrockSpinEdit1)
        executaHandler([this] { operacoes->entradaProduto().AdrockSpinEdit1Enter(); });
    else if (entrou && alvo == DBLookupComboBox2)
        executaHandler([this] { operacoes->linha().DBLookupComboBox2Enter(); });
    else if (entrou && alvo == cmbProcessoDetalhe)
        executaHandler([this] { operacoes->linha().cmbProcessoDetalheEnter(); });
    else if (entrou && alvo == cmbPrioridadeOP)
        executaHandler([this] { operacoes->ordem().cmbPrioridadeOPEnter(); });
    else if (saiu && (alvo == AdrockDateTimeEdit1 || alvo == cxDataAbateRep))
        executaHandler([this] { operacoes->pesagem().AdrockDateTimeEdit1Exit(); });
    else if (tipo == QEvent::MouseButtonRelease && alvo == lblDataImpressao)
        executaHandler([this] { lblDataImpressaoClick(); });
    else if (tipo == QEvent::MouseButtonRelease && alvo == lblFixar)
        executaHandler([this] { lblFixarClick(); });
    return TF_Single_Form5::eventFilter(alvo, evento);
}

void TF_ImpressaoEtiquetas::FormKeyPress(QChar &)
{
    // Enter does not move between the terminal's fields: each field decides what Enter does.
}

// `Key` is both input and answer: setting it to 0 tells the caller the key is spent, and leaving
// it lets the key travel on to the focused control.
void TF_ImpressaoEtiquetas::FormKeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    // Recorded before anything else, so an operation started by this very key already finds it in
    // the shared state.
    operacoes->dadosPesagem.teclaPressionada = Key;
    const bool alt = Shift.testFlag(Qt::AltModifier);
    // Taken once, before any action runs, so the branches below judge the key by where the focus
    // was when it was pressed.
    QWidget *foco = focusWidget();
    const bool campoLote = foco == dbeNumeroLote || foco == dbeQuantidadePecas;
    // A key runs its button's action directly: the operations check their own button's state.
    // The key is spent then: an action that opened a dialog has moved the focus, and the key
    // travelling on to the window would run the action again.
    auto roda = [&](QAbstractButton *botao, bool condicao = true) {
        if (!condicao)
            return;
        // The signal is emitted directly, which, unlike click(), does not look at whether the
        // button is enabled or visible. Where that matters the caller passes it as `condicao`;
        // when the condition is false nothing runs and the key is not spent.
        emit botao->clicked(false);
        Key = 0;
    };
    switch (Key) {
    case Qt::Key_F1: roda(B_Producao); break;
    case Qt::Key_F2:
        roda(btnProduto);
        Key = 0;
        break;
    case Qt::Key_F4:
        // isHidden tells whether the panel itself was hidden, regardless of its parents. With the
        // panel hidden F4 does nothing here and stays unspent.
        if (!PnlPallet->isHidden())
            roda(b_pallet, !b_pallet->isHidden());
        break;
    case Qt::Key_F5:
        // F5 serves two buttons. The lot's confirmation wins while it is both visible and enabled;
        // otherwise the key goes to BitBtn3.
        roda(b_confirmaLote->isVisible() && b_confirmaLote->isEnabled() ? static_cast<QAbstractButton *>(b_confirmaLote)
                                                                        : BitBtn3);
        break;
    case Qt::Key_F6:
        // Alt+F6 belongs to the tare alone: with the tare button disabled it does nothing and does
        // not fall back to reopening a pallet.
        if (alt)
            roda(B_Tara, B_Tara->isEnabled());
        else if (!PnlPallet->isHidden())
            roda(b_reabrirpallet, !b_reabrirpallet->isHidden());
        break;
    case Qt::Key_F11:
        if (alt)
            roda(b_EstornaUltimaEtiqueta, b_EstornaUltimaEtiqueta->isEnabled());
        else
            roda(B_Estorno);
        break;
    case Qt::Key_F7:
        if (!pnlEtiqueta->isHidden())
            edtEtiqueta->setFocus();
        break;
    case Qt::Key_F10: roda(B_SegundaVia); break;
    case Qt::Key_F8: roda(B_UltimaEtiqueta); break;
    case Qt::Key_F3:
        // With the lots' panel shown, F3 reloads the last lots and switches between the two
        // fields: from the number to the quantity, and from the quantity or anywhere else to the
        // number. `foco` was read before the reload, so a focus change made by the reload does not
        // upset the alternation.
        if (!pnlLoteAbate->isHidden()) {
            operacoes->lotesAbate().RecuperaUltimosLotesAbate();
            QWidget *alvo = foco == dbeQuantidadePecas ? static_cast<QWidget *>(dbeNumeroLote)
                : foco == dbeNumeroLote                ? static_cast<QWidget *>(dbeQuantidadePecas)
                                                       : static_cast<QWidget *>(dbeNumeroLote);
            if (alvo->isEnabled() && alvo->isVisible())
                alvo->setFocus();
        } else if (!operacoes->entradaProduto().LeEtiquetasInternas(true) && AdrockSpinEdit1->isEnabled()
                   && AdrockSpinEdit1->isVisible()) {
            AdrockSpinEdit1->setFocus();
        }
        break;
    case Qt::Key_F9: roda(alt ? B_Lote : btnLerPreEtiqueta); break;
    case Qt::Key_F12:
        // F12 is ignored while a lot field has the focus, and also when the stop panel is hidden.
        if (!campoLote && !pnlParar->isHidden())
            roda(b_parar);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Left leads to the number and Right to the quantity, whichever of the two has the focus.
        // Outside the lot fields the arrows keep their usual meaning.
        if (campoLote)
            (Key == Qt::Key_Left ? dbeNumeroLote : dbeQuantidadePecas)->setFocus();
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (campoLote) {
            // The direction is read before `Key` is cleared; the other way round both arrows would
            // move down.
            const bool paraCima = Key == Qt::Key_Up;
            Key = 0;
            operacoes->lotesAbate().moveLinha(paraCima);
        }
        break;
    default: break;
    }
}

// The dialogs have this window as parent and are kept in shared pointers for the operations to
// use, so they must exist before the first showing.
void TF_ImpressaoEtiquetas::FormCreate()
{
    F_ImpressaoEtiquetasTara = new TF_ImpressaoEtiquetasTara(this);
    F_ImpressaoEtiquetaSaldoProducao = new TF_ImpressaoEtiquetaSaldoProducao(this);
    // The dialog only borrows this query, which belongs to the product operation; it has to be
    // freed before the operations are, as FormDestroy does.
    F_ImpressaoEtiquetaSaldoProducao->Q_DetalhesProduto = &operacoes->entradaProduto().Q_DetalhesProduto;
    F_ImpressaoEtiquetaQuantidade = new TF_ImpressaoEtiquetaQuantidade(operacoes->multiplas(), this);
    F_MensagemPadrao = new TF_MensagemPadrao(this);
    // Created only when there is none yet, so an existing message dialog is not replaced and lost.
    if (!F_ImpressaoEtiquetasMensagem)
        F_ImpressaoEtiquetasMensagem = new TF_ImpressaoEtiquetasMensagem(this);
    // Paired with RestauraSeparadorDecimal in FormDestroy: the adjustment lasts as long as the
    // window object, not just while it is shown.
    LeituraPeso::AjustaSeparadorDecimal();
}

// The opening runs first, and the screen is measured afterwards with whatever size the window has
// by then. If the opening is aborted by an exception, the size is not touched.
void TF_ImpressaoEtiquetas::antesDeMostrar()
{
    FormShow();
    ajustaATela();
}

// On a screen smaller than the window's design size the terminal opens maximised, so that its
// title bar and bottom row stay on the screen; otherwise it keeps its design size.
void TF_ImpressaoEtiquetas::ajustaATela()
{
    const QScreen *tela = screen();
    if (!tela)
        return;
    // The available area leaves out taskbars and similar reserved strips, so a window that fits
    // the full screen may still count as too large.
    const QRect disponivel = tela->availableGeometry();
    // The maximised flag is added to the current state, so other flags already set are kept.
    if (naoCabeNaTela(width(), height(), disponivel.width(), disponivel.height()))
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TF_ImpressaoEtiquetas::FormShow()
{
    operacoes->abre();
}

// The date can be edited and fixed only while its box is checked; both controls follow the box.
void TF_ImpressaoEtiquetas::Checkbox_DataClick()
{
    AdrockDateTimeEdit1->setEnabled(Checkbox_Data->isChecked());
    cbDataFixa->setEnabled(Checkbox_Data->isChecked());
}

void TF_ImpressaoEtiquetas::lblDataImpressaoClick()
{
    // click() is used instead of setChecked because it emits `clicked`, and that signal is what
    // enables the date fields. The visibility test is needed as well, since click() would toggle a
    // hidden box.
    if (Checkbox_Data->isEnabled() && Checkbox_Data->isVisible())
        Checkbox_Data->click();
}

void TF_ImpressaoEtiquetas::lblFixarClick()
{
    if (cbDataFixa->isEnabled() && cbDataFixa->isVisible())
        cbDataFixa->click();
}

void TF_ImpressaoEtiquetas::resizeEvent(QResizeEvent *evento)
{
    TF_Single_Form5::resizeEvent(evento);
    executaHandler([this] { FormResize(); });
}

// The product grid shows one row per 50 pixels of its height, less one; the weights grow with
// the window.
void TF_ImpressaoEtiquetas::FormResize()
{
    // The design width depends on whether the stages' panel is shown, so the weights are scaled
    // against the layout actually in use.
    const int larguraProjeto = pnlProdutosProcessos->isHidden() ? kLarguraSemEtapas : kLarguraComEtapas;
    const int pontos = pontosDoPeso(width(), height(), larguraProjeto, kAlturaProjeto);
    for (QLabel *peso : {lblPesoBruto, lblTara, lblPesoLiq}) {
        QFont fonte = peso->font();
        // Labels that already have the right size are skipped, because setting a font makes the
        // layout work again on every step of a resize.
        if (fonte.pointSize() == pontos)
            continue;
        fonte.setPointSize(pontos);
        peso->setFont(fonte);
    }
    // A grid 400 pixels high gives 400 / 50 - 1 = 7 rows. At 60 pixels the sum is 0 and the
    // minimum of 1 takes over, which also protects the division on the next line.
    const int linhas = qMax(1, ctrlProdutos->height() / 50 - 1);
    // The rows share the viewport, which excludes header and frame: with 7 rows, 390 pixels give
    // 55 each, and the integer division leaves the remaining 5 unused.
    ctrlProdutos->verticalHeader()->setDefaultSectionSize(qMax(1, ctrlProdutos->viewport()->height() / linhas));
    ctrlProdutos->setProperty("linhasVisiveis", linhas);
}

void TF_ImpressaoEtiquetas::closeEvent(QCloseEvent *evento)
{
    // When a close is already waiting for the run, the first test refuses the new one without
    // asking again. fechaAposGeracao clears the flag before it calls close(), so its own request
    // gets past this test.
    if (fechaAoFimDaGeracao || !podeFecharDuranteGeracao()) {
        evento->ignore();
        return;
    }
    executaHandler([this] { FormClose(); });
    TF_Single_Form5::closeEvent(evento);
}

// A label run is never ended half-way: the operator may ask the window to close once it ends.
// The wait is the run's end signal, so the run's steps on this thread go on meanwhile.
bool TF_ImpressaoEtiquetas::podeFecharDuranteGeracao()
{
    // Returns true only when no run is under way. Otherwise the present close is refused whatever
    // the operator answers, and a yes merely arranges for a later one.
    RequisicaoEtiqueta &requisicao = operacoes->requisicao();
    if (!requisicao.geracaoEmAndamento())
        return true;
    if (MessageDlg(tr("Há etiquetas sendo impressas.\rFechar a tela quando a impressão terminar?"),
                   TipoMensagem::mtConfirmation, mbYes | mbNo)
        != mrYes)
        return false;
    // Set before the connection, because fechaAposGeracao does nothing unless it finds the flag
    // set.
    fechaAoFimDaGeracao = true;
    // The queued connection makes the slot run from this window's event loop, not inside the
    // thread's signal.
    connect(requisicao.v_gera_etiqueta.data(), &QThread::finished, this, &TF_ImpressaoEtiquetas::fechaAposGeracao,
            Qt::QueuedConnection);
    // A run that ended while the question was on screen has already sent its signal, so the close
    // is scheduled by hand. If both the signal and the timer arrive, the flag lets only the first
    // one act.
    if (!requisicao.geracaoEmAndamento()) // it ended before the connection was made
        QTimer::singleShot(0, this, &TF_ImpressaoEtiquetas::fechaAposGeracao);
    return false;
}

void TF_ImpressaoEtiquetas::fechaAposGeracao()
{
    // Reads and clears the flag in one step: a second call finds false and returns, and closeEvent
    // no longer sees a pending close.
    if (!std::exchange(fechaAoFimDaGeracao, false))
        return;
    close();
}

void TF_ImpressaoEtiquetas::FormClose()
{
    operacoes->fecha();
}

// Releases the scale connections first, then frees the dialogs, which may point into the
// operations, and resets their shared pointers. It must run while `operacoes` is still alive.
void TF_ImpressaoEtiquetas::FormDestroy()
{
    operacoes->encerra();
    FreeAndNil(F_ImpressaoEtiquetasTara);
    FreeAndNil(F_ImpressaoEtiquetaSaldoProducao);
    FreeAndNil(F_MensagemPadrao);
    FreeAndNil(F_ImpressaoEtiquetasMensagem);
    LeituraPeso::RestauraSeparadorDecimal();
}

namespace FabricaTerminal {
// Empty until the registration below runs; calling an empty std::function throws, so registration
// has to come before the first use.
std::function<QDialog *(Sessao &, QWidget *)> cria;
} // namespace FabricaTerminal

// Lets other code open the terminal as a plain QDialog, without knowing this class. Each call
// creates a new window; a non-null `dono` becomes its parent and deletes it, if it still exists,
// when it is itself destroyed.
void RegistraTerminalImpressaoEtiquetas()
{
    FabricaTerminal::cria
        = [](Sessao &sessao, QWidget *dono) -> QDialog * { return new TF_ImpressaoEtiquetas(sessao, dono); };
}
