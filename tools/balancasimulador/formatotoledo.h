#pragma once

#include "formatoquadro.h"

// The TOLEDO frame: STX, a blank, the status ('E' stable, 'I' moving), a blank, six digits of
// weight in hundredths of a kilogram, CR. STX " E 002035" CR is 20.35 kg, stable.
//
// The terminal's TOLEDO reader takes the text from the second character after STX up to the one
// before the end character, finds the status character in it and reads the six characters two
// places after it, divided by 10^decimals. A station reads this frame with: start 2, end 13,
// stable 'E', oscillation 'I', 2 decimals; on a network scale, buffer size 10 (the characters
// after STX). The weight file of a TOLEDO scale is this frame without STX and CR (FormatoArquivoToledo).
class FormatoToledo : public FormatoQuadro {
public:
    QByteArray monta(double pesoKg, bool estavel) const override;
    double pesoMaximo() const override;
};
