/*
 * Turns a weight into a frame of fixed width, or into an empty array when passosDoPeso refuses it.
 */
#include "formatolider.h"

#include "gramas.h"

namespace {
constexpr char STX = 0x02;
constexpr char ETX = 0x03;
constexpr long long GRAMAS_MAXIMO = 999999;
} // namespace

QByteArray FormatoLider::monta(double pesoKg, bool estavel) const
{
    const auto gramas = passosDoPeso(pesoKg, 3, GRAMAS_MAXIMO);
    if (!gramas)
        return {};
    QByteArray quadro;
    quadro.append(STX);
    quadro.append(QByteArray::number(*gramas / 1000).rightJustified(3, '0'));
    quadro.append('.');
    // The padding holds the decimals' place: 5.007 kg leaves 7, sent as "007"; a bare "7" would
    // read as 5.7.
    quadro.append(QByteArray::number(*gramas % 1000).rightJustified(3, '0'));
    quadro.append(estavel ? 'E' : 'I');
    quadro.append(ETX);
    return quadro;
}

double FormatoLider::pesoMaximo() const
{
    return GRAMAS_MAXIMO / 1000.0;
}
