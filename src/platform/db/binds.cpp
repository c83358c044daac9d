/*
 * Filters the SQL tokenizer's output down to its bind tokens, so the tokenizer alone decides what
 * counts as a bind.
 */
#include "platform/db/binds.h"

#include "platform/db/tokenizadorsql.h"

QStringList listaBinds(const QString &sql)
{
    QStringList nomes;
    for (const Token &t : tokenizaSql(sql))
        if (t.tipo == TipoToken::Bind)
            nomes.append(t.nomeBind());
    return nomes;
}

QStringList bindsDistintos(const QString &sql)
{
    QStringList distintos;
    // For :Lote, :item, :LOTE the result is Lote, item: the first spelling stays.
    for (const QString &nome : listaBinds(sql))
        if (!distintos.contains(nome, Qt::CaseInsensitive))
            distintos.append(nome);
    return distintos;
}
