#pragma once

#include "formatoquadro.h"

// The generic positional frame: STX, 'E' (stable) or 'I' (moving), six digits of weight with
// three implied decimals, CR. STX "E020350" CR is 20.350 kg, stable.
class FormatoPosicional : public FormatoQuadro {
public:
    QByteArray monta(double pesoKg, bool estavel) const override;
    double pesoMaximo() const override;
};
