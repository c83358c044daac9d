#pragma once
// What the scale set-up asks of the window: the scale chosen and its choice shown, production
// allowed, the scale-file switch and the connection lamp.
#include <QString>
#include <QVariant>

class VisaoBalanca {
public:
    virtual ~VisaoBalanca() = default;

    virtual void escolheBalanca(const QVariant &idItem) = 0;
    // Hidden without scale ports; locked in the button face with a single scale item.
    virtual void exibeSelecaoBalanca(bool visivel, bool habilitada) = 0;
    virtual void habilitaProducao(bool habilitado) = 0;
    virtual void exibeLiga(bool visivel) = 0;
    virtual void acendeStatusBalanca(bool aceso) = 0;
    // A request/reply scale waits for the operator's confirmation to read.
    virtual void aguardaPesagem() = 0;
    // No weighing to confirm: gross "0.00", the confirm button and its lamp off.
    virtual void zeraPesagem() = 0;
    // The scale stopped sending during a weighing: no weight to confirm, and the weight's place
    // says why.
    virtual void mostraBalancaDesconectada() = 0;
    virtual bool pesoPadraoMarcado() const = 0;
    virtual QString textoProduto() const = 0;
};
