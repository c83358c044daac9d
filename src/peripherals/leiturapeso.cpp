/*
 * Sets the separators a scale frame is read with, cuts the weight out of the frame and tests that
 * it converts. The separators are process settings that TestaReal depends on, so
 * AjustaSeparadorDecimal has to run before it.
 */
#include "peripherals/leiturapeso.h"

#include "peripherals/log.h"
#include "platform/rtl/conversoes.h"
#include "platform/rtl/formatsettings.h"

#include <stdexcept>

namespace {

void publicaSeparadores(QChar decimal, QChar milhar)
{
    // Works on a copy, so the other format settings are published again unchanged.
    FormatSettings separadores = *FormatSettings::atual();
    separadores.DecimalSeparator = decimal;
    separadores.ThousandSeparator = milhar;
    FormatSettings::publica(separadores);
}

} // namespace

namespace LeituraPeso {

void AjustaSeparadorDecimal()
{
    publicaSeparadores(QLatin1Char('.'), QLatin1Char(','));
}

void RestauraSeparadorDecimal()
{
    publicaSeparadores(QLatin1Char(','), QLatin1Char('.'));
}

QString RetornaValor(const QString &inicio, const QString &fim, const QString &texto)
{
    QString resto = texto;
    QString valor;
    // Each pass drops the text up to the end mark, so the last pair wins: with marks "[" and "]",
    // "[1][2]" yields "1", then "2".
    for (;;) {
        const qsizetype posInicio = inicio.isEmpty() ? -1 : resto.indexOf(inicio.at(0));
        const qsizetype posFim = fim.isEmpty() ? -1 : resto.indexOf(fim.at(0));
        // The same character as start and end marks nothing between them.
        if (posFim < 0 || posInicio < 0 || posFim == posInicio)
            return valor;
        if (posFim < posInicio) {
            resto.remove(0, posFim + 1); // an end mark without its start: skip past it
            continue;
        }
        valor = resto.mid(posInicio + 1, posFim - posInicio - 1);
        resto.remove(0, posFim + 1);
    }
}

bool TestaReal(const QString &texto)
{
    try {
        StrToFloat(texto);
        return true;
    } catch (const std::invalid_argument &) {
        qCDebug(lcBalanca) << "não é um número:" << texto;
        return false;
    }
}

} // namespace LeituraPeso
