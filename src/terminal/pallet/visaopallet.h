#pragma once
// What pallet assembly asks of the window: the pallet panel, its figures and unit captions, and
// the button that reopens the previous pallet.
#include <QString>

class VisaoPallet {
public:
    virtual ~VisaoPallet() = default;
    virtual void exibePainelPallet(bool visivel) = 0;
    virtual void mostraUnidadePallet(const QString &unidade) = 0;
    virtual void mostraPallet(const QString &id) = 0;
    virtual QString textoPallet() const = 0;
    virtual void mostraProgramadoPallet(const QString &texto) = 0;
    virtual QString textoProgramadoPallet() const = 0;
    virtual void mostraProduzidoPallet(const QString &produzido, const QString &saldo) = 0;
    // Hidden when `visivel` is false; the caption is kept then.
    virtual void exibeReabrirPallet(bool visivel, const QString &legenda = QString()) = 0;
    virtual bool processoVisivel() const = 0;
};
