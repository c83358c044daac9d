#include "peripherals/somentenumeros.h"

QString SomenteNumeros(const QString &texto)
{
    QString digitos;
    digitos.reserve(texto.size());
    for (const QChar c : texto) {
        // Only the ASCII digits: other scripts' digits are not weight digits.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
    }
    return digitos;
}
