#pragma once
// Base of the modal dialogs ended with "&OK" or "&Cancela".
#include "common/formulariobase.h"

class FaixaFerramentas;
class QFrame;
class QToolBar;
class QToolButton;

class TFilter5 : public FormularioBase {
    Q_OBJECT
public:
    explicit TFilter5(QWidget *parent = nullptr);

    FaixaFerramentas *Panel_ToolBar;
    QFrame *Bevel_Panel;
    QFrame *Panel_TopToolBar;
    QToolBar *ToolBar1;
    QToolButton *SpeedButton2;
    QToolButton *SpeedButton1;

public slots:
    // Descendants may give OK and Cancela their own meaning; the buttons call the override.
    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();

protected:
    void FormKeyPress(QChar &Key) override;
    // Leaves the current control, so its exit handling runs, and ends the dialog.
    void terminaCom(int resultado);

    // Where descendants put their controls: everything below the tool strip.
    QWidget *areaCliente;
};
