#pragma once
// What the steps of a label run share: the run's own copy of the request, the outcome flags of
// the current label, and the two ways a worker reaches the operator's side. The generation thread
// is one; tests drive the validation, recording and printing steps through a plain one that runs
// the synchronised steps in place.
#include "labels/tetiqueta.h"

#include <QList>

#include <functional>
#include <optional>

class ExecucaoEtiqueta {
public:
    virtual ~ExecucaoEtiqueta() = default;

    TEtiqueta etiqueta;
    // The current label passed the validations and the recording steps so far.
    bool validouEtq = true;
    // Outcome of the last layout printed.
    bool etiquetaImpressa = false;
    // Set while a layout carries a field of kind "U": its text goes straight to the port.
    bool Impressaodll = false;
    // Play the error sound with the next message (also the printing routines' failure flag).
    bool disparaSomErro = false;
    // The internal labels read on the terminal when the request was made (none: its list was not
    // open), taken on the terminal's thread then, so that the first label needs no trip there.
    // Unset: the run reads them from the terminal itself.
    std::optional<std::optional<QList<double>>> etiquetasInternasDaRequisicao;

    // Shows the text with the standard message dialog on the operator's side (OK only, this font
    // size, the error sound when asked) and returns when the operator has closed it.
    virtual void MostraMensagemSincronizada(const QString &texto, int tamanhoFonte, bool somErro) = 0;
    // Runs the step on the user-interface thread while the worker waits; exceptions come back.
    virtual void sincronizado(const std::function<void()> &passo) = 0;
};
