#pragma once
// Text conversions of numbers and dates with the process format settings (never the C locale).
#include <QDateTime>
#include <QString>

QString FloatToStr(double valor);
// Raises std::invalid_argument with "'texto' is not a valid floating point value".
double StrToFloat(const QString &texto);
// A numeric picture: '0' a digit always written, '#' a digit written when significant, '.' the
// decimal separator, ',' thousands grouping in the integer part, text in quotes and any other
// character written as it stands; sections split by ';' (positive;negative;zero). Digits beyond the
// placeholders go at the first one. E.g. "###,###,##0.000", "0.000 Kg".
QString FormatFloat(const QString &mascara, double valor);
// True when a number's text has no digit but zeros: a value that rounds to zero shows no sign.
bool SoZeros(const QString &numero);
// The digits of an integer part with the separator between groups of three.
QString AgrupaMilhares(const QString &inteiro, QChar separador);
// dd/mm/yyyy style masks: d, dd, m, mm, yy, yyyy, h, hh, n, nn, s, ss; '/' and ':' literal.
QString FormatDateTime(const QString &mascara, const QDateTime &valor);
QString DateToStr(const QDate &valor);
// Date and time; the time part is left out at midnight, as the original formatting does.
QString DateTimeToStr(const QDateTime &valor);
