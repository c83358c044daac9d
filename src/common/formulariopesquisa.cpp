/*
 * Runs a search dialog over one query, with buttons, menu items and keys all ending in the same
 * few click slots. FormKeyDown turns a key into the matching item of the focused control's menu,
 * and a descendant supplies B_LocalizaClick, which does the searching. After a search the
 * descendant calls concluiBusca, and a confirmed row ends the dialog with mrOk. The grid reads
 * Query through modelo, and a model reset sets the columns up again. A caller reads the chosen row
 * with valorAtual, which needs Query still open after the dialog has ended.
 */
#include "common/formulariopesquisa.h"

#include "common/faixaferramentas.h"
#include "platform/db/modeloquery.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// The menu owns the new item. The key set here is also what itemDoAtalho compares with, so
// changing it changes what FormKeyDown answers to.
QAction *novoItem(QMenu *menu, const QString &nome, const QString &legenda, const QKeySequence &atalho)
{
    QAction *item = menu->addAction(legenda);
    item->setObjectName(nome);
    item->setShortcut(atalho);
    return item;
}

// The control shows `menu` on a right click.
void ligaMenu(QWidget *controle, QMenu *menu)
{
    controle->setContextMenuPolicy(Qt::CustomContextMenu);
    // With the menu as context object, the connection ends when the menu is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(controle, &QWidget::customContextMenuRequested, menu,
                     [controle, menu](const QPoint &ponto) { menu->popup(controle->mapToGlobal(ponto)); });
}

} // namespace

FormularioPesquisa::FormularioPesquisa(QWidget *parent) : FormularioBase(parent, Qt::Dialog)
{
    setWindowTitle(QStringLiteral(QT_TR_NOOP("Pesquisa ")));
    resize(640, 440);
    KeyPreview = true; // the menus' keys depend on the control that has the focus
    Query.setObjectName(QStringLiteral("Query"));

    Panel_ToolBar = new FaixaFerramentas(QSize(70, 26), this);
    B_OK = Panel_ToolBar->adicionaBotao(QStringLiteral("B_OK"), QStringLiteral("&OK"), QString());
    B_Cancela
        = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Cancela"), QStringLiteral(QT_TR_NOOP("&Cancela")), QString());
    B_Localiza = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Localiza"), QStringLiteral(QT_TR_NOOP("&Localizar")),
                                              QStringLiteral(QT_TR_NOOP("Localiza um registro")));
    // Disabled because the search field starts empty; the textChanged handler below and
    // ofereceBusca keep the button in step with the text.
    B_Localiza->setEnabled(false);
    B_Tabela
        = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Tabela"), QStringLiteral(QT_TR_NOOP("&Tabela")), QString());
    mostraNaFaixa(B_Tabela, false);
    areaCliente = montaCorpo(Panel_ToolBar);

    Panel1 = new QFrame(areaCliente);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    layoutPainel = new QHBoxLayout(Panel1);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setMinimumWidth(160); // room for a code or the start of a description
    layoutPainel->addWidget(Word_Search, 1);

    DBGrid1 = new QTableView(areaCliente);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setWordWrap(false);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // The header emits sectionClicked only while its sections are clickable, and descendants that
    // order by column depend on that signal.
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    // Needs DBGrid1 to exist already. On this first call modelo is still null, so there is no
    // earlier model to delete.
    usaModelo(new ModeloQuery(Query, this));

    auto *layout = new QVBoxLayout(areaCliente);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Localizar1 = novoItem(PopupMenu1, QStringLiteral("Localizar1"), QStringLiteral(QT_TR_NOOP("&Localizar")),
                          QKeySequence(Qt::Key_F3));
    // Return confirms in the grid but searches in the search field (Localizar2 below), which is
    // why FormKeyDown has to look at the focus first.
    OK1 = novoItem(PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"), QKeySequence(Qt::Key_Return));
    Cancela1 = novoItem(PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral(QT_TR_NOOP("Cancela")),
                        QKeySequence(Qt::Key_Escape));
    ligaMenu(DBGrid1, PopupMenu1);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar2 = novoItem(PopupMenu2, QStringLiteral("Localizar2"), QStringLiteral(QT_TR_NOOP("Localizar")),
                          QKeySequence(Qt::Key_Return));
    ligaMenu(Word_Search, PopupMenu2);

    conecta(B_OK, &QToolButton::clicked, this, [this](bool) { B_OKClick(); });
    conecta(B_Cancela, &QToolButton::clicked, this, [this](bool) { B_CancelaClick(); });
    conecta(B_Localiza, &QToolButton::clicked, this, [this](bool) { B_LocalizaClick(); });
    conecta(Localizar1, &QAction::triggered, this, [this](bool) { B_LocalizaClick(); });
    conecta(OK1, &QAction::triggered, this, [this](bool) { B_OKClick(); });
    conecta(Cancela1, &QAction::triggered, this, [this](bool) { B_CancelaClick(); });
    // The focus moves to the grid after the search, so the next Return picks a row through OK1
    // instead of searching again.
    conecta(Localizar2, &QAction::triggered, this, [this](bool) {
        B_LocalizaClick();
        DBGrid1->setFocus();
    });
    conecta(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString &texto) { B_Localiza->setEnabled(!texto.isEmpty()); });
    conecta(DBGrid1, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &indice) { DBGrid1DblClick(indice); });
}

FormularioPesquisa::~FormularioPesquisa()
{
    // The grid and its model go before the query they read, a member that dies first.
    delete DBGrid1;
    // Deleting a child by hand also takes it off its Qt parent, so the parent's own clean-up does
    // not delete it a second time.
    delete modelo;
}

// Case does not matter: "rowid" and "RowId" match as well as "ROWID".
bool FormularioPesquisa::ehRowid(const QString &nome)
{
    return nome.compare(QLatin1StringView("ROWID"), Qt::CaseInsensitive) == 0;
}

// Works on a copy because QString::replace changes the string in place: A"B becomes "A""B". Oracle
// takes a quoted name with its case as written, so callers pass the exact field name.
QString FormularioPesquisa::identificador(const QString &nome)
{
    return QLatin1Char('"') + QString(nome).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Does not ask for a current row: with an empty grid the dialog still ends with mrOk, and
// valorAtual then gives a null value.
void FormularioPesquisa::B_OKClick()
{
    done(mrOk);
}

void FormularioPesquisa::B_CancelaClick()
{
    done(mrCancel);
}

void FormularioPesquisa::DBGrid1DblClick(const QModelIndex &)
{
    B_OKClick();
}

// Reads modoBusca, so ofereceBusca has to run before the dialog is shown. The old search text is
// selected so that typing replaces it.
void FormularioPesquisa::FormShow()
{
    if (modoBusca) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

// Runs at each show, so a dialog object that is used again gets its starting focus every time it
// opens.
void FormularioPesquisa::showEvent(QShowEvent *evento)
{
    FormularioBase::showEvent(evento);
    FormShow();
}

// Gives the first enabled item with this key, or null. Skipping disabled items is what turns F3
// off when ofereceBusca(false) has disabled Localizar1.
QAction *FormularioPesquisa::itemDoAtalho(const QMenu *menu, const QKeySequence &tecla)
{
    for (QAction *item : menu->actions())
        if (item->isEnabled() && item->shortcut() == tecla)
            return item;
    return nullptr;
}

// The focused control's own menu is asked first, then PopupMenu1 for F3 and Esc alone. Return in
// Word_Search therefore finds Localizar2, while F3 there finds nothing in PopupMenu2 and falls
// through to Localizar1. Return on a control without a menu finds no item, and Key stays as it
// came.
void FormularioPesquisa::FormKeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    const int tecla = Key == Qt::Key_Enter ? int(Qt::Key_Return) : Key; // both Enter keys are one
    // The keypad's Enter carries KeypadModifier; left in, the sequence would not equal the plain
    // Return of the menu items.
    const QKeySequence sequencia(QKeyCombination(Shift & ~Qt::KeypadModifier, Qt::Key(tecla)));
    const QWidget *foco = focusWidget();
    QAction *item = nullptr;
    if (foco == Word_Search)
        item = itemDoAtalho(PopupMenu2, sequencia);
    else if (foco == DBGrid1)
        item = itemDoAtalho(PopupMenu1, sequencia);
    if (!item && (tecla == Qt::Key_F3 || tecla == Qt::Key_Escape))
        item = itemDoAtalho(PopupMenu1, sequencia);
    if (!item)
        return;
    // Cleared only once an item is found, to mark the key as used; it comes before trigger because
    // the item's slot may end the dialog.
    Key = 0;
    item->trigger();
}

// The button is found by comparing widgets, so one that is not on the strip changes nothing.
void FormularioPesquisa::mostraNaFaixa(QToolButton *botao, bool visivel)
{
    // A widget on a tool bar is shown and hidden through its action.
    for (QAction *acao : Panel_ToolBar->ToolBar1->actions())
        if (Panel_ToolBar->ToolBar1->widgetForAction(acao) == botao)
            acao->setVisible(visivel);
}

void FormularioPesquisa::ofereceBusca(bool oferecer)
{
    modoBusca = oferecer;
    mostraNaFaixa(B_Localiza, oferecer);
    Panel1->setVisible(oferecer);
    Localizar1->setVisible(true);
    // Enabled again when offered, so that a plain opening does not take F3 from the next one.
    Localizar1->setEnabled(oferecer);
    // Set by hand because textChanged is silent when the text stays the same, as when an earlier
    // search left some in the field.
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

// With no rows nothing happens, and the dialog stays open for another try.
void FormularioPesquisa::concluiBusca()
{
    if (Query.RecordCount() == 1)
        B_OKClick();
    else if (Query.RecordCount() > 1)
        Query.First();
}

// The range check lets callers pass a 1-based number less one: a result column of 0 arrives as -1
// and gives null instead of reading a field.
QVariant FormularioPesquisa::valorAtual(int coluna)
{
    if (!Query.Active() || Query.IsEmpty() || coluna < 0 || coluna >= Query.FieldCount())
        return {};
    return Query.Fields(coluna).Value();
}

// Goes from grid column to the model's field number and then to the name; an empty string means
// there is no such field.
QString FormularioPesquisa::campoDaColuna(int coluna)
{
    const int campo = modelo->campoDaColuna(coluna);
    return campo >= 0 && campo < Query.FieldCount() ? Query.Fields(campo).FieldName() : QString();
}

// The old selection model is fetched before ligaVisao replaces it, and the old model is deleted
// only after the grid has left it. `novo` must not be the current model, since that one is deleted
// here.
void FormularioPesquisa::usaModelo(ModeloQuery *novo)
{
    QItemSelectionModel *selecaoAnterior = DBGrid1->selectionModel();
    ModeloQuery *anterior = std::exchange(modelo, novo);
    modelo->ligaVisao(DBGrid1);
    // The view makes a selection model for each model and leaves the old one to its owner.
    delete selecaoAnterior;
    delete anterior;
    // Each opening rebuilds the grid's columns, so the hiding and the widths follow every one.
    connect(modelo, &QAbstractItemModel::modelReset, this, [this] { ajustaColunas(); });
    // The connection catches later resets only, so the columns are set up once now for a query
    // that may already be open.
    ajustaColunas();
}

// Each column as wide as the rows in view need (a long text at most a good part of the window), so
// that a code or a description reads whole on one line.
void FormularioPesquisa::ajustaColunas()
{
    escondeRowid();
    DBGrid1->resizeColumnsToContents();
    // A window 640 wide allows 426 per column; one 150 wide would allow 100, so the floor of 120
    // applies.
    const int maxima = qMax(120, width() * 2 / 3);
    for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
        DBGrid1->setColumnWidth(coluna, qMin(DBGrid1->columnWidth(coluna), maxima));
}

// Sets both states, so a column hidden under an earlier statement shows again when another field
// takes its place.
void FormularioPesquisa::escondeRowid()
{
    for (int coluna = 0; coluna < modelo->columnCount(); ++coluna)
        DBGrid1->setColumnHidden(coluna, ehRowid(campoDaColuna(coluna)));
}
