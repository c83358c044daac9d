/*
 * Clears some flags and counters, leaving readings, weights and pre-label data untouched.
 */
#include "terminal/estado/estadopesagem.h"

void EstadoPesagem::reinicia()
{
    vUtilizaPrePesagem = multiplas_etiquetas = utilizaControlePC = DataProducaoDataAbate = verifica_tara = false;
    pesagemAtiva = false;
    replicar = contador_botao = 0;
}
