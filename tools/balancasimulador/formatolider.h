#pragma once

#include "formatoquadro.h"

// The LIDER frame: STX, the weight as seven characters with its decimal point (three digits, the
// point, three decimals), the status ('I' moving, 'E' stable), ETX. STX "020.350E" ETX is
// 20.350 kg, stable.
//
// The terminal's LIDER reader takes the last text between the start and end characters; its last
// character is the status, the rest the weight in kilograms as written (no decimal division), and
// any status other than the oscillation character is stable. A station reads this frame with:
// start 2, end 3, oscillation 'I' (stable 'E' is not looked at). On a network scale, buffer size 0
// (25 characters): the assembled text then always holds one whole frame from STX to ETX, which the
// reader needs, since assembly drops the first STX.
class FormatoLider : public FormatoQuadro {
public:
    QByteArray monta(double pesoKg, bool estavel) const override;
    double pesoMaximo() const override;
};
