/*
 * Lets a dialog see each key before the focused control does, and runs a hook before the dialog
 * appears. An event filter on the whole tree of children feeds trataTecla, which tries the menus'
 * short-cuts, then FormKeyDown, then FormKeyPress, and stops at the first that takes the key. exec
 * and setVisible share mostrarFeito, so the hook runs once per opening whichever of them starts
 * it.
 */
#include "common/formulariobase.h"

#include "common/caracteredatecla.h"
#include "common/centralizanatela.h"
#include "common/traducaotela.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

FormularioBase::FormularioBase(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    new TraducaoTela(this);
    observa(this);
    setContextMenuPolicy(Qt::CustomContextMenu);
    conecta(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &ponto) {
        if (!menusAtalho.isEmpty())
            menusAtalho.first()->popup(mapToGlobal(ponto));
    });
}

void FormularioBase::reject()
{
    // Closing a modal form answers "cancel", as the forms' callers compare against.
    done(mrCancel);
}

int FormularioBase::exec()
{
    if (isHidden()) {
        antesDeMostrar();
        // Set only once the hook has returned: if it raises, the flag stays false and the next
        // attempt runs the hook again.
        mostrarFeito = true;
    }
    return QDialog::exec();
}

void FormularioBase::setVisible(bool visivel)
{
    if (visivel && isHidden()) {
        if (!mostrarFeito)
            antesDeMostrar();
        mostrarFeito = false;
    }
    QDialog::setVisible(visivel);
}

void FormularioBase::changeEvent(QEvent *evento)
{
    QDialog::changeEvent(evento);
    // The event also comes when the window loses activation; the second test keeps only the gain.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        executaHandler([this] { aoAtivar(); });
}

void FormularioBase::FormKeyDown(int &, Qt::KeyboardModifiers) { }

void FormularioBase::FormKeyPress(QChar &) { }

// Order matters: the first menu registered is also the one a right click opens. Only the pointer
// is kept, so the menu must last as long as the form uses it.
void FormularioBase::registraMenuAtalhos(QMenu *menu)
{
    menusAtalho.append(menu);
}

void FormularioBase::avancaColunaGrade(QAbstractItemView &grade)
{
    const QAbstractItemModel *modelo = grade.model();
    if (!modelo || modelo->columnCount() == 0 || modelo->rowCount() == 0)
        return;
    const QModelIndex atual = grade.currentIndex();
    const int linha = atual.isValid() ? atual.row() : 0;
    const auto *tabela = qobject_cast<const QTableView *>(&grade);
    int coluna = atual.isValid() ? atual.column() : -1;
    // Hidden columns are not columns the operator can stand in.
    for (int passo = 0; passo < modelo->columnCount(); ++passo) {
        // With four columns and column 2 hidden, 1 goes to 2, is refused, and stops at 3; from 3
        // it wraps to 0. The step limit ends the search even if every column is hidden.
        coluna = coluna + 1 < modelo->columnCount() ? coluna + 1 : 0;
        if (!tabela || !tabela->isColumnHidden(coluna))
            break;
    }
    grade.setCurrentIndex(modelo->index(linha, coluna));
}

void FormularioBase::focaProximoControle()
{
    focusNextChild();
}

// Installing the same filter twice on an object does not duplicate it, so meeting an object again
// is harmless.
void FormularioBase::observa(QObject *objeto)
{
    objeto->installEventFilter(this);
    for (QObject *filho : objeto->children())
        observa(filho);
}

bool FormularioBase::eventFilter(QObject *alvo, QEvent *evento)
{
    if (evento->type() == QEvent::ChildAdded) {
        // The child may still be under construction, so observa uses only QObject calls. Children
        // it gains later raise their own ChildAdded, now that it is watched.
        observa(static_cast<QChildEvent *>(evento)->child());
        return false;
    }
    if (evento->type() != QEvent::KeyPress || !alvo->isWidgetType())
        return false;
    // Pop-ups (a combo's list, a menu) are windows of their own and keep their keys; a key the
    // control ignored travels up through its parents, and is seen only where it arrived.
    QWidget *destino = QApplication::focusWidget();
    if (!destino || destino->window() != this)
        destino = this;
    if (alvo != destino)
        return false;
    bool consumida = false;
    executaHandler([&] { consumida = trataTecla(*static_cast<QKeyEvent *>(evento)); });
    return consumida;
}

bool FormularioBase::trataTecla(QKeyEvent &evento)
{
    // Ahead of the KeyPreview test, so the short-cuts work with preview off.
    if (disparaAtalho(evento))
        return true;
    if (!KeyPreview)
        return false;
    int codigo = evento.key();
    FormKeyDown(codigo, evento.modifiers());
    if (codigo == 0)
        return true;
    const QChar original = caractereDaTecla(evento);
    if (original.isNull())
        return false;
    QChar tecla = original;
    FormKeyPress(tecla);
    // Only clearing the character swallows the key; otherwise the event goes on to the control
    // unchanged.
    return tecla.isNull();
}

bool FormularioBase::disparaAtalho(const QKeyEvent &evento)
{
    // Compares the key with its modifiers as a whole. The first enabled match wins, in the order
    // the menus were registered.
    const QKeySequence teclada(evento.keyCombination());
    for (QMenu *menu : std::as_const(menusAtalho))
        for (QAction *acao : menu->actions())
            if (acao->isEnabled() && !acao->shortcut().isEmpty() && acao->shortcut() == teclada) {
                acao->trigger();
                return true;
            }
    return false;
}

void FormularioBase::keyPressEvent(QKeyEvent *evento)
{
    // Enter and Esc mean what the forms say, never a default button or a reject.
    switch (evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: evento->ignore(); return;
    default: QDialog::keyPressEvent(evento);
    }
}

void FormularioBase::showEvent(QShowEvent *evento)
{
    // Only the first show centres the form; later ones leave it where the operator moved it.
    if (!centralizado) {
        centralizado = true;
        CentralizaNaTela(*this);
    }
    QDialog::showEvent(evento);
}

// Installs the form's only layout, so it is called once per form. The stretch of 1 gives the area
// all the height the strip does not use.
QWidget *FormularioBase::montaCorpo(QWidget *faixa)
{
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("areaCliente"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(faixa);
    layout->addWidget(area, 1);
    return area;
}
