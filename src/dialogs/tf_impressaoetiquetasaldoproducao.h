#pragma once
// The production balance of the product being made: what the order asks for, what was produced
// and what is left. A small window beside the terminal that refreshes itself every 2 seconds
// while it is shown.
#include "common/tf_pesquisa5.h"

class QGroupBox;
class QLabel;
class QTimer;
class Query;

class TF_ImpressaoEtiquetaSaldoProducao : public TF_Pesquisa5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetaSaldoProducao(QWidget *parent = nullptr);

    // The terminal's product details (order and product of the current product); set by the
    // terminal, which owns it.
    Query *Q_DetalhesProduto = nullptr;

    QTimer *TimerSaldo;
    Query *Q_SaldoProducao;

    QLabel *lblOrdemProducao;
    QLabel *lblContrato;
    QLabel *lblCliente;
    QLabel *lblQuantidadeEstimada;
    QGroupBox *gbProduzida;
    QLabel *lblProduzida;
    QGroupBox *gbFaltaProduzir;
    QLabel *lblFaltaProduzir;

public slots:
    void TimerSaldoTimer();

protected:
    void showEvent(QShowEvent *evento) override;
    void hideEvent(QHideEvent *evento) override;

private:
    void FormShow();
    void FormClose();
    void Q_SaldoProducaoAfterOpen();
    void monta();
};
