#pragma once
// The terminal's answers to the label detail dialog, shared by the operations that open it (the
// reversal, the second copy and reprocessing).
#include "dialogs/terminaldetalhe.h"

class Terminal;

class DetalheTerminal : public TerminalDetalhe {
public:
    explicit DetalheTerminal(Terminal &terminal) : t(terminal) { }

    bool utilizaPrePesagem() const override;
    bool esteiraAutomatizada() const override;
    bool reprocessando() const override;
    bool segundaViaOuEstorno() const override;
    double limiteTempoEstorno() const override;
    TF_ImpressaoEtiquetasMensagem &mensagemEtiquetas() override;
    void defineIdiomaPadrao(double idIdioma) override;

private:
    Terminal &t;
};
