#pragma once

#include "roteirobalanca.h"

#include <QObject>
#include <QTimer>

class SimuladorBalanca;

// Plays a script on the simulated scale: each step sets the weight and its stability and holds
// them for its pause; after the last step the script starts again from the first, so the demo's
// scale keeps putting a box on and taking it off until it is stopped.
class ReprodutorRoteiro : public QObject {
    Q_OBJECT
public:
    ReprodutorRoteiro(SimuladorBalanca &simulador, RoteiroBalanca roteiro, QObject *parent = nullptr);

    // Plays from the first step.
    void inicia();
    // Applies the next step now and holds it for its pause (tests step the script with it).
    void avanca();
    // The step the scale shows now (the first before anything played).
    qsizetype passoAtual() const { return m_atual; }

private:
    SimuladorBalanca &m_simulador;
    RoteiroBalanca m_roteiro;
    QTimer m_relogio;
    qsizetype m_atual = 0;
    qsizetype m_proximo = 0;
};
