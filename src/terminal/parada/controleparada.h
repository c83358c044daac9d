#pragma once
// Production stoppage control at the station. The stoppage form arrives here.
class Terminal;

class ControleParada {
public:
    explicit ControleParada(Terminal &terminal);

    void IniciaControleParada();
    void AlteraLinhaControleParada();
    // The order of the product entered, for the stoppages recorded.
    void setIdTabelaPCP(double idTabelaPcp);
    // A stoppage started by the operator (F12).
    void ativaParadaProducao();
    // The operator confirmed a weighing: the idle time starts over.
    void registraAtividade();

private:
    [[maybe_unused]] Terminal &t; // the operation reaches the others through it
};
