/*
 * Builds a window that closes through its exit button or Esc and moves between controls with
 * Enter. The menu action carries the Esc shortcut and clicks the button, whose handler closes the
 * window, so both ways out share one path.
 */
#include "common/tf_single_form5.h"

#include "common/faixaferramentas.h"
#include "platform/ui/manipulador.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

TF_Single_Form5::TF_Single_Form5(QWidget *parent)
    : TF_Global_Form5(parent,
                      Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setSizeGripEnabled(true);
    KeyPreview = true;

    B_Sair = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Sair"), QStringLiteral(QT_TR_NOOP("&Sair")),
                                          QStringLiteral(QT_TR_NOOP("Fechar a tela")));
    B_Sair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    B_Sair->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(QStringLiteral(QT_TR_NOOP("&Sair")));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    registraMenuAtalhos(PopupMenu3);

    conecta(B_Sair, &QToolButton::clicked, this, [this](bool) { B_SairClick(); });
    conecta(Sair1, &QAction::triggered, this, [this](bool) { Sair1Click(); });
    // Runs inside this constructor, so before the body of a descendant's constructor.
    FormCreate();
}

void TF_Single_Form5::FormCreate()
{
    // Whatever is waiting (the previous screen's repaint, a closing dialog) is done first.
    QApplication::processEvents();
}

void TF_Single_Form5::B_SairClick()
{
    close();
}

// click() does nothing on a disabled button, so disabling B_Sair turns Esc off as well.
void TF_Single_Form5::Sair1Click()
{
    // Through the button, so Esc follows whatever handler a descendant gives B_Sair.
    B_Sair->click();
}

// Enter moves a grid's column and is left to multi-line editors; elsewhere, also with no focused
// widget, it is consumed and the focus moves on.
void TF_Single_Form5::FormKeyPress(QChar &Key)
{
    if (Key != QChar(13))
        return;
    QWidget *ativo = focusWidget();
    if (auto *grade = qobject_cast<QAbstractItemView *>(ativo)) {
        avancaColunaGrade(*grade);
        return;
    }
    if (qobject_cast<QPlainTextEdit *>(ativo) || qobject_cast<QTextEdit *>(ativo))
        return;
    // Emptied before the move, because an exit handler may raise out of focaProximoControle.
    Key = QChar();
    focaProximoControle();
}
