#pragma once
// What the reversal asks of the window.
class QWidget;

class VisaoEstorno {
public:
    virtual ~VisaoEstorno() = default;

    virtual bool estornoHabilitado() const = 0;
    virtual bool estornoUltimaHabilitado() const = 0;
    virtual bool painelProcessoVisivel() const = 0;
    // The reversal is over: the product field, its search and the pieces stay closed until F1;
    // `desligaConfirmacao` also turns the confirm button and its lamp off.
    virtual void fechaEntradaAposEstorno(bool desligaConfirmacao) = 0;
    // The window that owns the reversal's dialog.
    virtual QWidget *donoDialogoEstorno() = 0;
};
