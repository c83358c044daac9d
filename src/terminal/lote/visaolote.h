#pragma once
// What the lot asks of the window: the lot shown.
#include <QString>

class VisaoLote {
public:
    virtual ~VisaoLote() = default;

    virtual void mostraLote(const QString &numero, const QString &descricao) = 0;
};
