#pragma once
// Tares, standard weight and containers: the tares of the box and the standard weight typed
// instead of read. The tare arithmetic and the containers arrive here.
#include "terminal/estado/estadotara.h"

class Terminal;
class VisaoTara;

class Tara {
public:
    Tara(Terminal &terminal, VisaoTara &visao);

    EstadoTara estado;

    void CheckBox5Click();
    void ConfiguraRecipienteIndustrial();
    void RecuperaUltimoRecipiente();
    void CalculaTaraRecipiente();
    void Atualiza_Tara();
    void AtualizaPesoPadrao();
    void ndtPesoPadraoExit();

private:
    Terminal &t;
    VisaoTara &visao;
};
