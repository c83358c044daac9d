#pragma once
// The box number as stored in lote_entrada and printed in its barcode: the sequence value in the
// company's picture (eight digits when it has none) and, when the company prints it, the line's
// factory code in three digits. The terminal and the label engine both draw box numbers through
// here, so one run never mixes widths.
#include <QString>

// Empty when the factory code is needed and is not a number: such a box number cannot be drawn.
QString FormataNumeroCaixa(double sequencial, const QString &formatoNumeroCaixa, bool imprimeEmpresa,
                           const QString &codigoFabrica);
