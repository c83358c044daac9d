#pragma once

#include "formatoquadro.h"

// The DIGITRON frame: STX, the weight as eight characters with its decimal point (four digits,
// the point, three decimals), the status ('E' stable, 'I' moving), CR. STX "0020.350E" CR is
// 20.350 kg, stable.
//
// The terminal's DIGITRON reader counts positions from the start character (position 1), takes
// the status at the stability position and the weight characters at the weight position, keeps
// only their digits and divides by 10^decimals. A station reads this serial frame with: start 2,
// end 13, stable 'E', stability position 10, weight position 2, weight size 8, 3 decimals. A
// network scale's frame is assembled without its STX, so there: stability position 9, weight
// position 1, buffer size 10. The weight file holds the eight weight characters (FormatoTextoPeso).
class FormatoDigitron : public FormatoQuadro {
public:
    QByteArray monta(double pesoKg, bool estavel) const override;
    double pesoMaximo() const override;
};
