#pragma once
// What the pre-label dialog needs from the terminal: the line's and the company's settings, the
// current order, the product's pre-weighing flag, and the product field the pre-label fills.
#include <QString>

class TerminalPreEtiqueta {
public:
    virtual ~TerminalPreEtiqueta() = default;

    // UTILIZA_PRE_ETQ_QUANTIDADE of the chosen line: 1 a piece-quantity label follows the pre-label.
    virtual double utilizaPreEtqQuantidade() const = 0;
    // utiliza_coleta_amostra_lote of the company's production parameters.
    virtual double utilizaColetaAmostraLote() const = 0;
    // The production order being weighed (0 when none).
    virtual double ordemProducaoAtual() const = 0;
    virtual bool utilizaPrePesagem() const = 0;
    virtual void defineUtilizaPrePesagem(bool utiliza) = 0;
    // The product goes into the product field and is entered there as if typed.
    virtual void informaProduto(const QString &codigoProduto) = 0;
};
