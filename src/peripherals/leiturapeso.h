#pragma once
// The helpers that read a weight out of a scale frame, with the separators a frame is read with.
#include <QString>

namespace LeituraPeso {

// Scale frames are read with "." as the decimal and "," as the thousands separator.
void AjustaSeparadorDecimal();
// The terminal leaves "," and "." behind when it is destroyed.
void RestauraSeparadorDecimal();
// The text between the last pair of a one-character start mark and the next end mark.
QString RetornaValor(const QString &inicio, const QString &fim, const QString &texto);
// Whether the text converts to a number with the process format settings.
bool TestaReal(const QString &texto);

} // namespace LeituraPeso
