#include "formatotextopeso.h"

#include <cmath>

namespace {
// Eight characters: four digits, the point and three decimals.
constexpr long long GRAMAS_MAXIMO = 9999999;
} // namespace

QByteArray FormatoTextoPeso::monta(double pesoKg, bool) const
{
    if (!std::isfinite(pesoKg))
        return {};
    const long long gramas = std::llround(pesoKg * 1000.0);
    if (gramas < 0 || gramas > GRAMAS_MAXIMO)
        return {};
    // Built from the integer grams, so the text never depends on the locale or on binary rounding.
    return QByteArray::number(gramas / 1000).rightJustified(4, '0') + '.'
        + QByteArray::number(gramas % 1000).rightJustified(3, '0') + '\n';
}

double FormatoTextoPeso::pesoMaximo() const
{
    return GRAMAS_MAXIMO / 1000.0;
}
