#pragma once
// What the weighing asks of the window: the operator's input opened or locked for a weighing,
// and the print date.
#include <QDate>
#include <QString>

class VisaoPesagem {
public:
    virtual ~VisaoPesagem() = default;

    // Product, pieces (when the line asks for them), confirm, lot and last label.
    virtual void liberaEntrada(bool pecas, bool produtoPorCodigoBarras) = 0;
    // No product, nothing to type; the confirm button off too unless `mantemConfirmacao`.
    virtual void travaEntrada(bool mantemConfirmacao) = 0;
    virtual bool multiplasEtiquetasMarcada() const = 0;
    // Production start: the product entry, confirm and reprint buttons open.
    virtual void abreEntradaProducao(bool pecas, bool produtoPorCodigoBarras) = 0;
    // Production started: the product field focused, F1 locked, the order-label field open.
    virtual void entraEmProducao() = 0;
    virtual bool producaoHabilitada() const = 0;
    virtual bool pesagemAutomaticaMarcada() const = 0;
    virtual bool pesoPadraoMarcado() const = 0;
    virtual QString textoProduto() const = 0;
    // The scale-file switch enabled and switched on.
    virtual void ligaChaveBalanca() = 0;
    virtual void aguardaPesagem() = 0;
    virtual QDate dataImpressao() const = 0;
    virtual void defineDataImpressao(const QDate &data) = 0;
};
