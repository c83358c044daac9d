/*
 * Draws a box number from a sequence value and a picture, with the factory code as an optional
 * suffix.
 */
#include "labels/numerocaixa.h"

#include "platform/rtl/conversoes.h"

#include <stdexcept>

QString FormataNumeroCaixa(double sequencial, const QString &formatoNumeroCaixa, bool imprimeEmpresa,
                           const QString &codigoFabrica)
{
    const QString picture = formatoNumeroCaixa.isEmpty() ? QStringLiteral("00000000") : formatoNumeroCaixa;
    const QString base = FormatFloat(picture, sequencial);
    if (!imprimeEmpresa)
        return base;
    try {
        // With the default picture, 42 and code "7" give "00000042007".
        return base + FormatFloat(QStringLiteral("000"), StrToFloat(codigoFabrica));
    } catch (const std::invalid_argument &) {
        return {};
    }
}
