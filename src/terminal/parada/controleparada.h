#pragma once
// Production stoppage control at the station. The stoppage form arrives here.
class Terminal;

class ControleParada {
public:
    explicit ControleParada(Terminal &terminal);

    void IniciaControleParada();
    void AlteraLinhaControleParada();

private:
    [[maybe_unused]] Terminal &t; // the operation reaches the others through it
};
