#pragma once
// What the standard weight asks of the window.
class VisaoTara {
public:
    virtual ~VisaoTara() = default;

    virtual bool pesoPadraoMarcado() const = 0;
    // The standard weight is typed instead of read: no scale switch, no automatic weighing.
    virtual void entraPesoPadrao() = 0;
    virtual void focaPesoPadrao() = 0;
    // Back to the scale's weight; automatic weighing is offered when the scale allows it.
    virtual void saiPesoPadrao(bool pesagemAutomaticaPermitida) = 0;
};
