#pragma once

#include <QWidget>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ServidorBalanca;
class SimuladorBalanca;
class TerminalLeitor;

// The scale's front panel: the weight on the plate, whether it is stable and whether the scale
// sends at all. Each change reaches the next frame. With a barcode reader, a field whose code the
// reader sends when "Ler" is pressed (or Enter).
class JanelaSimulador : public QWidget {
    Q_OBJECT
public:
    JanelaSimulador(SimuladorBalanca &simulador, ServidorBalanca &servidor, QWidget *parent = nullptr);

    // Shown at the top right of the screen and kept above other windows: the terminal opens after
    // it, often maximised, and must not hide the scale the demo is driven from.
    void mostraAoLado();
    // The reader's field and button, below the scale's controls.
    void adicionaLeitor(TerminalLeitor &leitor);

private:
    void mostraClientes(qsizetype quantidade);
    void leCodigo();

    SimuladorBalanca &m_simulador;
    ServidorBalanca &m_servidor;
    QDoubleSpinBox *m_peso = nullptr;
    QCheckBox *m_estavel = nullptr;
    QCheckBox *m_semSinal = nullptr;
    QLabel *m_situacao = nullptr;
    TerminalLeitor *m_leitor = nullptr;
    QLineEdit *m_codigo = nullptr;
    QPushButton *m_ler = nullptr;
    QLabel *m_lido = nullptr;
};
