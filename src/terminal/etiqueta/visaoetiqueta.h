#pragma once
// What the label request asks of the window.
#include <QString>

class QProgressBar;
class QStatusBar;
class QTimer;
class QWidget;

class VisaoEtiqueta {
public:
    virtual ~VisaoEtiqueta() = default;

    virtual QString textoProduto() const = 0;
    // The lot number shown beside the lot's description.
    virtual QString numeroLoteExibido() const = 0;
    virtual bool painelLoteAbateVisivel() const = 0;
    virtual bool painelRecipienteVisivel() const = 0;
    virtual double varasInformadas() const = 0;
    // The panel shown for a moment after each good label, and its timer.
    virtual QWidget *painelConfirmacao() = 0;
    virtual QTimer *timerConfirmacao() = 0;
    // The multiple-labels dialog's gauge and status bar while it runs.
    virtual QProgressBar *barraProgressaoMultiplas() = 0;
    virtual QStatusBar *barraStatusMultiplas() = 0;
    virtual void definePecas(int pecas) = 0;
    virtual void limpaEtiquetaOP() = 0;
    // A pre-label named the product; the field may be typed again.
    virtual void liberaProdutoPreEtiqueta() = 0;
    virtual void apagaConfirmacao() = 0;
    virtual bool janelaExibida() const = 0;
    virtual void focaProduto() = 0;
    // A reprocessing run goes on with its next label.
    virtual void repeteReprocessamento() = 0;
};
