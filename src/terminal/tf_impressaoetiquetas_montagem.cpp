// The terminal window's components and their layout, part by part, as the operator sees them
// from the top: the operations' buttons, the line, the product, the weights, the lots, pallet and
// stoppage, the station's last boxes and, on lines with stages, the product progress.
#include "terminal/tf_impressaoetiquetas.h"

#include "common/comboconsulta.h"
#include "common/faixaferramentas.h"
#include "common/tnumedit.h"
#include "terminal/componentesterminal.h"
#include "terminal/painelpreviaetiqueta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace ComponentesTerminal;

namespace {

// The operations' buttons stand in two rows, so that every caption is whole on the terminal's
// narrow width.
QToolButton *botaoOperacao(QFrame *barra, const QString &nome, const QString &legenda)
{
    // The cast is unchecked: the bar must already carry a QGridLayout. With no layout the pointer
    // is null, and with another kind of layout the calls below are undefined behaviour.
    auto *grade = static_cast<QGridLayout *>(barra->layout());
    auto *b = new QToolButton(barra);
    b->setObjectName(nome);
    b->setText(legenda);
    // A click on a button leaves the keyboard focus where the operator was typing, so it does not
    // make the field lose its focus.
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(36);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The count is taken before the button is added, so it is the next free slot. The first five
    // buttons get 0 to 4 and fill row 0; the sixth gets 5, which is row 1, column 0; the ninth
    // gets 8, which is row 1, column 3. Inserting a button earlier in the sequence therefore moves
    // every button after it.
    const int posicao = grade->count();
    grade->addWidget(b, posicao / 5, posicao % 5);
    return b;
}

// Gives the box an object name as well as its caption. A "&" in the caption marks the letter that
// works with Alt.
QCheckBox *caixa(const QString &nome, const QString &legenda, QWidget *pai)
{
    auto *c = new QCheckBox(legenda, pai);
    c->setObjectName(nome);
    return c;
}

} // namespace

// Creates the parts first and arranges them afterwards. The builders store panels in members, and
// the layouts below read those members, so a layout step moved above its builder would be handed a
// null pointer.
void TF_ImpressaoEtiquetas::montaComponentes()
{
    montaBotoesOperacoes();
    QWidget *superior = montaPainelSuperior();
    QWidget *produto = montaPainelProduto();
    QWidget *pesos = montaPainelPesos();
    // Must come before montaColunaLateral, which places the slaughter lot, pallet and stoppage
    // panels made here, and before the row of last boxes, which uses DBCtrlGrid1 and
    // pnlResumoLote.
    montaPaineisInferiores();
    montaProdutosProcessos();

    // What the operator types and reads from afar stands on the left, over the station's last
    // boxes; what completes the box (tares, traceability, lots, pallet, stoppage, the last label)
    // stands in a column beside it, so that the whole terminal fits a 1024x768 station screen.
    auto *esquerda = new QVBoxLayout;
    for (QWidget *parte : {superior, produto, pesos})
        esquerda->addWidget(parte);
    auto *ultimasCaixas = new QHBoxLayout;
    // The table of last boxes takes the spare width. pnlResumoLote has a fixed width and gives its
    // space back to the table while it is hidden.
    ultimasCaixas->addWidget(DBCtrlGrid1, 1);
    ultimasCaixas->addWidget(pnlResumoLote);
    // The only stretch in the left column, so extra height goes to the last boxes while the line,
    // product and weights keep the height they need.
    esquerda->addLayout(ultimasCaixas, 1);
    auto *meio = new QHBoxLayout;
    meio->addLayout(esquerda, 1);
    // Builds the side column on the spot. It and the product progress panel have fixed widths, so
    // widening the window widens only the left part.
    meio->addWidget(montaColunaLateral());
    meio->addWidget(pnlProdutosProcessos);
    // Installing this layout on areaCliente gives the nested layouts an owner; until they are
    // added to it they belong to nobody.
    auto *corpo = new QVBoxLayout(areaCliente);
    corpo->setContentsMargins(4, 4, 4, 4);
    corpo->addWidget(ToolBar2);
    corpo->addLayout(meio, 1);
    // Timer1 is started in here, but its timeouts are delivered by the event loop, so no handler
    // runs in the middle of the assembly.
    montaTemporizadores();
    // The starting width leaves room for the product progress panel. This is a size and not a
    // limit, so the window can still be resized afterwards.
    resize(kLarguraComEtapas, kAlturaProjeto);
}

void TF_ImpressaoEtiquetas::montaBotoesOperacoes()
{
    // QT_TR_NOOP only marks the text for the translation tools and expands to the same literal.
    // What is set here is the source text; a translation has to be applied separately. The same
    // holds for the other captions in these builders.
    B_SaldoProducao = Panel_ToolBar->adicionaBotao(QStringLiteral("B_SaldoProducao"),
                                                   QStringLiteral(QT_TR_NOOP("Saldo &Produção")), QString());
    // The hint is measured after the caption is set, and 8 pixels are added: a hint of 120 gives a
    // width of 128. The width is then fixed, so a longer caption set later would not widen the
    // button.
    B_SaldoProducao->setFixedWidth(B_SaldoProducao->sizeHint().width() + 8);
    B_SaldoProducao->setEnabled(false);
    btnEtqPallet = Panel_ToolBar->adicionaBotao(QStringLiteral("btnEtqPallet"),
                                                QStringLiteral(QT_TR_NOOP("Etq. Pallet")), QString());
    exibeBotao(*btnEtqPallet, false);
    btnCarregarGRF = Panel_ToolBar->adicionaBotao(QStringLiteral("btnCarregarGRF"),
                                                  QStringLiteral(QT_TR_NOOP("&Carregar GRF")), QString());
    exibeBotao(*btnCarregarGRF, false);
    btnLerPreEtiqueta = Panel_ToolBar->adicionaBotao(QStringLiteral("btnLerPreEtiqueta"),
                                                     QStringLiteral(QT_TR_NOOP("<F9> &Ler Pré-Etiqueta")), QString());
    // Sized once from its present caption, in the same way as B_SaldoProducao.
    btnLerPreEtiqueta->setFixedWidth(btnLerPreEtiqueta->sizeHint().width() + 8);
    btnLerPreEtiqueta->setEnabled(false);

    ToolBar2 = painel(QStringLiteral("ToolBar2"), areaCliente);
    // Has to be installed before the first call to botaoOperacao, which finds the grid through the
    // bar and places each button by the number already in it.
    auto *gradeOperacoes = new QGridLayout(ToolBar2);
    gradeOperacoes->setContentsMargins(2, 2, 2, 2);
    gradeOperacoes->setSpacing(2);
    // The "<F1>" in the caption is plain text and binds no key: function keys are handled by the
    // form's key methods. Only the letter after "&" becomes a shortcut of the button, here Alt+O.
    B_Producao = botaoOperacao(ToolBar2, QStringLiteral("B_Producao"), QStringLiteral(QT_TR_NOOP("<F1> Pr&odução")));
    btnProduto = botaoOperacao(ToolBar2, QStringLiteral("btnProduto"), QStringLiteral(QT_TR_NOOP("<F2> Produto")));
    B_UltimaEtiqueta
        = botaoOperacao(ToolBar2, QStringLiteral("B_UltimaEtiqueta"), QStringLiteral(QT_TR_NOOP("<F8> Última Etq")));
    B_SegundaVia = botaoOperacao(ToolBar2, QStringLiteral("B_SegundaVia"), QStringLiteral(QT_TR_NOOP("<F10>2ª &Via")));
    B_Estorno = botaoOperacao(ToolBar2, QStringLiteral("B_Estorno"), QStringLiteral(QT_TR_NOOP("<F11>&Estorno")));
    b_EstornaUltimaEtiqueta = botaoOperacao(ToolBar2, QStringLiteral("b_EstornaUltimaEtiqueta"),
                                            QStringLiteral(QT_TR_NOOP("<Alt+F11>&Est. Última")));
    B_Tara = botaoOperacao(ToolBar2, QStringLiteral("B_Tara"), QStringLiteral(QT_TR_NOOP("<Alt+F6>Tara")));
    B_Tara->setToolTip(QStringLiteral(QT_TR_NOOP("Alterar Tara Recipiente")));
    B_Tara->setEnabled(false);
    B_Lote = botaoOperacao(ToolBar2, QStringLiteral("B_Lote"), QStringLiteral(QT_TR_NOOP("<Alt+F9>&Lote")));
    // Created last, so that its slot is the end of the second row and no gap appears among the
    // other buttons while it is hidden.
    B_Reprocessamento
        = botaoOperacao(ToolBar2, QStringLiteral("B_Reprocessamento"), QStringLiteral(QT_TR_NOOP("<F7>Repro&cessar")));
    B_Reprocessamento->setEnabled(false);
    B_Reprocessamento->hide();
}

// The line, the process of lines with stages, the label-reading field and the scale.
QWidget *TF_ImpressaoEtiquetas::montaPainelSuperior()
{
    pnlSuperior = painel(QStringLiteral("pnlSuperior"), areaCliente);
    pnlSuperior->setFixedHeight(kAlturaPainelSuperior);
    DBLookupComboBox2 = cria<ComboConsulta>(QStringLiteral("DBLookupComboBox2"), pnlSuperior);
    Label15 = rotulo(QStringLiteral("Label15"), QString(), pnlSuperior, 16);
    Label14 = rotulo(QStringLiteral("Label14"), QString(), pnlSuperior);
    pnlProcesso = painel(QStringLiteral("pnlProcesso"), pnlSuperior);
    pnlProcesso->setFixedHeight(kAlturaProcesso);
    cmbProcessoDetalhe = cria<ComboConsulta>(QStringLiteral("cmbProcessoDetalhe"), pnlProcesso);
    auto *linhaProcesso = new QHBoxLayout(pnlProcesso);
    linhaProcesso->setContentsMargins(4, 2, 4, 2);
    // Fixed captions such as this one are kept in no member; the parent widget owns and deletes
    // them.
    linhaProcesso->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Processo")), pnlProcesso));
    linhaProcesso->addWidget(cmbProcessoDetalhe, 1);
    pnlEtiqueta = painel(QStringLiteral("pnlEtiqueta"), pnlSuperior);
    pnlEtiqueta->setFixedHeight(kAlturaLeituraEtiqueta);
    edtEtiqueta = cria<QLineEdit>(QStringLiteral("edtEtiqueta"), pnlEtiqueta);
    auto *linhaEtiqueta = new QHBoxLayout(pnlEtiqueta);
    linhaEtiqueta->setContentsMargins(4, 2, 4, 2);
    linhaEtiqueta->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Etiqueta O.P(F7)")), pnlEtiqueta));
    linhaEtiqueta->addWidget(edtEtiqueta, 1);
    lblBalanca = rotulo(QStringLiteral("lblBalanca"), QStringLiteral(QT_TR_NOOP("Balança")), pnlSuperior);
    cmbBalanca = cria<ComboConsulta>(QStringLiteral("cmbBalanca"), pnlSuperior);
    StatusBalanca = rotulo(QStringLiteral("StatusBalanca"), QString(), pnlSuperior);
    // A label without text has next to no size of its own, so the lamp needs a fixed one to be
    // seen.
    StatusBalanca->setFixedSize(16, 16);
    acendeLampada(*StatusBalanca, false);
    // The scale shares the line's row: the panel's height goes to what the line adds.
    auto *superior = new QGridLayout(pnlSuperior);
    superior->setContentsMargins(4, 2, 4, 2);
    superior->setVerticalSpacing(2);
    // Row 0 uses seven columns: the caption and list of the line in 0 and 1, the origin and the
    // user in 2 and 3, and the caption, list and lamp of the scale in 4 to 6.
    superior->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Linha")), pnlSuperior), 0, 0);
    superior->addWidget(DBLookupComboBox2, 0, 1);
    superior->addWidget(Label15, 0, 2);
    superior->addWidget(Label14, 0, 3);
    superior->addWidget(lblBalanca, 0, 4);
    superior->addWidget(cmbBalanca, 0, 5);
    superior->addWidget(StatusBalanca, 0, 6);
    for (QComboBox *combo : {static_cast<QComboBox *>(DBLookupComboBox2), static_cast<QComboBox *>(cmbBalanca)}) {
        // Together with the policy below, this bases the list's width on eight characters instead
        // of on its longest entry, so a long line or scale name loaded from a query cannot widen
        // the window.
        combo->setMinimumContentsLength(8);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    // The origin and the operator's name give way on a narrow window rather than widen it.
    for (QLabel *texto : {Label15, Label14})
        texto->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Columns 1 and 5 have equal stretch, so the line list and the scale list share the spare
    // width and the captions and lamp keep theirs.
    superior->setColumnStretch(1, 1);
    superior->setColumnStretch(5, 1);
    // Spans the seven columns of row 0, as the label-reading panel does in row 2. A column added
    // to row 0 means raising both spans.
    superior->addWidget(pnlProcesso, 1, 0, 1, 7);
    superior->addWidget(pnlEtiqueta, 2, 0, 1, 7);
    return pnlSuperior;
}

// The order, the product, the lot, the pieces and the dates.
QWidget *TF_ImpressaoEtiquetas::montaPainelProduto()
{
    auto *produto = new QWidget(areaCliente);
    cmbPrioridadeOP = cria<ComboConsulta>(QStringLiteral("cmbPrioridadeOP"), produto);
    // Disabled from the start: no order can be chosen until other code enables the list.
    cmbPrioridadeOP->setEnabled(false);
    Edit2 = cria<QLineEdit>(QStringLiteral("Edit2"), produto);
    // A copy, because a widget's font cannot be changed in place. It keeps the field's family and
    // changes only the size, and the piece counter below uses it too.
    QFont grande = Edit2->font();
    grande.setPointSize(16);
    Edit2->setFont(grande);
    SpeedButton1 = cria<QToolButton>(QStringLiteral("SpeedButton1"), produto);
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setToolTip(QStringLiteral(QT_TR_NOOP("Pesquisa Produto")));
    Label5 = rotulo(QStringLiteral("Label5"), QString(), produto, 18);
    Label22 = rotulo(QStringLiteral("Label22"), QStringLiteral("0"), produto, 12);
    Label16 = rotulo(QStringLiteral("Label16"), QString(), produto);
    lblLimitesPeso = rotulo(QStringLiteral("lblLimitesPeso"), QString(), produto, 12);
    AdrockSpinEdit1 = cria<QSpinBox>(QStringLiteral("AdrockSpinEdit1"), produto);
    // Without this the spin box keeps Qt's default range of 0 to 99 and quietly cuts larger
    // values: setting 150 pieces would leave 99. The same cut happens above 99999 here.
    AdrockSpinEdit1->setRange(0, 99999);
    AdrockSpinEdit1->setFont(grande);
    // Has no caption of its own; lblDataImpressao beside it carries the text. cbDataFixa and
    // lblFixar are paired in the same way.
    Checkbox_Data = cria<QCheckBox>(QStringLiteral("Checkbox_Data"), produto);
    lblDataImpressao
        = rotulo(QStringLiteral("lblDataImpressao"), QStringLiteral(QT_TR_NOOP("&Data Impressão")), produto);
    AdrockDateTimeEdit1 = cria<QDateEdit>(QStringLiteral("AdrockDateTimeEdit1"), produto);
    // Affects only how the date is shown and typed; the value read from the field is still a
    // QDate.
    AdrockDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    AdrockDateTimeEdit1->setEnabled(false);
    cbDataFixa = cria<QCheckBox>(QStringLiteral("cbDataFixa"), produto);
    cbDataFixa->setEnabled(false);
    lblFixar = rotulo(QStringLiteral("lblFixar"), QStringLiteral(QT_TR_NOOP("&Fixar")), produto);
    // A "&" in a label works only through a buddy: Alt+D now acts on the check box, and Alt+F on
    // the other one. A buddy does not answer mouse clicks on the label, which have the slots
    // lblDataImpressaoClick and lblFixarClick.
    lblDataImpressao->setBuddy(Checkbox_Data);
    lblFixar->setBuddy(cbDataFixa);
    // Holds both the caption and the field of the slaughter date, so showing or hiding the panel
    // treats them as one.
    pnlDataAbate = painel(QStringLiteral("pnlDataAbate"), produto);
    cxDataAbateRep = cria<QDateEdit>(QStringLiteral("cxDataAbateRep"), pnlDataAbate);
    cxDataAbateRep->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto *linhaAbate = new QHBoxLayout(pnlDataAbate);
    linhaAbate->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Data Abate")), pnlDataAbate));
    linhaAbate->addWidget(cxDataAbateRep);
    pnlDataAbate->hide();
    // Four columns. The order list spans columns 1 to 3, while the description and the row of
    // dates span all four, so a long description is not squeezed into the width of one field.
    auto *gradeProduto = new QGridLayout(produto);
    gradeProduto->setContentsMargins(0, 2, 0, 2);
    gradeProduto->setVerticalSpacing(3);
    gradeProduto->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Ordem de Produção")), produto), 0, 0);
    gradeProduto->addWidget(cmbPrioridadeOP, 0, 1, 1, 3);
    gradeProduto->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Produto")), produto), 1, 0);
    gradeProduto->addWidget(Edit2, 1, 1);
    gradeProduto->addWidget(SpeedButton1, 1, 2);
    gradeProduto->addWidget(Label5, 2, 0, 1, 4);
    gradeProduto->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Lote")), produto), 3, 0);
    gradeProduto->addWidget(Label22, 3, 1);
    gradeProduto->addWidget(Label16, 3, 2, 1, 2);
    gradeProduto->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Peças")), produto), 4, 0);
    gradeProduto->addWidget(AdrockSpinEdit1, 4, 1);
    gradeProduto->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Limites de Peso")), produto), 4, 2);
    gradeProduto->addWidget(lblLimitesPeso, 4, 3);
    auto *datas = new QHBoxLayout;
    // The components have different types, and a braced list in a loop needs a single one, hence
    // the casts to QWidget.
    for (QWidget *w : {static_cast<QWidget *>(Checkbox_Data), static_cast<QWidget *>(lblDataImpressao),
                       static_cast<QWidget *>(AdrockDateTimeEdit1), static_cast<QWidget *>(cbDataFixa),
                       static_cast<QWidget *>(lblFixar), static_cast<QWidget *>(pnlDataAbate)})
        datas->addWidget(w);
    // Takes the spare width at the end, so the date fields stay together on the left whether or
    // not the slaughter date is shown.
    datas->addStretch(1);
    gradeProduto->addLayout(datas, 5, 0, 1, 4);
    return produto;
}

// Weights, weighing modes and the confirmation.
QWidget *TF_ImpressaoEtiquetas::montaPainelPesos()
{
    auto *pesos = new QWidget(areaCliente);
    pesos->setObjectName(QStringLiteral("PnlPesos"));
    // The same widget is returned for the layout and kept in the member, so later code can reach
    // the whole weights panel.
    PnlPesos = pesos;
    // The three weights start at the zero text and not empty, so a figure stands there before the
    // first weighing.
    lblPesoBruto = rotulo(QStringLiteral("lblPesoBruto"), kPesoZero, pesos, 28);
    lblTara = rotulo(QStringLiteral("lblTara"), kPesoZero, pesos, 28);
    lblPesoLiq = rotulo(QStringLiteral("lblPesoLiq"), kPesoZero, pesos, 28);
    CheckBox5 = caixa(QStringLiteral("CheckBox5"), QStringLiteral(QT_TR_NOOP("Peso Padrão")), pesos);
    cbPesoPadraoVariavel
        = caixa(QStringLiteral("cbPesoPadraoVariavel"), QStringLiteral(QT_TR_NOOP("&Peso Padrão Variável")), pesos);
    ndtPesoPadrao = cria<TNumEdit>(QStringLiteral("ndtPesoPadrao"), pesos);
    // Three decimals, as in the sample text that sets the width of the weight columns below.
    ndtPesoPadrao->setDecimals(3);
    // Hidden because it lies in the same grid cell as the gross weight label; the two would be
    // drawn one over the other.
    ndtPesoPadrao->hide();
    CheckBox2 = caixa(QStringLiteral("CheckBox2"), QStringLiteral(QT_TR_NOOP("&Pesagem Automática")), pesos);
    CheckBox1 = caixa(QStringLiteral("CheckBox1"), QStringLiteral(QT_TR_NOOP("&Múltiplas Etiquetas")), pesos);
    BitBtn3 = cria<QPushButton>(QStringLiteral("BitBtn3"), pesos);
    BitBtn3->setText(QStringLiteral(QT_TR_NOOP("<F5> Confirma")));
    BitBtn3->setToolTip(QStringLiteral(QT_TR_NOOP("Confirma Impressão da Etiqueta")));
    BitBtn3->setMinimumHeight(48);
    LedConfirma = rotulo(QStringLiteral("LedConfirma"), QString(), pesos);
    LedConfirma->setFixedSize(16, 16);
    acendeLampada(*LedConfirma, false);
    b_Liga = cria<QToolButton>(QStringLiteral("b_Liga"), pesos);
    b_Liga->setText(QStringLiteral(QT_TR_NOOP("Liga")));
    // The button stays pressed until it is clicked again. Changing its state from code emits
    // toggled but not clicked, so the signal chosen for a handler decides whether such changes
    // reach it.
    b_Liga->setCheckable(true);
    pnlConfirmaPesagem = painel(QStringLiteral("pnlConfirmaPesagem"), pesos);
    // The panel is laid over the lamp and the confirm button. A child widget paints no background
    // by default, so without this they would show through behind the message.
    pnlConfirmaPesagem->setAutoFillBackground(true);
    lblConfirmaPesagem = rotulo(QStringLiteral("lblConfirmaPesagem"), QString(), pnlConfirmaPesagem, 14);
    // Lets a long message break into lines; otherwise its full length would become the label's
    // minimum width and could push the panel wider.
    lblConfirmaPesagem->setWordWrap(true);
    lblConfirmaPesagem->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(pnlConfirmaPesagem))->addWidget(lblConfirmaPesagem);
    pnlConfirmaPesagem->hide(); // shown when a weighing is done
    // The weights stand in columns of their own, so that the options' captions never widen them.
    auto *gradePesos = new QGridLayout;
    gradePesos->setHorizontalSpacing(4);
    gradePesos->setVerticalSpacing(0);
    gradePesos->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Peso Bruto")), pesos), 0, 0);
    gradePesos->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Tara")), pesos), 0, 1);
    gradePesos->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Peso Líquido")), pesos), 0, 2);
    gradePesos->addWidget(lblPesoBruto, 1, 0);
    // Deliberately the same cell as lblPesoBruto, so a typed standard weight appears where the
    // gross weight is read. Showing one goes with hiding the other.
    gradePesos->addWidget(ndtPesoPadrao, 1, 0);
    gradePesos->addWidget(lblTara, 1, 1);
    gradePesos->addWidget(lblPesoLiq, 1, 2);
    // Measured with each label's own large font, so it must follow the creation of the labels. The
    // columns then keep their width when a weight goes from 5.000 to 12.500; a longer figure such
    // as 100.250 has one character more than the sample and can still widen its column.
    for (QLabel *peso : {lblPesoBruto, lblTara, lblPesoLiq})
        peso->setMinimumWidth(peso->fontMetrics().horizontalAdvance(QStringLiteral("00.000")));
    auto *opcoes = new QGridLayout;
    opcoes->setVerticalSpacing(0);
    opcoes->addWidget(CheckBox5, 0, 0);
    opcoes->addWidget(cbPesoPadraoVariavel, 0, 1);
    opcoes->addWidget(CheckBox2, 1, 0);
    opcoes->addWidget(CheckBox1, 1, 1);
    opcoes->addWidget(b_Liga, 1, 2);
    // Column 3 is empty and takes the spare width, which keeps the options together on the left.
    opcoes->setColumnStretch(3, 1);
    // The label's confirmation shows for a moment over the confirm row, where the operator looks
    // after confirming, without moving the rest of the window.
    auto *confirma = new QGridLayout;
    confirma->addWidget(LedConfirma, 0, 0);
    confirma->addWidget(BitBtn3, 0, 1);
    // Covers both columns of the row. Among sibling widgets the one created later is drawn on top,
    // and this panel is created after the lamp and the button; creating it earlier would leave the
    // message behind them.
    confirma->addWidget(pnlConfirmaPesagem, 0, 0, 1, 2);
    confirma->setColumnStretch(1, 1);
    auto *coluna = new QVBoxLayout(pesos);
    coluna->setContentsMargins(0, 2, 0, 2);
    coluna->setSpacing(3);
    coluna->addLayout(gradePesos);
    coluna->addLayout(opcoes);
    coluna->addLayout(confirma);
    return pesos;
}

// The product's packaging weights, the trolley and hook rack and, for products on industrial
// containers, the container chosen and its rods.
QWidget *TF_ImpressaoEtiquetas::montaPainelTaras(QWidget *pai)
{
    GroupBox2 = new QGroupBox(QStringLiteral(QT_TR_NOOP("Taras")), pai);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    // The height is the same whether or not the container panel is shown, so the panels below do
    // not jump when the product changes.
    GroupBox2->setFixedHeight(kAlturaTaras);
    auto *grade = new QGridLayout(GroupBox2);
    grade->setContentsMargins(4, 2, 4, 2);
    grade->setVerticalSpacing(1);
    // The label is passed as a reference to the pointer, so the assignment fills the window's own
    // member; passed by value, the member would stay null. Each call uses two columns, the caption
    // in the one given and the weight in the next: Plástico, given row 0 and column 2, has its
    // weight in column 3. That is why the calls use only columns 0 and 2.
    auto peso = [&](QLabel *&rotuloPeso, const QString &nome, const QString &legenda, int linha, int coluna) {
        grade->addWidget(new QLabel(legenda, GroupBox2), linha, coluna);
        rotuloPeso = rotulo(nome, QString(), GroupBox2);
        grade->addWidget(rotuloPeso, linha, coluna + 1);
    };
    peso(lblEmbalagem, QStringLiteral("lblEmbalagem"), QStringLiteral(QT_TR_NOOP("Embalagem")), 0, 0);
    peso(lblPlastico, QStringLiteral("lblPlastico"), QStringLiteral(QT_TR_NOOP("Plástico")), 0, 2);
    peso(lblIndividual, QStringLiteral("lblIndividual"), QStringLiteral(QT_TR_NOOP("Individual")), 1, 0);
    peso(lblColetiva, QStringLiteral("lblColetiva"), QStringLiteral(QT_TR_NOOP("Coletiva")), 1, 2);
    peso(lblCarretilha, QStringLiteral("lblCarretilha"), QStringLiteral(QT_TR_NOOP("Carretilha")), 2, 0);
    peso(lblGancheira, QStringLiteral("lblGancheira"), QStringLiteral(QT_TR_NOOP("Gancheira")), 2, 2);
    // The trolley and the hook rack start with a zero weight, while the four packaging labels
    // above stay blank until there is something to show.
    lblCarretilha->setText(kPesoZero);
    lblGancheira->setText(kPesoZero);
    pnlTaraRecipienteIndustrial = painel(QStringLiteral("pnlTaraRecipienteIndustrial"), GroupBox2);
    cmbRecipienteIndustrial
        = cria<ComboConsulta>(QStringLiteral("cmbRecipienteIndustrial"), pnlTaraRecipienteIndustrial);
    // Keeps the width of the list independent of the container names, since the column it stands
    // in has a fixed width.
    cmbRecipienteIndustrial->setMinimumContentsLength(6);
    cmbRecipienteIndustrial->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lblTaraRecipiente = rotulo(QStringLiteral("lblTaraRecipiente"), kPesoZero, pnlTaraRecipienteIndustrial);
    edtVaras = cria<TNumEdit>(QStringLiteral("edtVaras"), pnlTaraRecipienteIndustrial);
    // Rods are counted in whole numbers, although varasInformadas hands the figure on as a double.
    edtVaras->setDecimals(0);
    lblTaraVara = rotulo(QStringLiteral("lblTaraVara"), kPesoZero, pnlTaraRecipienteIndustrial);
    // The container and its rods on two rows, within the column's width.
    auto *recipiente = new QGridLayout(pnlTaraRecipienteIndustrial);
    recipiente->setContentsMargins(0, 0, 0, 0);
    recipiente->setVerticalSpacing(1);
    recipiente->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Recipiente")), pnlTaraRecipienteIndustrial), 0, 0);
    recipiente->addWidget(cmbRecipienteIndustrial, 0, 1);
    recipiente->addWidget(lblTaraRecipiente, 0, 2);
    recipiente->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Vara")), pnlTaraRecipienteIndustrial), 1, 0);
    recipiente->addWidget(edtVaras, 1, 1);
    recipiente->addWidget(lblTaraVara, 1, 2);
    recipiente->setColumnStretch(1, 1);
    // Spans the two pairs of caption and weight above it, which is four columns.
    grade->addWidget(pnlTaraRecipienteIndustrial, 3, 0, 1, 4);
    pnlTaraRecipienteIndustrial->hide();
    return GroupBox2;
}

// Slaughter lots, pallet, stoppage and the station's last boxes.
void TF_ImpressaoEtiquetas::montaPaineisInferiores()
{
    montaPainelLoteAbate();
    // Created under areaCliente, like the lot and stoppage panels, and moved under the side column
    // when that column's layout takes it in.
    PnlPallet = painel(QStringLiteral("PnlPallet"), areaCliente);
    b_pallet = cria<QPushButton>(QStringLiteral("b_pallet"), PnlPallet);
    b_pallet->setText(QStringLiteral(QT_TR_NOOP("<F4>Encerrar")));
    b_reabrirpallet = cria<QPushButton>(QStringLiteral("b_reabrirpallet"), PnlPallet);
    b_reabrirpallet->setText(QStringLiteral(QT_TR_NOOP("<F6>Reabrir")));
    auto *pallet = new QGridLayout(PnlPallet);
    pallet->setContentsMargins(4, 2, 4, 2);
    pallet->setVerticalSpacing(1);
    // Runs once PnlPallet and its grid exist, and uses rows 0 to 2. The two buttons then share row
    // 3, two columns each.
    montaFigurasPallet(pallet);
    pallet->addWidget(b_pallet, 3, 0, 1, 2);
    pallet->addWidget(b_reabrirpallet, 3, 2, 1, 2);
    // An explicit hide survives the later change of parent, so the panel does not appear by itself
    // when the window is shown.
    PnlPallet->hide();
    pnlParar = painel(QStringLiteral("pnlParar"), areaCliente);
    b_parar = cria<QPushButton>(QStringLiteral("b_parar"), pnlParar);
    b_parar->setText(QStringLiteral(QT_TR_NOOP("<F12> Parar")));
    (new QHBoxLayout(pnlParar))->addWidget(b_parar);
    pnlParar->hide();
    DBCtrlGrid1 = cria<QTableView>(QStringLiteral("DBCtrlGrid1"), areaCliente);
    // Prevents editing by double click or key press; changes made in the model still reach the
    // table.
    DBCtrlGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No row numbers: sizing them measures every row's number again each time the summary,
    // which grows box by box over the shift, is reloaded.
    DBCtrlGrid1->verticalHeader()->hide();
}

// The box's slaughter lots: the list, the row being typed (the lot's sequence number and its
// pieces, digits only) and the confirmation; and the lots of the unit chosen in the last boxes.
void TF_ImpressaoEtiquetas::montaPainelLoteAbate()
{
    pnlLoteAbate = painel(QStringLiteral("pnlLoteAbate"), areaCliente);
    GroupBox3 = new QGroupBox(QStringLiteral(QT_TR_NOOP("Lote Abate (F3)")), pnlLoteAbate);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    DBCtrlGrid3 = cria<QTableView>(QStringLiteral("DBCtrlGrid3"), GroupBox3);
    DBCtrlGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBCtrlGrid3->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The list cannot take the keyboard, so clicking on it leaves the operator in the lot or
    // pieces field.
    DBCtrlGrid3->setFocusPolicy(Qt::NoFocus);
    DBCtrlGrid3->verticalHeader()->hide();
    // The columns share the table's width equally and cannot be dragged by the operator.
    DBCtrlGrid3->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Limits the list to a few rows; further lots are reached by scrolling, and the fields below
    // stay in view.
    DBCtrlGrid3->setMaximumHeight(72);
    dbeNumeroLote = cria<QLineEdit>(QStringLiteral("dbeNumeroLote"), GroupBox3);
    dbeQuantidadePecas = cria<QLineEdit>(QStringLiteral("dbeQuantidadePecas"), GroupBox3);
    // Each field owns its validator, which accepts an empty text or up to nine digits. The largest
    // entry, 999999999, still fits a 32-bit int. The validator acts on what is typed; text set
    // from code is not held back by it, and an empty field has to be handled where the text is
    // converted.
    for (QLineEdit *campo : {dbeNumeroLote, dbeQuantidadePecas})
        campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), campo));
    b_confirmaLote = cria<QPushButton>(QStringLiteral("b_confirmaLote"), GroupBox3);
    b_confirmaLote->setText(QStringLiteral(QT_TR_NOOP("Confirma (F5)")));
    auto *lotes = new QGridLayout(GroupBox3);
    lotes->setContentsMargins(4, 2, 4, 2);
    lotes->setVerticalSpacing(1);
    // The grid's headings name the two fields below them.
    lotes->addWidget(DBCtrlGrid3, 0, 0, 1, 3);
    // The three columns under the table hold the lot, the pieces and the confirmation, and the
    // table spans them all.
    lotes->addWidget(dbeNumeroLote, 1, 0);
    lotes->addWidget(dbeQuantidadePecas, 1, 1);
    lotes->addWidget(b_confirmaLote, 1, 2);
    auto *painelLotes = new QVBoxLayout(pnlLoteAbate);
    painelLotes->setContentsMargins(0, 0, 0, 0);
    painelLotes->addWidget(GroupBox3);
    pnlLoteAbate->hide();
    pnlResumoLote = painel(QStringLiteral("pnlResumoLote"), areaCliente);
    // The width is fixed so that the summary takes the same strip beside the last boxes whatever
    // lots it lists.
    pnlResumoLote->setFixedWidth(kLarguraResumoLote);
    grdResumoLote = cria<QTableView>(QStringLiteral("grdResumoLote"), pnlResumoLote);
    grdResumoLote->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdResumoLote->setFocusPolicy(Qt::NoFocus);
    grdResumoLote->verticalHeader()->hide();
    grdResumoLote->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    (new QVBoxLayout(pnlResumoLote))->addWidget(grdResumoLote);
    // The layout was created without a variable, so its margins are reached through the panel.
    // This must come after it is installed, since before that layout() returns null.
    pnlResumoLote->layout()->setContentsMargins(0, 0, 0, 0);
    pnlResumoLote->hide();
}

// Products of the order and their progress, on lines with stages.
void TF_ImpressaoEtiquetas::montaProdutosProcessos()
{
    pnlProdutosProcessos = painel(QStringLiteral("pnlProdutosProcessos"), areaCliente);
    pnlProdutosProcessos->setFixedWidth(kLarguraProdutosProcessos);
    cmbItens = cria<QComboBox>(QStringLiteral("cmbItens"), pnlProdutosProcessos);
    cmbItens->addItems({QStringLiteral(QT_TR_NOOP("Todos")), QStringLiteral(QT_TR_NOOP("Minha Estação"))});
    cmbClassificar = cria<QComboBox>(QStringLiteral("cmbClassificar"), pnlProdutosProcessos);
    // Positions are 0 for the description, 1 for the product code and 2 for the most produced. A
    // new entry belongs at the end, so that these keep their meaning.
    cmbClassificar->addItems({QStringLiteral(QT_TR_NOOP("Descrição")), QStringLiteral(QT_TR_NOOP("Código Produto")),
                              QStringLiteral(QT_TR_NOOP("Mais Produzido"))});
    ctrlProdutos = cria<QTableView>(QStringLiteral("ctrlProdutos"), pnlProdutosProcessos);
    ctrlProdutos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ctrlProdutos->setSelectionBehavior(QAbstractItemView::SelectRows);
    ctrlProdutos->verticalHeader()->hide();
    auto *produtos = new QVBoxLayout(pnlProdutosProcessos);
    produtos->addWidget(cmbItens);
    produtos->addWidget(cmbClassificar);
    // The table takes the height left under the two lists.
    produtos->addWidget(ctrlProdutos, 1);
}

void TF_ImpressaoEtiquetas::montaTemporizadores()
{
    // The timers are children of the window itself and not of a panel, so they are deleted with it
    // and do not depend on which panels are shown.
    Timer1 = cria<QTimer>(QStringLiteral("Timer1"), this);
    Timer1->setInterval(500);
    Timer1->start(); // the scale status lamp's refresh
    Timer2 = cria<QTimer>(QStringLiteral("Timer2"), this);
    // Set up but not started, as are the two timers after it; each waits for a start() from other
    // code.
    Timer2->setInterval(500);
    TimerEtiquetaLida = cria<QTimer>(QStringLiteral("TimerEtiquetaLida"), this);
    // Not single-shot: once started it fires every four seconds until something stops it.
    TimerEtiquetaLida->setInterval(4000);
    TimerLeitorUSB = cria<QTimer>(QStringLiteral("TimerLeitorUSB"), this);
    TimerLeitorUSB->setInterval(200);
    // Fires once for each start. Calling start() while it is running begins the 200 ms again, so
    // repeated starts at shorter intervals end in a single timeout, 200 ms after the last one.
    TimerLeitorUSB->setSingleShot(true);
}

// The column beside the weights: the box's tares and piece traceability, the slaughter lots,
// pallet and stoppage panels, and the last label printed as the printer draws it.
QWidget *TF_ImpressaoEtiquetas::montaColunaLateral()
{
    auto *coluna = new QWidget(areaCliente);
    coluna->setObjectName(QStringLiteral("pnlLateral"));
    // With a fixed width, panels that appear or disappear in the column change only its vertical
    // arrangement and never the width left for the weights.
    coluna->setFixedWidth(kLarguraColunaLateral);
    gbRastreabilidadePc = new QGroupBox(QStringLiteral(QT_TR_NOOP("Rastreabilidade Peças")), coluna);
    gbRastreabilidadePc->setObjectName(QStringLiteral("gbRastreabilidadePc"));
    pnlPreviaEtiqueta = new PainelPreviaEtiqueta(coluna);
    auto *lateral = new QVBoxLayout(coluna);
    lateral->setContentsMargins(0, 0, 0, 0);
    // The list reads the panel members at this moment, so montaPaineisInferiores must have run
    // already; a null entry would be refused by the layout and its panel would be missing. The
    // tares are the exception, since they are built while the list is being formed.
    for (QWidget *parte :
         {static_cast<QWidget *>(montaPainelTaras(coluna)), static_cast<QWidget *>(gbRastreabilidadePc),
          static_cast<QWidget *>(pnlLoteAbate), static_cast<QWidget *>(PnlPallet), static_cast<QWidget *>(pnlParar)})
        lateral->addWidget(parte);
    // The preview gets the height that the panels above leave over, so it shrinks when the lots,
    // pallet or stoppage panels are shown.
    lateral->addWidget(pnlPreviaEtiqueta, 1);
    return coluna;
}

// The open pallet's id and its planned, produced and remaining quantity, each with its unit.
// The open pallet and, under their captions, its planned, produced and remaining quantities with
// their unit, within the width of the column beside the weights.
void TF_ImpressaoEtiquetas::montaFigurasPallet(QGridLayout *pallet)
{
    pallet->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Pallet")), PnlPallet), 0, 0);
    lb_Pallet = rotulo(QStringLiteral("lb_Pallet"), QString(), PnlPallet, 14);
    pallet->addWidget(lb_Pallet, 0, 1, 1, 3);
    // Each row gives the addresses of two members, their object names and a caption, so that one
    // loop can create the labels and store them in the window. The rows live as long as this local
    // list, which is long enough for the loop that follows.
    const std::initializer_list<std::tuple<QLabel **, QLabel **, const char *, const char *, const char *>> figuras
        = {{&lb_Programado, &lb_UndProgramado, "lb_Programado", "lb_UndProgramado", QT_TR_NOOP("Programado")},
           {&lb_Produzido, &lb_UndProduzido, "lb_Produzido", "lb_UndProduzido", QT_TR_NOOP("Produzido")},
           {&lb_Saldo, &lb_UndSaldo, "lb_Saldo", "lb_UndSaldo", QT_TR_NOOP("Saldo")}};
    // The figures take columns 1 to 3, under the pallet's id; column 0 holds only the caption of
    // row 0.
    int coluna = 1;
    for (const auto &[valor, unidade, nomeValor, nomeUnidade, legenda] : figuras) {
        *valor = rotulo(QString::fromLatin1(nomeValor), QString(), PnlPallet, 11);
        *unidade = cria<QLabel>(QString::fromLatin1(nomeUnidade), PnlPallet);
        // The figure and its unit share one cell, and the stretch at the end keeps the unit next
        // to its number instead of at the far edge.
        auto *figura = new QHBoxLayout;
        figura->setSpacing(3);
        figura->addWidget(*valor);
        figura->addWidget(*unidade);
        figura->addStretch(1);
        // The caption goes in row 1 and the figure below it in row 2, so Produzido, the second,
        // occupies column 2 of both. The text is read as Latin-1, which suits these three captions
        // because they are plain ASCII; an accented one stored as UTF-8 would come out garbled.
        pallet->addWidget(new QLabel(QString::fromLatin1(legenda), PnlPallet), 1, coluna);
        pallet->addLayout(figura, 2, coluna);
        ++coluna;
    }
}
