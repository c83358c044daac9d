/*
 * Works out the rounded weights and the lot number of a label from plain values, with no state
 * kept between calls. The tare is built from repeated three-decimal roundings, so the order of its
 * steps is part of the result.
 */
#include "terminal/etiqueta/calculoetiqueta.h"

#include <cmath>

namespace CalculoEtiqueta {

double arredonda3(double valor)
{
    // The decimal text of the value decides, so 1.2345 (stored a hair below) still goes up.
    const double escalado = std::round(std::stod(QString::number(valor * 1000.0, 'g', 15).toStdString()));
    return escalado / 1000.0;
}

double taraDaEtiqueta(double tara, double pesoCarretilha, double pesoGancheira, double embalagemAgregada,
                      double taraAgregada)
{
    // A tare of 2.5 with 0.3, 0.2 and 0.1 to take off goes through 2.2 and 2.0 to 1.9; an
    // aggregated tare of 0.4 then makes 2.3.
    double resultado = arredonda3(arredonda3(tara) - arredonda3(pesoCarretilha));
    resultado = arredonda3(resultado - arredonda3(pesoGancheira));
    resultado = arredonda3(resultado - arredonda3(embalagemAgregada));
    return resultado + arredonda3(taraAgregada);
}

double numeroDoLote(const QString &legenda)
{
    bool ok = false;
    // Spaces around the number are accepted, but the whole caption must be numeric with a decimal
    // point: " 123 " gives 123, while "1,5" and an empty caption give 0.
    const double numero = legenda.trimmed().toDouble(&ok);
    return ok ? numero : 0;
}

} // namespace CalculoEtiqueta
