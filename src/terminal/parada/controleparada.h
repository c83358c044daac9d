#pragma once
// Production stoppage control at the station: the terminal's side of the stoppage form, which
// watches the station for inactivity and records its stoppages.
#include <memory>

class QObject;
class Terminal;
class TF_ControleParadaProducao;

class ControleParada {
public:
    // `janela`: the terminal's window, over which the stoppage screen shows.
    ControleParada(Terminal &terminal, QObject *janela);
    ~ControleParada();

    // The station is watched on the chosen line (an open stoppage of the station is taken up).
    void IniciaControleParada();
    // The operator chose another line.
    void AlteraLinhaControleParada();
    // The order of the product entered, for the stoppages recorded.
    void setIdTabelaPCP(double idTabelaPcp);
    // A stoppage started by the operator (F12).
    void ativaParadaProducao();
    // The operator confirmed a weighing: the idle time starts over.
    void registraAtividade();

    TF_ControleParadaProducao &formulario() { return *F_ControleParadaProducao; }

private:
    Terminal &t;
    std::unique_ptr<TF_ControleParadaProducao> F_ControleParadaProducao;
};
