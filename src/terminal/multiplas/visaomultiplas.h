#pragma once
// What a multiple-labels run asks of the window: the scale held while the dialog is up, the
// weights it prints, the dialog itself, and the confirmation and check box put back afterwards.
class TF_ImpressaoEtiquetaQuantidade;

class VisaoMultiplasEtiquetas {
public:
    virtual ~VisaoMultiplasEtiquetas() = default;

    // The scale-file switch disabled, the confirmation lamp off, the weight-file timer stopped.
    virtual void suspendeBalanca() = 0;
    virtual double pesoBrutoMostrado() const = 0;
    virtual double pesoLiquidoMostrado() const = 0;
    virtual double taraMostrada() const = 0;
    virtual TF_ImpressaoEtiquetaQuantidade *dialogoQuantidade() = 0;
    // The confirm button and its lamp off, "Múltiplas Etiquetas" unchecked.
    virtual void encerraMultiplas() = 0;
    virtual bool pesagemAutomaticaMarcada() const = 0;
    virtual bool pesoPadraoMarcado() const = 0;
    // The scale-file switch enabled and switched off and on: weighing starts over.
    virtual void reiniciaChaveBalanca() = 0;
    virtual void chaveBalanca(bool ligada) = 0;
};
