#pragma once

#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class ServidorBalanca;
class SimuladorBalanca;

// The scale's front panel: the weight on the plate, whether it is stable and whether the scale
// sends at all. Each change reaches the next frame.
class JanelaSimulador : public QWidget {
    Q_OBJECT
public:
    JanelaSimulador(SimuladorBalanca &simulador, ServidorBalanca &servidor, QWidget *parent = nullptr);

    // Shown at the top right of the screen and kept above other windows: the terminal opens after
    // it, often maximised, and must not hide the scale the demo is driven from.
    void mostraAoLado();

private:
    void mostraClientes(qsizetype quantidade);

    SimuladorBalanca &m_simulador;
    ServidorBalanca &m_servidor;
    QDoubleSpinBox *m_peso = nullptr;
    QCheckBox *m_estavel = nullptr;
    QCheckBox *m_semSinal = nullptr;
    QLabel *m_situacao = nullptr;
};
