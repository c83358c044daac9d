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
    auto *grade = static_cast<QGridLayout *>(barra->layout());
    auto *b = new QToolButton(barra);
    b->setObjectName(nome);
    b->setText(legenda);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumHeight(36);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const int posicao = grade->count();
    grade->addWidget(b, posicao / 5, posicao % 5);
    return b;
}

QCheckBox *caixa(const QString &nome, const QString &legenda, QWidget *pai)
{
    auto *c = new QCheckBox(legenda, pai);
    c->setObjectName(nome);
    return c;
}

} // namespace

void TF_ImpressaoEtiquetas::montaComponentes()
{
    montaBotoesOperacoes();
    QWidget *superior = montaPainelSuperior();
    QWidget *produto = montaPainelProduto();
    QWidget *pesos = montaPainelPesos();
    montaPaineisInferiores();
    montaProdutosProcessos();

    auto *esquerda = new QVBoxLayout;
    for (QWidget *parte : {superior, produto, pesos, static_cast<QWidget *>(pnlLoteAbate),
                           static_cast<QWidget *>(PnlPallet), static_cast<QWidget *>(pnlParar)})
        esquerda->addWidget(parte);
    esquerda->addLayout(montaPreviaEtiqueta(), 1);
    auto *meio = new QHBoxLayout;
    meio->addLayout(esquerda, 1);
    meio->addWidget(pnlProdutosProcessos);
    auto *corpo = new QVBoxLayout(areaCliente);
    corpo->setContentsMargins(4, 4, 4, 4);
    corpo->addWidget(ToolBar2);
    corpo->addLayout(meio, 1);
    montaTemporizadores();
    resize(1023, 740);
}

void TF_ImpressaoEtiquetas::montaBotoesOperacoes()
{
    B_SaldoProducao = Panel_ToolBar->adicionaBotao(QStringLiteral("B_SaldoProducao"),
                                                   QStringLiteral(QT_TR_NOOP("Saldo &Produção")), QString());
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
    btnLerPreEtiqueta->setFixedWidth(btnLerPreEtiqueta->sizeHint().width() + 8);
    btnLerPreEtiqueta->setEnabled(false);

    ToolBar2 = painel(QStringLiteral("ToolBar2"), areaCliente);
    auto *gradeOperacoes = new QGridLayout(ToolBar2);
    gradeOperacoes->setContentsMargins(2, 2, 2, 2);
    gradeOperacoes->setSpacing(2);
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
    pnlProcesso->setFixedHeight(45);
    cmbProcessoDetalhe = cria<ComboConsulta>(QStringLiteral("cmbProcessoDetalhe"), pnlProcesso);
    auto *linhaProcesso = new QHBoxLayout(pnlProcesso);
    linhaProcesso->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Processo")), pnlProcesso));
    linhaProcesso->addWidget(cmbProcessoDetalhe, 1);
    pnlEtiqueta = painel(QStringLiteral("pnlEtiqueta"), pnlSuperior);
    pnlEtiqueta->setFixedHeight(50);
    edtEtiqueta = cria<QLineEdit>(QStringLiteral("edtEtiqueta"), pnlEtiqueta);
    auto *linhaEtiqueta = new QHBoxLayout(pnlEtiqueta);
    linhaEtiqueta->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Etiqueta O.P(F7)")), pnlEtiqueta));
    linhaEtiqueta->addWidget(edtEtiqueta, 1);
    lblBalanca = rotulo(QStringLiteral("lblBalanca"), QStringLiteral(QT_TR_NOOP("Balança")), pnlSuperior);
    cmbBalanca = cria<ComboConsulta>(QStringLiteral("cmbBalanca"), pnlSuperior);
    StatusBalanca = rotulo(QStringLiteral("StatusBalanca"), QString(), pnlSuperior);
    StatusBalanca->setFixedSize(16, 16);
    acendeLampada(*StatusBalanca, false);
    auto *superior = new QGridLayout(pnlSuperior);
    superior->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Linha")), pnlSuperior), 0, 0);
    superior->addWidget(DBLookupComboBox2, 0, 1);
    superior->addWidget(Label15, 0, 2);
    superior->addWidget(Label14, 0, 3);
    superior->addWidget(pnlProcesso, 1, 0, 1, 4);
    superior->addWidget(pnlEtiqueta, 2, 0, 1, 4);
    superior->addWidget(lblBalanca, 3, 0);
    superior->addWidget(cmbBalanca, 3, 1);
    superior->addWidget(StatusBalanca, 3, 2);
    return pnlSuperior;
}

// The order, the product, the lot, the pieces and the dates.
QWidget *TF_ImpressaoEtiquetas::montaPainelProduto()
{
    auto *produto = new QWidget(areaCliente);
    cmbPrioridadeOP = cria<ComboConsulta>(QStringLiteral("cmbPrioridadeOP"), produto);
    cmbPrioridadeOP->setEnabled(false);
    Edit2 = cria<QLineEdit>(QStringLiteral("Edit2"), produto);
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
    AdrockSpinEdit1->setRange(0, 99999);
    AdrockSpinEdit1->setFont(grande);
    Checkbox_Data = cria<QCheckBox>(QStringLiteral("Checkbox_Data"), produto);
    lblDataImpressao
        = rotulo(QStringLiteral("lblDataImpressao"), QStringLiteral(QT_TR_NOOP("&Data Impressão")), produto);
    AdrockDateTimeEdit1 = cria<QDateEdit>(QStringLiteral("AdrockDateTimeEdit1"), produto);
    AdrockDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    AdrockDateTimeEdit1->setEnabled(false);
    cbDataFixa = cria<QCheckBox>(QStringLiteral("cbDataFixa"), produto);
    cbDataFixa->setEnabled(false);
    lblFixar = rotulo(QStringLiteral("lblFixar"), QStringLiteral(QT_TR_NOOP("&Fixar")), produto);
    lblDataImpressao->setBuddy(Checkbox_Data);
    lblFixar->setBuddy(cbDataFixa);
    pnlDataAbate = painel(QStringLiteral("pnlDataAbate"), produto);
    cxDataAbateRep = cria<QDateEdit>(QStringLiteral("cxDataAbateRep"), pnlDataAbate);
    cxDataAbateRep->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto *linhaAbate = new QHBoxLayout(pnlDataAbate);
    linhaAbate->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Data Abate")), pnlDataAbate));
    linhaAbate->addWidget(cxDataAbateRep);
    pnlDataAbate->hide();
    auto *gradeProduto = new QGridLayout(produto);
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
    for (QWidget *w : {static_cast<QWidget *>(Checkbox_Data), static_cast<QWidget *>(lblDataImpressao),
                       static_cast<QWidget *>(AdrockDateTimeEdit1), static_cast<QWidget *>(cbDataFixa),
                       static_cast<QWidget *>(lblFixar), static_cast<QWidget *>(pnlDataAbate)})
        datas->addWidget(w);
    datas->addStretch(1);
    gradeProduto->addLayout(datas, 5, 0, 1, 4);
    return produto;
}

// Weights, weighing modes and the confirmation.
QWidget *TF_ImpressaoEtiquetas::montaPainelPesos()
{
    auto *pesos = new QWidget(areaCliente);
    lblPesoBruto = rotulo(QStringLiteral("lblPesoBruto"), kPesoZero, pesos, 28);
    lblTara = rotulo(QStringLiteral("lblTara"), kPesoZero, pesos, 28);
    lblPesoLiq = rotulo(QStringLiteral("lblPesoLiq"), kPesoZero, pesos, 28);
    CheckBox5 = caixa(QStringLiteral("CheckBox5"), QStringLiteral(QT_TR_NOOP("Peso Padrão")), pesos);
    cbPesoPadraoVariavel
        = caixa(QStringLiteral("cbPesoPadraoVariavel"), QStringLiteral(QT_TR_NOOP("&Peso Padrão Variável")), pesos);
    ndtPesoPadrao = cria<TNumEdit>(QStringLiteral("ndtPesoPadrao"), pesos);
    ndtPesoPadrao->setDecimals(3);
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
    b_Liga->setCheckable(true);
    pnlConfirmaPesagem = painel(QStringLiteral("pnlConfirmaPesagem"), pesos);
    lblConfirmaPesagem = rotulo(QStringLiteral("lblConfirmaPesagem"), QString(), pnlConfirmaPesagem, 14);
    lblConfirmaPesagem->setWordWrap(true);
    lblConfirmaPesagem->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(pnlConfirmaPesagem))->addWidget(lblConfirmaPesagem);
    pnlConfirmaPesagem->hide(); // shown when a weighing is done
    gbRastreabilidadePc = new QGroupBox(QStringLiteral(QT_TR_NOOP("Rastreabilidade Peças")), pesos);
    gbRastreabilidadePc->setObjectName(QStringLiteral("gbRastreabilidadePc"));
    auto *gradePesos = new QGridLayout(pesos);
    gradePesos->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Peso Bruto")), pesos), 0, 0);
    gradePesos->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Tara")), pesos), 0, 1);
    gradePesos->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Peso Líquido")), pesos), 0, 2);
    gradePesos->addWidget(lblPesoBruto, 1, 0);
    gradePesos->addWidget(ndtPesoPadrao, 1, 0);
    gradePesos->addWidget(lblTara, 1, 1);
    gradePesos->addWidget(lblPesoLiq, 1, 2);
    gradePesos->addWidget(CheckBox5, 2, 0);
    gradePesos->addWidget(cbPesoPadraoVariavel, 2, 1);
    gradePesos->addWidget(CheckBox2, 3, 0);
    gradePesos->addWidget(CheckBox1, 3, 1);
    gradePesos->addWidget(b_Liga, 3, 2);
    gradePesos->addWidget(LedConfirma, 4, 0);
    gradePesos->addWidget(BitBtn3, 4, 1, 1, 2);
    gradePesos->addWidget(pnlConfirmaPesagem, 5, 0, 1, 3);
    gradePesos->addWidget(gbRastreabilidadePc, 6, 0, 1, 3);
    gradePesos->addWidget(montaPainelTaras(pesos), 7, 0, 1, 3);
    return pesos;
}

// The product's packaging weights, the trolley and hook rack and, for products on industrial
// containers, the container chosen and its rods.
QWidget *TF_ImpressaoEtiquetas::montaPainelTaras(QWidget *pai)
{
    GroupBox2 = new QGroupBox(QStringLiteral(QT_TR_NOOP("Taras")), pai);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setFixedHeight(kAlturaTaras);
    auto *grade = new QGridLayout(GroupBox2);
    grade->setContentsMargins(4, 2, 4, 2);
    grade->setVerticalSpacing(1);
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
    lblCarretilha->setText(kPesoZero);
    lblGancheira->setText(kPesoZero);
    pnlTaraRecipienteIndustrial = painel(QStringLiteral("pnlTaraRecipienteIndustrial"), GroupBox2);
    cmbRecipienteIndustrial
        = cria<ComboConsulta>(QStringLiteral("cmbRecipienteIndustrial"), pnlTaraRecipienteIndustrial);
    lblTaraRecipiente = rotulo(QStringLiteral("lblTaraRecipiente"), kPesoZero, pnlTaraRecipienteIndustrial);
    edtVaras = cria<TNumEdit>(QStringLiteral("edtVaras"), pnlTaraRecipienteIndustrial);
    edtVaras->setDecimals(0);
    lblTaraVara = rotulo(QStringLiteral("lblTaraVara"), kPesoZero, pnlTaraRecipienteIndustrial);
    auto *recipiente = new QHBoxLayout(pnlTaraRecipienteIndustrial);
    recipiente->setContentsMargins(0, 0, 0, 0);
    recipiente->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Recipiente")), pnlTaraRecipienteIndustrial));
    recipiente->addWidget(cmbRecipienteIndustrial, 1);
    recipiente->addWidget(lblTaraRecipiente);
    recipiente->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("Vara")), pnlTaraRecipienteIndustrial));
    recipiente->addWidget(edtVaras);
    recipiente->addWidget(lblTaraVara);
    grade->addWidget(pnlTaraRecipienteIndustrial, 3, 0, 1, 4);
    pnlTaraRecipienteIndustrial->hide();
    return GroupBox2;
}

// Slaughter lots, pallet, stoppage and the station's last boxes.
void TF_ImpressaoEtiquetas::montaPaineisInferiores()
{
    pnlLoteAbate = painel(QStringLiteral("pnlLoteAbate"), areaCliente);
    DBCtrlGrid3 = cria<QTableView>(QStringLiteral("DBCtrlGrid3"), pnlLoteAbate);
    dbeNumeroLote = cria<QLineEdit>(QStringLiteral("dbeNumeroLote"), pnlLoteAbate);
    dbeQuantidadePecas = cria<QLineEdit>(QStringLiteral("dbeQuantidadePecas"), pnlLoteAbate);
    b_confirmaLote = cria<QPushButton>(QStringLiteral("b_confirmaLote"), pnlLoteAbate);
    b_confirmaLote->setText(QStringLiteral(QT_TR_NOOP("Confirma (F5)")));
    auto *lotes = new QGridLayout(pnlLoteAbate);
    lotes->addWidget(DBCtrlGrid3, 0, 0, 1, 3);
    lotes->addWidget(dbeNumeroLote, 1, 0);
    lotes->addWidget(dbeQuantidadePecas, 1, 1);
    lotes->addWidget(b_confirmaLote, 1, 2);
    pnlLoteAbate->hide();
    PnlPallet = painel(QStringLiteral("PnlPallet"), areaCliente);
    b_pallet = cria<QPushButton>(QStringLiteral("b_pallet"), PnlPallet);
    b_pallet->setText(QStringLiteral(QT_TR_NOOP("<F4>Encerrar")));
    b_reabrirpallet = cria<QPushButton>(QStringLiteral("b_reabrirpallet"), PnlPallet);
    b_reabrirpallet->setText(QStringLiteral(QT_TR_NOOP("<F6>Reabrir")));
    auto *pallet = new QHBoxLayout(PnlPallet);
    montaFigurasPallet(pallet);
    pallet->addWidget(b_pallet);
    pallet->addWidget(b_reabrirpallet);
    PnlPallet->hide();
    pnlParar = painel(QStringLiteral("pnlParar"), areaCliente);
    b_parar = cria<QPushButton>(QStringLiteral("b_parar"), pnlParar);
    b_parar->setText(QStringLiteral(QT_TR_NOOP("<F12> Parar")));
    (new QHBoxLayout(pnlParar))->addWidget(b_parar);
    pnlParar->hide();
    DBCtrlGrid1 = cria<QTableView>(QStringLiteral("DBCtrlGrid1"), areaCliente);
    DBCtrlGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Products of the order and their progress, on lines with stages.
void TF_ImpressaoEtiquetas::montaProdutosProcessos()
{
    pnlProdutosProcessos = painel(QStringLiteral("pnlProdutosProcessos"), areaCliente);
    pnlProdutosProcessos->setFixedWidth(265);
    cmbItens = cria<QComboBox>(QStringLiteral("cmbItens"), pnlProdutosProcessos);
    cmbItens->addItems({QStringLiteral(QT_TR_NOOP("Todos")), QStringLiteral(QT_TR_NOOP("Minha Estação"))});
    cmbClassificar = cria<QComboBox>(QStringLiteral("cmbClassificar"), pnlProdutosProcessos);
    cmbClassificar->addItems({QStringLiteral(QT_TR_NOOP("Descrição")), QStringLiteral(QT_TR_NOOP("Código Produto")),
                              QStringLiteral(QT_TR_NOOP("Mais Produzido"))});
    ctrlProdutos = cria<QTableView>(QStringLiteral("ctrlProdutos"), pnlProdutosProcessos);
    ctrlProdutos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ctrlProdutos->setSelectionBehavior(QAbstractItemView::SelectRows);
    ctrlProdutos->verticalHeader()->hide();
    auto *produtos = new QVBoxLayout(pnlProdutosProcessos);
    produtos->addWidget(cmbItens);
    produtos->addWidget(cmbClassificar);
    produtos->addWidget(ctrlProdutos, 1);
}

void TF_ImpressaoEtiquetas::montaTemporizadores()
{
    Timer1 = cria<QTimer>(QStringLiteral("Timer1"), this);
    Timer1->setInterval(500);
    Timer1->start(); // the scale status lamp's refresh
    Timer2 = cria<QTimer>(QStringLiteral("Timer2"), this);
    Timer2->setInterval(500);
    TimerEtiquetaLida = cria<QTimer>(QStringLiteral("TimerEtiquetaLida"), this);
    TimerEtiquetaLida->setInterval(4000);
    TimerLeitorUSB = cria<QTimer>(QStringLiteral("TimerLeitorUSB"), this);
    TimerLeitorUSB->setInterval(200);
    TimerLeitorUSB->setSingleShot(true);
}

// The station's last boxes and, beside them, the last label printed as the printer draws it.
QLayout *TF_ImpressaoEtiquetas::montaPreviaEtiqueta()
{
    pnlPreviaEtiqueta = new PainelPreviaEtiqueta(areaCliente);
    pnlPreviaEtiqueta->setFixedWidth(260);
    auto *ultimas = new QHBoxLayout;
    ultimas->addWidget(DBCtrlGrid1, 1);
    ultimas->addWidget(pnlPreviaEtiqueta);
    return ultimas;
}

// The open pallet's id and its planned, produced and remaining quantity, each with its unit.
void TF_ImpressaoEtiquetas::montaFigurasPallet(QHBoxLayout *pallet)
{
    lb_Pallet = cria<QLabel>(QStringLiteral("lb_Pallet"), PnlPallet);
    pallet->addWidget(lb_Pallet);
    const std::initializer_list<std::tuple<QLabel **, QLabel **, const char *, const char *>> figuras
        = {{&lb_Programado, &lb_UndProgramado, "lb_Programado", "lb_UndProgramado"},
           {&lb_Produzido, &lb_UndProduzido, "lb_Produzido", "lb_UndProduzido"},
           {&lb_Saldo, &lb_UndSaldo, "lb_Saldo", "lb_UndSaldo"}};
    for (const auto &[valor, unidade, nomeValor, nomeUnidade] : figuras) {
        *valor = cria<QLabel>(QString::fromLatin1(nomeValor), PnlPallet);
        *unidade = cria<QLabel>(QString::fromLatin1(nomeUnidade), PnlPallet);
        pallet->addWidget(*valor);
        pallet->addWidget(*unidade);
    }
}
