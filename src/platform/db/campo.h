#pragma once
// A column of a Query's current row. Reads the row the query stands on; writing needs the query
// in edit or insert state.
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>

class Query;

class Campo {
public:
    Campo(Query &query, int indice, QString nome, QMetaType tipo, int tamanho);

    const QString &FieldName() const { return nome; }
    int Index() const { return indice; }
    QMetaType DataType() const { return tipo; }
    int Size() const { return tamanho; }

    bool IsNull() const;
    QVariant Value() const;
    QString AsString() const;
    double AsFloat() const;
    int AsInteger() const;
    QDateTime AsDateTime() const;

    // Converts the value to the column's type (a number column given text reads it as a number).
    void setValue(const QVariant &valor);
    void setAsString(const QString &texto) { setValue(texto); }
    void setAsFloat(double numero) { setValue(numero); }
    void setAsInteger(int numero) { setValue(numero); }
    void setAsDateTime(const QDateTime &dataHora) { setValue(dataHora); }
    void Clear() { setValue(QVariant()); }

    // Text of a value as fields show it (numbers and dates with the process formats).
    static QString texto(const QVariant &valor);

    QString DisplayLabel; // grid column title; the field name when empty
    bool Visible = true;

private:
    Query &query;
    int indice;
    QString nome;
    QMetaType tipo;
    int tamanho;
};
