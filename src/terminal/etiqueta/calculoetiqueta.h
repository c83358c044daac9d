#pragma once
// The arithmetic of a label request, apart from the screen and the database.
#include <QString>

namespace CalculoEtiqueta {

// Three decimals, halves away from zero (tare sums are kept this way).
double arredonda3(double valor);

// The box's tare: each carrier taken off and the sum rounded at each step; the aggregated
// tare, already rounded, is added last without a further rounding.
double taraDaEtiqueta(double tara, double pesoCarretilha, double pesoGancheira, double embalagemAgregada,
                      double taraAgregada);

// The number of the lot shown; 0 when the caption holds none.
double numeroDoLote(const QString &legenda);

} // namespace CalculoEtiqueta
