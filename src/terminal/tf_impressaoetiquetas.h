#pragma once
// The terminal window ("Saída da Produção"), opened modally by the login, which owns it. For now
// it carries what the login adjusts to the chosen line: the process panel with the process
// field, the product/process panel, the production-balance button, the label-reading panel and
// the upper panel that holds them.
#include "common/tf_single_form5.h"

class ComboConsulta;
class QFrame;
class QToolButton;

class TF_ImpressaoEtiquetas : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetas(QWidget *parent = nullptr);

    QToolButton *B_SaldoProducao;
    QFrame *pnlSuperior;
    QFrame *pnlProcesso;
    ComboConsulta *cmbProcessoDetalhe;
    QFrame *pnlEtiqueta;
    QFrame *pnlProdutosProcessos;
};

// Cleared by the login when it destroys the terminal.
extern TF_ImpressaoEtiquetas *F_ImpressaoEtiquetas;
