#pragma once
// Product entry: the product typed, searched or scanned, the product record that the weighing
// and the label engine read, the internal labels read for the box and the print date.
#include "platform/db/query.h"
#include "terminal/estado/etiquetasinternas.h"

class Terminal;
class VisaoProduto;

class ProdutoTerminal {
public:
    ProdutoTerminal(Terminal &terminal, VisaoProduto &visao);

    Query Q_DetalhesProduto;
    EtiquetasInternas internas;

    // Reopens the product record for an order, item and product at the line's origin.
    void reabreDetalhesProduto(double ordemProducao, const QString &idItem, const QString &codigoProduto);

    void Edit2Enter();
    void Edit2Exit();
    void ConfiguraDataImpressao();
    // The standard weight and print options for the product entered.
    void ConfiguraPesoPadrao();
    bool LeEtiquetasInternas(bool solicitar);

    void btnProdutoClick();
    void B_SaldoProducaoClick();
    void AdrockSpinEdit1Enter();
    // The piece count changed: the weighing waits and the product record is read again.
    void AdrockSpinEdit1Change();

private:
    Terminal &t;
    VisaoProduto &visao;
};
