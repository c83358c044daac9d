#pragma once
// What the weighing asks of the window: the operator's input opened or locked for a weighing,
// and the print date.
#include <QDate>

class VisaoPesagem {
public:
    virtual ~VisaoPesagem() = default;

    // Product, pieces (when the line asks for them), confirm, lot and last label.
    virtual void liberaEntrada(bool pecas, bool produtoPorCodigoBarras) = 0;
    // No product, nothing to type; the confirm button off too unless `mantemConfirmacao`.
    virtual void travaEntrada(bool mantemConfirmacao) = 0;
    virtual bool multiplasEtiquetasMarcada() const = 0;
    virtual QDate dataImpressao() const = 0;
    virtual void defineDataImpressao(const QDate &data) = 0;
};
