#pragma once

#include "formatoquadro.h"

// The weight file of a TOLEDO scale: the TOLEDO frame without STX and CR, and a line end,
// " E 002035\n". The terminal's file reader takes the six characters from the fourth as
// hundredths of a kilogram (tenths on a line whose process type is "T": there the same text reads
// ten times heavier).
class FormatoArquivoToledo : public FormatoQuadro {
public:
    QByteArray monta(double pesoKg, bool estavel) const override;
    double pesoMaximo() const override;
};
