#include "formatoposicional.h"

#include <cmath>

namespace {
constexpr char STX = 0x02;
constexpr char CR = 0x0D;
// Six digits with three decimals.
constexpr long long GRAMAS_MAXIMO = 999999;
} // namespace

QByteArray FormatoPosicional::monta(double pesoKg, bool estavel) const
{
    if (!std::isfinite(pesoKg))
        return {};
    // Rounded to the gram first, so 999.9996 is refused rather than sent as 999.999.
    const long long gramas = std::llround(pesoKg * 1000.0);
    if (gramas < 0 || gramas > GRAMAS_MAXIMO)
        return {};
    QByteArray quadro;
    quadro.append(STX);
    quadro.append(estavel ? 'E' : 'I');
    quadro.append(QByteArray::number(gramas).rightJustified(6, '0'));
    quadro.append(CR);
    return quadro;
}

double FormatoPosicional::pesoMaximo() const
{
    return GRAMAS_MAXIMO / 1000.0;
}
