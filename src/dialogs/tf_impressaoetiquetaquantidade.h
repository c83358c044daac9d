#pragma once
// The multiple-labels dialog: the operator types how many labels of the weighing just confirmed
// the terminal prints in one run, within the company's maximum; Imprimir starts the run, Cancela
// asks it to stop before its next label, and the run's progress shows here while it goes. The
// dialog never waits for the run.
#include "common/tfilter5.h"

class QLabel;
class QProgressBar;
class QStatusBar;
class QToolButton;
class Query;
class TerminalQuantidade;
class TNumEdit;

class TF_ImpressaoEtiquetaQuantidade : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetaQuantidade(TerminalQuantidade &terminal, QWidget *parent = nullptr);

    int qtde_etiquetas = 0; // the labels of the current run

    QLabel *Label1 = nullptr;
    TNumEdit *nedQtdEtq = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QLabel *Label2 = nullptr;
    QStatusBar *BarEtiquetas = nullptr;
    QToolButton *B_Sair = nullptr;
    Query *Q_Parametros = nullptr;

    void SpeedButton2Click() override; // Imprimir
    void SpeedButton1Click() override; // Cancela
    void B_SairClick();
    void nedQtdEtqExit();

protected:
    void antesDeMostrar() override;
    void FormKeyPress(QChar &Key) override;
    void done(int resultado) override;

private:
    void FormShow();
    void FormClose();
    // The company's maximum, 0 when it sets none.
    int quantidadeMaxima() const;
    void monta();

    TerminalQuantidade &terminal;
};
