/*
 * Shows the recorded inconsistencies in a grid with a row total beneath it and prints them on
 * request. The constructor builds query, model, grid and report in that order, then opens the
 * query. The query's AfterOpen sets titles and widths and recounts the footer, so a reopening
 * refreshes the screen as well. Grid and report read the same query object. Company and period are
 * taken once, at creation, and copied into the report's captions through its BeforePrint hook.
 */
#include "reports/tf_processarcontabilizacaoinconsistencia.h"

#include "common/faixaferramentas.h"
#include "host/u_norta.h"
#include "platform/db/modeloquery.h"
#include "platform/db/query.h"
#include "platform/rtl/conversoes.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"
#include "reports/impressoinconsistencias.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

struct ColunaGrade {
    QString campo;
    // Source text, marked for translation here and put through tr() at each opening.
    QString titulo;
    int largura; // pixels; the description takes what is left
};

// The order here is the grid's column order, and ajustaColunas uses the array index as the column
// number. The company must stay first, since the footer total aligns with column 0, and the
// description last, since the last column stretches and its width of 0 is never applied.
const ColunaGrade kColunasGrade[] = {
    {QStringLiteral("CODIGO_EMPRESA"),
     QStringLiteral(QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Empresa")), 70},
    {QStringLiteral("DATA"), QStringLiteral(QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Data")),
     140},
    {QStringLiteral("CHAVE"), QStringLiteral(QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Chave")),
     100},
    {QStringLiteral("ESPECIE"),
     QStringLiteral(QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Espécie")), 70},
    {QStringLiteral("DOCUMENTO"),
     QStringLiteral(QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Documento")), 100},
    {QStringLiteral("DESCRICAO"),
     QStringLiteral(QT_TRANSLATE_NOOP("TF_ProcessarContabilizacaoInconsistencia", "Descrição")), 0},
};

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *parent, Carga carga)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral(QT_TR_NOOP("Inconsistências Contábeis")));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(860, 480);

    ToolButton1 = ToolBar1->addSeparator();
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    B_Imprime = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Imprime"), QStringLiteral(QT_TR_NOOP("&Imprime")),
                                             QStringLiteral(QT_TR_NOOP("Imprimir o relatório")));
    B_Imprime->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), style()->standardIcon(QStyle::SP_FileIcon)));
    B_Imprime->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    B_Imprime->setFixedWidth(qMax(B_Imprime->width(), B_Imprime->sizeHint().width())); // the caption whole

    Q_Inconsistencia = new Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->DatabaseName = QStringLiteral("Data_Base");
    // The grid's DESCRICAO is the first 250 characters of the error text; i.* still brings
    // descricao_erro entire. The order by date and kind serves the grid and the printed list
    // alike.
    Q_Inconsistencia->SQL << "select i.*, substr(i.descricao_erro, 1, 250) descricao"
                          << "  from norta_fis.inconsistencia_contabilizacao i"
                          << " order by i.data, i.especie";
    // Set before the Open below, so the first opening already runs it. It touches the table view
    // and the footer label, which montaGrade must have created by then.
    Q_Inconsistencia->AfterOpen = [this](Query &q) {
        ajustaColunas(q);
        atualizaRodape();
    };
    DS_Inconsistencia = new ModeloQuery(*Q_Inconsistencia, this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));
    montaGrade();

    // The report keeps a reference to the query, so the query has to outlive it; both are children
    // of this form.
    Relatorio = new ImpressoInconsistencias(*Q_Inconsistencia, this);
    Relatorio->BeforePrint = [this] { RelatorioBeforePrint(); };
    conecta(B_Imprime, &QToolButton::clicked, this, [this](bool) { B_ImprimeClick(); });

    atualizaRodape();
    // SemBanco stops here: the list stays closed, the footer shows a total of 0, and company and
    // period stay empty because FormCreate is not reached.
    if (carga == Carga::SemBanco)
        return;
    Q_Inconsistencia->Open(); // the list is open from the moment the screen exists
    FormCreate();
}

void TF_ProcessarContabilizacaoInconsistencia::montaGrade()
{
    cxGrid1 = new QWidget(areaCliente);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1DBTableView1 = new QTableView(cxGrid1);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1DBTableView1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1DBTableView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A long description wraps in its row rather than being cut: the accountant reads it whole.
    cxGrid1DBTableView1->setWordWrap(true);
    cxGrid1DBTableView1->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    cxGrid1DBTableView1->verticalHeader()->hide();
    cxGrid1DBTableView1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1DBTableView1->horizontalHeader()->setStretchLastSection(true);
    QStringList campos;
    for (const ColunaGrade &coluna : kColunasGrade)
        campos << coluna.campo;
    DS_Inconsistencia->defineColunas(campos);
    DS_Inconsistencia->ligaVisao(cxGrid1DBTableView1);

    // The footer's total stands under the company column, wherever that column is.
    auto *rodape = new QFrame(cxGrid1);
    rodape->setObjectName(QStringLiteral("RodapeGrade"));
    rodape->setFrameShape(QFrame::StyledPanel);
    rodape->setFixedHeight(fontMetrics().height() + 8);
    RodapeTotal = new QLabel(rodape);
    RodapeTotal->setObjectName(QStringLiteral("RodapeTotal"));
    // No layout manages the total label, so it is moved by hand, on a column resize here and on
    // horizontal scrolling below.
    conecta(cxGrid1DBTableView1->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int, int, int) { posicionaRodape(); });
    conecta(cxGrid1DBTableView1->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int) { posicionaRodape(); });

    auto *layoutGrade = new QVBoxLayout(cxGrid1);
    layoutGrade->setContentsMargins(0, 0, 0, 0);
    layoutGrade->setSpacing(0);
    layoutGrade->addWidget(cxGrid1DBTableView1, 1);
    layoutGrade->addWidget(rodape);
    auto *layout = new QVBoxLayout(areaCliente);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cxGrid1);
}

// Runs after each opening, because the fields are looked up in the opened query; one that is not
// found keeps its label. Widths go to columns 0 to 4 of the six, and the description stretches
// over the rest. Widths the user dragged are lost on a reopening.
void TF_ProcessarContabilizacaoInconsistencia::ajustaColunas(Query &q)
{
    for (const ColunaGrade &coluna : kColunasGrade)
        if (Campo *campo = q.FindField(coluna.campo))
            campo->DisplayLabel = tr(coluna.titulo.toUtf8().constData());
    // Each opening resets the grid's columns to the default width.
    for (int c = 0; c < static_cast<int>(std::size(kColunasGrade)) - 1; ++c)
        cxGrid1DBTableView1->setColumnWidth(c, kColunasGrade[c].largura);
}

void TF_ProcessarContabilizacaoInconsistencia::atualizaRodape()
{
    // A closed query counts as 0 rows, which lets the constructor call this before the list is
    // opened.
    const int linhas = Q_Inconsistencia->Active() ? Q_Inconsistencia->RecordCount() : 0;
    // The count as the picture ",0" writes it: thousands grouped with the process separator.
    RodapeTotal->setText(tr("Total:") + FormatFloat(QStringLiteral(",0"), linhas));
    RodapeTotal->adjustSize();
    posicionaRodape();
}

void TF_ProcessarContabilizacaoInconsistencia::posicionaRodape()
{
    const QHeaderView *cabecalho = cxGrid1DBTableView1->horizontalHeader();
    // The viewport's offset turns the header position into a table coordinate, and scrolling makes
    // that position negative: with the viewport at 1 and column 0 scrolled to -30, x is -29 and
    // the label starts at -27, partly out of view like its column.
    const int x = cxGrid1DBTableView1->viewport()->geometry().x() + cabecalho->sectionViewportPosition(0);
    // A total wider than its column is not cut: a column of 70 with a text needing 90 gives 90.
    const int largura = std::max(cabecalho->sectionSize(0), RodapeTotal->sizeHint().width());
    RodapeTotal->setGeometry(x + 2, 0, largura, RodapeTotal->parentWidget()->height());
}

// Refits the label to the footer frame's new height whenever the frame is resized. The event is
// only observed; the base class still decides whether it goes on.
bool TF_ProcessarContabilizacaoInconsistencia::eventFilter(QObject *alvo, QEvent *evento)
{
    // Children are watched from the base's constructor on, before the footer exists.
    if (RodapeTotal && alvo == RodapeTotal->parentWidget() && evento->type() == QEvent::Resize)
        posicionaRodape();
    return TF_Single_Form5::eventFilter(alvo, evento);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    // The base's own creation step already ran in its constructor.
    sEmpresaContabil = NomeEmpresa(EmpresaSessao());
    // Read twice, as two dates: the period is the current day.
    sPeriodoContabil
        = DateToStr(DataHoraServidor().date()) + QStringLiteral(" a ") + DateToStr(DataHoraServidor().date());
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    Relatorio->Print();
}

// Copies the captions just before printing; without this step the report would show its default
// "-" for both.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    Relatorio->pplbEmpresa.Caption = sEmpresaContabil;
    Relatorio->pplbPeriodo.Caption = sPeriodoContabil;
}

// Closing first makes the select run again, so rows recorded since the last opening appear.
void TF_ProcessarContabilizacaoInconsistencia::reabreLista()
{
    Q_Inconsistencia->Close();
    Q_Inconsistencia->Open();
}

// Answers for the rows of the last opening, so call reabreLista first when newer rows matter.
bool TF_ProcessarContabilizacaoInconsistencia::listaVazia()
{
    return Q_Inconsistencia->IsEmpty();
}

void TF_ProcessarContabilizacaoInconsistencia::exibeModal()
{
    ExibeModal(*this);
}
