#pragma once
// Tares, standard weight and containers: the tare subtracted from the scale's gross weight
// (packaging, plastic bag, trolley and hook rack, the industrial container with its rods), the
// container panel of products packed on containers, and the standard weight typed instead of
// read. The arithmetic itself is in calculotara.h.
#include "platform/db/query.h"
#include "terminal/estado/estadotara.h"

class Terminal;
class VisaoTara;

class Tara {
public:
    Tara(Terminal &terminal, VisaoTara &visao);

    EstadoTara estado;
    Query Q_Tara;
    Query Q_RecipienteIndustrial;

    void CheckBox5Click();
    void Atualiza_Tara();
    void AtualizaPesoPadrao();
    void ConfiguraRecipienteIndustrial();
    void RecuperaUltimoRecipiente();
    void CalculaTaraRecipiente();

    // The standard weight's edit and the container panel's controls (the window keeps the last
    // key pressed for every control).
    void ndtPesoPadraoEnter();
    void ndtPesoPadraoExit();
    void ndtPesoPadraoKeyPress(int tecla);
    void edtVarasEnter();
    void edtVarasExit();
    void edtVarasKeyPress(int tecla);
    void cmbRecipienteIndustrialCloseUp();
    void B_TaraClick();

private:
    double BuscaPesoLiquidoPadrao(const QString &codigoProduto);
    void abreTara();
    void Q_TaraAfterOpen();

    Terminal &t;
    VisaoTara &visao;
};
