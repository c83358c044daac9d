/*
 * Finds one box by a scanned barcode, a typed box number, a pre-label number or a product code,
 * shows its details and lets the operator confirm it. FormShow prepares the window from
 * origemChamada, empresaLinha and the station's reader settings, so the caller must fill those
 * first. Scans go through InterpretaCodigoBarras and typed values through Edit1Exit; both load
 * Q_Etiqueta or Q_Produto and enable OK when a box is found, while recusaBusca disables it. OK
 * then asks for a valid reason when the call is a reversal or a second copy, and done closes the
 * reader port.
 */
#include "dialogs/tf_impressaoetiquetasdetalhe.h"

#include "common/tf_pesquisaglobal5.h"
#include "dialogs/log.h"
#include "dialogs/terminaldetalhe.h"
#include "dialogs/tf_configuraleitor.h"
#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "host/u_norta.h"
#include "peripherals/rotinas.h"
#include "platform/db/query.h"
#include "platform/devices/pacotedados.h"
#include "platform/devices/portaserial.h"
#include "platform/rtl/conversoes.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"
#include "platform/ui/sons.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The columns of a box, shared by the lookup by label and by product.
const char *const COLUNAS_CAIXA = R"(l.numero_caixa, l.numero_caixa numero_etiqueta, l.data_producao, l.peso,
       pl.numero_lote, l.data_validade, l.quantidade, l.tara_total, LPAD(p.codigo_produto, 5, '0') codigo_produto,
       p.codigo_produto cod_produto, p.descricao, l.numero_caixa codigo_barra,
       LENGTH(l.numero_caixa) quantidade_digitos, l.tara_embalagem peso_embalagem, l.tara_caixa, l.reprocessamento,
       NVL(l.peso, 0) + NVL(l.tara_total, 0) peso_bruto, l.peso peso_liquido,
       CASE WHEN l.segunda_via = 1 THEN '2ª VIA' ELSE '' END segunda_via, p.sequencial_produto,
       NVL(l.codigo_almoxarifado, m.codigo_almoxarifado) codigo_almoxarifado, l.id_lote_entrada, l.tipo_movimento,
       l.especie_movimento, i.id_idioma, l.usuario_criacao, l.cancelado, l.id_linha_producao, l.id_lote_anterior,
       l.id_tabela_pcp, NVL(pd.pesagem_gerada_processo_autom, 0) pesagem_gerada_processo_autom, l.data_etiqueta,
       ROUND((SYSDATE - l.data_etiqueta) * 86400) limite_segundos_etiqueta)";

// The units of a box number, and the pre-labels read by the line's automation: a pre-label
// whose production failed has no unit, and shows its last error.
const char *const SQL_ETIQUETA = R"(SELECT /*PRG# 4903*/ %1, NULL mensagem_erro, NULL id_pre_etiqueta
  FROM norta_pcp.lote_entrada l
  JOIN norta_ven.produto p ON p.sequencial_produto = l.sequencial_produto
  JOIN norta_mat.material m ON m.codigo_material = p.codigo_material
  LEFT JOIN norta_pcp.parametro_lote pl ON pl.id_parametro_lote = l.id_parametro_lote
  LEFT JOIN norta_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = l.id_item_tabela_pcp
  LEFT JOIN norta_pec.pesagem_desossa pd ON pd.id_lote_entrada = l.id_lote_entrada
 WHERE NVL(l.expedido, 0) = 0
   AND l.id_item_pedido_lote IS NULL
   AND l.numero_caixa = :numero_caixa
   AND :PRE_ETIQUETA = 0
UNION ALL
SELECT %1, a.mensagem_erro, a.id_pre_etiqueta
  FROM norta_pcp.producao_automatica a
  LEFT JOIN norta_pcp.lote_entrada l ON l.id_lote_entrada = a.id_lote_entrada
  LEFT JOIN norta_ven.produto p ON p.sequencial_produto = l.sequencial_produto
  LEFT JOIN norta_mat.material m ON m.codigo_material = p.codigo_material
  LEFT JOIN norta_pcp.parametro_lote pl ON pl.id_parametro_lote = l.id_parametro_lote
  LEFT JOIN norta_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = l.id_item_tabela_pcp
  LEFT JOIN norta_pec.pesagem_desossa pd ON pd.id_lote_entrada = l.id_lote_entrada
 WHERE NVL(l.expedido, 0) = 0
   AND l.id_item_pedido_lote IS NULL
   AND TO_CHAR(a.id_pre_etiqueta) = :numero_caixa
   AND :PRE_ETIQUETA = 1)";

// The newest box of a product still in stock.
const char *const SQL_PRODUTO = R"(SELECT /*PRG# 4903*/ %1, NULL mensagem_erro, NULL id_pre_etiqueta
  FROM norta_pcp.lote_entrada l
  JOIN norta_ven.produto p ON p.sequencial_produto = l.sequencial_produto
  JOIN norta_mat.material m ON m.codigo_material = p.codigo_material
  LEFT JOIN norta_pcp.parametro_lote pl ON pl.id_parametro_lote = l.id_parametro_lote
  LEFT JOIN norta_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = l.id_item_tabela_pcp
  LEFT JOIN norta_pec.pesagem_desossa pd ON pd.id_lote_entrada = l.id_lote_entrada
 WHERE p.codigo_produto = :codigo_produto
   AND l.producao = 1
   AND l.numero_caixa = (SELECT MAX(l2.numero_caixa)
                           FROM norta_pcp.lote_entrada l2
                           JOIN norta_ven.produto p2 ON p2.sequencial_produto = l2.sequencial_produto
                          WHERE p2.codigo_produto = :codigo_produto
                            AND l2.producao = 1
                            AND NVL(l2.expedido, 0) = 0))";

// Each row places one column inside a barcode layout, and campo_chave selects the layout. A NULL
// coluna_relacionada turns its filter off and brings every column of the layout.
const char *const SQL_PARAMETRO_CODIGO_BARRAS = R"(SELECT /*PRG# 4903*/ i.*
  FROM norta_pcp.item_parametro_codigo_barras i
  JOIN norta_pcp.parametro_codigo_barras p ON p.id_parametro_codigo_barras = i.id_parametro_codigo_barras
 WHERE p.campo_chave = :campo_chave
   AND (i.coluna_relacionada = :coluna_relacionada OR :coluna_relacionada IS NULL))";

// CODIGO_BARRA is a LIKE pattern that the caller builds with its own wildcards. Several products
// may match, and the reader of this query takes the first row.
const char *const SQL_ENCONTRA_PRODUTO = R"(SELECT /*PRG# 4903*/ P.CODIGO_PRODUTO
  FROM NORTA_VEN.PRODUTO P
  JOIN NORTA_VEN.PRODUTO_EAN E ON E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
 WHERE E.CODIGO_EAN LIKE :CODIGO_BARRA)";

// Takes the warehouse from the product's material, for a code read without a matching box; the box
// queries use the same column as fallback when the box has no warehouse of its own.
const char *const SQL_ALMOXARIFADO = R"(SELECT /*PRG# 4903*/ m.codigo_almoxarifado
  FROM norta_mat.material m
  JOIN norta_ven.produto p ON p.codigo_material = m.codigo_material
 WHERE p.codigo_produto = :codigo_produto)";

const char *const SQL_SITUACAO_ORDEM
    = "SELECT /*PRG# 4902*/ SITUACAO FROM NORTA_PCP.TABELA_PCP WHERE ID_TABELA_PCP = :ID_TABELA_PCP";
const char *const SQL_IMPRIME_EMPRESA
    = "SELECT /*PRG# 4903*/ imprime_empresa FROM norta_pcp.parametro_numero_etiqueta WHERE codigo_empresa = "
      ":codigo_empresa";
// This query and the two reason queries below share the parameter CODIGO and the column DESCRICAO,
// because mostraDescricao receives any of them and uses just those two names. Renaming either one
// in a single query breaks its lookup.
const char *const SQL_DESCRICAO_PRODUTO
    = "SELECT /*PRG# 4903*/ DESCRICAO FROM NORTA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO";
const char *const SQL_MOTIVO_ESTORNO = "SELECT /*PRG# 4903*/ DESCRICAO FROM NORTA_PCP.MOTIVO_ESTORNO_PRODUCAO "
                                       "WHERE ID_MOTIVO_ESTORNO = :CODIGO";
const char *const SQL_MOTIVO_SEGUNDA_VIA = "SELECT /*PRG# 4903*/ DESCRICAO FROM NORTA_PCP.MOTIVO_SEGUNDA_VIA "
                                           "WHERE ID_MOTIVO_SEGUNDA_VIA = :CODIGO";
const char *const SQL_BUSCA_PRODUTO
    = R"(SELECT /*PRG# 4903*/ codigo_produto "Código", descricao "Descrição" FROM NORTA_VEN.PRODUTO)";
const char *const SQL_BUSCA_MOTIVO_ESTORNO = R"(SELECT /*PRG# 4903*/ M.ID_MOTIVO_ESTORNO "Código",
       M.DESCRICAO "Descrição" FROM NORTA_PCP.MOTIVO_ESTORNO_PRODUCAO M)";
const char *const SQL_BUSCA_MOTIVO_SEGUNDA_VIA = R"(SELECT /*PRG# 4903*/ M.ID_MOTIVO_SEGUNDA_VIA "Código",
       M.DESCRICAO "Descrição" FROM NORTA_PCP.MOTIVO_SEGUNDA_VIA M)";

// Puts the shared columns in place of %1. One arg call replaces every %1, so both halves of the
// UNION in SQL_ETIQUETA receive the same list and keep matching columns. Another percent sign
// followed by a digit in these texts would be taken as a marker too.
QString comColunas(const char *sql)
{
    return QString::fromUtf8(sql).arg(QString::fromUtf8(COLUNAS_CAIXA));
}

// The zeros after the point force three decimals, so a weight of 12.5 is shown with the decimals
// 500, and larger values get a thousands separator.
QString peso3(double valor)
{
    return FormatFloat(QStringLiteral("###,###,##0.000"), valor);
}

} // namespace

TF_ImpressaoEtiquetasDetalhe::TF_ImpressaoEtiquetasDetalhe(TerminalDetalhe &terminal, QWidget *parent)
    : TFilter5(parent), terminal(terminal)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasDetalhe"));
    setWindowTitle(QStringLiteral(QT_TR_NOOP("Detalhes da Etiqueta")));
    // Every query made here has the dialog as parent, so Qt deletes them with it and no delete is
    // needed.
    auto consulta = [this](const char *nome, const QString &sql) {
        auto *q = new Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->setSQL(sql);
        return q;
    };
    Q_Etiqueta = consulta("Q_Etiqueta", comColunas(SQL_ETIQUETA));
    Q_Produto = consulta("Q_Produto", comColunas(SQL_PRODUTO));
    Q_ParametoCodigoBarras = consulta("Q_ParametoCodigoBarras", QString::fromUtf8(SQL_PARAMETRO_CODIGO_BARRAS));
    Q_EncontraProduto = consulta("Q_EncontraProduto", QString::fromUtf8(SQL_ENCONTRA_PRODUTO));
    // The pre-label switch is read at the moment of opening, so no search has to bind it. The
    // lambda uses CheckBox3, which monta creates later; this holds because nothing opens
    // Q_Etiqueta during construction.
    Q_Etiqueta->BeforeOpen = [this](Query &q) {
        q.ParamByName(QStringLiteral("PRE_ETIQUETA")).setAsFloat(CheckBox3->isChecked() ? 1 : 0);
    };
    // The port and its packet splitter are only created here, since ligaEventos connects to them.
    // The port is opened by FormShow, when the reader settings are known.
    ComPortLeitor = new PortaSerial(this);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    DataPacketLeitor = new PacoteDados(this);
    DataPacketLeitor->setObjectName(QStringLiteral("DataPacketLeitor"));
    // FormCreate: the line's company is the session's until the caller says otherwise.
    empresaLinha = EmpresaSessao();
    // monta has to come before ligaEventos and ligaOk, as both use widgets that it creates.
    monta();
    ligaEventos();
    ligaOk(false); // until a box is found
}

TF_ImpressaoEtiquetasDetalhe::~TF_ImpressaoEtiquetasDetalhe() = default;

// Stacks the search fields, the box details and the reason panels from top to bottom. FormShow
// later decides which of the optional panels are visible.
void TF_ImpressaoEtiquetasDetalhe::monta()
{
    auto *layout = new QVBoxLayout(areaCliente);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(montaEntrada());
    layout->addWidget(montaDetalhes());
    layout->addWidget(montaMotivos());
    setMinimumWidth(640);
}

QWidget *TF_ImpressaoEtiquetasDetalhe::montaEntrada()
{
    auto *painel = new QFrame(areaCliente);
    auto *grade = new QGridLayout(painel);
    // Returns the same pointer with its own type, so a widget is created, named and stored in its
    // member in one expression.
    auto nomeado = [](auto *w, const char *nome) {
        w->setObjectName(QString::fromLatin1(nome));
        return w;
    };
    AdrockRadioButton1 = nomeado(new QRadioButton(QStringLiteral(QT_TR_NOOP("Leitor")), painel), "AdrockRadioButton1");
    AdrockRadioButton2 = nomeado(new QRadioButton(QStringLiteral(QT_TR_NOOP("Manual")), painel), "AdrockRadioButton2");
    ComLed3 = nomeado(new QLabel(painel), "ComLed3");
    ComLed3->setFixedSize(14, 14);
    B_ConfigScanner = nomeado(new QToolButton(painel), "B_ConfigScanner");
    B_ConfigScanner->setText(QStringLiteral(QT_TR_NOOP("<F8> Configurar")));
    CheckBox1 = nomeado(new QCheckBox(QStringLiteral(QT_TR_NOOP("Etiqueta")), painel), "CheckBox1");
    Edit1 = nomeado(new QLineEdit(painel), "Edit1");
    SpeedButton3 = nomeado(new QToolButton(painel), "SpeedButton3");
    SpeedButton3->setText(QStringLiteral("..."));
    // The pre-label controls sit in a frame of their own so that FormShow can show or hide the
    // three of them at once.
    pnlPreEtiqueta = nomeado(new QFrame(painel), "pnlPreEtiqueta");
    auto *linhaPre = new QHBoxLayout(pnlPreEtiqueta);
    linhaPre->setContentsMargins(0, 0, 0, 0);
    CheckBox3 = nomeado(new QCheckBox(QStringLiteral(QT_TR_NOOP("Pré-Etiqueta")), pnlPreEtiqueta), "CheckBox3");
    Edit4 = nomeado(new QLineEdit(pnlPreEtiqueta), "Edit4");
    SpeedButton4 = nomeado(new QToolButton(pnlPreEtiqueta), "SpeedButton4");
    SpeedButton4->setText(QStringLiteral("..."));
    linhaPre->addWidget(CheckBox3);
    linhaPre->addWidget(Edit4, 1);
    linhaPre->addWidget(SpeedButton4);
    CheckBox2 = nomeado(new QCheckBox(QStringLiteral(QT_TR_NOOP("Produto")), painel), "CheckBox2");
    Edit2 = nomeado(new QLineEdit(painel), "Edit2");
    SpeedButton5 = nomeado(new QToolButton(painel), "SpeedButton5");
    SpeedButton5->setText(QStringLiteral("..."));
    Label1 = nomeado(new QLabel(painel), "Label1");
    B_ExecutaPesquisa = nomeado(new QToolButton(painel), "B_ExecutaPesquisa");
    B_ExecutaPesquisa->setText(QStringLiteral(QT_TR_NOOP("&Executa Pesquisa")));
    grade->addWidget(AdrockRadioButton1, 0, 0);
    grade->addWidget(AdrockRadioButton2, 0, 1);
    grade->addWidget(ComLed3, 0, 2);
    grade->addWidget(B_ConfigScanner, 0, 3);
    grade->addWidget(CheckBox1, 1, 0);
    grade->addWidget(Edit1, 1, 1, 1, 2);
    grade->addWidget(SpeedButton3, 1, 3);
    grade->addWidget(pnlPreEtiqueta, 2, 0, 1, 4);
    grade->addWidget(CheckBox2, 3, 0);
    grade->addWidget(Edit2, 3, 1);
    grade->addWidget(Label1, 3, 2);
    grade->addWidget(SpeedButton5, 3, 3);
    grade->addWidget(B_ExecutaPesquisa, 4, 3);
    QFont grande = Edit1->font();
    grande.setPointSize(16);
    for (QWidget *w : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(Edit4), static_cast<QWidget *>(Edit2)})
        w->setFont(grande);
    return painel;
}

QWidget *TF_ImpressaoEtiquetasDetalhe::montaDetalhes()
{
    GroupBox1 = new QGroupBox(QStringLiteral(QT_TR_NOOP("Detalhes da Etiqueta")), areaCliente);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *grade = new QGridLayout(GroupBox1);
    // Holds the address of each label member, not the label: the loop below creates the widget and
    // stores it through valor. To add a detail line, add an entry here; the member is then filled
    // without further code.
    struct Linha {
        const char *legenda;
        QLabel **valor;
        const char *nome;
    };
    const Linha linhas[]
        = {{QT_TR_NOOP("Produto"), &Label4, "Label4"},        {QT_TR_NOOP("Data Produção"), &Label6, "Label6"},
           {QT_TR_NOOP("Quantidade"), &Label8, "Label8"},     {QT_TR_NOOP("Nº Série"), &Label10, "Label10"},
           {QT_TR_NOOP("Peso Bruto"), &Label14, "Label14"},   {QT_TR_NOOP("Tara"), &Label15, "Label15"},
           {QT_TR_NOOP("Peso Líquido"), &Label16, "Label16"}, {QT_TR_NOOP("Lote"), &Label18, "Label18"},
           {QT_TR_NOOP("Usuário"), &Label20, "Label20"}};
    // Keeps counting after the loop. The nine entries take rows 0 to 8, so the pre-label frame
    // lands on row 9 without a fixed number.
    int linha = 0;
    for (const Linha &l : linhas) {
        grade->addWidget(new QLabel(tr(l.legenda), GroupBox1), linha, 0);
        *l.valor = new QLabel(GroupBox1);
        (*l.valor)->setObjectName(QString::fromLatin1(l.nome));
        grade->addWidget(*l.valor, linha++, 1);
    }
    pnlIDPreEtiqueta = new QFrame(GroupBox1);
    pnlIDPreEtiqueta->setObjectName(QStringLiteral("pnlIDPreEtiqueta"));
    auto *pre = new QHBoxLayout(pnlIDPreEtiqueta);
    pre->setContentsMargins(0, 0, 0, 0);
    pre->addWidget(new QLabel(QStringLiteral(QT_TR_NOOP("ID Pré-Etiqueta")), pnlIDPreEtiqueta));
    Label33 = new QLabel(pnlIDPreEtiqueta);
    Label33->setObjectName(QStringLiteral("Label33"));
    pre->addWidget(Label33, 1);
    grade->addWidget(pnlIDPreEtiqueta, linha++, 0, 1, 2);
    // Never laid out and hidden at once: it only carries the product text that Edit1Exit writes
    // after a search by box number.
    cx_limpacache = new QLabel(GroupBox1);
    cx_limpacache->setObjectName(QStringLiteral("cx_limpacache"));
    cx_limpacache->hide();
    return GroupBox1;
}

QWidget *TF_ImpressaoEtiquetasDetalhe::montaMotivos()
{
    auto *painel = new QFrame(areaCliente);
    auto *coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(0, 0, 0, 0);
    // Builds one reason line: caption, code field, search button and description. The widget
    // pointers are taken by reference, so each call fills the dialog's own members; passed by
    // value, those would stay unset.
    auto motivo
        = [&](QFrame *&quadro, const char *nomeQuadro, const char *legenda, QLineEdit *&campo, const char *nomeCampo,
              QToolButton *&botao, const char *nomeBotao, QLabel *&descricao, const char *nomeDescricao) {
              quadro = new QFrame(painel);
              quadro->setObjectName(QString::fromLatin1(nomeQuadro));
              auto *linha = new QHBoxLayout(quadro);
              linha->setContentsMargins(0, 0, 0, 0);
              linha->addWidget(new QLabel(tr(legenda), quadro));
              campo = new QLineEdit(quadro);
              campo->setObjectName(QString::fromLatin1(nomeCampo));
              campo->setMaximumWidth(90);
              botao = new QToolButton(quadro);
              botao->setObjectName(QString::fromLatin1(nomeBotao));
              botao->setText(QStringLiteral("..."));
              descricao = new QLabel(quadro);
              descricao->setObjectName(QString::fromLatin1(nomeDescricao));
              linha->addWidget(campo);
              linha->addWidget(botao);
              linha->addWidget(descricao, 1);
              coluna->addWidget(quadro);
          };
    motivo(pnlMotivoEstorno, "pnlMotivoEstorno", QT_TR_NOOP("Motivo do Estorno"), edtMotivoEstorno, "edtMotivoEstorno",
           btnMotivoEstorno, "btnMotivoEstorno", lblMotivoEstorno, "lblMotivoEstorno");
    motivo(pnlMotivoSegundaVia, "pnlMotivoSegundaVia", QT_TR_NOOP("Motivo da 2ª Via"), Edit3, "Edit3", SpeedButton6,
           "SpeedButton6", Label21, "Label21");
    return painel;
}

// Check boxes and radio buttons are connected to clicked, not toggled. Their handlers call
// setChecked on each other, which emits toggled but not clicked, so one click runs one handler and
// nothing loops back.
void TF_ImpressaoEtiquetasDetalhe::ligaEventos()
{
    conecta(AdrockRadioButton1, &QRadioButton::clicked, this, [this](bool) { AdrockRadioButton1Click(); });
    conecta(AdrockRadioButton2, &QRadioButton::clicked, this, [this](bool) { AdrockRadioButton2Click(); });
    conecta(CheckBox1, &QCheckBox::clicked, this, [this](bool) { CheckBox1Click(); });
    conecta(CheckBox2, &QCheckBox::clicked, this, [this](bool) { CheckBox2Click(); });
    conecta(CheckBox3, &QCheckBox::clicked, this, [this](bool) { CheckBox3Click(); });
    // Three buttons share one search, since Edit1Exit works out from the check boxes which field
    // to read.
    for (QToolButton *busca : {SpeedButton3, SpeedButton4, B_ExecutaPesquisa})
        conecta(busca, &QToolButton::clicked, this, [this](bool) { Edit1Exit(); });
    conecta(SpeedButton5, &QToolButton::clicked, this, [this](bool) { SpeedButton5Click(); });
    conecta(btnMotivoEstorno, &QToolButton::clicked, this, [this](bool) { btnMotivoEstornoClick(); });
    conecta(SpeedButton6, &QToolButton::clicked, this, [this](bool) { SpeedButton6Click(); });
    conecta(B_ConfigScanner, &QToolButton::clicked, this, [this](bool) { B_ConfigScannerClick(); });
    // The signal only hands the text to fila; the lookup of a scan is done in
    // DataPacketLeitorPacket.
    conecta(DataPacketLeitor, &PacoteDados::Packet, this, [this](const QString &pacote) { fila.recebe(pacote); });
    // The filter is what gives these fields an action on leaving them. A field missing from this
    // list would never reach the FocusOut branches of eventFilter.
    for (QLineEdit *campo : {Edit1, Edit4, Edit2, edtMotivoEstorno, Edit3})
        campo->installEventFilter(this);
}

void TF_ImpressaoEtiquetasDetalhe::antesDeMostrar()
{
    FormShow();
}

void TF_ImpressaoEtiquetasDetalhe::FormShow()
{
    // A Cancel in an earlier showing would otherwise keep Edit1Exit from searching.
    cancelou = false;
    // The settings depend on the line's company and on this station, and all the reader decisions
    // below use them, so they are loaded first.
    parametroPeriferico = CarregaParametrizacaoPerifericoPadrao(empresaLinha.toInt(), NomeEstacao());
    // At most one reason panel is visible. For any other origin both are hidden, which agrees with
    // SpeedButton2Click asking for no reason in that case.
    pnlMotivoEstorno->setVisible(origemChamada == QLatin1String("ESTORNO_PRODUCAO"));
    pnlMotivoSegundaVia->setVisible(origemChamada == QLatin1String("NORMAL"));
    pnlPreEtiqueta->setVisible(terminal.utilizaPrePesagem() || terminal.esteiraAutomatizada());
    const bool serial = parametroPeriferico.TipoLeitor == QLatin1String("S");
    // A station marked as having no serial port neither opens one nor offers its set-up, even when
    // its reader type is S.
    if (parametroPeriferico.TerminalSemPortaSerial != 0) {
        B_ConfigScanner->hide();
    } else {
        AbreLeitorSerial();
        B_ConfigScanner->setVisible(serial);
    }
    limpaDetalhes();
    // Puts every field in the locked, empty state of reader mode first. The branches below then
    // open manual entry on top of that state, so this call cannot come after them.
    AdrockRadioButton1Click();
    // Without a serial reader only manual entry is possible. CheckBox1 is checked before
    // aplicaModoManual because that method looks at the check boxes to choose the field to unlock.
    if (!serial) {
        AdrockRadioButton1->setEnabled(false);
        AdrockRadioButton2->setEnabled(true);
        AdrockRadioButton2->setChecked(true);
        CheckBox1->setChecked(true);
        aplicaModoManual();
    } else if (AdrockRadioButton1->isEnabled()) {
        AdrockRadioButton1->setChecked(true);
        AdrockRadioButton1->setFocus();
    } else if (AdrockRadioButton2->isEnabled()) {
        AdrockRadioButton2->setChecked(true);
        aplicaModoManual();
    }
    // No box has been searched for in this showing, so OK starts disabled whatever the last one
    // left.
    ligaOk(false);
}

void TF_ImpressaoEtiquetasDetalhe::AbreLeitorSerial()
{
    if (parametroPeriferico.TipoLeitor != QLatin1String("S"))
        return;
    // A scan ends with CR LF, whatever end text the station configured.
    DataPacketLeitor->setComPort(ComPortLeitor);
    // Works on a copy, so the end text is changed for opening this port only and
    // parametroPeriferico keeps what the station configured.
    TParametrizacaoPeriferico p = parametroPeriferico;
    p.StringFimLeitor = QStringLiteral("\r\n");
    try {
        AbrirPortaLeitor(ComPortLeitor, *DataPacketLeitor, p);
    } catch (const std::exception &erro) {
        // A port that does not open is logged and does not stop the dialog, so a box can still be
        // searched for manually. The lamp set just below tells the operator.
        qCWarning(lcDialogos) << "reader port not opened:" << erro.what();
    }
    acendeLed();
}

// Shows the port's state at the time of the call, so it has to run after every attempt to open the
// port. A radius of 7 on the 14 by 14 label makes the lamp round.
void TF_ImpressaoEtiquetasDetalhe::acendeLed()
{
    ComLed3->setStyleSheet(ComPortLeitor->Connected() ? QStringLiteral("background: #2ecc40; border-radius: 7px;")
                                                      : QStringLiteral("background: #ff4136; border-radius: 7px;"));
    // Keeps the same state as a property, so it can be read without parsing the style sheet.
    ComLed3->setProperty("aceso", ComPortLeitor->Connected());
}

// Only the display is emptied: an open Q_Etiqueta or Q_Produto keeps its row. Label1 and the two
// reason descriptions are left alone, as they belong to the input fields.
void TF_ImpressaoEtiquetasDetalhe::limpaDetalhes()
{
    for (QLabel *rotulo : {Label4, Label6, Label8, Label10, Label18, Label20, Label33})
        rotulo->clear();
    for (QLabel *rotulo : {Label14, Label15, Label16})
        rotulo->setText(QStringLiteral("0.0"));
    pnlIDPreEtiqueta->hide();
}

void TF_ImpressaoEtiquetasDetalhe::ligaOk(bool ligado)
{
    SpeedButton2->setEnabled(ligado);
}

// Reader mode: the scan fills the label; nothing is typed.
void TF_ImpressaoEtiquetasDetalhe::AdrockRadioButton1Click()
{
    // CheckBox3 must be off in this mode: it decides both the half of the query a scan searches
    // and whether the number found is written to Edit4 or Edit1.
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(false);
    CheckBox3->setChecked(false);
    for (QLineEdit *campo : {Edit1, Edit4}) {
        campo->clear();
        campo->setReadOnly(true);
    }
    Edit2->clear();
    Edit2->setReadOnly(true);
    // Keeps Tab and mouse clicks from focusing the locked product field; its grey background tells
    // the operator the same.
    Edit2->setFocusPolicy(Qt::NoFocus);
    Edit2->setStyleSheet(QStringLiteral("background: palette(button);"));
    SpeedButton5->setEnabled(false);
    limpaDetalhes();
}

// The check boxes are set before aplicaModoManual, which derives everything from them. Manual
// entry therefore starts on the box number, whichever search was used last.
void TF_ImpressaoEtiquetasDetalhe::AdrockRadioButton2Click()
{
    CheckBox1->setChecked(true);
    CheckBox3->setChecked(false);
    CheckBox2->setChecked(false);
    aplicaModoManual();
    // During a second copy or a reversal the product search cannot be clicked, which leaves the
    // searches by box number and by pre-label.
    CheckBox2->setEnabled(!terminal.segundaViaOuEstorno());
    limpaDetalhes();
    Edit1->setFocus();
}

// The manual mode of the check box that is checked: its field editable, the others not.
void TF_ImpressaoEtiquetasDetalhe::aplicaModoManual()
{
    // The callers keep just one of the three checked. Fields that are not chosen become read-only;
    // Edit1 and Edit4 are also emptied, while Edit2 keeps its text.
    const bool etiqueta = CheckBox1->isChecked(), pre = CheckBox3->isChecked(), produto = CheckBox2->isChecked();
    Edit1->setReadOnly(!etiqueta);
    Edit4->setReadOnly(!pre);
    if (!pre)
        Edit4->clear();
    if (!etiqueta)
        Edit1->clear();
    Edit2->setReadOnly(!produto);
    Edit2->setFocusPolicy(produto ? Qt::StrongFocus : Qt::NoFocus);
    Edit2->setStyleSheet(produto ? QString() : QStringLiteral("background: palette(button);"));
    SpeedButton5->setEnabled(produto);
    if (etiqueta)
        pnlIDPreEtiqueta->hide();
    // The focus moves last on purpose. Leaving the previous field can run Edit1Exit through
    // eventFilter, and by then the check boxes and the emptied fields must already describe the
    // new mode.
    if (etiqueta)
        Edit1->setFocus();
    else if (pre)
        Edit4->setFocus();
    else if (produto)
        Edit2->setFocus();
}

// Checking it again undoes the toggle of a click on a box that was already checked. The three
// check boxes thus behave like radio buttons and one search is always chosen.
void TF_ImpressaoEtiquetasDetalhe::CheckBox1Click()
{
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(false);
    CheckBox3->setChecked(false);
    aplicaModoManual();
}

// Selects the search by product code: from here on Edit1Exit goes to buscaProduto and does not
// look at Edit1 or Edit4.
void TF_ImpressaoEtiquetasDetalhe::CheckBox2Click()
{
    CheckBox2->setChecked(true);
    CheckBox1->setChecked(false);
    CheckBox3->setChecked(false);
    aplicaModoManual();
}

// Selects the pre-label search. Q_Etiqueta is then opened with PRE_ETIQUETA as 1, and the typed
// text is compared with id_pre_etiqueta instead of numero_caixa.
void TF_ImpressaoEtiquetasDetalhe::CheckBox3Click()
{
    CheckBox3->setChecked(true);
    CheckBox1->setChecked(false);
    CheckBox2->setChecked(false);
    aplicaModoManual();
}

// The callers pass the number of characters read as chave, so a code of 20 characters selects the
// layout whose campo_chave is 20. Only the query is opened here; the rows are read by
// camposCodigoBarras.
void TF_ImpressaoEtiquetasDetalhe::LocalizaParametros(const QString &campo, const QVariant &chave)
{
    Q_ParametoCodigoBarras->Close();
    Q_ParametoCodigoBarras->ParamByName(QStringLiteral("campo_chave")).setAsFloat(chave.toDouble());
    Q_ParametoCodigoBarras->ParamByName(QStringLiteral("coluna_relacionada")).setAsString(campo);
    Q_ParametoCodigoBarras->Open();
}

// Copies the layout opened by LocalizaParametros, which has to run first. Going back to the first
// row lets it be called again on the same open query; with no rows the list is empty.
QList<LeituraCodigos::CampoCodigoBarras> TF_ImpressaoEtiquetasDetalhe::camposCodigoBarras()
{
    QList<LeituraCodigos::CampoCodigoBarras> campos;
    for (Q_ParametoCodigoBarras->First(); !Q_ParametoCodigoBarras->Eof(); Q_ParametoCodigoBarras->Next())
        campos.append({Q_ParametoCodigoBarras->FieldByName(QStringLiteral("COLUNA_RELACIONADA")).AsString(),
                       Q_ParametoCodigoBarras->FieldByName(QStringLiteral("POSICAO")).AsInteger(),
                       Q_ParametoCodigoBarras->FieldByName(QStringLiteral("QTD_DIGITOS")).AsInteger()});
    return campos;
}

// Handles one complete scan. The old fields and details go first, so a code that is not recognised
// does not leave the previous box on the screen.
void TF_ImpressaoEtiquetasDetalhe::DataPacketLeitorPacket(const QString &pacote)
{
    Edit1->clear();
    Edit4->clear();
    limpaDetalhes();
    // Trimming drops the CR LF that ends a scan. This matters for the next step, where the length
    // selects the layout: 20 characters plus CR LF would be searched as 22.
    DadosEntrada = pacote.trimmed();
    LocalizaParametros(QString(), DadosEntrada.size());
    if (Q_ParametoCodigoBarras->IsEmpty())
        return; // a barcode of a length the plant does not use
    DescartaNulosLeitor();
    InterpretaCodigoBarras();
    // The reader and the stored text are emptied only after the code has been interpreted, because
    // both InterpretaCodigoBarras and interpretaCodigoEstrangeiro read DadosEntrada.
    LimpaLeitor();
    DadosEntrada.clear();
}

// Serial readers may send null characters between scans: none of them reaches the next scan.
void TF_ImpressaoEtiquetasDetalhe::DescartaNulosLeitor()
{
    if (parametroPeriferico.TipoLeitor != QLatin1String("S"))
        return;
    DadosEntrada.remove(QChar(0));
    DescartaNulosPortaLeitor(ComPortLeitor);
}

// A reader that went away is only told by its lamp.
void TF_ImpressaoEtiquetasDetalhe::LimpaLeitor()
{
    if (parametroPeriferico.TipoLeitor == QLatin1String("S"))
        LimpaPortaLeitor(ComPortLeitor);
}

// Asks the database each time, so a changed setting counts from the next code on. A company
// without a row is treated as not printing the code, the same as a value other than 1.
bool TF_ImpressaoEtiquetasDetalhe::empresaImprimeCodigoFabrica()
{
    Query q;
    q.setSQL(QString::fromUtf8(SQL_IMPRIME_EMPRESA));
    q.ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaLinha.toDouble());
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("IMPRIME_EMPRESA")).AsFloat() == 1;
}

// There are three outcomes. A number with a box shows that box. A layout that has NUMERO_CAIXA but
// gave no number ends without a message. Everything else, a number without a box or a layout
// without that column, is tried as a foreign code when reprocessing and refused otherwise.
void TF_ImpressaoEtiquetasDetalhe::InterpretaCodigoBarras()
{
    const QList<LeituraCodigos::CampoCodigoBarras> campos = camposCodigoBarras();
    const auto numero = LeituraCodigos::numeroCaixaDoCodigo(DadosEntrada, campos, empresaImprimeCodigoFabrica());
    if (numero) {
        // The box is taken only when the query returns a row; a number without one goes on to the
        // reprocessing test below.
        abreEtiqueta(*numero);
        if (!Q_Etiqueta->IsEmpty()) {
            (CheckBox3->isChecked() ? Edit4 : Edit1)->setText(*numero);
            mostraDetalhes(*Q_Etiqueta);
            SomLeituraOk();
            ligaOk(true);
            return;
        }
    } else if (LeituraCodigos::campoCodigo(campos, QStringLiteral("NUMERO_CAIXA"))) {
        return; // only a number of the layout's whole length is looked up
    }
    // Has to come before the refusal: while reprocessing, a code without a box here may belong to
    // another plant and must not be announced as missing.
    if (terminal.reprocessando()) {
        interpretaCodigoEstrangeiro(campos);
        return;
    }
    recusaBusca(tr("Número de Etiqueta inexistente !"));
}

// A product of another plant, read while reprocessing: its product, warehouse, weight and date.
void TF_ImpressaoEtiquetasDetalhe::interpretaCodigoEstrangeiro(const QList<LeituraCodigos::CampoCodigoBarras> &campos)
{
    // The results go to members such as codigo_produto, peso and data_producao, not to a query.
    // They are filled step by step, so after a refusal the earlier ones already hold this scan's
    // values while the later ones still hold the old ones.
    const LeituraCodigos::CodigoEstrangeiro lido = LeituraCodigos::leCodigoEstrangeiro(DadosEntrada, campos);
    try {
        Q_EncontraProduto->Close();
        // The code is searched for anywhere inside the registered one: 12345 becomes %12345% and
        // also matches a registered code with digits before or after it.
        Q_EncontraProduto->ParamByName(QStringLiteral("CODIGO_BARRA"))
            .setAsString(QLatin1Char('%') + lido.ean + QLatin1Char('%'));
        Q_EncontraProduto->Open();
        if (Q_EncontraProduto->IsEmpty())
            return;
        codigo_produto = Q_EncontraProduto->FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
        // Inside the try block, so a failure to find the product's sequence number is announced as
        // an invalid product, like a failure of the query itself.
        sequencial_produto = BuscaValorCampo(QStringLiteral("NORTA_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                                             QStringLiteral("CODIGO_PRODUTO"), codigo_produto)
                                 .toDouble();
    } catch (const std::exception &) {
        terminal.mensagemEtiquetas().exibe(tr("Código de produto inválido !"));
        return;
    }
    Query almoxarifado;
    almoxarifado.setSQL(QString::fromUtf8(SQL_ALMOXARIFADO));
    almoxarifado.ParamByName(QStringLiteral("codigo_produto")).setAsString(codigo_produto);
    almoxarifado.Open();
    if (almoxarifado.IsEmpty()) {
        terminal.mensagemEtiquetas().exibe(tr("Almoxarifado não encontrado !"));
        return;
    }
    codigo_almoxarifado = almoxarifado.FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).AsString();
    casas = lido.casas;
    // An empty value means that no weight could be read, which is told apart from a weight that
    // was read as zero; each has its own message.
    if (!lido.peso) {
        terminal.mensagemEtiquetas().exibe(tr("Peso do produto inválido !"));
        return;
    }
    peso = *lido.peso;
    if (peso == 0) {
        terminal.mensagemEtiquetas().exibe(tr("Peso do produto deve ser maior que zero !"));
        return;
    }
    // The three parts are stored as numbers without leading zeros, so March gives 3, and before
    // the date as a whole is tested.
    ano = QString::number(lido.ano);
    mes = QString::number(lido.mes);
    dia = QString::number(lido.dia);
    if (!lido.dataProducao.isValid()) {
        terminal.mensagemEtiquetas().exibe(tr("Data inválida !"));
        return;
    }
    // Reached only when product, warehouse, weight and date have all passed. The screen then shows
    // just the product code, since there is no box row to take the other details from.
    data_producao = lido.dataProducao;
    limpaDetalhes();
    Label4->setText(codigo_produto);
}

void TF_ImpressaoEtiquetasDetalhe::SomLeituraOk()
{
    try {
        TocaSom(ArquivoSomOk());
    } catch (const std::exception &) {
        // a sound that cannot play is no reason to refuse the scan
    }
}

// Serves both box numbers and pre-label numbers. The BeforeOpen handler adds PRE_ETIQUETA from
// CheckBox3, which leaves one half of the UNION active, so the check box has to be right before
// this call.
void TF_ImpressaoEtiquetasDetalhe::abreEtiqueta(const QString &numero)
{
    Q_Etiqueta->Close();
    Q_Etiqueta->ParamByName(QStringLiteral("numero_caixa")).setAsString(numero);
    Q_Etiqueta->Open();
}

// Accepts Q_Etiqueta or Q_Produto, as both select the same shared columns, and expects the query
// to be on a row. The user who made the box is not written here; the manual searches add it
// themselves.
void TF_ImpressaoEtiquetasDetalhe::mostraDetalhes(Query &q)
{
    Label4->setText(q.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString() + QStringLiteral(" - ")
                    + q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    Label18->setText(q.FieldByName(QStringLiteral("NUMERO_LOTE")).AsString());
    Label6->setText(DateToStr(q.FieldByName(QStringLiteral("DATA_PRODUCAO")).AsDateTime().date()));
    Label8->setText(q.FieldByName(QStringLiteral("QUANTIDADE")).AsString());
    Label10->setText(q.FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString());
    // Gross weight is computed in the query as net weight plus total tare, with NULL counted as 0:
    // 10.000 and 0.500 show as 10.500.
    Label14->setText(peso3(q.FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat()));
    Label15->setText(peso3(q.FieldByName(QStringLiteral("TARA_TOTAL")).AsFloat()));
    Label16->setText(peso3(q.FieldByName(QStringLiteral("PESO_LIQUIDO")).AsFloat()));
    // Showing a box also changes the terminal: its default language becomes the one of the box's
    // order item.
    terminal.defineIdiomaPadrao(q.FieldByName(QStringLiteral("ID_IDIOMA")).AsFloat());
}

// The common end of a failed search: the message is shown and OK is disabled, so a box found
// earlier cannot be confirmed in place of the one refused.
void TF_ImpressaoEtiquetasDetalhe::recusaBusca(const QString &texto)
{
    terminal.mensagemEtiquetas().exibe(texto);
    ligaOk(false);
}

void TF_ImpressaoEtiquetasDetalhe::Edit1Exit()
{
    // Three cases must not search: a Cancel in progress, whose closing takes the focus from the
    // field; a search already running, whose message box or focus change can bring the call back
    // here; and reader mode, where the scan does the work.
    if (cancelou || buscando || !AdrockRadioButton2->isChecked())
        return;
    buscando = true;
    // Releases the flag on every way out, including the early returns and an exception. A flag
    // left on would block all later searches in this dialog.
    const auto solta = qScopeGuard([this] { buscando = false; });
    if (CheckBox2->isChecked()) {
        buscaProduto();
        return;
    }
    const bool pre = CheckBox3->isChecked();
    QString texto = (pre ? Edit4 : Edit1)->text().trimmed();
    limpaDetalhes();
    // Leaving an empty field is no error: the old details have been cleared and no message
    // appears.
    if (texto.isEmpty())
        return;
    if (parametroPeriferico.TipoLeitor == QLatin1String("L")) {
        // A keyboard reader typed the whole barcode: its box number is what is looked up.
        LocalizaParametros(QString(), texto.size());
        // If the length has no layout, or the layout gives no box number, the text is searched for
        // as typed. This lets the operator still type a plain box number on a station with a
        // keyboard reader.
        if (!Q_ParametoCodigoBarras->IsEmpty())
            if (const auto numero
                = LeituraCodigos::numeroCaixaDoCodigo(texto, camposCodigoBarras(), empresaImprimeCodigoFabrica()))
                texto = *numero;
    }
    abreEtiqueta(texto);
    // In pre-label mode an empty result means that the pre-label itself was not found or that its
    // box has already left; a pre-label without a box does return a row and is handled further
    // down.
    if (Q_Etiqueta->IsEmpty()) {
        recusaBusca(pre ? tr("Pré-etiqueta não possui produção relacionada.!")
                        : tr("Número de Etiqueta inexistente ou já expedida!\rCaso a etiqueta for expedida, utilize a "
                             "reimpressão."));
        return;
    }
    // Checked before anything is displayed, so a label past the time limit never shows its details
    // or enables OK.
    verificaTempoLimite();
    if (pre) {
        // The pre-label half uses outer joins, so a pre-label whose production failed comes back
        // with NULL box columns. That row must not be shown as a box; the last error is added to
        // the message when there is one.
        if (Q_Etiqueta->FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).IsNull()) {
            QString mensagem = tr("Pré-etiqueta não possui produção relacionada!");
            if (!Q_Etiqueta->FieldByName(QStringLiteral("MENSAGEM_ERRO")).IsNull())
                mensagem += QStringLiteral("\r") + tr("Última ocorrência: ")
                    + Q_Etiqueta->FieldByName(QStringLiteral("MENSAGEM_ERRO")).AsString();
            recusaBusca(mensagem);
            return;
        }
        const Campo &idPre = Q_Etiqueta->FieldByName(QStringLiteral("ID_PRE_ETIQUETA"));
        pnlIDPreEtiqueta->setVisible(!idPre.IsNull());
        Label33->setText(idPre.AsString());
    } else {
        cx_limpacache->setText(Q_Etiqueta->FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString()
                               + QStringLiteral(" - ")
                               + Q_Etiqueta->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    }
    mostraDetalhes(*Q_Etiqueta);
    Label20->setText(Q_Etiqueta->FieldByName(QStringLiteral("USUARIO_CRIACAO")).AsString());
    // OK is enabled before the order is checked, because verificaOrdemAberta disables it again
    // when the order is closed. In the opposite order this line would undo that refusal.
    ligaOk(true);
    if (origemChamada == QLatin1String("ESTORNO_PRODUCAO"))
        verificaOrdemAberta();
}

// The last label is reversed only within the company's time limit; past it the caller's action ends.
void TF_ImpressaoEtiquetasDetalhe::verificaTempoLimite()
{
    if (v_OrigemEstorno != QLatin1String("ULTIMA_ETIQUETA"))
        return;
    // The age comes from the query in whole seconds, as the difference in days times 86400. The
    // limit itself is still accepted: with 300, a label 300 seconds old passes and one of 301 is
    // refused.
    const double limite = terminal.limiteTempoEstorno();
    if (Q_Etiqueta->FieldByName(QStringLiteral("LIMITE_SEGUNDOS_ETIQUETA")).AsFloat() <= limite)
        return;
    MessageBoxAtencao(
        tr("ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.\rA mesma ultrapassou o limite de ")
        + QString::number(limite) + tr(" segundos parametrizados. Data Produção Etiqueta: ")
        + DateTimeToStr(Q_Etiqueta->FieldByName(QStringLiteral("DATA_ETIQUETA")).AsDateTime()) + QStringLiteral("!"));
    // Leaves the search altogether, so the display and the enabling of OK that follow the call in
    // Edit1Exit do not run.
    Abort();
}

bool TF_ImpressaoEtiquetasDetalhe::verificaOrdemAberta()
{
    // Kept as text for the message, while the query parameter below is bound as a number.
    const QString idOrdem = Q_Etiqueta->FieldByName(QStringLiteral("ID_TABELA_PCP")).AsString();
    Query q;
    q.setSQL(QString::fromUtf8(SQL_SITUACAO_ORDEM));
    q.ParamByName(QStringLiteral("ID_TABELA_PCP"))
        .setAsFloat(Q_Etiqueta->FieldByName(QStringLiteral("ID_TABELA_PCP")).AsFloat());
    q.Open();
    // Only the status A counts as open. An order that is not found is refused with the same
    // message as a closed one.
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("A"))
        return true;
    recusaBusca(tr("A Ordem de Produção ") + idOrdem + tr(" já foi encerrada."));
    return false;
}

// The query picks the highest box number of the product that has not left stock, so one product
// code leads to one box. The result stays in Q_Produto, and Q_Etiqueta is not touched.
void TF_ImpressaoEtiquetasDetalhe::buscaProduto()
{
    const QString produto = Edit2->text().trimmed();
    if (produto.isEmpty())
        return;
    Q_Produto->Close();
    Q_Produto->ParamByName(QStringLiteral("codigo_produto")).setAsString(produto);
    Q_Produto->Open();
    if (Q_Produto->IsEmpty()) {
        recusaBusca(tr("Produto inválido ou com caixas já expedidas!\rCaso as caixas forem expedidas, utilize a "
                       "reimpressão."));
        return;
    }
    mostraDetalhes(*Q_Produto);
    Label20->setText(Q_Produto->FieldByName(QStringLiteral("USUARIO_CRIACAO")).AsString());
    ligaOk(true);
}

// Works with any query that takes CODIGO and returns DESCRICAO. An unknown code empties the label,
// so the description of an earlier code does not stay beside it.
void TF_ImpressaoEtiquetasDetalhe::mostraDescricao(QLabel *rotulo, const char *sql, const QString &codigo)
{
    Query q;
    q.setSQL(QString::fromUtf8(sql));
    q.ParamByName(QStringLiteral("CODIGO")).setAsString(codigo);
    q.Open();
    rotulo->setText(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
}

void TF_ImpressaoEtiquetasDetalhe::Edit2Exit()
{
    // Skips the lookup only when the field is both empty and locked, as in reader mode. In product
    // mode it runs whatever the field holds.
    if (Edit2->text().trimmed().isEmpty() && Edit2->isReadOnly())
        return;
    mostraDescricao(Label1, SQL_DESCRICAO_PRODUTO, Edit2->text().trimmed());
}

// Opens the general search and copies the value picked. When nothing is picked the field keeps its
// text. Writing from code does not count as leaving the field, so every caller runs the field's
// exit method afterwards.
void TF_ImpressaoEtiquetasDetalhe::pesquisa(const char *sql, QLineEdit *campo)
{
    QVariant escolhido;
    F_PesquisaGlobal5->Open(QString::fromUtf8(sql), 1, escolhido, QString(), pgWordSearch, 3, 2);
    if (escolhido.isNull())
        return;
    campo->setText(escolhido.toString());
}

void TF_ImpressaoEtiquetasDetalhe::SpeedButton5Click()
{
    pesquisa(SQL_BUSCA_PRODUTO, Edit2);
    // Updates the product description only. The box is searched for when the field is left or when
    // a search button or F9 is used.
    Edit2Exit();
}

void TF_ImpressaoEtiquetasDetalhe::edtMotivoEstornoExit()
{
    const QString codigo = edtMotivoEstorno->text().trimmed();
    // An empty code or 0 means that no reason was given yet, so no lookup is made. This method
    // just displays; whether the reason exists is decided by motivoValido on OK.
    if (codigo.isEmpty() || codigo == QLatin1String("0"))
        return;
    mostraDescricao(lblMotivoEstorno, SQL_MOTIVO_ESTORNO, codigo);
}

void TF_ImpressaoEtiquetasDetalhe::btnMotivoEstornoClick()
{
    pesquisa(SQL_BUSCA_MOTIVO_ESTORNO, edtMotivoEstorno);
    // Also runs after a search closed without a choice, which merely repeats the lookup of the
    // code already there.
    edtMotivoEstornoExit();
}

// The same rule as for the reversal reason, applied to the reason for the second copy and its
// label.
void TF_ImpressaoEtiquetasDetalhe::Edit3Exit()
{
    const QString codigo = Edit3->text().trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0"))
        return;
    mostraDescricao(Label21, SQL_MOTIVO_SEGUNDA_VIA, codigo);
}

void TF_ImpressaoEtiquetasDetalhe::SpeedButton6Click()
{
    pesquisa(SQL_BUSCA_MOTIVO_SEGUNDA_VIA, Edit3);
    Edit3Exit();
}

// A reason typed must exist; an empty one is refused with `faltando`.
bool TF_ImpressaoEtiquetasDetalhe::motivoValido(QLineEdit *campo, const char *sql, const QString &faltando,
                                                const QString &naoEncontrado)
{
    const QString codigo = campo->text().trimmed();
    // An empty refusal text means the reason is accepted, so both messages passed in must have
    // content; an empty one would let a missing or unknown reason through.
    QString recusa;
    if (codigo.isEmpty()) {
        recusa = faltando;
    } else {
        Query q;
        q.setSQL(QString::fromUtf8(sql));
        q.ParamByName(QStringLiteral("CODIGO")).setAsString(codigo);
        q.Open();
        if (q.IsEmpty())
            recusa = naoEncontrado;
    }
    if (recusa.isEmpty())
        return true;
    // After the message the focus returns to the reason field, and the false result keeps the
    // dialog open in SpeedButton2Click.
    terminal.mensagemEtiquetas().exibe(recusa);
    campo->setFocus();
    return false;
}

void TF_ImpressaoEtiquetasDetalhe::SpeedButton2Click()
{
    // F5 calls this method directly, without passing through the button, so the disabled state has
    // to be tested here as well.
    if (!SpeedButton2->isEnabled())
        return;
    if (origemChamada == QLatin1String("ESTORNO_PRODUCAO")) {
        // A cancelled label is reversed only when the automatic deboning made it.
        if (Q_Etiqueta->Active() && !Q_Etiqueta->IsEmpty()
            && Q_Etiqueta->FieldByName(QStringLiteral("CANCELADO")).AsFloat() == 1
            && Q_Etiqueta->FieldByName(QStringLiteral("PESAGEM_GERADA_PROCESSO_AUTOM")).AsFloat() == 0) {
            terminal.mensagemEtiquetas().exibe(tr("Etiqueta está Cancelada!"));
            return;
        }
        // Read before the check only to build the message that names the code; motivoValido reads
        // the field again by itself.
        const QString codigo = edtMotivoEstorno->text().trimmed();
        if (!motivoValido(edtMotivoEstorno, SQL_MOTIVO_ESTORNO, tr("É necessário informar o motivo do Estorno!"),
                          tr("O Motivo de Estorno informado(") + codigo + tr(") não foi encontrado!")))
            return;
    } else if (origemChamada == QLatin1String("NORMAL")) {
        const QString codigo = Edit3->text().trimmed();
        if (!motivoValido(Edit3, SQL_MOTIVO_SEGUNDA_VIA, tr("É necessário informar o motivo!"),
                          tr("O Motivo de 2ª Via informado(") + codigo + tr(") não foi encontrado!")))
            return;
    }
    // Any other origin arrives here directly, since it has no reason to give.
    terminaCom(mrOk);
}

void TF_ImpressaoEtiquetasDetalhe::SpeedButton1Click()
{
    // Set before the window closes, because closing can take the focus from a field and would
    // otherwise start a search, with its messages, during a Cancel.
    cancelou = true;
    terminaCom(mrCancel);
}

// OK and Cancel both end here, so the reader port is released before the base class finishes the
// dialog, whatever the result.
void TF_ImpressaoEtiquetasDetalhe::done(int resultado)
{
    executaHandler([this] { FormClose(); });
    TFilter5::done(resultado);
}

void TF_ImpressaoEtiquetasDetalhe::closeEvent(QCloseEvent *evento)
{
    // Closing by the window frame counts as a Cancel too, so the loss of focus that follows does
    // not start a search.
    cancelou = true;
    TFilter5::closeEvent(evento);
}

void TF_ImpressaoEtiquetasDetalhe::FormClose()
{
    FecharPorta(ComPortLeitor);
}

void TF_ImpressaoEtiquetasDetalhe::B_ConfigScannerClick()
{
    if (parametroPeriferico.TipoLeitor != QLatin1String("S"))
        return;
    // The port is closed while its settings are being edited, and is opened again below with
    // whatever they are by then.
    if (ComPortLeitor->Connected())
        ComPortLeitor->Close();
    TF_ConfiguraLeitor configuracao(*ComPortLeitor, this);
    // The settings are written to the file only on OK, but the port is reopened after a Cancel as
    // well, since it was closed above in both cases.
    if (ExibeModal(configuracao) == mrOk)
        GravarConfiguracaoPorta(ComPortLeitor, DiretorioTemporario(), QStringLiteral("PORT.INI"));
    try {
        ComPortLeitor->Open();
        // Clears both buffers, so that bytes left from before the change are not read as part of
        // the next scan.
        ComPortLeitor->ClearBuffer(true, true);
    } catch (const std::exception &erro) {
        qCWarning(lcDialogos) << "reader port not reopened:" << erro.what();
    }
    acendeLed();
}

bool TF_ImpressaoEtiquetasDetalhe::eventFilter(QObject *alvo, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason razao = static_cast<QFocusEvent *>(evento)->reason();
        // A switch to another window or an open popup menu takes the focus only for a while, so it
        // does not count as leaving the field and starts no search.
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) {
            if (alvo == Edit1 || alvo == Edit4)
                executaHandler([this] { Edit1Exit(); });
            else if (alvo == Edit2)
                executaHandler([this] {
                    // The description is shown first; then Edit1Exit searches for the product's
                    // newest box, provided that the product search is the one checked.
                    Edit2Exit();
                    Edit1Exit();
                });
            else if (alvo == edtMotivoEstorno)
                executaHandler([this] { edtMotivoEstornoExit(); });
            else if (alvo == Edit3)
                executaHandler([this] { Edit3Exit(); });
        }
    }
    // The event is passed on after the action, so the field still completes its own handling of
    // the lost focus.
    return TFilter5::eventFilter(alvo, evento);
}

void TF_ImpressaoEtiquetasDetalhe::FormKeyDown(int &Key, Qt::KeyboardModifiers)
{
    QWidget *foco = focusWidget();
    switch (Key) {
    case Qt::Key_F5: SpeedButton2Click(); break;
    case Qt::Key_F4: SpeedButton1Click(); break;
    // Searches without leaving the field. If the focus moves during the search, the buscando flag
    // keeps it from running twice.
    case Qt::Key_F9: Edit1Exit(); break;
    // F8 is the button's caption: the reader's set-up.
    case Qt::Key_F8:
        // Visible only with a serial reader on a station that has a port, so otherwise F8 does
        // nothing, though the key still counts as used.
        if (B_ConfigScanner->isVisible())
            B_ConfigScannerClick();
        break;
    case Qt::Key_F3:
        // F3 opens the search that belongs to the focused field. In any other place the method
        // returns early and Key keeps its value, so the key is not reported as used.
        if (foco == Edit2 && SpeedButton5->isEnabled())
            SpeedButton5Click();
        else if (foco == edtMotivoEstorno)
            btnMotivoEstornoClick();
        else if (foco == Edit3)
            SpeedButton6Click();
        else
            return;
        break;
    default: return;
    }
    // Reached only for keys handled above; the zero tells the caller, through the reference, that
    // nothing is left to do with the key.
    Key = 0;
}
