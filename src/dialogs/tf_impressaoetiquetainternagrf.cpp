/*
 * Lets the operator tick graphics packages and send them to a printer port. The constructor builds
 * the window and ends by filling both tables, so their lists are read once for each dialog object.
 * The first column of grdGRF holds both the tick and the id of a package: the selection buttons
 * rewrite the ticks, and the send step reads them back as a list of ids. The port is read from the
 * port file at the moment of sending. The dialog closes as accepted only after at least one
 * package was sent.
 */
#include "dialogs/tf_impressaoetiquetainternagrf.h"

#include "dialogs/enviopacotesgrf.h"
#include "dialogs/portaimpressaogrf.h"
#include "dialogs/tf_portaimpressao.h"
#include "host/u_norta.h"
#include "platform/db/query.h"
#include "platform/ui/interacao.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *botao(QWidget *pai, const QString &texto, const QString &dica)
{
    auto *b = new QToolButton(pai);
    b->setText(texto);
    b->setToolTip(dica);
    return b;
}

} // namespace

// An empty file name falls back to ArquivoPortaImpressao(). The test runs before the move, so it
// still sees the string whole.
TF_ImpressaoEtiquetaInternaGRF::TF_ImpressaoEtiquetaInternaGRF(QWidget *parent, QString arquivo)
    : QDialog(parent), arquivoPorta(arquivo.isEmpty() ? ArquivoPortaImpressao() : std::move(arquivo))
{
    setObjectName(QStringLiteral("TF_ImpressaoEtiquetaInternaGRF"));
    setWindowTitle(tr("Impressão Etiquetas GRF"));
    // The tool buttons side by side from the left edge.
    auto *barra = new QHBoxLayout;
    btnConfirmar = botao(this, tr("&Enviar"), tr("Envia .GRF para a Impressora"));
    btnPorta = botao(this, tr("&Porta"), tr("Porta Impressora"));
    B_Sair = botao(this, tr("Sair"), QString());
    barra->addWidget(btnConfirmar);
    barra->addWidget(btnPorta);
    barra->addWidget(B_Sair);
    barra->addStretch();

    paginas = new QTabWidget(this);
    auto *pacotes = new QWidget;
    grdGRF = new QTableWidget(0, 3, pacotes);
    grdGRF->setHorizontalHeaderLabels({QString(), tr("Código Pacote"), tr("Descrição Pacote")});
    grdGRF->horizontalHeader()->setStretchLastSection(true);
    b_SelecionarTodos = new QPushButton(tr("Selecionar Todos"), pacotes);
    b_DesmarcarTodos = new QPushButton(tr("Desmarcar Todos"), pacotes);
    b_InverterSelecao = new QPushButton(tr("Inverter Seleção"), pacotes);
    auto *selecao = new QHBoxLayout;
    selecao->addWidget(b_SelecionarTodos);
    selecao->addWidget(b_DesmarcarTodos);
    selecao->addWidget(b_InverterSelecao);
    auto *colunaPacotes = new QVBoxLayout(pacotes);
    colunaPacotes->addWidget(grdGRF);
    colunaPacotes->addLayout(selecao);
    paginas->addTab(pacotes, tr("Pacotes"));
    // Created without a parent; addTab below hands the table to the tab widget, which then owns
    // it.
    grdLayout = new QTableWidget(0, 2);
    grdLayout->setHorizontalHeaderLabels({tr("Código"), tr("Descrição")});
    grdLayout->horizontalHeader()->setStretchLastSection(true);
    paginas->addTab(grdLayout, tr("Layouts Utilizados"));

    auto *coluna = new QVBoxLayout(this);
    coluna->addLayout(barra);
    coluna->addWidget(paginas);

    connect(btnConfirmar, &QToolButton::clicked, this, &TF_ImpressaoEtiquetaInternaGRF::btnConfirmarClick);
    connect(btnPorta, &QToolButton::clicked, this, &TF_ImpressaoEtiquetaInternaGRF::btnPortaClick);
    connect(B_Sair, &QToolButton::clicked, this, &TF_ImpressaoEtiquetaInternaGRF::B_SairClick);
    connect(b_SelecionarTodos, &QPushButton::clicked, this, &TF_ImpressaoEtiquetaInternaGRF::b_SelecionarTodosClick);
    connect(b_DesmarcarTodos, &QPushButton::clicked, this, &TF_ImpressaoEtiquetaInternaGRF::b_DesmarcarTodosClick);
    connect(b_InverterSelecao, &QPushButton::clicked, this, &TF_ImpressaoEtiquetaInternaGRF::b_InverterSelecaoClick);
    // Runs last because it fills the tables and sets the state of btnConfirmar, all created above.
    // The layouts must be listed under key 99 before the dialog is constructed, since no later
    // step reads them again.
    FormShow();
}

void TF_ImpressaoEtiquetaInternaGRF::FormShow()
{
    const QList<PacoteGRF> pacotes = PacotesGRF();
    grdGRF->setRowCount(static_cast<int>(pacotes.size()));
    for (int i = 0; i < pacotes.size(); ++i) {
        auto *marca = new QTableWidgetItem;
        // Neither editable nor selectable: the operator can change the tick but not the text of
        // the cell.
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        marca->setCheckState(pacotes[i].selecionado ? Qt::Checked : Qt::Unchecked);
        // The id travels in the item's user data, and escolhidos() reads it from there; the second
        // column is only for display.
        marca->setData(Qt::UserRole, pacotes[i].id);
        grdGRF->setItem(i, 0, marca);
        // Format 'f' with no decimals keeps long ids readable: 1234567 stays 1234567, where the
        // default format would give 1.23457e+06.
        grdGRF->setItem(i, 1, new QTableWidgetItem(QString::number(pacotes[i].id, 'f', 0)));
        grdGRF->setItem(i, 2, new QTableWidgetItem(pacotes[i].descricao));
    }
    Query layouts;
    layouts.SQL << "SELECT L.ID_LAYOUT_EXP, L.DESCRICAO FROM NORTA_VEN.LAYOUT_EXP L "
                << " WHERE L.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM NORTA.CLAUSULA_IN C WHERE C.CHAVE = 99) "
                << " ORDER BY L.ID_LAYOUT_EXP ";
    for (layouts.Open(); !layouts.Eof(); layouts.Next()) {
        // The count before the insertion is the index of the new row: with 2 rows present, the
        // third goes in at index 2.
        const int linha = grdLayout->rowCount();
        grdLayout->insertRow(linha);
        grdLayout->setItem(linha, 0, new QTableWidgetItem(layouts.Fields(0).AsString()));
        grdLayout->setItem(linha, 1, new QTableWidgetItem(layouts.Fields(1).AsString()));
    }
    btnConfirmar->setEnabled(!pacotes.isEmpty());
    grdGRF->setCurrentCell(0, 0);
    paginas->setCurrentIndex(0);
}

// Sets each tick to what `novo` answers for its present state; inverting turns on, off, on into
// off, on, off. It relies on FormShow having put an item in the first column of every row, as the
// pointer is used without a test.
void TF_ImpressaoEtiquetaInternaGRF::marca(const std::function<bool(bool)> &novo)
{
    for (int i = 0; i < grdGRF->rowCount(); ++i) {
        QTableWidgetItem *item = grdGRF->item(i, 0);
        item->setCheckState(novo(item->checkState() == Qt::Checked) ? Qt::Checked : Qt::Unchecked);
    }
}

void TF_ImpressaoEtiquetaInternaGRF::b_SelecionarTodosClick()
{
    marca([](bool) { return true; });
}

void TF_ImpressaoEtiquetaInternaGRF::b_DesmarcarTodosClick()
{
    marca([](bool) { return false; });
}

void TF_ImpressaoEtiquetaInternaGRF::b_InverterSelecaoClick()
{
    marca([](bool marcado) { return !marcado; });
}

// The ids come in table order, and the list is empty when nothing is ticked.
QList<double> TF_ImpressaoEtiquetaInternaGRF::escolhidos() const
{
    QList<double> ids;
    for (int i = 0; i < grdGRF->rowCount(); ++i)
        if (grdGRF->item(i, 0)->checkState() == Qt::Checked)
            ids << grdGRF->item(i, 0)->data(Qt::UserRole).toDouble();
    return ids;
}

void TF_ImpressaoEtiquetaInternaGRF::btnConfirmarClick()
{
    if (MessageDlg(tr("Deseja enviar os arquivos selecionados para a impressora ?"), TipoMensagem::mtConfirmation,
                   mbYes | mbNo)
        != mrYes)
        return;
    // Read at each click, after the confirmation, so a port changed through btnPorta counts
    // without reopening the dialog.
    const std::optional<QString> porta = LePortaImpressao(arquivoPorta);
    if (!porta) {
        MessageDlg(tr("A porta de impressão não foi selecionada!"), TipoMensagem::mtError, mbOK);
        return;
    }
    int enviados = 0;
    try {
        // impressoraDoSistema is taken here and not in the constructor, so the owner can set it at
        // any time before the click. Only a refused port is handled below; other exceptions leave
        // this method.
        enviados = EnvioPacotesGRF::Envia(escolhidos(), *porta, EnvioPacotesGRF::EscreveNaPorta, impressoraDoSistema);
    } catch (const PortaRecusadaGRF &recusa) {
        MessageDlg(QString::fromStdString(recusa.what()), TipoMensagem::mtError, mbOK);
        return;
    }
    // Nothing sent keeps the dialog open with its ticks, as the refusals above do.
    if (enviados == 0) {
        MessageDlg(tr("É Necessário selecionar ao menos um arquivo!"), TipoMensagem::mtWarning, mbOK);
        return;
    }
    MessageDlg(tr("Registros Enviados com Sucesso!"), TipoMensagem::mtInformation, mbOK);
    accept();
}

void TF_ImpressaoEtiquetaInternaGRF::btnPortaClick()
{
    // Works on the same file that btnConfirmarClick reads, so both must keep using arquivoPorta.
    TF_PortaImpressao porta(this, arquivoPorta);
    ExibeModal(porta);
}

void TF_ImpressaoEtiquetaInternaGRF::B_SairClick()
{
    // Key 99 is the one the layouts query filters on; it goes to LimpaClausulaIn before the dialog
    // closes as rejected.
    LimpaClausulaIn(99);
    reject();
}
