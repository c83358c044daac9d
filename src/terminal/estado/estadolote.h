#pragma once
// The production lot in force and the slaughter-lot entry.
#include <QString>

struct EstadoLote {
    double parametro_lote = 0;
    QString operacao_lote; // upper case; "RC" reclassification, "RP" reprocessing
    double valida_qtde_peca = 0;
    bool validaPesoMinimoMaximo = false;
    double loteSobra = 0;
    int qtdePecaLoteOld = 0;
    bool gerandoCaixaEmLoteEspecificadoPeloUsuario = false;
    QString sqlBuscaLote, sqlBuscaLoteOP; // the lot searches' statement texts, as designed
};
