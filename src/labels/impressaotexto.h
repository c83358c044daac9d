#pragma once
// "TSPRN" and "PRN": a label printed as ordinary text lines on pages of the station's default
// printer, in the printer's default font, one text line per line, from the top left corner.
#include "labels/resultadoporta.h"

#include <QString>

class ImpressaoTexto {
public:
    // FalhaPorta::SemImpressoraPadrao when the station has no default printer.
    static ResultadoPorta imprime(const QString &texto, const QString &documento);
};
