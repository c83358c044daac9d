#pragma once
// Bind parameters of a statement: ":name" outside literals, quoted identifiers and comments.
// ":=" is never a bind and "::" stands for a literal colon.
#include <QStringList>

// Every occurrence in statement order, repeats included, as written (without the colon).
QStringList listaBinds(const QString &sql);
// One entry per name, matched without regard to case, in order of first appearance.
QStringList bindsDistintos(const QString &sql);
