#pragma once
// Filling a ZPL template with one row of its layout's data statement. A placeholder is "<<" +
// column + ">>" (the column's text) or "<<UNICODE " + column + ">>" (the column holds the
// hexadecimal digits of UTF-16 little-endian text). A placeholder counts only when written in
// the column's own case; once it counts, every spelling of it is replaced. Anything else between
// "<<" and ">>" stays as it is.
#include <QList>
#include <QString>

struct CampoLayout {
    QString nome;  // the column's name as the database reports it
    QString valor; // the column's value as text
};

// Columns in their order; each works on the text as the earlier ones left it.
QString SubstituiCamposLayout(const QString &modelo, const QList<CampoLayout> &campos);
