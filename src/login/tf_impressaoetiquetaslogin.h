#pragma once
// The terminal's login: shows the database user, proves the typed password, lets the operator
// choose the production line (and, on lines with production stages, the process) and the
// station's printer port, checks the user's line, the line's active order and the user's
// production place, and opens the terminal modally. It keeps the line and rights queries open
// for the terminal for as long as the terminal lives.
#include "common/tcf_login.h"
#include "peripherals/tparametrizacaoperiferico.h"
#include "platform/db/query.h"
#include "terminal/sessao/sessao.h"

#include <QPointer>

class ComboConsulta;
class QComboBox;
class QGroupBox;
class QLabel;

class TF_ImpressaoEtiquetasLogin : public TCF_Login {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasLogin(QWidget *parent = nullptr);
    ~TF_ImpressaoEtiquetasLogin() override;

    QLabel *Label4; // "Linha"
    ComboConsulta *DBLookupComboBox2 = nullptr;
    QLabel *lblProcessos = nullptr;
    ComboConsulta *cmbProcessos = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QComboBox *ComboBox1 = nullptr;

    // What the terminal reads: its queries stay open for as long as the terminal lives.
    Sessao sessao;
    Query Q_LinhaPadrao;

    // The terminal while it is open.
    QDialog *terminal() const { return terminalAberto; }

    // Shows the process choice for lines with stages.
    void AjustaProcessoLinha();

public slots:
    void B_OkClick() override;
    void B_CancelClick() override;
    void DBLookupComboBox2CloseUp();
    void DBLookupComboBox2Exit();

protected:
    void FormShow();
    void FormActivate();
    // The show step may stop the opening: it runs inside the show call.
    void antesDeMostrar() override { FormShow(); }
    void aoAtivar() override { FormActivate(); }

private:
    void Q_DireitosUsuarioEstornoBeforeOpen();
    bool BuscaLocalProducao();
    bool ProducaoPorLocal();
    void ValidaLocalProducao();
    void ValidaLinhaUsuario();
    void VerificaOrdemAtiva();

    void montaConsultas();
    void montaTela();
    double empresaDaLinha();
    void gravaPortaImpressora();
    int codigoUsuario(const QString &usuario);
    void abreTerminal();
    void destroiTerminal();

    TParametrizacaoPeriferico parametroPeriferico;
    QPointer<QDialog> terminalAberto;
};

// The login as the host's opening export shows it.
QDialog *CriaLoginImpressaoEtiquetas();
// Makes CriaLoginImpressaoEtiquetas the library's login factory.
void RegistraLoginImpressaoEtiquetas();
