#pragma once
// Pre-label reading (F9): the pre-label dialog names the box's product and pieces from the label
// the automated boxing gave it; the label request then records the box's automatic production.
#include "dialogs/terminalpreetiqueta.h"

class Terminal;
class VisaoPreEtiqueta;

class PreEtiqueta : public TerminalPreEtiqueta {
public:
    PreEtiqueta(Terminal &terminal, VisaoPreEtiqueta &visao);

    // The button is enabled while weighing is active; a pre-weighed product's pieces are the pre-label's.
    void HabilitaLeituraPreEtiqueta();
    // F9: a pre-label read for the box being weighed; refused while no weighing is active.
    void btnLerPreEtiquetaClick();
    // The pre-label dialog, shown modally; on OK the terminal takes its pre-label and pieces.
    void LeituraPreEtiqueta();

    // TerminalPreEtiqueta: what the dialog reads and sets.
    double utilizaPreEtqQuantidade() const override;
    double utilizaColetaAmostraLote() const override;
    double ordemProducaoAtual() const override;
    bool utilizaPrePesagem() const override;
    void defineUtilizaPrePesagem(bool utiliza) override;
    void informaProduto(const QString &codigoProduto) override;

private:
    Terminal &t;
    VisaoPreEtiqueta &visao;
};
