/*
 * Builds the frame that screens share, a tool strip above an empty client area which montaCorpo
 * returns for descendants to fill.
 */
#include "common/tf_global_form5.h"

#include "common/faixaferramentas.h"

#include <QToolBar>

TF_Global_Form5::TF_Global_Form5(QWidget *parent, Qt::WindowFlags flags) : FormularioBase(parent, flags)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    Panel_ToolBar = new FaixaFerramentas(QSize(70, 26), this);
    // These three point at parts of the strip and give descendants direct access; they are not
    // widgets of their own.
    Panel_TopToolBar = Panel_ToolBar->Panel_TopToolBar;
    ToolBar1 = Panel_ToolBar->ToolBar1;
    Bevel_Panel = Panel_ToolBar->Bevel_Panel;

    Panel_Separator_1 = new QFrame(ToolBar1);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedWidth(1);
    pintaDeBranco(*Panel_Separator_1);
    ToolBar1->addWidget(Panel_Separator_1);

    areaCliente = montaCorpo(Panel_ToolBar);
}
