#pragma once
// Layout base of the screens: the white tool strip at the top, centred on the screen.
#include "common/formulariobase.h"

class FaixaFerramentas;
class QFrame;
class QToolBar;
class QVBoxLayout;

class TF_Global_Form5 : public FormularioBase {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::Dialog);

    FaixaFerramentas *Panel_ToolBar;
    QFrame *Panel_TopToolBar;
    QToolBar *ToolBar1;
    QFrame *Panel_Separator_1;
    QFrame *Bevel_Panel;

protected:
    // Where descendants put their controls: everything below the tool strip.
    QWidget *areaCliente;
};
