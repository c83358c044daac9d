#pragma once
// What the multiple-labels dialog needs from the terminal: its multiple-labels mode, the label
// run it started last (still going, asked to stop) and the print step that starts a run.
#include <QVariant>

class TerminalQuantidade {
public:
    virtual ~TerminalQuantidade() = default;

    virtual void defineMultiplasEtiquetas(bool multiplas) = 0;
    // The company the terminal's own parameters were read for.
    virtual QVariant empresaParametros() const = 0;
    // The last run started is still producing labels.
    virtual bool geracaoEmAndamento() const = 0;
    // The last run is asked to stop before its next label; false when there is none to ask.
    virtual bool terminaGeracao() = 0;
    // The terminal's print step, for `quantidade` labels of the weighing being confirmed.
    virtual void imprimeEtiquetas(int quantidade) = 0;
};
