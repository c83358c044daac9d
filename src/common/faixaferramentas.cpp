/*
 * Stacks three fixed-height bands without gaps into a white tool strip and manages the buttons on
 * it. adicionaBotao hands a button to the tool bar, which wraps it in an action; exibeBotao and
 * botaoExibido find that action again to change or read its visibility. Buttons outside a tool bar
 * go through the same two functions and are handled directly.
 */
#include "common/faixaferramentas.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

void pintaDeBranco(QWidget &componente)
{
    QPalette paleta = componente.palette();
    paleta.setColor(QPalette::Window, Qt::white);
    paleta.setColor(QPalette::Button, Qt::white);
    componente.setPalette(paleta);
    // Without this a plain child widget does not fill its own background, and the Window colour
    // set above would not show.
    componente.setAutoFillBackground(true);
}

FaixaFerramentas::FaixaFerramentas(QSize tamanhoBotoes, QWidget *parent) : QFrame(parent), tamanhoBotoes(tamanhoBotoes)
{
    setObjectName(QStringLiteral("Panel_ToolBar"));
    setFrameShape(QFrame::NoFrame);
    // The sum of the bands below, 5 + 30 + 2; a change to one of them must be repeated here.
    setFixedHeight(37);
    pintaDeBranco(*this);

    Panel_TopToolBar = new QFrame(this);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setFixedHeight(5);
    pintaDeBranco(*Panel_TopToolBar);

    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(30);
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    // A right click on the bar ends there; it is not passed to the parent for its context menu.
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    // A 26-pixel button has no room for a picture above its caption: small pictures stand beside it.
    ToolBar1->setIconSize(QSize(16, 16));
    pintaDeBranco(*ToolBar1);

    // The tool bar overlaps the line's upper pixel, so the 3-pixel line shows its bottom.
    Bevel_Panel = new QFrame(this);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    Bevel_Panel->setFixedHeight(2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_TopToolBar);
    layout->addWidget(ToolBar1);
    layout->addWidget(Bevel_Panel);
}

namespace {
// Null when the button's parent is not a tool bar or the bar has no action for it; callers then
// use the button itself.
QAction *acaoDoBotao(const QToolButton &botao)
{
    auto *barra = qobject_cast<QToolBar *>(botao.parentWidget());
    if (!barra)
        return nullptr;
    for (QAction *acao : barra->actions())
        if (barra->widgetForAction(acao) == &botao)
            return acao;
    return nullptr;
}
} // namespace

void exibeBotao(QToolButton &botao, bool visivel)
{
    if (QAction *acao = acaoDoBotao(botao))
        acao->setVisible(visivel);
    else
        botao.setVisible(visivel);
}

bool botaoExibido(const QToolButton &botao)
{
    const QAction *acao = acaoDoBotao(botao);
    // isHidden() and not isVisible(), which is also false while a parent is hidden.
    return acao ? acao->isVisible() : !botao.isHidden();
}

QToolButton *FaixaFerramentas::adicionaBotao(const QString &nome, const QString &legenda, const QString &dica)
{
    auto *botao = new QToolButton(ToolBar1);
    botao->setObjectName(nome);
    botao->setText(legenda);
    botao->setToolTip(dica);
    botao->setAutoRaise(true);
    botao->setFixedSize(tamanhoBotoes);
    botao->setFocusPolicy(Qt::NoFocus); // tool buttons never take the focus from the fields
    // The bar takes ownership of the button and creates the action that acaoDoBotao looks for.
    ToolBar1->addWidget(botao);
    return botao;
}
