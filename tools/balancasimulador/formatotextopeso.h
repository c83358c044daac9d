#pragma once

#include "formatoquadro.h"

// The weight file's text: the weight in kilograms as eight characters with three decimals and a
// line end, "0020.350\n", which the file readers take from the first line as a number. The file
// has no stability mark: the reader sees stability as equal readings in a row.
class FormatoTextoPeso : public FormatoQuadro {
public:
    QByteArray monta(double pesoKg, bool estavel) const override;
    double pesoMaximo() const override;
};
