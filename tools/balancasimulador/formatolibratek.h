#pragma once

#include "formatoquadro.h"

// The LIBRATEK frame: STX, a line of 25 characters, CR. The line is the status ('E' stable, 'I'
// moving), ",01," (the scale's number), the tare "000.000" (this scale never tares), ",",
// "BRUTO" and, at positions 19 to 25, the gross weight as seven characters with its decimal
// point, blank-padded: STX "E,01,000.000,BRUTO 20.350" CR is 20.350 kg, stable.
//
// The terminal's LIBRATEK reader reads only a 25-character line in which the stable character
// occurs, and takes the seven characters from position 19 in kilograms as written. So a moving
// frame holds no 'E' anywhere and is not read (the terminal keeps showing the last stable weight).
// A station reads this frame with: start 2, end 13, stable 'E'. The reader finds no 25-character
// line in a frame assembled from a network scale, so this model is read on a serial port.
class FormatoLibraTek : public FormatoQuadro {
public:
    QByteArray monta(double pesoKg, bool estavel) const override;
    double pesoMaximo() const override;
};
