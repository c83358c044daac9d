#pragma once
// Text conversions of numbers and dates with the process format settings (never the C locale).
#include <QDateTime>
#include <QString>

QString FloatToStr(double valor);
// Raises std::invalid_argument with "'texto' is not a valid floating point value".
double StrToFloat(const QString &texto);
// Numeric picture with '0' (digit always shown), '#' (digit when significant), '.' (the decimal
// separator) and ',' (thousands grouping) in the integer part, e.g. "###,###,##0.000".
QString FormatFloat(const QString &mascara, double valor);
// The digits of an integer part with the separator between groups of three.
QString AgrupaMilhares(const QString &inteiro, QChar separador);
// dd/mm/yyyy style masks: d, dd, m, mm, yy, yyyy, h, hh, n, nn, s, ss; '/' and ':' literal.
QString FormatDateTime(const QString &mascara, const QDateTime &valor);
QString DateToStr(const QDate &valor);
// Date and time; the time part is left out at midnight, as the original formatting does.
QString DateTimeToStr(const QDateTime &valor);
