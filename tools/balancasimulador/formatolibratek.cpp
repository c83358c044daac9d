#include "formatolibratek.h"

#include "gramas.h"

namespace {
constexpr char STX = 0x02;
constexpr char CR = 0x0D;
constexpr long long GRAMAS_MAXIMO = 999999;
// Between the status and the weight; neither the stable nor the moving character occurs in it.
const QByteArray MEIO(",01,000.000,BRUTO");
} // namespace

QByteArray FormatoLibraTek::monta(double pesoKg, bool estavel) const
{
    const auto gramas = passosDoPeso(pesoKg, 3, GRAMAS_MAXIMO);
    if (!gramas)
        return {};
    const QByteArray peso
        = QByteArray::number(*gramas / 1000) + '.' + QByteArray::number(*gramas % 1000).rightJustified(3, '0');
    QByteArray quadro;
    quadro.append(STX);
    quadro.append(estavel ? 'E' : 'I');
    quadro.append(MEIO);
    quadro.append(peso.rightJustified(7, ' '));
    quadro.append(CR);
    return quadro;
}

double FormatoLibraTek::pesoMaximo() const
{
    return GRAMAS_MAXIMO / 1000.0;
}
