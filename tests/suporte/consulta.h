#pragma once
// One value from the test database through the access layer under test ("Data_Base").
#include "platform/db/query.h"

#include <functional>

// The first column of the first row of `sql`, after `binda` has set its parameters.
inline QVariant valorDe(const QString &sql, const std::function<void(Query &)> &binda = {})
{
    Query q;
    q.SQL << sql;
    if (binda)
        binda(q);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

inline double conta(const QString &sql)
{
    return valorDe(sql).toDouble();
}
