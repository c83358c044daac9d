#pragma once
// What the label conference needs from the terminal: its list of the labels read for the box
// (an in-memory query: CODBAR_ETIQUETA, ID, CODIGO_PRODUTO), the line's company, the piece count
// and the internal-label digits of its product field.
#include <QVariant>

class Query;

class TerminalConferencia {
public:
    virtual ~TerminalConferencia() = default;

    virtual Query &etiquetasLidas() = 0;
    virtual QVariant empresaLinha() const = 0;
    // The piece quantity goes back to 0: the labels read were given up.
    virtual void zeraPecas() = 0;
    // The internal-label digits collected by the product field are forgotten.
    virtual void limpaEtiquetaInternaLida() = 0;
};
