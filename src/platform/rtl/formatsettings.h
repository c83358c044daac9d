#pragma once
// Process-wide number and date formats. Worker threads read them while the UI thread changes
// them, so every change publishes a new immutable snapshot instead of editing a shared object.
#include <QChar>
#include <QString>
#include <memory>

struct FormatSettings {
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char('.');
    QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
    QString LongTimeFormat = QStringLiteral("hh:nn:ss");

    // The snapshot in force; never null. Cheap to copy and safe to keep while others publish.
    static std::shared_ptr<const FormatSettings> atual();
    static void publica(const FormatSettings &novo);
};
