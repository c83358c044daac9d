// What the terminal's operations ask of the window (the view interfaces), in widget terms.
#include "terminal/tf_impressaoetiquetas.h"

#include "common/comboconsulta.h"
#include "common/faixaferramentas.h"
#include "common/tnumedit.h"
#include "common/traducaotela.h"
#include "dialogs/tf_impressaoetiquetainternagrf.h"
#include "dialogs/tf_impressaoetiquetaquantidade.h"
#include "dialogs/tf_impressaoetiquetasaldoproducao.h"
#include "dialogs/tf_impressaoetiquetastara.h"
#include "host/u_norta.h"
#include "labels/impressaotexto.h"
#include "platform/rtl/conversoes.h"
#include "platform/ui/interacao.h"
#include "terminal/componentesterminal.h"
#include "terminal/estado/produtoatual.h"
#include "terminal/produto/produtoterminal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringDecoder>
#include <QTimer>
#include <QToolButton>

#include <cmath>

using namespace ComponentesTerminal;

// nome goes to TraducaoTela together with this window's translation context, as the legends of the
// production and lot buttons do, so callers pass the source string and not text they have already
// translated.
void TF_ImpressaoEtiquetas::mostraOrigem(const char *nome)
{
    TraducaoTela::escreveTexto(*Label15, "TF_ImpressaoEtiquetas", nome);
}

void TF_ImpressaoEtiquetas::defineLegendaProducao(const char *legenda)
{
    TraducaoTela::escreveTexto(*B_Producao, "TF_ImpressaoEtiquetas", legenda);
}

void TF_ImpressaoEtiquetas::habilitaProducao(bool habilitado)
{
    B_Producao->setEnabled(habilitado);
}

// bloqueiaReimpressoesEEstornos turns off only the first of these two buttons; the last-label one
// is turned off by travaEntrada and bloqueiaParaReprocessamento.
void TF_ImpressaoEtiquetas::habilitaReimpressoes()
{
    B_SegundaVia->setEnabled(true);
    B_UltimaEtiqueta->setEnabled(true);
}

void TF_ImpressaoEtiquetas::habilitaEstornos(bool qualquerEtiqueta, bool ultimaEtiqueta)
{
    B_Estorno->setEnabled(qualquerEtiqueta);
    b_EstornaUltimaEtiqueta->setEnabled(ultimaEtiqueta);
}

// The box is disabled but not unticked, so pesoPadraoMarcado goes on answering as before. The
// gross caption is not brought back here; saiPesoPadrao does that.
void TF_ImpressaoEtiquetas::travaPesoPadrao()
{
    CheckBox5->setEnabled(false);
    ndtPesoPadrao->hide();
}

void TF_ImpressaoEtiquetas::exibePesoPadrao(bool visivel)
{
    CheckBox5->setVisible(visivel);
}

bool TF_ImpressaoEtiquetas::pesoPadraoMarcado() const
{
    return CheckBox5->isChecked();
}

// Clears the typed weight and turns off both the scale switch and the confirmation. CheckBox5
// keeps its tick, which desmarcaPesoPadrao removes.
void TF_ImpressaoEtiquetas::desligaPesoPadrao()
{
    b_Liga->setChecked(false);
    acendeLampadaConfirma(false);
    BitBtn3->setEnabled(false);
    ndtPesoPadrao->setValue(0);
}

void TF_ImpressaoEtiquetas::desmarcaPesoPadrao()
{
    CheckBox5->setChecked(false);
}

// The captions are also the storage: taraMostrada, pesoBrutoMostrado and pesoLiquidoMostrado read
// their numbers back from this text, so resetting it changes what the operations see and not just
// the display.
void TF_ImpressaoEtiquetas::zeraPesos()
{
    for (QLabel *peso : {lblPesoBruto, lblTara, lblPesoLiq})
        peso->setText(kPesoZero);
}

// Button and lamp go off together, the reverse of ligaConfirmacao. habilitaBotaoConfirma and
// desabilitaConfirmacao change the button alone, apagaConfirmacao the lamp alone.
void TF_ImpressaoEtiquetas::desligaConfirmacao()
{
    BitBtn3->setEnabled(false);
    acendeLampadaConfirma(false);
}

// Disabling does not set this background, so it is painted by hand. travaEntrada and
// entraEmProducao enable the field again and paint it white.
void TF_ImpressaoEtiquetas::travaLeituraEtiquetaOP()
{
    edtEtiqueta->setEnabled(false);
    pintaFundo(*edtEtiqueta, kCorBotao);
}

void TF_ImpressaoEtiquetas::exibeParar(bool visivel)
{
    pnlParar->setVisible(visivel);
}

bool TF_ImpressaoEtiquetas::pararVisivel() const
{
    // isHidden looks at the panel's own state, where isVisible would also answer false whenever
    // the window itself is not on screen. The other panel queries of this class do the same.
    return !pnlParar->isHidden();
}

void TF_ImpressaoEtiquetas::defineFiltroMinhaEstacao(bool minhaEstacao)
{
    // Entry 1 of cmbItens must stay the "my station" one: filtroMinhaEstacao compares the current
    // index with the same 1.
    cmbItens->setCurrentIndex(minhaEstacao ? 1 : 0);
}

void TF_ImpressaoEtiquetas::reiniciaConfirmacao()
{
    // QT_TRANSLATE_NOOP only marks the string for extraction and the lookup happens when the text
    // is written. The line break is part of the key, so changing it here orphans the existing
    // translations.
    TraducaoTela::escreveTexto(*lblConfirmaPesagem, "TF_ImpressaoEtiquetas",
                               QT_TRANSLATE_NOOP("TF_ImpressaoEtiquetas", "Pesagem\nRealizada"));
}

// With Label5 empty, produtoEscolhido answers false. The product code in Edit2 is locked but not
// erased; limpaEntrada or limpaProduto does that.
void TF_ImpressaoEtiquetas::reiniciaEntrada(const QDate &data, const QString &usuario)
{
    AdrockDateTimeEdit1->setDate(data);
    Label5->clear();
    Label14->setText(usuario);
    travaEntradaProduto();
}

// Of the lot, only the number is cleared; its description in Label16 stays until limpaLote or
// limpaLegendasProduto.
void TF_ImpressaoEtiquetas::limpaEntrada()
{
    gbRastreabilidadePc->hide();
    Label22->clear();
    Edit2->clear();
}

void TF_ImpressaoEtiquetas::limpaLote()
{
    Label22->clear();
    Label16->clear();
}

void TF_ImpressaoEtiquetas::limpaProduto()
{
    Edit2->clear();
}

void TF_ImpressaoEtiquetas::habilitaSaldoProducao(bool habilitado)
{
    B_SaldoProducao->setEnabled(habilitado);
}

void TF_ImpressaoEtiquetas::definePecas(int pecas)
{
    AdrockSpinEdit1->setValue(pecas);
}

void TF_ImpressaoEtiquetas::marcaPesagemAutomatica(bool marcada)
{
    CheckBox2->setChecked(marcada);
}

void TF_ImpressaoEtiquetas::ocultaCarregarGRF()
{
    exibeBotao(*btnCarregarGRF, false);
}

void TF_ImpressaoEtiquetas::exibeCarregarGRF()
{
    exibeBotao(*btnCarregarGRF, true);
}

void TF_ImpressaoEtiquetas::abreDialogoGRF()
{
    // The dialog lives on the stack, so it and the callback it holds are gone when this method
    // returns. The callback captures nothing and so depends on no state of the window.
    TF_ImpressaoEtiquetaInternaGRF dialogo(this);
    // "PRN" and "TSPRN": the packages' text on the default printer, as labels are printed there.
    dialogo.impressoraDoSistema = [](const QByteArray &conteudo, const QString &porta) {
        // The content is raw bytes in an eight-bit code page. Decoding it as windows-1252 turns
        // byte 0xE7 into "ç"; read as UTF-8, accented letters would be lost.
        const QString texto = QStringDecoder("windows-1252").decode(conteudo);
        // A failed print leaves the callback as an exception, so the code that calls it must be
        // ready to catch std::runtime_error. The port does not choose a printer here; it only
        // completes the message.
        if (!ImpressaoTexto::imprime(texto, QStringLiteral("GRF")).ok())
            throw std::runtime_error(QCoreApplication::translate("TF_ImpressaoEtiquetas",
                                                                 "Impressora padrão não localizada para a porta %1!")
                                         .arg(porta)
                                         .toStdString());
    };
    ExibeModal(dialogo);
}

// Lines without stages have no process panel nor product grid, and the window narrows by the
// grid's width; the line panel shrinks by the panels it does not show.
void TF_ImpressaoEtiquetas::ajustaPaineisDaLinha(bool etapas, bool leituraEtiquetaOP)
{
    pnlProcesso->setVisible(etapas);
    pnlProdutosProcessos->setVisible(etapas);
    // The balance button stands in for the process panels: it is shown exactly when they are not.
    exibeBotao(*B_SaldoProducao, !etapas);
    // The window's minimum follows the panels now, not at the next layout pass, so that the
    // narrower width of a line without stages is not held at the wider minimum.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The panels are switched and the pending layout requests delivered before this resize,
    // because Qt does not let a window go below its current minimum. With a grid 400 pixels wide,
    // a line without stages gets 1035 - 400 = 635.
    resize(etapas ? kLarguraComEtapas : 1035 - pnlProdutosProcessos->width(), height());
    pnlEtiqueta->setVisible(leituraEtiquetaOP);
    // Starts from the height with both panels and takes off each one that is not shown. A hidden
    // widget still reports its last height, so the subtraction works after the panels were hidden
    // above.
    int altura = kAlturaPainelSuperior;
    if (!leituraEtiquetaOP)
        altura -= pnlEtiqueta->height();
    if (!etapas)
        altura -= pnlProcesso->height();
    pnlSuperior->setFixedHeight(altura);
}

void TF_ImpressaoEtiquetas::escolheBalanca(const QVariant &idItem)
{
    cmbBalanca->setKeyValue(idItem);
}

void TF_ImpressaoEtiquetas::exibeLiga(bool visivel)
{
    b_Liga->setVisible(visivel);
}

// A product code is there only when the field is not blank.
QString TF_ImpressaoEtiquetas::textoProduto() const
{
    return Edit2->text().trimmed();
}

void TF_ImpressaoEtiquetas::defineTextoProduto(const QString &codigo)
{
    Edit2->setText(codigo);
}

// A short description is shown larger.
void TF_ImpressaoEtiquetas::mostraDescricaoProduto(const QString &descricao)
{
    mostraDescricao(descricao, ProdutoTerminal::tamanhoFonteDescricao(static_cast<int>(descricao.size())));
}

// The font size stays on the label when its text is cleared or replaced directly, so a new
// description should come through here with its own size.
void TF_ImpressaoEtiquetas::mostraDescricao(const QString &descricao, int tamanhoFonte)
{
    QFont fonte = Label5->font();
    fonte.setPointSize(tamanhoFonte);
    Label5->setFont(fonte);
    Label5->setText(descricao);
}

void TF_ImpressaoEtiquetas::limpaDescricao()
{
    Label5->clear();
}

// These are the lot's number and description, the two captions mostraLote fills. The product's
// description in Label5 is left as it is.
void TF_ImpressaoEtiquetas::limpaLegendasProduto()
{
    Label22->clear();
    Label16->clear();
}

// "###0.000" each, the minimum first.
void TF_ImpressaoEtiquetas::mostraLimitesPeso(double minimo, double maximo)
{
    // Always three decimals with a point, whatever the system's locale: 1.5 and 20 give "1.500 -
    // 20.000 kg".
    lblLimitesPeso->setText(QStringLiteral("%1 - %2 kg").arg(minimo, 0, 'f', 3).arg(maximo, 0, 'f', 3));
}

// The second argument is unnamed and has no effect in this window. The background is not repainted
// either.
void TF_ImpressaoEtiquetas::produtoSomenteLeitura(bool somenteLeitura, bool)
{
    Edit2->setReadOnly(somenteLeitura);
}

// Started by a scan's first character, not restarted by the next ones: the scan must end within
// the timer's interval.
void TF_ImpressaoEtiquetas::ligaLeitorUSB(bool ligado)
{
    if (!ligado)
        TimerLeitorUSB->stop();
    else if (!TimerLeitorUSB->isActive())
        TimerLeitorUSB->start();
}

// An uneditable field is read-only, not disabled, so focaPecas can still focus it and
// pecasEditaveis still returns its value.
void TF_ImpressaoEtiquetas::definePecas(int pecas, bool editavel)
{
    AdrockSpinEdit1->setValue(pecas);
    AdrockSpinEdit1->setReadOnly(!editavel);
    pintaFundo(*AdrockSpinEdit1, editavel ? QColor(Qt::white) : kCorBotao);
}

// Tells the caller whether the focus was really given, so that it can send the operator elsewhere
// when the field is disabled or not on screen.
bool TF_ImpressaoEtiquetas::focaPecas()
{
    if (!AdrockSpinEdit1->isEnabled() || !AdrockSpinEdit1->isVisible())
        return false;
    // With the tab reason a spin box selects its whole content, so the number typed next replaces
    // the old one instead of being added to it.
    AdrockSpinEdit1->setFocus(Qt::TabFocusReason);
    return true;
}

void TF_ImpressaoEtiquetas::aplicaOpcoesPesoPadrao(const OpcoesPesoPadrao &o)
{
    // Tests whether the option was given, not its value: an absent one leaves the box as it is,
    // while a present false hides it. The ticks of CheckBox5, CheckBox2 and CheckBox1 follow the
    // same rule; the enabled flags and the three variable-weight settings are applied on every
    // call.
    if (o.pesoPadraoVisivel)
        CheckBox5->setVisible(*o.pesoPadraoVisivel);
    CheckBox5->setEnabled(o.pesoPadraoHabilitado);
    if (o.pesoPadraoMarcado)
        CheckBox5->setChecked(*o.pesoPadraoMarcado);
    CheckBox2->setEnabled(o.automaticaHabilitada);
    if (o.automaticaMarcada)
        CheckBox2->setChecked(*o.automaticaMarcada);
    CheckBox1->setEnabled(o.multiplasHabilitada);
    if (o.multiplasMarcada)
        CheckBox1->setChecked(*o.multiplasMarcada);
    cbPesoPadraoVariavel->setVisible(o.variavelVisivel);
    cbPesoPadraoVariavel->setEnabled(o.variavelHabilitado);
    cbPesoPadraoVariavel->setChecked(o.variavelMarcado);
}

void TF_ImpressaoEtiquetas::desabilitaPesoPadrao()
{
    CheckBox5->setEnabled(false);
}

// A line that keeps the print date hides the boxes that change or fix it.
void TF_ImpressaoEtiquetas::permiteAlterarDataPelaLinha(bool permite)
{
    // The ticks are removed before the boxes are hidden because they go on being read:
    // liberaEntrada and travaEntrada enable the date field from Checkbox_Data, and dataFixa
    // answers from cbDataFixa. A box hidden while ticked would keep acting unseen. When changes
    // are allowed, nothing is ticked on the operator's behalf.
    if (!permite) {
        Checkbox_Data->setChecked(false);
        AdrockDateTimeEdit1->setEnabled(false);
        cbDataFixa->setChecked(false);
    }
    for (QWidget *w : {static_cast<QWidget *>(Checkbox_Data), static_cast<QWidget *>(cbDataFixa),
                       static_cast<QWidget *>(lblFixar)}) {
        w->setEnabled(permite);
        w->setVisible(permite);
    }
}

void TF_ImpressaoEtiquetas::habilitaAlteracaoData(bool habilitada)
{
    Checkbox_Data->setEnabled(habilitada);
    Checkbox_Data->setChecked(habilitada);
    // setChecked emits toggled but never clicked, so the click handler is called directly for the
    // rest of the window to follow the new state.
    Checkbox_DataClick();
}

bool TF_ImpressaoEtiquetas::dataFixa() const
{
    return cbDataFixa->isChecked();
}

void TF_ImpressaoEtiquetas::desmarcaDataFixa()
{
    cbDataFixa->setChecked(false);
}

// Disabling the field keeps the operator from changing the fixed date. desmarcaDataFixa only
// removes the tick; it does not enable the field again.
void TF_ImpressaoEtiquetas::fixaDataImpressao(const QDate &data)
{
    AdrockDateTimeEdit1->setDate(data);
    AdrockDateTimeEdit1->setEnabled(false);
    cbDataFixa->setChecked(true);
}

void TF_ImpressaoEtiquetas::exibeRastreabilidade(bool visivel)
{
    gbRastreabilidadePc->setVisible(visivel);
}

bool TF_ImpressaoEtiquetas::rastreabilidadeVisivel() const
{
    return !gbRastreabilidadePc->isHidden();
}

bool TF_ImpressaoEtiquetas::painelLoteAbateVisivel() const
{
    return !pnlLoteAbate->isHidden();
}

void TF_ImpressaoEtiquetas::focaNumeroLote()
{
    // setFocus on a field that is not visible is remembered by Qt and takes effect when the field
    // appears, so without this test the focus could jump at a later moment.
    if (dbeNumeroLote->isEnabled() && dbeNumeroLote->isVisible())
        dbeNumeroLote->setFocus();
}

QString TF_ImpressaoEtiquetas::textoEtiquetaOP() const
{
    return edtEtiqueta->text();
}

void TF_ImpressaoEtiquetas::limpaEtiquetaOP()
{
    edtEtiqueta->clear();
}

// Only the lamp goes off; the confirmation button keeps its state. With the description empty,
// produtoEscolhido becomes false, and the cursor is back in the code field for the next product.
// The lot captions are not touched.
void TF_ImpressaoEtiquetas::descartaProduto()
{
    acendeLampadaConfirma(false);
    Edit2->clear();
    Label5->clear();
    AdrockSpinEdit1->setValue(0);
    zeraPesos();
    Edit2->setFocus();
}

QVariant TF_ImpressaoEtiquetas::ordemEscolhida() const
{
    return cmbPrioridadeOP->KeyValue();
}

bool TF_ImpressaoEtiquetas::escolheOrdem(const QVariant &idOrdem)
{
    return cmbPrioridadeOP->setKeyValue(idOrdem);
}

bool TF_ImpressaoEtiquetas::listaOrdensHabilitada() const
{
    return cmbPrioridadeOP->isEnabled();
}

void TF_ImpressaoEtiquetas::habilitaListaOrdens(bool habilitada)
{
    cmbPrioridadeOP->setEnabled(habilitada);
}

// A combo box has index -1 when nothing is selected.
bool TF_ImpressaoEtiquetas::nenhumaOrdemEscolhida() const
{
    return cmbPrioridadeOP->currentIndex() < 0;
}

QString TF_ImpressaoEtiquetas::textoOrdem() const
{
    return cmbPrioridadeOP->currentText();
}

// B_UltimaEtiqueta stays as it is; bloqueiaParaReprocessamento is the variant that blocks it too.
void TF_ImpressaoEtiquetas::bloqueiaReimpressoesEEstornos()
{
    for (QToolButton *botao : {B_SegundaVia, B_Estorno, b_EstornaUltimaEtiqueta})
        botao->setEnabled(false);
}

void TF_ImpressaoEtiquetas::exibeDataAbate(bool visivel)
{
    pnlDataAbate->setVisible(visivel);
}

void TF_ImpressaoEtiquetas::defineDataAbate(const QDate &data)
{
    cxDataAbateRep->setDate(data);
}

void TF_ImpressaoEtiquetas::exibeEtiquetaPallet(bool visivel)
{
    exibeBotao(*btnEtqPallet, visivel);
}

bool TF_ImpressaoEtiquetas::filtroMinhaEstacao() const
{
    return cmbItens->currentIndex() == 1;
}

TOrdemProdutosProcesso TF_ImpressaoEtiquetas::ordenacaoProdutos() const
{
    // The index is converted straight to the enum, so the entries of cmbClassificar must keep the
    // enum's order. An index of -1, with nothing selected, becomes 0, the first ordering.
    return TOrdemProdutosProcesso(qMax(0, cmbClassificar->currentIndex()));
}

bool TF_ImpressaoEtiquetas::entradaProdutoAberta() const
{
    return Edit2->isEnabled();
}

void TF_ImpressaoEtiquetas::focaProduto()
{
    Edit2->setFocus();
}

// The dialog must already have been created: its pointer is used directly. One that is already
// open is left alone.
void TF_ImpressaoEtiquetas::abreSaldoProducao()
{
    if (!F_ImpressaoEtiquetaSaldoProducao->isVisible())
        F_ImpressaoEtiquetaSaldoProducao->show();
}

// Opens what travaEntrada closes, except the two reversal buttons, which need habilitaEstornos.
// For products entered by barcode, Edit2 is painted like a locked field yet stays enabled. The
// date field opens only if Checkbox_Data is ticked.
void TF_ImpressaoEtiquetas::liberaEntrada(bool pecas, bool produtoPorCodigoBarras)
{
    AdrockDateTimeEdit1->setEnabled(Checkbox_Data->isChecked());
    Edit2->setEnabled(true);
    SpeedButton1->setEnabled(true);
    AdrockSpinEdit1->setEnabled(pecas);
    pintaFundo(*AdrockSpinEdit1, pecas ? QColor(Qt::white) : kCorBotao);
    BitBtn3->setEnabled(true);
    B_Lote->setEnabled(true);
    pintaFundo(*Edit2, produtoPorCodigoBarras ? kCorBotao : QColor(Qt::white));
    B_UltimaEtiqueta->setEnabled(true);
}

// Empties and closes the product entry, then enables the production button and the order label
// field, the two ways to start again. B_SegundaVia is not changed. mantemConfirmacao leaves both
// the confirmation button and its lamp as they were found.
void TF_ImpressaoEtiquetas::travaEntrada(bool mantemConfirmacao)
{
    Edit2->clear();
    AdrockSpinEdit1->setValue(0);
    Label5->clear();
    AdrockDateTimeEdit1->setEnabled(Checkbox_Data->isChecked());
    Edit2->setEnabled(false);
    SpeedButton1->setEnabled(false);
    AdrockSpinEdit1->setEnabled(false);
    if (!mantemConfirmacao)
        desligaConfirmacao();
    B_Lote->setEnabled(false);
    B_Estorno->setEnabled(false);
    b_EstornaUltimaEtiqueta->setEnabled(false);
    pintaFundo(*Edit2, kCorBotao);
    pintaFundo(*AdrockSpinEdit1, kCorBotao);
    B_Producao->setEnabled(true);
    B_UltimaEtiqueta->setEnabled(false);
    edtEtiqueta->setEnabled(true);
    pintaFundo(*edtEtiqueta, Qt::white);
}

bool TF_ImpressaoEtiquetas::multiplasEtiquetasMarcada() const
{
    return CheckBox1->isChecked();
}

QDate TF_ImpressaoEtiquetas::dataImpressao() const
{
    return AdrockDateTimeEdit1->date();
}

void TF_ImpressaoEtiquetas::defineDataImpressao(const QDate &data)
{
    AdrockDateTimeEdit1->setDate(data);
}

void TF_ImpressaoEtiquetas::mostraLote(const QString &numero, const QString &descricao)
{
    Label22->setText(numero);
    Label16->setText(descricao);
}

// The typed field takes the place of the gross caption. The scale switch and automatic weighing
// are turned off and also locked, so the operator cannot bring them back while typing a weight;
// saiPesoPadrao unlocks them.
void TF_ImpressaoEtiquetas::entraPesoPadrao()
{
    ndtPesoPadrao->show();
    lblPesoBruto->hide();
    BitBtn3->setEnabled(false);
    b_Liga->setChecked(false);
    b_Liga->setEnabled(false);
    acendeLampadaConfirma(false);
    CheckBox2->setChecked(false);
    CheckBox2->setEnabled(false);
}

void TF_ImpressaoEtiquetas::focaPesoPadrao()
{
    if (ndtPesoPadrao->isEnabled() && ndtPesoPadrao->isVisible())
        ndtPesoPadrao->setFocus();
}

// Undoes entraPesoPadrao, with one difference: automatic weighing is unlocked only if permitted
// and is not ticked again. The tare caption and the tick of CheckBox5 remain.
void TF_ImpressaoEtiquetas::saiPesoPadrao(bool pesagemAutomaticaPermitida)
{
    lblPesoBruto->show();
    ndtPesoPadrao->hide();
    ndtPesoPadrao->setValue(0);
    lblPesoBruto->setText(kPesoZero);
    lblPesoLiq->setText(kPesoZero);
    b_Liga->setChecked(true);
    b_Liga->setEnabled(true);
    CheckBox2->setEnabled(pesagemAutomaticaPermitida);
    desligaConfirmacao();
}

// The texts are kept; only typing is blocked. The casts give the list a single element type, since
// the three widgets have different classes.
void TF_ImpressaoEtiquetas::travaEntradaProduto()
{
    for (QWidget *campo :
         {static_cast<QWidget *>(Edit2), static_cast<QWidget *>(SpeedButton1), static_cast<QWidget *>(AdrockSpinEdit1)})
        campo->setEnabled(false);
    pintaFundo(*Edit2, kCorBotao);
    pintaFundo(*AdrockSpinEdit1, kCorBotao);
}

void TF_ImpressaoEtiquetas::acendeLampadaConfirma(bool acesa)
{
    acendeLampada(*LedConfirma, acesa);
}

// The two flags are independent: a scale can be shown for information without letting the operator
// change it.
void TF_ImpressaoEtiquetas::exibeSelecaoBalanca(bool visivel, bool habilitada)
{
    cmbBalanca->setVisible(visivel);
    lblBalanca->setVisible(visivel);
    cmbBalanca->setEnabled(habilitada);
    pintaFundo(*cmbBalanca, habilitada ? QColor(Qt::white) : kCorBotao);
}

void TF_ImpressaoEtiquetas::acendeStatusBalanca(bool aceso)
{
    acendeLampada(*StatusBalanca, aceso);
}

// Confirmation is already on while the prompt is shown. The prompt is not a number, so
// pesoBrutoMostrado returns 0 until a weight replaces it.
void TF_ImpressaoEtiquetas::aguardaPesagem()
{
    ligaConfirmacao();
    lblPesoBruto->setText(tr("Aguardando pesagem..."));
    lblPesoLiq->setText(kPesoZero);
}

void TF_ImpressaoEtiquetas::mostraBalancaDesconectada()
{
    desligaConfirmacao();
    lblPesoBruto->setText(tr("Balança desconectada"));
    lblPesoLiq->setText(kPesoZero);
}

// Only the gross caption is reset; the net and the tare keep what they show.
void TF_ImpressaoEtiquetas::zeraPesagem()
{
    lblPesoBruto->setText(QStringLiteral("0.00"));
    desligaConfirmacao();
}

// "###0.000", or "#000.000" (three whole digits at least) for the Lider layout; the point is the
// decimal separator while the terminal reads scales.
void TF_ImpressaoEtiquetas::mostraPesos(double bruto, double liquido, bool formatoLider)
{
    // The sign is set aside and put back after the zeros: padding "-1.500" directly would give
    // "0-1.500" instead of "-001.500". Width 7 is three digits, the point and three decimals, so
    // 12.5 becomes "012.500", while a longer 1234.5 is not cut and stays "1234.500".
    auto texto = [formatoLider](double peso) {
        const QString numero = QString::number(std::abs(peso), 'f', 3);
        const QString inteiro = formatoLider ? numero.rightJustified(7, QLatin1Char('0')) : numero;
        return peso < 0 ? QLatin1Char('-') + inteiro : inteiro;
    };
    lblPesoBruto->setText(texto(bruto));
    lblPesoLiq->setText(texto(liquido));
}

void TF_ImpressaoEtiquetas::ligaConfirmacao()
{
    BitBtn3->setEnabled(true);
    acendeLampadaConfirma(true);
}

bool TF_ImpressaoEtiquetas::pesagemAutomaticaMarcada() const
{
    return CheckBox2->isChecked();
}

// The description caption is the record of the choice: empty or "-" means no product, so whatever
// clears Label5 also undoes the choice.
bool TF_ImpressaoEtiquetas::produtoEscolhido() const
{
    return !Label5->text().isEmpty() && Label5->text() != QLatin1String("-");
}

void TF_ImpressaoEtiquetas::chaveBalanca(bool ligada)
{
    b_Liga->setChecked(ligada);
}

// Also unlocks the switch, which entraPesoPadrao and suspendeBalanca leave disabled; chaveBalanca
// only moves it.
void TF_ImpressaoEtiquetas::ligaChaveBalanca()
{
    b_Liga->setEnabled(true);
    b_Liga->setChecked(true);
}

// Starting a timer that is already running restarts its interval, unlike ligaLeitorUSB, which
// leaves a running timer alone.
void TF_ImpressaoEtiquetas::ligaTemporizadorArquivo(bool ligado)
{
    if (ligado)
        Timer2->start();
    else
        Timer2->stop();
}

double TF_ImpressaoEtiquetas::taraMostrada() const
{
    return lblTara->text().toDouble();
}

// Does the product and pieces part of liberaEntrada but leaves the date field and the lot button
// alone, and enables both reprint buttons.
void TF_ImpressaoEtiquetas::abreEntradaProducao(bool pecas, bool produtoPorCodigoBarras)
{
    Edit2->setEnabled(true);
    pintaFundo(*Edit2, produtoPorCodigoBarras ? kCorBotao : QColor(Qt::white));
    SpeedButton1->setEnabled(true);
    AdrockSpinEdit1->setEnabled(pecas);
    pintaFundo(*AdrockSpinEdit1, pecas ? QColor(Qt::white) : kCorBotao);
    BitBtn3->setEnabled(true);
    habilitaReimpressoes();
}

void TF_ImpressaoEtiquetas::entraEmProducao()
{
    // The focus is given only to a field already open, so abreEntradaProducao has to come before
    // this call. The production button is then disabled until something such as travaEntrada
    // enables it again.
    if (Edit2->isEnabled() && Edit2->isVisible())
        Edit2->setFocus();
    B_Producao->setEnabled(false);
    edtEtiqueta->setEnabled(true);
    pintaFundo(*edtEtiqueta, Qt::white);
}

bool TF_ImpressaoEtiquetas::producaoHabilitada() const
{
    return B_Producao->isEnabled();
}

bool TF_ImpressaoEtiquetas::confirmacaoHabilitada() const
{
    return BitBtn3->isEnabled();
}

void TF_ImpressaoEtiquetas::habilitaBotaoConfirma(bool habilitado)
{
    BitBtn3->setEnabled(habilitado);
}

bool TF_ImpressaoEtiquetas::loteAbatePendente() const
{
    // Asks whether the button would show if the window were shown: a hidden panel around it makes
    // the answer false, a hidden window does not.
    return b_confirmaLote->isVisibleTo(this) && b_confirmaLote->isEnabled();
}

bool TF_ImpressaoEtiquetas::pesoPadraoVariavelMarcado() const
{
    return cbPesoPadraoVariavel->isChecked();
}

// The caption holds a number or a prompt ("Aguardando pesagem..."), which counts as 0.
double TF_ImpressaoEtiquetas::pesoLiquidoMostrado() const
{
    return lblPesoLiq->text().toDouble();
}

int TF_ImpressaoEtiquetas::pecasInformadas() const
{
    return AdrockSpinEdit1->value();
}

void TF_ImpressaoEtiquetas::focaDataImpressao()
{
    if (AdrockDateTimeEdit1->isEnabled())
        AdrockDateTimeEdit1->setFocus();
}

// Makes the pieces writable again and drops both the chosen and the fixed date. The description in
// Label5 and the confirmation are not changed.
void TF_ImpressaoEtiquetas::reiniciaAposPorcionado()
{
    Edit2->setFocus();
    Edit2->clear();
    AdrockSpinEdit1->setValue(0);
    AdrockSpinEdit1->setReadOnly(false);
    pintaFundo(*AdrockSpinEdit1, Qt::white);
    Checkbox_Data->setEnabled(true);
    Checkbox_Data->setChecked(false);
    for (QLabel *peso : {lblPesoBruto, lblPesoLiq, lblTara})
        peso->setText(kPesoZero);
    cbDataFixa->setChecked(false);
}

void TF_ImpressaoEtiquetas::aguardaPesagemApos(int milissegundos)
{
    // Returns at once and acts later, so captions written during the wait are replaced by the
    // prompt and the confirmation is turned on whatever its state. With this as context, Qt drops
    // the call if the window is destroyed first.
    QTimer::singleShot(milissegundos, this, [this] { aguardaPesagem(); });
}

void TF_ImpressaoEtiquetas::zeraPecas()
{
    AdrockSpinEdit1->setValue(0);
}

// A portioned label brings its own gross and net, and tara is ignored. Otherwise the net is
// computed from the typed weight: 10.000 with a tare of 0.350 shows 9.650.
void TF_ImpressaoEtiquetas::mostraPesoPadrao(bool porcionado, const TEtiquetaPorcionado &etiqueta, double tara)
{
    const QString formato = QStringLiteral("###0.000");
    const double bruto = porcionado ? etiqueta.pesoBruto : ndtPesoPadrao->Value();
    const double liquido = porcionado ? etiqueta.pesoLiquido : ndtPesoPadrao->Value() - tara;
    lblPesoBruto->setText(FormatFloat(formato, bruto));
    lblPesoLiq->setText(FormatFloat(formato, liquido));
}

QString TF_ImpressaoEtiquetas::numeroLoteExibido() const
{
    return Label22->text();
}

bool TF_ImpressaoEtiquetas::painelRecipienteVisivel() const
{
    return !pnlTaraRecipienteIndustrial->isHidden();
}

double TF_ImpressaoEtiquetas::varasInformadas() const
{
    return edtVaras->Value();
}

void TF_ImpressaoEtiquetas::defineVaras(double varas)
{
    edtVaras->setValue(varas);
}

// The group box has a fixed height and so must be resized along with the panel. The tare button is
// usable only while the panel is shown.
void TF_ImpressaoEtiquetas::exibePainelRecipiente(bool visivel)
{
    pnlTaraRecipienteIndustrial->setVisible(visivel);
    GroupBox2->setFixedHeight(visivel ? kAlturaTarasComRecipiente : kAlturaTaras);
    B_Tara->setEnabled(visivel);
}

void TF_ImpressaoEtiquetas::escolheRecipiente(const QVariant &codigo)
{
    cmbRecipienteIndustrial->setKeyValue(codigo);
}

bool TF_ImpressaoEtiquetas::focaRecipiente()
{
    if (!cmbRecipienteIndustrial->isEnabled() || !cmbRecipienteIndustrial->isVisible())
        return false;
    cmbRecipienteIndustrial->setFocus();
    return true;
}

void TF_ImpressaoEtiquetas::mostraTaraRecipiente(double recipiente, double varas)
{
    lblTaraRecipiente->setText(FormatFloat(QStringLiteral("0.000"), recipiente));
    lblTaraVara->setText(FormatFloat(QStringLiteral("0.000"), varas));
}

// Without packaging data the four captions become blank, which keeps "nothing known" apart from a
// real weight of 0.000. The pointer to member lets one lambda format any of the fields.
void TF_ImpressaoEtiquetas::mostraEmbalagens(const std::optional<Embalagens> &embalagens)
{
    const QString formato = QStringLiteral("###,###,###,##0.000");
    auto mostra = [&](QLabel *rotuloPeso, double Embalagens::*peso) {
        rotuloPeso->setText(embalagens ? FormatFloat(formato, (*embalagens).*peso) : QString());
    };
    mostra(lblEmbalagem, &Embalagens::embalagem);
    mostra(lblPlastico, &Embalagens::plastico);
    mostra(lblIndividual, &Embalagens::individual);
    mostra(lblColetiva, &Embalagens::coletiva);
}

void TF_ImpressaoEtiquetas::mostraTaras(double carretilha, double gancheira, double tara)
{
    const QString formato = QStringLiteral("###0.000");
    lblCarretilha->setText(FormatFloat(formato, carretilha));
    lblGancheira->setText(FormatFloat(formato, gancheira));
    lblTara->setText(FormatFloat(formato, tara));
}

// When the tare dialog does not exist, the proposal is dropped and not kept for later.
void TF_ImpressaoEtiquetas::propoeTaraDialogo(double tara)
{
    if (F_ImpressaoEtiquetasTara)
        F_ImpressaoEtiquetasTara->NumEdit2->setValue(tara);
}

// A portioned label fixes the standard weight: the gross is shown, not typed.
void TF_ImpressaoEtiquetas::propoePesoPadrao(double bruto, double liquido, bool digitavel)
{
    const QString formato = QStringLiteral("###0.000");
    // Set even when the field will be hidden, since pesoPadraoDigitado and mostraPesoPadrao take
    // the weight from it and not from the caption.
    ndtPesoPadrao->setValue(bruto);
    ndtPesoPadrao->setVisible(digitavel);
    lblPesoBruto->setVisible(!digitavel);
    lblPesoBruto->setText(FormatFloat(formato, bruto));
    lblPesoLiq->setText(FormatFloat(formato, liquido));
}

double TF_ImpressaoEtiquetas::pesoPadraoDigitado() const
{
    return ndtPesoPadrao->Value();
}

// No value means the field is disabled, which a caller can tell apart from zero pieces. A
// read-only field still returns its number.
std::optional<int> TF_ImpressaoEtiquetas::pecasEditaveis() const
{
    if (!AdrockSpinEdit1->isEnabled())
        return std::nullopt;
    return AdrockSpinEdit1->value();
}

QWidget *TF_ImpressaoEtiquetas::painelConfirmacao()
{
    return pnlConfirmaPesagem;
}

QTimer *TF_ImpressaoEtiquetas::timerConfirmacao()
{
    return TimerEtiquetaLida;
}

// The bar belongs to the quantity dialog, so it is null while that dialog does not exist;
// barraStatusMultiplas follows the same rule and callers must test both.
QProgressBar *TF_ImpressaoEtiquetas::barraProgressaoMultiplas()
{
    return F_ImpressaoEtiquetaQuantidade ? F_ImpressaoEtiquetaQuantidade->Gauge1 : nullptr;
}

QStatusBar *TF_ImpressaoEtiquetas::barraStatusMultiplas()
{
    return F_ImpressaoEtiquetaQuantidade ? F_ImpressaoEtiquetaQuantidade->BarEtiquetas : nullptr;
}

// VisaoMultiplasEtiquetas

void TF_ImpressaoEtiquetas::suspendeBalanca()
{
    // The switch is locked in its current position, not turned off. reiniciaChaveBalanca or
    // ligaChaveBalanca unlocks it.
    b_Liga->setEnabled(false);
    acendeLampadaConfirma(false);
    Timer2->stop();
}

double TF_ImpressaoEtiquetas::pesoBrutoMostrado() const
{
    return lblPesoBruto->text().toDouble();
}

TF_ImpressaoEtiquetaQuantidade *TF_ImpressaoEtiquetas::dialogoQuantidade()
{
    return F_ImpressaoEtiquetaQuantidade;
}

void TF_ImpressaoEtiquetas::encerraMultiplas()
{
    BitBtn3->setEnabled(false);
    acendeLampadaConfirma(false);
    CheckBox1->setChecked(false);
}

void TF_ImpressaoEtiquetas::reiniciaChaveBalanca()
{
    b_Liga->setEnabled(true);
    // Turned off first because setChecked(true) on a switch that is already on emits nothing;
    // going through off makes sure that the change to on is signalled.
    b_Liga->setChecked(false);
    b_Liga->setChecked(true);
}

void TF_ImpressaoEtiquetas::liberaProdutoPreEtiqueta()
{
    Edit2->setReadOnly(false);
}

bool TF_ImpressaoEtiquetas::preEtiquetaVisivel() const
{
    return botaoExibido(*btnLerPreEtiqueta);
}

void TF_ImpressaoEtiquetas::habilitaPreEtiqueta(bool habilitado)
{
    btnLerPreEtiqueta->setEnabled(habilitado);
}

void TF_ImpressaoEtiquetas::travaPecasPrePesagem()
{
    AdrockSpinEdit1->setReadOnly(true);
}

void TF_ImpressaoEtiquetas::paraLeitorUSB()
{
    TimerLeitorUSB->stop();
}

void TF_ImpressaoEtiquetas::definePecasPreEtiqueta(int pecas)
{
    AdrockSpinEdit1->setValue(pecas);
}

// Read-only blocks the operator but not the program, which can still fill both fields.
// liberaProdutoPreEtiqueta releases only the product.
void TF_ImpressaoEtiquetas::travaProdutoEPecas()
{
    AdrockSpinEdit1->setReadOnly(true);
    Edit2->setReadOnly(true);
}

QWidget *TF_ImpressaoEtiquetas::donoDialogoPreEtiqueta()
{
    return this;
}

QWidget *TF_ImpressaoEtiquetas::donoDialogoProduto()
{
    return this;
}

void TF_ImpressaoEtiquetas::apagaConfirmacao()
{
    acendeLampadaConfirma(false);
}

bool TF_ImpressaoEtiquetas::janelaExibida() const
{
    return isVisible();
}

void TF_ImpressaoEtiquetas::repeteReprocessamento()
{
    // Goes through the button's own click, so the repetition runs exactly what a press by the
    // operator would.
    if (B_Reprocessamento->isEnabled())
        B_Reprocessamento->click();
}

// VisaoEstorno

bool TF_ImpressaoEtiquetas::estornoHabilitado() const
{
    return B_Estorno->isEnabled();
}

bool TF_ImpressaoEtiquetas::estornoUltimaHabilitado() const
{
    return b_EstornaUltimaEtiqueta->isEnabled();
}

bool TF_ImpressaoEtiquetas::painelProcessoVisivel() const
{
    return !pnlProcesso->isHidden();
}

void TF_ImpressaoEtiquetas::fechaEntradaAposEstorno(bool desligaConfirmacao)
{
    travaEntradaProduto();
    // During a run of multiple labels the confirmation stays on even if the caller asks to turn it
    // off. The call below needs the class name because the parameter hides the method of the same
    // name.
    if (desligaConfirmacao && !multiplasEtiquetasMarcada())
        TF_ImpressaoEtiquetas::desligaConfirmacao();
}

QWidget *TF_ImpressaoEtiquetas::donoDialogoEstorno()
{
    return this;
}

// VisaoSegundaVia

bool TF_ImpressaoEtiquetas::segundaViaHabilitada() const
{
    return B_SegundaVia->isEnabled();
}

bool TF_ImpressaoEtiquetas::ultimaEtiquetaHabilitada() const
{
    return B_UltimaEtiqueta->isEnabled();
}

bool TF_ImpressaoEtiquetas::reprocessamentoHabilitado() const
{
    return B_Reprocessamento->isEnabled();
}

void TF_ImpressaoEtiquetas::fechaEntradaAposCopia(bool desligaConfirmacao)
{
    fechaEntradaAposEstorno(desligaConfirmacao);
}

void TF_ImpressaoEtiquetas::desabilitaConfirmacao()
{
    BitBtn3->setEnabled(false);
}

void TF_ImpressaoEtiquetas::habilitaBotaoProducao()
{
    B_Producao->setEnabled(true);
}

void TF_ImpressaoEtiquetas::bloqueiaParaReprocessamento()
{
    for (QToolButton *botao : {B_SegundaVia, B_Estorno, b_EstornaUltimaEtiqueta, B_UltimaEtiqueta})
        botao->setEnabled(false);
}

// Enables the product, pieces, lot, confirmation and production controls, but not the reprint and
// reversal buttons that bloqueiaParaReprocessamento turned off, nor the date field.
void TF_ImpressaoEtiquetas::abreEntradaReprocessamento(bool pecas, bool produtoPorCodigoBarras)
{
    SpeedButton1->setEnabled(true);
    AdrockSpinEdit1->setEnabled(pecas);
    pintaFundo(*AdrockSpinEdit1, pecas ? QColor(Qt::white) : kCorBotao);
    BitBtn3->setEnabled(true);
    B_Producao->setEnabled(true);
    B_Lote->setEnabled(true);
    Edit2->setEnabled(true);
    pintaFundo(*Edit2, produtoPorCodigoBarras ? kCorBotao : QColor(Qt::white));
}

QWidget *TF_ImpressaoEtiquetas::donoDialogoSegundaVia()
{
    return this;
}

// VisaoPallet

void TF_ImpressaoEtiquetas::exibePainelPallet(bool visivel)
{
    PnlPallet->setVisible(visivel);
}

void TF_ImpressaoEtiquetas::mostraUnidadePallet(const QString &unidade)
{
    for (QLabel *rotulo : {lb_UndProgramado, lb_UndProduzido, lb_UndSaldo})
        rotulo->setText(unidade);
}

void TF_ImpressaoEtiquetas::mostraPallet(const QString &id)
{
    lb_Pallet->setText(id);
}

QString TF_ImpressaoEtiquetas::textoPallet() const
{
    return lb_Pallet->text();
}

void TF_ImpressaoEtiquetas::mostraProgramadoPallet(const QString &texto)
{
    lb_Programado->setText(texto);
}

QString TF_ImpressaoEtiquetas::textoProgramadoPallet() const
{
    return lb_Programado->text();
}

// The balance arrives ready as text; nothing here checks it against the programmed quantity.
void TF_ImpressaoEtiquetas::mostraProduzidoPallet(const QString &produzido, const QString &saldo)
{
    lb_Produzido->setText(produzido);
    lb_Saldo->setText(saldo);
}

void TF_ImpressaoEtiquetas::exibeReabrirPallet(bool visivel, const QString &legenda)
{
    // An empty caption means "keep the present one", so a caller can show or hide the button
    // without knowing its text.
    if (!legenda.isEmpty())
        b_reabrirpallet->setText(legenda);
    b_reabrirpallet->setVisible(visivel);
}

bool TF_ImpressaoEtiquetas::processoVisivel() const
{
    return !pnlProcesso->isHidden();
}

// ---- VisaoLote, VisaoLoteAbate -------------------------------------------------------------------

void TF_ImpressaoEtiquetas::limpaNumeroLote()
{
    Label22->clear();
}

// Red marks a lot set by the operator, blue any other; the button uses a darker blue in the second
// case. Each palette is copied, changed in one role and set back, so the other colours survive.
void TF_ImpressaoEtiquetas::pintaLote(bool loteDoOperador)
{
    const QColor texto = loteDoOperador ? QColor(Qt::red) : QColor(Qt::blue);
    for (QLabel *rotuloLote : {Label22, Label16}) {
        QPalette paleta = rotuloLote->palette();
        paleta.setColor(QPalette::WindowText, texto);
        rotuloLote->setPalette(paleta);
    }
    QPalette paleta = B_Lote->palette();
    paleta.setColor(QPalette::ButtonText, loteDoOperador ? QColor(Qt::red) : QColor(0, 0, 0x80));
    B_Lote->setPalette(paleta);
}

void TF_ImpressaoEtiquetas::legendaBotaoLote(const char *legenda)
{
    TraducaoTela::escreveTexto(*B_Lote, "TF_ImpressaoEtiquetas", legenda);
}

bool TF_ImpressaoEtiquetas::botaoLoteHabilitado() const
{
    return B_Lote->isEnabled();
}

bool TF_ImpressaoEtiquetas::focaProdutoSePossivel()
{
    if (!Edit2->isEnabled() || !Edit2->isVisible())
        return false;
    Edit2->setFocus();
    return true;
}

QWidget *TF_ImpressaoEtiquetas::donoDialogoLote()
{
    return this;
}

// The window keeps its size: the lot panel takes its room in the column beside the weights, and
// the unit's lots theirs beside the station's last boxes.
void TF_ImpressaoEtiquetas::exibePaineisLoteAbate(bool visivel)
{
    pnlLoteAbate->setVisible(visivel);
    pnlResumoLote->setVisible(visivel);
}

void TF_ImpressaoEtiquetas::pecasSomenteLeitura(bool somenteLeitura)
{
    AdrockSpinEdit1->setReadOnly(somenteLeitura);
    pintaFundo(*AdrockSpinEdit1, somenteLeitura ? kCorBotao : QColor(Qt::white));
    // Copied after pintaFundo, so that a palette change made there is not overwritten. The grey of
    // the locked text comes from the window's own palette.
    QPalette paleta = AdrockSpinEdit1->palette();
    paleta.setColor(QPalette::Text, somenteLeitura ? palette().color(QPalette::Dark) : QColor(Qt::black));
    AdrockSpinEdit1->setPalette(paleta);
}

void TF_ImpressaoEtiquetas::habilitaCamposLoteAbate()
{
    // Both settings are needed, as a field accepts typing only when it is enabled and not
    // read-only.
    for (QLineEdit *campo : {dbeNumeroLote, dbeQuantidadePecas}) {
        campo->setEnabled(true);
        campo->setReadOnly(false);
    }
}

VisaoLoteAbate::CampoLote TF_ImpressaoEtiquetas::campoLoteFocado() const
{
    // focusWidget is the window's own record of its focused child and holds even while another
    // window is active.
    const QWidget *foco = focusWidget();
    return foco == dbeNumeroLote     ? CampoLote::NumeroLote
        : foco == dbeQuantidadePecas ? CampoLote::QuantidadePecas
                                     : CampoLote::Nenhum;
}

void TF_ImpressaoEtiquetas::focaCampoLote(CampoLote campo, bool selecionaTexto)
{
    // CampoLote::Nenhum gives a null target and the call does nothing.
    QLineEdit *alvo = campo == CampoLote::NumeroLote ? dbeNumeroLote
        : campo == CampoLote::QuantidadePecas        ? dbeQuantidadePecas
                                                     : nullptr;
    if (!alvo || !alvo->isEnabled() || !alvo->isVisible())
        return;
    alvo->setFocus();
    // With the old text selected, the next key typed replaces it.
    if (selecionaTexto)
        alvo->selectAll();
}

QString TF_ImpressaoEtiquetas::textoCampoLote(CampoLote campo) const
{
    return campo == CampoLote::NumeroLote     ? dbeNumeroLote->text()
        : campo == CampoLote::QuantidadePecas ? dbeQuantidadePecas->text()
                                              : QString();
}

void TF_ImpressaoEtiquetas::travaPesos(bool travados)
{
    // HabilitaControles takes the enabled state, hence the inversion.
    HabilitaControles(PnlPesos, !travados);
}

void TF_ImpressaoEtiquetas::habilitaConfirmaLote(bool habilitado)
{
    b_confirmaLote->setEnabled(habilitado);
}

void TF_ImpressaoEtiquetas::focaConfirmacao()
{
    if (BitBtn3->isEnabled() && BitBtn3->isVisible())
        BitBtn3->setFocus();
}
