#pragma once
// A named bind parameter of a Query: a declared type and a value (null allowed).
#include "platform/db/tipoparametro.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

class Parametro {
public:
    explicit Parametro(QString nome) : nome(std::move(nome)) { }

    const QString &Name() const { return nome; }
    TipoParametro DataType() const { return tipo; }
    void setDataType(TipoParametro novo) { tipo = novo; }

    bool IsNull() const { return valor.isNull(); }
    const QVariant &Value() const { return valor; }
    // Takes the type from the value (a null value keeps the declared type).
    void setValue(const QVariant &novo);
    void Clear() { valor = QVariant(); }

    void setAsString(const QString &texto);
    void setAsFloat(double numero);
    void setAsInteger(int numero);
    void setAsDate(const QDate &data);
    void setAsDateTime(const QDateTime &dataHora);

    QString AsString() const;
    double AsFloat() const;
    int AsInteger() const;
    QDateTime AsDateTime() const;

private:
    QString nome;
    TipoParametro tipo = TipoParametro::Desconhecido;
    QVariant valor;
};
