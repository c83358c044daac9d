#pragma once
// A column of a query's current row as the operations read it: null when the query is closed, has
// no row or lacks the column; as a number, null and empty count as 0.
#include "platform/db/campo.h"
#include "platform/db/query.h"

#include <QVariant>

inline bool nuloOuVazio(const QVariant &valor)
{
    return !valor.isValid() || valor.isNull() || valor.toString().isEmpty();
}

inline double numeroOuZero(const QVariant &valor)
{
    return nuloOuVazio(valor) ? 0 : valor.toDouble();
}

inline QVariant valorAtual(Query &consulta, const QString &coluna)
{
    if (!consulta.Active() || consulta.IsEmpty())
        return {};
    Campo *campo = consulta.FindField(coluna);
    return campo ? campo->Value() : QVariant();
}

inline double numeroAtual(Query &consulta, const QString &coluna)
{
    return numeroOuZero(valorAtual(consulta, coluna));
}
