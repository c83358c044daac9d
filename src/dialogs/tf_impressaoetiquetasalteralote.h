#pragma once
// Asks for a production lot by its number, checks that it exists for the session's company, the
// terminal's origin and operation and the database user, and hands it to the terminal.
#include "common/tfilter5.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;
class Query;
class TerminalLote;

class TF_ImpressaoEtiquetasAlteraLote : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasAlteraLote(TerminalLote &terminal, QWidget *parent = nullptr);

    int botaoSaida = 1; // 1 OK (or not decided yet), 2 Cancel

    QLabel *Label1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QToolButton *SpeedButton3 = nullptr;
    QLabel *Label16 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    Query *Q_ParametroLote = nullptr;

public slots:
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    void SpeedButton3Click();
    void done(int resultado) override;

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *alvo, QEvent *evento) override;
    void FormKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;

private:
    void FormShow();
    void Edit1Exit();
    void Edit1KeyDown(int &Key);
    bool FormCloseQuery();
    bool ValidaLote();
    void monta();

    TerminalLote &terminal;
};
