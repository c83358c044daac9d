#pragma once
// What the reading of scale frames asks of the window: the weights shown, the confirmation lamp
// and button, and the state of the controls that decide how a frame counts.
#include <QString>

class VisaoLeitura {
public:
    virtual ~VisaoLeitura() = default;

    // Gross and net weights, "###0.000" or, for the Lider layout, "#000.000".
    virtual void mostraPesos(double bruto, double liquido, bool formatoLider) = 0;
    virtual void ligaConfirmacao() = 0;
    virtual void desligaConfirmacao() = 0;
    virtual bool pesoPadraoMarcado() const = 0;
    virtual bool pesagemAutomaticaMarcada() const = 0;
    // A product description is shown (not empty, not "-").
    virtual bool produtoEscolhido() const = 0;
    virtual QString textoProduto() const = 0;
    // The scale-file switch, on or off as it stands (on starts its timer, off stops it).
    virtual void chaveBalanca(bool ligada) = 0;
    virtual void ligaTemporizadorArquivo(bool ligado) = 0;
    virtual double taraMostrada() const = 0;
};
