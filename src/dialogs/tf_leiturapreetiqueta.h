#pragma once
// The pre-label dialog: the operator scans the pre-label the automated boxing gave the box (and,
// on some lines, its piece-quantity label) before weighing it. The pre-label must exist, belong
// to the current order, have passed sample collection when the plant asks for it and not have
// made a box yet; its product goes into the terminal's product field. Nothing is written.
#include "common/formulariobase.h"

class QLabel;
class QLineEdit;
class QPushButton;
class Query;
class TerminalPreEtiqueta;

class TF_LeituraPreEtiqueta : public FormularioBase {
    Q_OBJECT
public:
    explicit TF_LeituraPreEtiqueta(TerminalPreEtiqueta &terminal, QWidget *parent = nullptr);
    ~TF_LeituraPreEtiqueta() override;

    QString FNumeroCaixa; // the pre-label number read
    QString FProduto;     // the product code read
    QString FQtdePecas;   // the piece quantity
    double vID_PreEtiqueta = 0;

    QLabel *lblEtiqueta = nullptr;
    QLineEdit *edtEtiqueta = nullptr;
    QLabel *lblQtdePecas = nullptr;
    QLineEdit *edtQtdePecas = nullptr;
    QPushButton *btnConfirmar = nullptr;
    QPushButton *btnCancelar = nullptr;
    Query *Q_Aux = nullptr;

    void edtEtiquetaExit();
    void edtQtdePecasExit();
    void btnConfirmarClick();
    void btnCancelarClick();
    // The quantity field is the pre-label's (read-only) when the product is pre-weighed.
    void habilitaCamposPrePesagem(bool pHabilita);

protected:
    void antesDeMostrar() override;
    void FormKeyPress(QChar &Key) override;
    bool eventFilter(QObject *alvo, QEvent *evento) override;
    void done(int resultado) override;

private:
    void FormShow();
    void AtualizaBotaoConfirmar();
    // Leaving a field runs its check, one at a time.
    void saiDoCampo(QObject *campo);
    void procuraPreEtiqueta();
    bool caixaJaProduzida();
    // The pre-label read so far no longer counts; the message; the step ends.
    [[noreturn]] void recusa(const QString &texto);
    [[noreturn]] static void avisa(const QString &texto);
    void monta();

    TerminalPreEtiqueta &terminal;
    bool saindo = false;    // an exit step runs: a message taking the focus does not start another
    bool encerrado = false; // the dialog has ended: leaving its fields checks nothing
};
