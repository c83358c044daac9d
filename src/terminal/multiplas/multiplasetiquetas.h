#pragma once
// Multiple labels: a confirmed weighing with "Múltiplas Etiquetas" checked prints as many labels
// of the same weight as the operator asks in the quantity dialog, in one label run that the
// dialog may stop before its next label. The scale is held while the dialog is up.
#include "dialogs/terminalquantidade.h"

class Terminal;
class VisaoMultiplasEtiquetas;

class MultiplasEtiquetas : public TerminalQuantidade {
public:
    MultiplasEtiquetas(Terminal &terminal, VisaoMultiplasEtiquetas &visao);

    // The weights copied when the dialog opened.
    double peso_bruto_repl = 0, peso_liq_repl = 0, tara_repl = 0;

    // The print step of a confirmed weighing in multiple-labels mode: the dialog, modally, and
    // the weighing re-armed afterwards, however it ended.
    void imprimeMultiplas();
    // The dialog closed through its own buttons, as the operator would (the product ran out).
    void fechaDialogo();

    // TerminalQuantidade
    void defineMultiplasEtiquetas(bool multiplas) override;
    QVariant empresaParametros() const override;
    bool geracaoEmAndamento() const override;
    bool terminaGeracao() override;
    void imprimeEtiquetas(int quantidade) override;

private:
    void restauraPesagem(bool pesagemAtiva);

    Terminal &t;
    VisaoMultiplasEtiquetas &visao;
};
