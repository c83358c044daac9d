#pragma once
// What tares, containers and the standard weight ask of the window.
#include <QString>
#include <QVariant>

#include <optional>

class VisaoTara {
public:
    virtual ~VisaoTara() = default;

    virtual bool pesoPadraoMarcado() const = 0;
    // The standard weight is typed instead of read: no scale switch, no automatic weighing.
    virtual void entraPesoPadrao() = 0;
    virtual void focaPesoPadrao() = 0;
    // Back to the scale's weight; automatic weighing is offered when the scale allows it.
    virtual void saiPesoPadrao(bool pesagemAutomaticaPermitida) = 0;
    // The standard weight proposed: typed over (`digitavel`) or fixed by a portioned label.
    virtual void propoePesoPadrao(double bruto, double liquido, bool digitavel) = 0;
    virtual double pesoPadraoDigitado() const = 0;
    virtual void mostraPesos(double bruto, double liquido, bool formatoLider) = 0;
    virtual void ligaConfirmacao() = 0;
    virtual void desligaConfirmacao() = 0;

    virtual QString textoProduto() const = 0;
    // The pieces typed; nullopt while the piece field is closed.
    virtual std::optional<int> pecasEditaveis() const = 0;

    // The packaging weights of the product; nullopt clears them.
    struct Embalagens {
        double embalagem = 0, plastico = 0, individual = 0, coletiva = 0;
    };
    virtual void mostraEmbalagens(const std::optional<Embalagens> &embalagens) = 0;
    virtual void mostraTaras(double carretilha, double gancheira, double tara) = 0;
    // The tare the dialog proposes to the operator.
    virtual void propoeTaraDialogo(double tara) = 0;

    // The industrial containers' panel, for products packed on containers with rods.
    virtual void exibePainelRecipiente(bool visivel) = 0;
    virtual bool painelRecipienteVisivel() const = 0;
    virtual double varasInformadas() const = 0;
    virtual void defineVaras(double varas) = 0;
    virtual void escolheRecipiente(const QVariant &codigo) = 0;
    virtual bool focaRecipiente() = 0;
    virtual void mostraTaraRecipiente(double recipiente, double varas) = 0;
};
