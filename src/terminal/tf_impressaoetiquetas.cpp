#include "terminal/tf_impressaoetiquetas.h"

#include "common/comboconsulta.h"
#include "common/faixaferramentas.h"
#include "common/tnumedit.h"
#include "dialogs/tf_impressaoetiquetasaldoproducao.h"
#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "dialogs/tf_impressaoetiquetastara.h"
#include "dialogs/tf_mensagempadrao.h"
#include "host/u_norta.h"
#include "login/tf_impressaoetiquetaslogin.h"
#include "peripherals/rotinas.h"
#include "peripherals/tbalanca.h"
#include "platform/db/modeloquery.h"
#include "platform/devices/clientesocket.h"
#include "platform/devices/pacotedados.h"
#include "platform/devices/portaserial.h"
#include "platform/rtl/conversoes.h"
#include "platform/rtl/formatsettings.h"
#include "platform/rtl/freeandnil.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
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
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>
#include <utility>

TF_ImpressaoEtiquetas *F_ImpressaoEtiquetas = nullptr;

namespace {

const QColor kCorBotao = QColor(0xd4, 0xd0, 0xc8); // the button face the locked fields are shown in

QFrame *painel(const QString &nome, QWidget *pai)
{
    auto *p = new QFrame(pai);
    p->setObjectName(nome);
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}

template <typename Componente>
Componente *cria(const QString &nome, QWidget *pai)
{
    auto *c = new Componente(pai);
    c->setObjectName(nome);
    return c;
}

QLabel *rotulo(const QString &nome, const QString &texto, QWidget *pai, int tamanho = 0)
{
    auto *r = new QLabel(texto, pai);
    r->setObjectName(nome);
    if (tamanho > 0) {
        QFont fonte = r->font();
        fonte.setPointSize(tamanho);
        fonte.setBold(true);
        r->setFont(fonte);
    }
    return r;
}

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

void pintaFundo(QWidget &campo, const QColor &cor)
{
    QPalette paleta = campo.palette();
    paleta.setColor(QPalette::Base, cor);
    campo.setPalette(paleta);
}

void acendeLampada(QLabel &lampada, bool acesa)
{
    lampada.setProperty("acesa", acesa);
    lampada.setStyleSheet(acesa ? QStringLiteral("background: #20c020; border-radius: 8px;")
                                : QStringLiteral("background: #404040; border-radius: 8px;"));
}

const char *const SQL_PARAMETROS = R"(SELECT /*PRG# 4902*/ nvl(t.Producao, '') PRODUCAO,
       nvl(t.REPROCESSAMENTO, '') REPROCESSAMENTO,
       nvl(t.RECLASSIFICACAO, '') RECLASSIFICACAO,
       t.miudos, t.desossa, t.tipo_mov_industrializado, t.atualiza_tara_embalagem,
       t.imprime_lote_abate_testeira, t.sql_carne_com_osso,
       TO_CHAR(t.hora_inicio_dia, 'HH24:MI') hora_inicio_dia,
       TO_CHAR(SYSDATE, 'HH24:MI') hora_transacao,
       t.informar_layout_reprocesso, t.impressao_automatica_producao, t.impressao_automatica_miudos,
       t.impressao_automatica_tendal, t.utiliza_estocagem_producao, t.utiliza_estocagem_miudos,
       t.tara_carretilha, t.tara_gancheira, t.desmontar_pallet_ler_etq_exp,
       nvl(po.habilitado_ue, 0) habilitado_ue,
       t.utiliza_controle_paradas, t.id_motivo_estorno,
       nvl(t.limite_tempo_estorno_etiqueta, 5) limite_tempo_estorno_etiqueta,
       t.utiliza_coleta_amostra_lote, t.quantidade_segunda_via, t.confirmar_produto_saida_prod
  FROM norta_pcp.parametros t
  LEFT JOIN norta_pec.parametros po ON po.codigo_empresa = t.codigo_empresa
 WHERE t.codigo_empresa = :codigo_empresa)";

// The station's scale items, the default first. INDICE numbers the station's distinct ports.
const char *const SQL_BALANCA = R"(SELECT /*PRG# 4902*/ PB.DESCRICAO_BALANCA, PB.ID_BALANCA, PB.ID_PARAMETRO_BALANCA_ITEM, PB.PORTA,
       PB.ID_PARAMETRO_BALANCA, DENSE_RANK() OVER (ORDER BY PB.PORTA, PB.IP_PORTA, PB.IP) - 1 INDICE,
       PB.PADRAO, P.CODIGO_EMPRESA, B.NOME_MODELO_BALANCA
  FROM NORTA_PCP.PARAMETRO_BALANCA_ITEM PB
  JOIN NORTA_PCP.BALANCA B ON PB.ID_BALANCA = B.ID_BALANCA
  JOIN NORTA_PCP.PARAMETRO_BALANCA P ON PB.ID_PARAMETRO_BALANCA = P.ID_PARAMETRO_BALANCA
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.ESTACAO = :NOME_ESTACAO
 ORDER BY PB.PADRAO DESC)";

const char *const SQL_PARAMETRO_NUMERO_ETIQUETA = R"(SELECT /*PRG# 4902*/ p.*, e.sif, p.imprime_empresa
  FROM norta_pcp.parametro_numero_etiqueta p
  JOIN norta_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
 WHERE p.codigo_empresa = :codigo_empresa)";

} // namespace

TF_ImpressaoEtiquetas::TF_ImpressaoEtiquetas(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetas"));
    setWindowTitle(QStringLiteral("Saída da Produção"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    montaComponentes();
    montaConsultas();
    ligaEventos();
    FormCreate();
}

TF_ImpressaoEtiquetas::~TF_ImpressaoEtiquetas()
{
    FormDestroy();
    // The grids are destroyed after the queries they show (members go before child widgets): they
    // let go of their models first, so that nothing reads a query that is gone.
    ctrlProdutos->setModel(nullptr);
    DBCtrlGrid1->setModel(nullptr);
    delete modeloProdutos;
    delete modeloResumo;
}

TF_ImpressaoEtiquetasLogin &TF_ImpressaoEtiquetas::login() const
{
    if (!F_ImpressaoEtiquetasLogin)
        throw std::logic_error("the terminal runs under the login");
    return *F_ImpressaoEtiquetasLogin;
}

Query &TF_ImpressaoEtiquetas::linha() const
{
    return login().Q_Linha;
}

double TF_ImpressaoEtiquetas::empresaDaLinha() const
{
    return linha().FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
}

bool TF_ImpressaoEtiquetas::pesoDeArquivo() const
{
    return !login().arquivo_balanca.isEmpty();
}

double TF_ImpressaoEtiquetas::idProcessoAtual() const
{
    return pnlProcesso->isVisibleTo(this) ? login().cmbProcessos->KeyValue().toDouble() : 0;
}

void TF_ImpressaoEtiquetas::montaComponentes()
{
    B_SaldoProducao = Panel_ToolBar->adicionaBotao(QStringLiteral("B_SaldoProducao"), QStringLiteral("Saldo &Produção"), QString());
    B_SaldoProducao->setFixedWidth(B_SaldoProducao->sizeHint().width() + 8);
    B_SaldoProducao->setEnabled(false);
    btnEtqPallet = Panel_ToolBar->adicionaBotao(QStringLiteral("btnEtqPallet"), QStringLiteral("Etq. Pallet"), QString());
    exibeBotao(*btnEtqPallet, false);
    btnCarregarGRF = Panel_ToolBar->adicionaBotao(QStringLiteral("btnCarregarGRF"), QStringLiteral("&Carregar GRF"), QString());
    exibeBotao(*btnCarregarGRF, false);
    btnLerPreEtiqueta = Panel_ToolBar->adicionaBotao(QStringLiteral("btnLerPreEtiqueta"), QStringLiteral("<F9> &Ler Pré-Etiqueta"), QString());
    btnLerPreEtiqueta->setFixedWidth(btnLerPreEtiqueta->sizeHint().width() + 8);
    btnLerPreEtiqueta->setEnabled(false);

    ToolBar2 = painel(QStringLiteral("ToolBar2"), areaCliente);
    auto *gradeOperacoes = new QGridLayout(ToolBar2);
    gradeOperacoes->setContentsMargins(2, 2, 2, 2);
    gradeOperacoes->setSpacing(2);
    B_Producao = botaoOperacao(ToolBar2, QStringLiteral("B_Producao"), QStringLiteral("<F1> Pr&odução"));
    btnProduto = botaoOperacao(ToolBar2, QStringLiteral("btnProduto"), QStringLiteral("<F2> Produto"));
    B_UltimaEtiqueta = botaoOperacao(ToolBar2, QStringLiteral("B_UltimaEtiqueta"), QStringLiteral("<F8> Última Etq"));
    B_SegundaVia = botaoOperacao(ToolBar2, QStringLiteral("B_SegundaVia"), QStringLiteral("<F10>2ª &Via"));
    B_Estorno = botaoOperacao(ToolBar2, QStringLiteral("B_Estorno"), QStringLiteral("<F11>&Estorno"));
    b_EstornaUltimaEtiqueta = botaoOperacao(ToolBar2, QStringLiteral("b_EstornaUltimaEtiqueta"), QStringLiteral("<Alt+F11>&Est. Última"));
    B_Tara = botaoOperacao(ToolBar2, QStringLiteral("B_Tara"), QStringLiteral("<Alt+F6>Tara"));
    B_Lote = botaoOperacao(ToolBar2, QStringLiteral("B_Lote"), QStringLiteral("<Alt+F9>&Lote"));
    B_Reprocessamento = botaoOperacao(ToolBar2, QStringLiteral("B_Reprocessamento"), QStringLiteral("<F7>Repro&cessar"));
    B_Reprocessamento->setEnabled(false);
    B_Reprocessamento->hide();

    // The line, the process of lines with stages and the label-reading field.
    pnlSuperior = painel(QStringLiteral("pnlSuperior"), areaCliente);
    pnlSuperior->setFixedHeight(195);
    DBLookupComboBox2 = cria<ComboConsulta>(QStringLiteral("DBLookupComboBox2"), pnlSuperior);
    Label15 = rotulo(QStringLiteral("Label15"), QString(), pnlSuperior, 16);
    Label14 = rotulo(QStringLiteral("Label14"), QString(), pnlSuperior);
    pnlProcesso = painel(QStringLiteral("pnlProcesso"), pnlSuperior);
    pnlProcesso->setFixedHeight(45);
    cmbProcessoDetalhe = cria<ComboConsulta>(QStringLiteral("cmbProcessoDetalhe"), pnlProcesso);
    auto *linhaProcesso = new QHBoxLayout(pnlProcesso);
    linhaProcesso->addWidget(new QLabel(QStringLiteral("Processo"), pnlProcesso));
    linhaProcesso->addWidget(cmbProcessoDetalhe, 1);
    pnlEtiqueta = painel(QStringLiteral("pnlEtiqueta"), pnlSuperior);
    pnlEtiqueta->setFixedHeight(50);
    edtEtiqueta = cria<QLineEdit>(QStringLiteral("edtEtiqueta"), pnlEtiqueta);
    auto *linhaEtiqueta = new QHBoxLayout(pnlEtiqueta);
    linhaEtiqueta->addWidget(new QLabel(QStringLiteral("Etiqueta O.P(F7)"), pnlEtiqueta));
    linhaEtiqueta->addWidget(edtEtiqueta, 1);
    lblBalanca = rotulo(QStringLiteral("lblBalanca"), QStringLiteral("Balança"), pnlSuperior);
    cmbBalanca = cria<ComboConsulta>(QStringLiteral("cmbBalanca"), pnlSuperior);
    StatusBalanca = rotulo(QStringLiteral("StatusBalanca"), QString(), pnlSuperior);
    StatusBalanca->setFixedSize(16, 16);
    acendeLampada(*StatusBalanca, false);
    auto *superior = new QGridLayout(pnlSuperior);
    superior->addWidget(new QLabel(QStringLiteral("Linha"), pnlSuperior), 0, 0);
    superior->addWidget(DBLookupComboBox2, 0, 1);
    superior->addWidget(Label15, 0, 2);
    superior->addWidget(Label14, 0, 3);
    superior->addWidget(pnlProcesso, 1, 0, 1, 4);
    superior->addWidget(pnlEtiqueta, 2, 0, 1, 4);
    superior->addWidget(lblBalanca, 3, 0);
    superior->addWidget(cmbBalanca, 3, 1);
    superior->addWidget(StatusBalanca, 3, 2);

    auto *produto = new QWidget(areaCliente);
    cmbPrioridadeOP = cria<ComboConsulta>(QStringLiteral("cmbPrioridadeOP"), produto);
    cmbPrioridadeOP->setEnabled(false);
    Edit2 = cria<QLineEdit>(QStringLiteral("Edit2"), produto);
    QFont grande = Edit2->font();
    grande.setPointSize(16);
    Edit2->setFont(grande);
    SpeedButton1 = cria<QToolButton>(QStringLiteral("SpeedButton1"), produto);
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setToolTip(QStringLiteral("Pesquisa Produto"));
    Label5 = rotulo(QStringLiteral("Label5"), QString(), produto, 18);
    Label22 = rotulo(QStringLiteral("Label22"), QStringLiteral("0"), produto, 12);
    Label16 = rotulo(QStringLiteral("Label16"), QString(), produto);
    AdrockSpinEdit1 = cria<QSpinBox>(QStringLiteral("AdrockSpinEdit1"), produto);
    AdrockSpinEdit1->setRange(0, 99999);
    AdrockSpinEdit1->setFont(grande);
    Checkbox_Data = cria<QCheckBox>(QStringLiteral("Checkbox_Data"), produto);
    lblDataImpressao = rotulo(QStringLiteral("lblDataImpressao"), QStringLiteral("&Data Impressão"), produto);
    AdrockDateTimeEdit1 = cria<QDateEdit>(QStringLiteral("AdrockDateTimeEdit1"), produto);
    AdrockDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    AdrockDateTimeEdit1->setEnabled(false);
    cbDataFixa = cria<QCheckBox>(QStringLiteral("cbDataFixa"), produto);
    cbDataFixa->setEnabled(false);
    lblFixar = rotulo(QStringLiteral("lblFixar"), QStringLiteral("&Fixar"), produto);
    lblDataImpressao->setBuddy(Checkbox_Data);
    lblFixar->setBuddy(cbDataFixa);
    pnlDataAbate = painel(QStringLiteral("pnlDataAbate"), produto);
    cxDataAbateRep = cria<QDateEdit>(QStringLiteral("cxDataAbateRep"), pnlDataAbate);
    cxDataAbateRep->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    auto *linhaAbate = new QHBoxLayout(pnlDataAbate);
    linhaAbate->addWidget(new QLabel(QStringLiteral("Data Abate"), pnlDataAbate));
    linhaAbate->addWidget(cxDataAbateRep);
    pnlDataAbate->hide();
    auto *gradeProduto = new QGridLayout(produto);
    gradeProduto->addWidget(new QLabel(QStringLiteral("Ordem de Produção"), produto), 0, 0);
    gradeProduto->addWidget(cmbPrioridadeOP, 0, 1, 1, 3);
    gradeProduto->addWidget(new QLabel(QStringLiteral("Produto"), produto), 1, 0);
    gradeProduto->addWidget(Edit2, 1, 1);
    gradeProduto->addWidget(SpeedButton1, 1, 2);
    gradeProduto->addWidget(Label5, 2, 0, 1, 4);
    gradeProduto->addWidget(new QLabel(QStringLiteral("Lote"), produto), 3, 0);
    gradeProduto->addWidget(Label22, 3, 1);
    gradeProduto->addWidget(Label16, 3, 2, 1, 2);
    gradeProduto->addWidget(new QLabel(QStringLiteral("Peças"), produto), 4, 0);
    gradeProduto->addWidget(AdrockSpinEdit1, 4, 1);
    auto *datas = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(Checkbox_Data), static_cast<QWidget *>(lblDataImpressao),
                       static_cast<QWidget *>(AdrockDateTimeEdit1), static_cast<QWidget *>(cbDataFixa),
                       static_cast<QWidget *>(lblFixar), static_cast<QWidget *>(pnlDataAbate)})
        datas->addWidget(w);
    datas->addStretch(1);
    gradeProduto->addLayout(datas, 5, 0, 1, 4);

    // Weights, weighing modes and the confirmation.
    auto *pesos = new QWidget(areaCliente);
    lblPesoBruto = rotulo(QStringLiteral("lblPesoBruto"), QStringLiteral("0.000"), pesos, 28);
    lblTara = rotulo(QStringLiteral("lblTara"), QStringLiteral("0.000"), pesos, 28);
    lblPesoLiq = rotulo(QStringLiteral("lblPesoLiq"), QStringLiteral("0.000"), pesos, 28);
    CheckBox5 = new QCheckBox(QStringLiteral("Peso Padrão"), pesos);
    CheckBox5->setObjectName(QStringLiteral("CheckBox5"));
    cbPesoPadraoVariavel = new QCheckBox(QStringLiteral("&Peso Padrão Variável"), pesos);
    cbPesoPadraoVariavel->setObjectName(QStringLiteral("cbPesoPadraoVariavel"));
    ndtPesoPadrao = cria<TNumEdit>(QStringLiteral("ndtPesoPadrao"), pesos);
    ndtPesoPadrao->setDecimals(3);
    ndtPesoPadrao->hide();
    CheckBox2 = new QCheckBox(QStringLiteral("&Pesagem Automática"), pesos);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox1 = new QCheckBox(QStringLiteral("&Múltiplas Etiquetas"), pesos);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    BitBtn3 = cria<QPushButton>(QStringLiteral("BitBtn3"), pesos);
    BitBtn3->setText(QStringLiteral("Confirma"));
    BitBtn3->setToolTip(QStringLiteral("Confirma Impressão da Etiqueta"));
    BitBtn3->setMinimumHeight(48);
    LedConfirma = rotulo(QStringLiteral("LedConfirma"), QString(), pesos);
    LedConfirma->setFixedSize(16, 16);
    acendeLampada(*LedConfirma, false);
    b_Liga = cria<QToolButton>(QStringLiteral("b_Liga"), pesos);
    b_Liga->setText(QStringLiteral("Liga"));
    b_Liga->setCheckable(true);
    pnlConfirmaPesagem = painel(QStringLiteral("pnlConfirmaPesagem"), pesos);
    lblConfirmaPesagem = rotulo(QStringLiteral("lblConfirmaPesagem"), QString(), pnlConfirmaPesagem, 14);
    lblConfirmaPesagem->setWordWrap(true);
    lblConfirmaPesagem->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(pnlConfirmaPesagem))->addWidget(lblConfirmaPesagem);
    pnlConfirmaPesagem->hide(); // shown when a weighing is done
    gbRastreabilidadePc = new QGroupBox(QStringLiteral("Rastreabilidade Peças"), pesos);
    gbRastreabilidadePc->setObjectName(QStringLiteral("gbRastreabilidadePc"));
    auto *gradePesos = new QGridLayout(pesos);
    gradePesos->addWidget(new QLabel(QStringLiteral("Peso Bruto"), pesos), 0, 0);
    gradePesos->addWidget(new QLabel(QStringLiteral("Tara"), pesos), 0, 1);
    gradePesos->addWidget(new QLabel(QStringLiteral("Peso Líquido"), pesos), 0, 2);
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

    // Slaughter lots, pallet, stoppage and the station's last boxes.
    pnlLoteAbate = painel(QStringLiteral("pnlLoteAbate"), areaCliente);
    DBCtrlGrid3 = cria<QTableView>(QStringLiteral("DBCtrlGrid3"), pnlLoteAbate);
    dbeNumeroLote = cria<QLineEdit>(QStringLiteral("dbeNumeroLote"), pnlLoteAbate);
    dbeQuantidadePecas = cria<QLineEdit>(QStringLiteral("dbeQuantidadePecas"), pnlLoteAbate);
    b_confirmaLote = cria<QPushButton>(QStringLiteral("b_confirmaLote"), pnlLoteAbate);
    b_confirmaLote->setText(QStringLiteral("Confirma (F5)"));
    auto *lotes = new QGridLayout(pnlLoteAbate);
    lotes->addWidget(DBCtrlGrid3, 0, 0, 1, 3);
    lotes->addWidget(dbeNumeroLote, 1, 0);
    lotes->addWidget(dbeQuantidadePecas, 1, 1);
    lotes->addWidget(b_confirmaLote, 1, 2);
    pnlLoteAbate->hide();
    PnlPallet = painel(QStringLiteral("PnlPallet"), areaCliente);
    b_pallet = cria<QPushButton>(QStringLiteral("b_pallet"), PnlPallet);
    b_pallet->setText(QStringLiteral("<F4>Encerrar"));
    b_reabrirpallet = cria<QPushButton>(QStringLiteral("b_reabrirpallet"), PnlPallet);
    b_reabrirpallet->setText(QStringLiteral("<F6>Reabrir"));
    auto *pallet = new QHBoxLayout(PnlPallet);
    pallet->addWidget(b_pallet);
    pallet->addWidget(b_reabrirpallet);
    PnlPallet->hide();
    pnlParar = painel(QStringLiteral("pnlParar"), areaCliente);
    b_parar = cria<QPushButton>(QStringLiteral("b_parar"), pnlParar);
    b_parar->setText(QStringLiteral("<F12> Parar"));
    (new QHBoxLayout(pnlParar))->addWidget(b_parar);
    pnlParar->hide();
    DBCtrlGrid1 = cria<QTableView>(QStringLiteral("DBCtrlGrid1"), areaCliente);
    DBCtrlGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Products of the order and their progress, on lines with stages.
    pnlProdutosProcessos = painel(QStringLiteral("pnlProdutosProcessos"), areaCliente);
    pnlProdutosProcessos->setFixedWidth(265);
    cmbItens = cria<QComboBox>(QStringLiteral("cmbItens"), pnlProdutosProcessos);
    cmbItens->addItems({QStringLiteral("Todos"), QStringLiteral("Minha Estação")});
    cmbClassificar = cria<QComboBox>(QStringLiteral("cmbClassificar"), pnlProdutosProcessos);
    cmbClassificar->addItems({QStringLiteral("Descrição"), QStringLiteral("Código Produto"), QStringLiteral("Mais Produzido")});
    ctrlProdutos = cria<QTableView>(QStringLiteral("ctrlProdutos"), pnlProdutosProcessos);
    ctrlProdutos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ctrlProdutos->setSelectionBehavior(QAbstractItemView::SelectRows);
    ctrlProdutos->verticalHeader()->hide();
    auto *produtos = new QVBoxLayout(pnlProdutosProcessos);
    produtos->addWidget(cmbItens);
    produtos->addWidget(cmbClassificar);
    produtos->addWidget(ctrlProdutos, 1);

    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(pnlSuperior);
    esquerda->addWidget(produto);
    esquerda->addWidget(pesos);
    esquerda->addWidget(pnlLoteAbate);
    esquerda->addWidget(PnlPallet);
    esquerda->addWidget(pnlParar);
    esquerda->addWidget(DBCtrlGrid1, 1);
    auto *meio = new QHBoxLayout;
    meio->addLayout(esquerda, 1);
    meio->addWidget(pnlProdutosProcessos);
    auto *corpo = new QVBoxLayout(areaCliente);
    corpo->setContentsMargins(4, 4, 4, 4);
    corpo->addWidget(ToolBar2);
    corpo->addLayout(meio, 1);

    Timer1 = cria<QTimer>(QStringLiteral("Timer1"), this);
    Timer1->setInterval(500);
    Timer1->start(); // the scale status lamp's refresh
    Timer2 = cria<QTimer>(QStringLiteral("Timer2"), this);
    Timer2->setInterval(500);
    TimerEtiquetaLida = cria<QTimer>(QStringLiteral("TimerEtiquetaLida"), this);
    TimerEtiquetaLida->setInterval(4000);
    TimerLeitorUSB = cria<QTimer>(QStringLiteral("TimerLeitorUSB"), this);
    TimerLeitorUSB->setInterval(200);
    ComPortBalanca = cria<PortaSerial>(QStringLiteral("ComPortBalanca"), this);
    ComDataPacketBalanca = cria<PacoteDados>(QStringLiteral("ComDataPacketBalanca"), this);
    ssClientBalanca = cria<ClienteSocket>(QStringLiteral("ssClientBalanca"), this);
    ComPortLeitor = cria<PortaSerial>(QStringLiteral("ComPortLeitor"), this);
    DataPacketLeitor = cria<PacoteDados>(QStringLiteral("DataPacketLeitor"), this);
    resize(1023, 740);
}

void TF_ImpressaoEtiquetas::montaConsultas()
{
    Q_Parametros.setSQL(QString::fromUtf8(SQL_PARAMETROS));
    Q_Parametros.AfterOpen = [this](Query &) { Q_ParametrosAfterOpen(); };
    qryBalanca.setSQL(QString::fromUtf8(SQL_BALANCA));
    Q_ParametroNumeroEtiqueta.setSQL(QString::fromUtf8(SQL_PARAMETRO_NUMERO_ETIQUETA));
    montaConsultasOrdem();
}

void TF_ImpressaoEtiquetas::ligaEventos()
{
    conecta(B_Producao, &QToolButton::clicked, this, [this](bool) { B_ProducaoClick(); });
    conecta(btnProduto, &QToolButton::clicked, this, [this](bool) { btnProdutoClick(); });
    conecta(B_SaldoProducao, &QToolButton::clicked, this, [this](bool) { B_SaldoProducaoClick(); });
    conecta(CheckBox1, &QCheckBox::clicked, this, [this](bool) { CheckBox1Click(); });
    conecta(CheckBox2, &QCheckBox::clicked, this, [this](bool) { CheckBox1Click(); });
    conecta(CheckBox5, &QCheckBox::clicked, this, [this](bool) { CheckBox5Click(); });
    conecta(cbPesoPadraoVariavel, &QCheckBox::clicked, this, [this](bool) { CheckBox5Click(); });
    conecta(Checkbox_Data, &QCheckBox::clicked, this, [this](bool) { Checkbox_DataClick(); });
    // Focus and label clicks reach eventFilter: the form already watches every control's events.
    for (QDateEdit *data : {AdrockDateTimeEdit1, cxDataAbateRep})
        conecta(data, &QDateEdit::dateChanged, this, [this](const QDate &) { AdrockDateTimeEdit1PropertiesChange(); });
    conecta(AdrockSpinEdit1, &QSpinBox::valueChanged, this, [this](int) { AdrockSpinEdit1Change(); });
    conecta(DBLookupComboBox2, &ComboConsulta::CloseUp, this, [this] { DBLookupComboBox2CloseUp(); });
    conecta(cmbProcessoDetalhe, &ComboConsulta::CloseUp, this, [this] { cmbProcessoDetalheCloseUp(); });
    conecta(cmbPrioridadeOP, &ComboConsulta::CloseUp, this, [this] {
        cmbPrioridadeOPClick();
        cmbPrioridadeOPCloseUp();
    });
    conecta(cmbItens, &QComboBox::activated, this, [this](int) { cmbItensCloseUp(); });
    conecta(ctrlProdutos, &QTableView::clicked, this, [this](const QModelIndex &) { ctrlProdutosClick(); });
    conecta(cmbClassificar, &QComboBox::activated, this, [this](int) { cmbClassificarCloseUp(); });
}

// Focus arriving at or leaving the fields, and clicks on the labels of the date check boxes.
bool TF_ImpressaoEtiquetas::eventFilter(QObject *alvo, QEvent *evento)
{
    const auto tipo = evento->type();
    const bool entrou = tipo == QEvent::FocusIn
        && static_cast<QFocusEvent *>(evento)->reason() != Qt::ActiveWindowFocusReason
        && static_cast<QFocusEvent *>(evento)->reason() != Qt::PopupFocusReason;
    const bool saiu = tipo == QEvent::FocusOut
        && static_cast<QFocusEvent *>(evento)->reason() != Qt::ActiveWindowFocusReason
        && static_cast<QFocusEvent *>(evento)->reason() != Qt::PopupFocusReason;
    if (tipo == QEvent::KeyPress && alvo == AdrockSpinEdit1) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Edit2->setFocus(Qt::TabFocusReason); // the piece count is taken and the product comes next
            return true;
        }
    }
    if (entrou && alvo == AdrockSpinEdit1)
        executaHandler([this] { AdrockSpinEdit1Enter(); });
    else if (entrou && alvo == DBLookupComboBox2)
        executaHandler([this] { DBLookupComboBox2Enter(); });
    else if (entrou && alvo == cmbProcessoDetalhe)
        executaHandler([this] { cmbProcessoDetalheEnter(); });
    else if (entrou && alvo == cmbPrioridadeOP)
        executaHandler([this] { cmbPrioridadeOPEnter(); });
    else if (saiu && (alvo == AdrockDateTimeEdit1 || alvo == cxDataAbateRep))
        executaHandler([this] { AdrockDateTimeEdit1Exit(); });
    else if (tipo == QEvent::MouseButtonRelease && alvo == lblDataImpressao)
        executaHandler([this] { lblDataImpressaoClick(); });
    else if (tipo == QEvent::MouseButtonRelease && alvo == lblFixar)
        executaHandler([this] { lblFixarClick(); });
    return TF_Single_Form5::eventFilter(alvo, evento);
}

void TF_ImpressaoEtiquetas::FormCreate()
{
    vPreEtiquetasID = 0;
    gerandoCaixaEmLoteEspecificadoPeloUsuario = false;
    F_ImpressaoEtiquetasTara = new TF_ImpressaoEtiquetasTara(this);
    F_ImpressaoEtiquetaSaldoProducao = new TF_ImpressaoEtiquetaSaldoProducao(this);
    F_ImpressaoEtiquetaSaldoProducao->Q_DetalhesProduto = &Q_DetalhesProduto;
    F_MensagemPadrao = new TF_MensagemPadrao(this);
    objBalanca = std::make_unique<TBalanca>();
    if (!F_ImpressaoEtiquetasMensagem)
        F_ImpressaoEtiquetasMensagem = new TF_ImpressaoEtiquetasMensagem(this);
    AjustaSeparadorDecimal();
}

void TF_ImpressaoEtiquetas::antesDeMostrar()
{
    FormShow();
}

void TF_ImpressaoEtiquetas::reiniciaSessao()
{
    vUtilizaPrePesagem = multiplas_etiquetas = utilizaControlePC = DataProducaoDataAbate = verifica_tara = false;
    pesagemAtiva = leituraEtiquetaPorcionado = false;
    qtdePecaLoteOld = replicar = contador_botao = 0;
    p_pesoCarretilha = p_pesoGancheira = p_tara = idioma = 0;
    generica = 1;
    codigoEAN13LidoOld.clear();
    codigoEAN13Lido.clear();
    gbRastreabilidadePc->hide();
    Label22->clear();
    Edit2->clear();
}

void TF_ImpressaoEtiquetas::FormShow()
{
    reiniciaSessao();
    reiniciaModoOperacao();
    const QVariant rendimento = BuscaConfiguracao(QStringLiteral("utiliza_rendimento"));
    utiliza_rendimento = rendimento.isNull() ? QVariant(0) : rendimento;
    v_permite_data_abate_impres_etq = BuscaConfiguracao(QStringLiteral("permite_data_abate_impres_etq")).toDouble() == 1;

    DBLookupComboBox2->ligaConsulta(linha(), QStringLiteral("ID_LINHA_PRODUCAO"), QStringLiteral("DESCRICAO"));
    cmbProcessoDetalhe->ligaConsulta(login().Q_Processo, QStringLiteral("ID_PROCESSO"), QStringLiteral("DESCRICAO_PROCESSO"));
    // Standing on the login's line adjusts the terminal to it, as moving to a line does; the
    // process the operator chose at the login stays chosen.
    const QVariant processoEscolhido = login().cmbProcessos->KeyValue();
    login().AjustaProcessoLinha();
    if (processoEscolhido.isValid()) {
        login().cmbProcessos->setKeyValue(processoEscolhido);
        cmbProcessoDetalhe->setKeyValue(processoEscolhido);
    }
    limpaBuffersBalanca();
    abreParametros(empresaDaLinha());
    vHabilitado_UE = Q_Parametros.FieldByName(QStringLiteral("HABILITADO_UE")).AsFloat() == 1;
    carregaBalancas();
    if (linha().FieldByName(QStringLiteral("TIPO_PROCESSO")).AsString() != QLatin1String("D")
        && linha().FieldByName(QStringLiteral("TIPO_PROCESSO")).AsString() != QLatin1String("E")) {
        BitBtn3->setEnabled(false);
        acendeLampada(*LedConfirma, false);
    }
    ajustaOrigem(false);
    ajustaPesoPadraoPermitido();
    verificaCodigoFabrica();
    ajustaEstornos();
    reabreOrdens();
    nomeTerminal = NomeEstacao();
    ConfiguraPainelLoteAbate();
    CarregaLotesAbateOrdem(0);
    edtEtiqueta->setEnabled(false);
    pintaFundo(*edtEtiqueta, kCorBotao);
    pnlParar->setVisible(Q_Parametros.FieldByName(QStringLiteral("UTILIZA_CONTROLE_PARADAS")).AsFloat() == 1);
    if (!pnlParar->isHidden())
        IniciaControleParada();
    if (!pnlProcesso->isHidden()) {
        cmbItens->setCurrentIndex(estacaoTemTerminalDeSaida() ? 1 : 0);
        atualizaGradeProdutos();
    }
    lblConfirmaPesagem->setText(QStringLiteral("Pesagem\nRealizada"));
    ConfiguraRecipienteIndustrial();
    RecuperaUltimoRecipiente();
    CalculaTaraRecipiente();
    HabilitaLeituraPreEtiqueta();
    if (Q_OrdemProducao.Active() && Database::porNome(QStringLiteral("Data_Base")).InTransaction())
        Database::porNome(QStringLiteral("Data_Base")).Commit();
}

// Production mode, no box, no product: the print date of the server, the user shown and the
// product entry locked until an order and a product are settled.
void TF_ImpressaoEtiquetas::reiniciaModoOperacao()
{
    AdrockDateTimeEdit1->setDate(DataHoraServidor().date());
    Label5->clear();
    Label14->setText(UsuarioBanco());
    Operacao = QStringLiteral("PR");
    ler_peso = false;
    numero_caixa.clear();
    producao = reprocessa = reclassifica = segunda_via = ultima_etiqueta = Estorno = false;
    travaEntradaProduto();
}

void TF_ImpressaoEtiquetas::travaEntradaProduto()
{
    for (QWidget *campo : {static_cast<QWidget *>(Edit2), static_cast<QWidget *>(SpeedButton1),
                           static_cast<QWidget *>(AdrockSpinEdit1)})
        campo->setEnabled(false);
    pintaFundo(*Edit2, kCorBotao);
    pintaFundo(*AdrockSpinEdit1, kCorBotao);
}

void TF_ImpressaoEtiquetas::limpaBuffersBalanca()
{
    if (ComPortBalanca->Connected())
        ComPortBalanca->ClearBuffer(true, true);
}

void TF_ImpressaoEtiquetas::abreParametros(double codigoEmpresa)
{
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(codigoEmpresa);
    Q_Parametros.Open();
}

void TF_ImpressaoEtiquetas::Q_ParametrosAfterOpen()
{
    const QString movimento = Q_Parametros.FieldByName(QStringLiteral("PRODUCAO")).AsString();
    if (movimento.isEmpty()) {
        MessageDlg(QStringLiteral("É necessário configurar a especie de movimentação da produção nos Parâmetros de Produção!"),
                   TipoMensagem::mtError, mbOK);
        Abort();
    }
    auto especie = [](const QString &tipo) {
        return tipo.isEmpty() ? QString()
                              : BuscaValorCampo(QStringLiteral("NORTA_MAT.TIPO_MOVIMENTACAO"), QStringLiteral("CODIGO_ESPECIE"),
                                                QStringLiteral("CODIGO_TIPO_MOVIMENTACAO"), tipo)
                                    .toString();
    };
    v_especieMovimento = especie(movimento);
    v_especieReprocessamento = especie(Q_Parametros.FieldByName(QStringLiteral("REPROCESSAMENTO")).AsString());
    v_especieReclassificacao = especie(Q_Parametros.FieldByName(QStringLiteral("RECLASSIFICACAO")).AsString());
}

void TF_ImpressaoEtiquetas::carregaBalancas()
{
    empresaDasBalancas = empresaDaLinha();
    qryBalanca.Close();
    qryBalanca.ParamByName(QStringLiteral("NOME_ESTACAO")).setAsString(NomeEstacao());
    qryBalanca.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDasBalancas);
    qryBalanca.Open();
    if (qryBalanca.IsEmpty()) {
        MessageBoxAtencao(QStringLiteral("ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."));
        B_Producao->setEnabled(false);
    } else {
        B_Producao->setEnabled(true);
    }
    cmbBalanca->ligaConsulta(qryBalanca, QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"), QStringLiteral("DESCRICAO_BALANCA"));
    qryBalanca.First();
    cmbBalanca->setKeyValue(qryBalanca.FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).Value());
    ExibeSelecaoBalanca();
    parametroPeriferico = CarregaParametrizacaoPeriferico(
        int(empresaDasBalancas), NomeEstacao(), qryBalanca.FieldByName(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).AsInteger());
    auto caractere = [](int codigo) { return codigo == 0 ? QString() : QString(QChar(codigo)); };
    ComDataPacketBalanca->StartString = caractere(parametroPeriferico.CaracterInicio);
    ComDataPacketBalanca->StopString = caractere(parametroPeriferico.CaracterFim);
    if (parametroPeriferico.TerminalSemPortaSerial) {
        b_Liga->hide();
        parametrizado = false;
    } else {
        AbreLeitorSerial();
        b_Liga->setVisible(pesoDeArquivo());
        parametrizado = true;
        MontaListaBalancas();
    }
}

// The origin of the line: its label, the unit origin, the production button and the reprints.
void TF_ImpressaoEtiquetas::ajustaOrigem(bool aoTrocarLinha)
{
    struct OrigemDaLinha {
        const char *tipo;
        const char *nome;
        const char *origem;
    };
    static const OrigemDaLinha origens[] = {{"D", "Desossa", "P"}, {"E", "Embutidos", "E"}, {"M", "Miúdos", "M"},
                                            {"I", "Industrializados", "I"}, {"T", "Tendal", "T"}};
    const QString tipo = login().v_origem;
    for (const OrigemDaLinha &o : origens) {
        if (tipo != QLatin1String(o.tipo))
            continue;
        Label15->setText(QString::fromUtf8(o.nome));
        Origem = QString::fromLatin1(o.origem);
        if (!aoTrocarLinha)
            B_Producao->setText(QStringLiteral("<F1> Pr&odução"));
        else if (tipo == QLatin1String("E"))
            B_Producao->setText(QStringLiteral("F1-Embutidos"));
        B_SegundaVia->setEnabled(true);
        B_UltimaEtiqueta->setEnabled(true);
        ajustaEstornos();
        tipo_movimento = Q_Parametros.FieldByName(QStringLiteral("PRODUCAO")).AsFloat();
    }
}

void TF_ImpressaoEtiquetas::ajustaEstornos()
{
    const QString permissao = login().Q_DireitosUsuarioEstorno.Active()
        ? login().Q_DireitosUsuarioEstorno.FieldByName(QStringLiteral("TIPO_PERMISSAO_ESTORNO")).AsString()
        : QString();
    B_Estorno->setEnabled(permissao == QLatin1String("T"));
    b_EstornaUltimaEtiqueta->setEnabled(permissao == QLatin1String("T") || permissao == QLatin1String("U"));
}

void TF_ImpressaoEtiquetas::ajustaPesoPadraoPermitido()
{
    CheckBox5->setEnabled(false);
    ndtPesoPadrao->hide();
    Query q;
    q.SQL << "SELECT /*PRG# 4902*/ UTILIZA_PESO_PADRAO FROM NORTA_RH.FUNCIONARIO WHERE UPPER(USERNAME) = UPPER(:USERNAME)";
    q.ParamByName(QStringLiteral("USERNAME")).setAsString(UsuarioBanco());
    q.Open();
    if (!q.IsEmpty())
        CheckBox5->setVisible(q.FieldByName(QStringLiteral("UTILIZA_PESO_PADRAO")).AsFloat() == 1);
}

void TF_ImpressaoEtiquetas::verificaCodigoFabrica()
{
    vEmpresaEtiqueta = linha().FieldByName(QStringLiteral("CODIGO_FABRICA")).AsString();
    Q_ParametroNumeroEtiqueta.Close();
    Q_ParametroNumeroEtiqueta.ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaDaLinha());
    Q_ParametroNumeroEtiqueta.Open();
    if (vEmpresaEtiqueta.isEmpty() && Q_ParametroNumeroEtiqueta.FieldByName(QStringLiteral("IMPRIME_EMPRESA")).AsFloat() == 1) {
        MessageDlg(QStringLiteral("É necessário preencher o Código de Fábrica no Cadastro de Linhas de Produção!"),
                   TipoMensagem::mtError, mbOK);
        Abort();
    }
}

void TF_ImpressaoEtiquetas::Habilita_Desabilita_Botoes(bool situacao)
{
    const bool informaPecas = linha().FieldByName(QStringLiteral("INFORMAR_QTDE_PECAS")).AsFloat() == 1;
    if (situacao) {
        AdrockDateTimeEdit1->setEnabled(Checkbox_Data->isChecked());
        Edit2->setEnabled(true);
        SpeedButton1->setEnabled(true);
        const bool pecas = informaPecas && !vProdutoExigeLeituraEtiqueta;
        AdrockSpinEdit1->setEnabled(pecas);
        pintaFundo(*AdrockSpinEdit1, pecas ? Qt::white : kCorBotao);
        BitBtn3->setEnabled(true);
        B_Lote->setEnabled(true);
        ajustaEstornos();
        const bool porCodigoBarras = linha().FieldByName(QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA")).AsFloat() == 0
            && linha().FieldByName(QStringLiteral("IDENTIFICA_PRODUTO_PRODUZIR")).AsString() == QLatin1String("B");
        pintaFundo(*Edit2, porCodigoBarras ? kCorBotao : QColor(Qt::white));
        B_UltimaEtiqueta->setEnabled(true);
        AbortaProcesso = false;
        return;
    }
    Edit2->clear();
    AdrockSpinEdit1->setValue(0);
    Label5->clear();
    AdrockDateTimeEdit1->setEnabled(Checkbox_Data->isChecked());
    Edit2->setEnabled(false);
    SpeedButton1->setEnabled(false);
    AdrockSpinEdit1->setEnabled(false);
    if (replicar == 0 && Origem != QLatin1String("P") && Origem != QLatin1String("E")) {
        BitBtn3->setEnabled(false);
        acendeLampada(*LedConfirma, false);
    }
    B_Lote->setEnabled(false);
    B_Estorno->setEnabled(false);
    b_EstornaUltimaEtiqueta->setEnabled(false);
    pintaFundo(*Edit2, kCorBotao);
    pintaFundo(*AdrockSpinEdit1, kCorBotao);
    B_Producao->setEnabled(true);
    B_UltimaEtiqueta->setEnabled(false);
    edtEtiqueta->setEnabled(true);
    pintaFundo(*edtEtiqueta, Qt::white);
    AbortaProcesso = true;
}

void TF_ImpressaoEtiquetas::FormKeyPress(QChar &)
{
    // Enter does not move between the terminal's fields: each field decides what Enter does.
}

void TF_ImpressaoEtiquetas::FormKeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    teclaPressionada = Key;
    const bool alt = Shift.testFlag(Qt::AltModifier);
    QWidget *foco = focusWidget();
    const bool campoLote = foco == dbeNumeroLote || foco == dbeQuantidadePecas;
    // A key runs its button's action directly: the operations check their own button's state.
    auto roda = [&](QAbstractButton *botao, bool condicao = true) {
        if (condicao)
            emit botao->clicked(false);
    };
    switch (Key) {
    case Qt::Key_F1: roda(B_Producao); break;
    case Qt::Key_F2:
        roda(btnProduto);
        Key = 0;
        break;
    case Qt::Key_F4:
        if (!PnlPallet->isHidden())
            roda(b_pallet, !b_pallet->isHidden());
        break;
    case Qt::Key_F5:
        roda(b_confirmaLote->isVisible() && b_confirmaLote->isEnabled() ? static_cast<QAbstractButton *>(b_confirmaLote)
                                                                         : BitBtn3);
        break;
    case Qt::Key_F6:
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
        if (!pnlLoteAbate->isHidden()) {
            RecuperaUltimosLotesAbate();
            QWidget *alvo = foco == dbeQuantidadePecas ? static_cast<QWidget *>(dbeNumeroLote)
                : foco == dbeNumeroLote                ? static_cast<QWidget *>(dbeQuantidadePecas)
                                                       : static_cast<QWidget *>(dbeNumeroLote);
            if (alvo->isEnabled() && alvo->isVisible())
                alvo->setFocus();
        } else if (!LeEtiquetasInternas(true) && AdrockSpinEdit1->isEnabled() && AdrockSpinEdit1->isVisible()) {
            AdrockSpinEdit1->setFocus();
        }
        break;
    case Qt::Key_F9:
        roda(alt ? B_Lote : btnLerPreEtiqueta);
        break;
    case Qt::Key_F12:
        if (!campoLote && !pnlParar->isHidden())
            roda(b_parar);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (campoLote)
            (Key == Qt::Key_Left ? dbeNumeroLote : dbeQuantidadePecas)->setFocus();
        break;
    default: break;
    }
}

void TF_ImpressaoEtiquetas::B_ProducaoClick()
{
    // Production mode and the weighing cycle come with the weighing operation.
}

void TF_ImpressaoEtiquetas::btnProdutoClick()
{
    if (Edit2->isEnabled())
        Edit2->setFocus();
}

void TF_ImpressaoEtiquetas::CheckBox1Click()
{
    replicar = CheckBox1->isChecked() ? 1 : 0;
}

void TF_ImpressaoEtiquetas::marcaPesagemAutomaticaDaOrigem()
{
    if (parametroPeriferico.protocoloBalancaPrix) {
        CheckBox2->setChecked(false);
        return;
    }
    const QString tipo = login().v_origem;
    const char *coluna = tipo == QLatin1String("T") ? "IMPRESSAO_AUTOMATICA_TENDAL"
        : (tipo == QLatin1String("M") || tipo == QLatin1String("I")) ? "IMPRESSAO_AUTOMATICA_MIUDOS"
                                                                     : "IMPRESSAO_AUTOMATICA_PRODUCAO";
    CheckBox2->setChecked(Q_Parametros.FieldByName(QString::fromLatin1(coluna)).AsFloat() == 1);
}

void TF_ImpressaoEtiquetas::CheckBox5Click()
{
    Atualiza_Tara();
    if (CheckBox5->isChecked()) {
        ndtPesoPadrao->show();
        lblPesoBruto->hide();
        BitBtn3->setEnabled(false);
        b_Liga->setChecked(false);
        b_Liga->setEnabled(false);
        acendeLampada(*LedConfirma, false);
        CheckBox2->setChecked(false);
        CheckBox2->setEnabled(false);
        AtualizaPesoPadrao();
        if (!pesoDeArquivo())
            pesagemAtiva = false;
        if (ndtPesoPadrao->isEnabled() && ndtPesoPadrao->isVisible())
            ndtPesoPadrao->setFocus();
        return;
    }
    lblPesoBruto->show();
    ndtPesoPadrao->hide();
    ndtPesoPadrao->setValue(0);
    lblPesoBruto->setText(QStringLiteral("0.000"));
    lblPesoLiq->setText(QStringLiteral("0.000"));
    b_Liga->setChecked(true);
    b_Liga->setEnabled(true);
    CheckBox2->setEnabled(!parametroPeriferico.protocoloBalancaPrix);
    BitBtn3->setEnabled(false);
    acendeLampada(*LedConfirma, false);
    if (!pesoDeArquivo()) {
        pesagemAtiva = true;
        limpaBuffersBalanca();
    }
    marcaPesagemAutomaticaDaOrigem();
}

void TF_ImpressaoEtiquetas::Checkbox_DataClick()
{
    AdrockDateTimeEdit1->setEnabled(Checkbox_Data->isChecked());
    cbDataFixa->setEnabled(Checkbox_Data->isChecked());
}

void TF_ImpressaoEtiquetas::lblDataImpressaoClick()
{
    if (Checkbox_Data->isEnabled() && Checkbox_Data->isVisible())
        Checkbox_Data->click();
}

void TF_ImpressaoEtiquetas::lblFixarClick()
{
    if (cbDataFixa->isEnabled() && cbDataFixa->isVisible())
        cbDataFixa->click();
}

void TF_ImpressaoEtiquetas::AdrockDateTimeEdit1PropertiesChange()
{
    pesagemAtiva = false;
    limpaBuffersBalanca();
}

void TF_ImpressaoEtiquetas::AdrockDateTimeEdit1Exit()
{
    if (!pesoDeArquivo()) {
        pesagemAtiva = true;
        limpaBuffersBalanca();
    }
    const QDateTime servidor = DataHoraServidor();
    if (AdrockDateTimeEdit1->date() > servidor.date()) {
        MessageDlg(QStringLiteral(" Data Não Pode Ser Maior Que A Atual !"), TipoMensagem::mtError, mbOK);
        AdrockDateTimeEdit1->setDate(servidor.date());
        Abort();
    }
}

void TF_ImpressaoEtiquetas::AdrockSpinEdit1Change()
{
    pesagemAtiva = false;
    limpaBuffersBalanca();
    if (Q_DetalhesProduto.Active()) {
        Q_DetalhesProduto.Close(); // with the values it was opened with
        Q_DetalhesProduto.Open();
    }
}

void TF_ImpressaoEtiquetas::AdrockSpinEdit1Enter()
{
    if (!Edit2->text().isEmpty())
        return;
    ExibeMensagemPadrao(QStringLiteral("Operação não permitida!\rInforme o produto que será produzido."), 15, false);
    Edit2->setFocus();
}

void TF_ImpressaoEtiquetas::resizeEvent(QResizeEvent *evento)
{
    TF_Single_Form5::resizeEvent(evento);
    executaHandler([this] { FormResize(); });
}

// The product grid shows one row per 50 pixels of its height, less one.
void TF_ImpressaoEtiquetas::FormResize()
{
    const int linhas = qMax(1, ctrlProdutos->height() / 50 - 1);
    ctrlProdutos->verticalHeader()->setDefaultSectionSize(qMax(1, ctrlProdutos->viewport()->height() / linhas));
    ctrlProdutos->setProperty("linhasVisiveis", linhas);
}

void TF_ImpressaoEtiquetas::closeEvent(QCloseEvent *evento)
{
    executaHandler([this] { FormClose(); });
    TF_Single_Form5::closeEvent(evento);
}

void TF_ImpressaoEtiquetas::FormClose()
{
    pesagemAtiva = false;
    if (parametroPeriferico.TipoLeitor == QLatin1String("S"))
        FecharPorta(ComPortLeitor);
}

void TF_ImpressaoEtiquetas::FormDestroy()
{
    objBalanca.reset();
    FreeAndNil(F_ImpressaoEtiquetasTara);
    FreeAndNil(F_ImpressaoEtiquetaSaldoProducao);
    FreeAndNil(F_MensagemPadrao);
    FreeAndNil(F_ImpressaoEtiquetasMensagem);
    ComDataPacketBalanca->setComPort(nullptr);
    for (QObject *conexao : std::as_const(FListaDeBalanca)) {
        if (auto *porta = qobject_cast<PortaSerial *>(conexao); porta && porta->Connected())
            porta->Close();
        delete conexao;
    }
    FListaDeBalanca.clear();
    FormatSettings separadores = *FormatSettings::atual();
    separadores.DecimalSeparator = QLatin1Char(',');
    separadores.ThousandSeparator = QLatin1Char('.');
    FormatSettings::publica(separadores);
}

void TF_ImpressaoEtiquetas::AjustaSeparadorDecimal()
{
    FormatSettings separadores = *FormatSettings::atual();
    separadores.DecimalSeparator = QLatin1Char('.');
    separadores.ThousandSeparator = QLatin1Char(',');
    FormatSettings::publica(separadores);
}

QString TF_ImpressaoEtiquetas::RetornaValor(const QString &inicio, const QString &fim, const QString &texto)
{
    QString resto = texto;
    QString valor;
    for (;;) {
        const qsizetype posInicio = inicio.isEmpty() ? -1 : resto.indexOf(inicio.at(0));
        const qsizetype posFim = fim.isEmpty() ? -1 : resto.indexOf(fim.at(0));
        if (posFim < 0 || posInicio < 0)
            return valor;
        if (posFim < posInicio) {
            resto.remove(0, posFim + 1); // an end mark without its start: skip past it
            continue;
        }
        valor = resto.mid(posInicio + 1, posFim - posInicio - 1);
        resto.remove(0, posFim + 1);
    }
}

bool TF_ImpressaoEtiquetas::TestaReal(const QString &texto)
{
    try {
        StrToFloat(texto);
        return true;
    } catch (const std::invalid_argument &) {
        return false;
    }
}

void TF_ImpressaoEtiquetas::acendeLampadaConfirma(bool acesa)
{
    acendeLampada(*LedConfirma, acesa);
}

void TF_ImpressaoEtiquetas::pintaFundoBotao(QWidget &campo)
{
    pintaFundo(campo, kCorBotao);
}

TF_ImpressaoEtiquetasMensagem &TF_ImpressaoEtiquetas::mensagemEtiquetas()
{
    return *F_ImpressaoEtiquetasMensagem;
}

void TF_ImpressaoEtiquetas::aplicaLote(double parametroLote, double validaQtdePeca, bool validaPeso,
                                       const QString &numeroLote, const QString &descricao)
{
    parametro_lote = parametroLote;
    valida_qtde_peca = validaQtdePeca;
    validaPesoMinimoMaximo = validaPeso;
    Label22->setText(numeroLote);
    Label16->setText(descricao);
}

// Steps whose content belongs to the scale, reader, lot, tare, pallet, stoppage and product
// entry operations.
void TF_ImpressaoEtiquetas::ExibeSelecaoBalanca() {}
void TF_ImpressaoEtiquetas::MontaListaBalancas() {}
void TF_ImpressaoEtiquetas::AbreLeitorSerial() {}
void TF_ImpressaoEtiquetas::ConfiguraPainelLoteAbate() {}
void TF_ImpressaoEtiquetas::CarregaLotesAbateOrdem(double) {}
void TF_ImpressaoEtiquetas::ConfiguraRecipienteIndustrial() {}
void TF_ImpressaoEtiquetas::RecuperaUltimoRecipiente() {}
void TF_ImpressaoEtiquetas::CalculaTaraRecipiente() {}
void TF_ImpressaoEtiquetas::HabilitaLeituraPreEtiqueta() {}
void TF_ImpressaoEtiquetas::IniciaControleParada() {}
void TF_ImpressaoEtiquetas::AlteraLinhaControleParada() {}
void TF_ImpressaoEtiquetas::Atualiza_Tara() {}
void TF_ImpressaoEtiquetas::AtualizaPesoPadrao() {}
void TF_ImpressaoEtiquetas::habilitarPallet(bool) {}
void TF_ImpressaoEtiquetas::Edit2Enter() {}
void TF_ImpressaoEtiquetas::Edit2Exit() {}
void TF_ImpressaoEtiquetas::ConfiguraDataImpressao() {}
bool TF_ImpressaoEtiquetas::LeEtiquetasInternas(bool) { return false; }
void TF_ImpressaoEtiquetas::RecuperaUltimosLotesAbate() {}
void TF_ImpressaoEtiquetas::ndtPesoPadraoExit() {}
