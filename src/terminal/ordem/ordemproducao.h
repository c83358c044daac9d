#pragma once
// The production order of the product entered: the order found for it (the line's order of the
// production day, else by priority), the order list the operator may choose from, what an
// inactive order locks, and the emptying of the list when the line or process changes.
#include "platform/db/query.h"

class Terminal;
class VisaoOrdem;

class OrdemProducao {
public:
    OrdemProducao(Terminal &terminal, VisaoOrdem &visao);

    Query Q_OrdemProducao;
    Query Q_OrdemProducaoDefault;
    Query Q_Prioridade_OP;
    Query Q_CodigoBarra;

    // Product entry calls it with the product code.
    void LocalizaOrdemProducao(const QString &codigo_produto);
    void LocalizaProximaOrdem();
    // The order of the list's current row; 0 without one.
    double idOrdemAtual() const;
    void reabreOrdens();
    void esvaziaListaOrdens();
    // A line change empties the list unless it comes back to the line it was emptied for.
    void esvaziaListaSeOutraLinha();

    void cmbPrioridadeOPEnter();
    void cmbPrioridadeOPClick();
    void cmbPrioridadeOPCloseUp();

private:
    void Q_OrdemProducaoAfterOpen();
    void Q_OrdemProducaoAfterScroll();
    void aplicaOrdemEncontrada(Query &origem);
    void reconstroiListaOrdens(Query &usada);
    void verificaSituacaoOrdem(const QString &codigo_produto);
    void travaOrdemInativa();
    void abreOrdemDefault(const QString &codigo_produto);
    void abrePrioridade(const QString &codigoProduto);
    void mostraProdutoDaProximaOrdem(const QString &produto);
    bool layoutPalletHomogeneoAtivo();
    double idProcessoAtual();

    Terminal &t;
    VisaoOrdem &visao;
};
