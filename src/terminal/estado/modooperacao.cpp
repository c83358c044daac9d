/*
 * Moves the mode flags between operations. Starts other than production's clear every flag before
 * raising their own, and Operacao keeps its value unless a transition sets it.
 */
#include "terminal/estado/modooperacao.h"

void ModoOperacao::limpa()
{
    producao = reprocessa = reclassifica = segunda_via = ultima_etiqueta = Estorno = false;
}

void ModoOperacao::reinicia()
{
    limpa();
    Operacao = QStringLiteral("PR");
}

void ModoOperacao::iniciaProducao()
{
    Operacao = QStringLiteral("PR");
    producao = true;
    // Outside reprocessing the other flags survive, so producao can stand beside segunda_via.
    if (reprocessa) {
        segunda_via = reprocessa = reclassifica = ultima_etiqueta = Estorno = false;
    }
}

// Operacao is left alone: a reversal begun under "RP" still has "RP" after terminaEstorno.
void ModoOperacao::iniciaEstorno()
{
    limpa();
    Estorno = true;
}

void ModoOperacao::terminaEstorno()
{
    Estorno = false;
    producao = true;
}

void ModoOperacao::iniciaSegundaVia()
{
    limpa();
    segunda_via = true;
}

void ModoOperacao::terminaSegundaVia()
{
    producao = true;
}

void ModoOperacao::iniciaUltimaEtiqueta()
{
    limpa();
    ultima_etiqueta = true;
}

void ModoOperacao::iniciaReprocessamento()
{
    limpa();
    Operacao = QStringLiteral("RP");
    reprocessa = true;
}

void ModoOperacao::marcaReclassificacao()
{
    reclassifica = true;
}

void ModoOperacao::aposPedidoEtiqueta()
{
    segunda_via = false;
}
