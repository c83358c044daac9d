#include "textopeso.h"

std::optional<double> pesoDoTexto(const QString &texto)
{
    QString normal = texto.trimmed();
    if (normal.contains(QLatin1Char(',')) && normal.contains(QLatin1Char('.')))
        return std::nullopt; // both marks: which one is the decimal cannot be told
    normal.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double peso = normal.toDouble(&ok);
    return ok ? std::optional<double>(peso) : std::nullopt;
}
