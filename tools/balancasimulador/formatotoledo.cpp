/*
 * Sends the weight as a whole count of hundredths, with no decimal point in the frame.
 */
#include "formatotoledo.h"

#include "gramas.h"

namespace {
constexpr char STX = 0x02;
constexpr char CR = 0x0D;
constexpr int DECIMAIS = 2;
constexpr long long MAXIMO = 999999;
} // namespace

QByteArray FormatoToledo::monta(double pesoKg, bool estavel) const
{
    // The third decimal is rounded away: 20.357 kg becomes 2036, sent as "002036".
    const auto centesimos = passosDoPeso(pesoKg, DECIMAIS, MAXIMO);
    if (!centesimos)
        return {};
    QByteArray quadro;
    quadro.append(STX);
    quadro.append(' ');
    quadro.append(estavel ? 'E' : 'I');
    quadro.append(' ');
    quadro.append(QByteArray::number(*centesimos).rightJustified(6, '0'));
    quadro.append(CR);
    return quadro;
}

double FormatoToledo::pesoMaximo() const
{
    // The divisor is 10^DECIMAIS, so both change together.
    return MAXIMO / 100.0;
}
