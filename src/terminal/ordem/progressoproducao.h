#pragma once
// The order's progress: each product's weight made at the process, for lines with production
// stages, and the last boxes this station made for the order.
#include "platform/db/query.h"
#include "terminal/ordem/visaoprogresso.h"

class Terminal;

class ProgressoProducao {
public:
    ProgressoProducao(Terminal &terminal, VisaoProgresso &visao);

    Query Q_SaldoProducao; // product progress of lines with stages
    Query Q_Resumo;        // the station's last boxes

    void BuscaResumoProducao(const QString &NomeUser, double vIdOp);
    void atualizarGridProdutosProcessos(double idTabelaPcp, double idProcessoProducao, double filtraMinhaEstacao,
                                        const QString &vNomeTerminal, TOrdemProdutosProcesso ordenacao);
    // The grid for the current order and process, with the window's filter and order.
    void atualizaGradeProdutos();
    // The station has a stage terminal of output ("Minha Estação" is then the grid's filter).
    bool estacaoTemTerminalDeSaida();

    void cmbItensCloseUp();
    void cmbClassificarCloseUp();
    void ctrlProdutosClick();
    void Q_ResumoAfterScroll();

private:
    Terminal &t;
    VisaoProgresso &visao;
};
