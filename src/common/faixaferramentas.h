#pragma once
// The white tool strip at the top of the forms (Panel_ToolBar): a thin white band, the tool bar
// and a line at the bottom. The forms keep pointers to its parts under the parts' own names.
#include <QFrame>
#include <QSize>

class QToolBar;
class QToolButton;

class FaixaFerramentas : public QFrame {
    Q_OBJECT
public:
    FaixaFerramentas(QSize tamanhoBotoes, QWidget *parent);

    // A flat button of the strip's size, with its hint, appended to the tool bar.
    QToolButton *adicionaBotao(const QString &nome, const QString &legenda, const QString &dica);

    QFrame *Panel_TopToolBar;
    QToolBar *ToolBar1;
    QFrame *Bevel_Panel;

private:
    QSize tamanhoBotoes;
};

// A white background that the style does not paint over.
void pintaDeBranco(QWidget &componente);

// Shows or hides a button of a tool bar; a tool bar lays out its buttons through their actions,
// so hiding the button itself would not last.
void exibeBotao(QToolButton &botao, bool visivel);
// Whether the button is meant to be shown, even while its form is hidden.
bool botaoExibido(const QToolButton &botao);
