#include "terminal/parada/controleparada.h"

ControleParada::ControleParada(Terminal &terminal) : t(terminal) { }

// Filled by stoppage control.
void ControleParada::IniciaControleParada() { }
void ControleParada::AlteraLinhaControleParada() { }
void ControleParada::setIdTabelaPCP(double) { }
void ControleParada::ativaParadaProducao() { }
void ControleParada::registraAtividade() { }
