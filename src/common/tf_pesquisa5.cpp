/*
 * Sets up a small window that stays on top, with a menu for leaving and searching whose keys are
 * registered with the form. The two actions are not connected here, so they do nothing until a
 * descendant connects them.
 */
#include "common/tf_pesquisa5.h"

#include <QAction>
#include <QMenu>

TF_Pesquisa5::TF_Pesquisa5(QWidget *parent)
    : FormularioBase(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("F_Pesquisa5"));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Sair1 = PopupMenu1->addAction(QStringLiteral(QT_TR_NOOP("&Sair")));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    Localizar1 = PopupMenu1->addAction(QStringLiteral(QT_TR_NOOP("&Localizar")));
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcut(QKeySequence(Qt::Key_F9));
    registraMenuAtalhos(PopupMenu1);
}
