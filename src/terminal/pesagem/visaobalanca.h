#pragma once
// What the scale set-up asks of the window: the scale chosen, production allowed, the switch.
#include <QVariant>

class VisaoBalanca {
public:
    virtual ~VisaoBalanca() = default;

    virtual void escolheBalanca(const QVariant &idItem) = 0;
    virtual void habilitaProducao(bool habilitado) = 0;
    virtual void exibeLiga(bool visivel) = 0;
};
