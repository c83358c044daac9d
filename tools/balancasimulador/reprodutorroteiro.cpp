/*
 * Plays a script by a single-shot timer: avanca() applies a step, then rearms the timer with that
 * step's pause, and the timeout calls avanca() again.
 */
#include "reprodutorroteiro.h"

#include "simuladorbalanca.h"

ReprodutorRoteiro::ReprodutorRoteiro(SimuladorBalanca &simulador, RoteiroBalanca roteiro, QObject *parent)
    : QObject(parent), m_simulador(simulador), m_roteiro(std::move(roteiro))
{
    m_relogio.setSingleShot(true);
    connect(&m_relogio, &QTimer::timeout, this, &ReprodutorRoteiro::avanca);
}

void ReprodutorRoteiro::inicia()
{
    m_proximo = 0;
    avanca();
}

void ReprodutorRoteiro::avanca()
{
    const QList<PassoRoteiro> &passos = m_roteiro.passos();
    if (passos.isEmpty())
        return;
    m_atual = m_proximo;
    const PassoRoteiro &passo = passos[m_atual];
    m_simulador.definePeso(passo.peso);
    m_simulador.defineEstavel(passo.estavel);
    // With 3 steps, index 2 gives (2 + 1) % 3 = 0; the empty check above keeps the divisor from
    // being zero.
    m_proximo = (m_atual + 1) % passos.size();
    m_relogio.start(passo.pausa);
}
