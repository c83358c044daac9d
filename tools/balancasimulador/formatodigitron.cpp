/*
 * Rounds the weight to whole grams and splits that integer into kilograms and decimals, so no
 * digit is taken from the double.
 */
#include "formatodigitron.h"

#include "gramas.h"

namespace {
constexpr char STX = 0x02;
constexpr char CR = 0x0D;
constexpr long long GRAMAS_MAXIMO = 9999999;
} // namespace

QByteArray FormatoDigitron::monta(double pesoKg, bool estavel) const
{
    const auto gramas = passosDoPeso(pesoKg, 3, GRAMAS_MAXIMO);
    if (!gramas)
        return {};
    QByteArray quadro;
    quadro.append(STX);
    // 5.07 kg is 5070 grams: 5 becomes "0005", then 70 becomes "070".
    quadro.append(QByteArray::number(*gramas / 1000).rightJustified(4, '0'));
    quadro.append('.');
    quadro.append(QByteArray::number(*gramas % 1000).rightJustified(3, '0'));
    quadro.append(estavel ? 'E' : 'I');
    quadro.append(CR);
    return quadro;
}

double FormatoDigitron::pesoMaximo() const
{
    return GRAMAS_MAXIMO / 1000.0;
}
