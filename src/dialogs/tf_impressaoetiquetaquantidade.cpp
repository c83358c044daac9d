/*
 * Turns a typed quantity into a print run of the terminal, and holds no printing code itself.
 * Before the dialog shows, the terminal enters multiple-label mode and the company's maximum is
 * loaded; done() reverses the mode, so it lasts as long as the dialog is open. The maximum is
 * checked both on leaving the field and on printing. The Cancel button is enabled only once a run
 * has been requested, and its enabled state also decides whether Esc acts.
 */
#include "dialogs/tf_impressaoetiquetaquantidade.h"

#include "common/faixaferramentas.h"
#include "common/tnumedit.h"
#include "dialogs/terminalquantidade.h"
#include "dialogs/tf_mensagempadrao.h"
#include "platform/db/query.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const char *const SQL_PARAMETROS = R"(SELECT /* 6447 */ QUANTIDADE_MAX_ETIQ_MULTIPLA
  FROM NORTA_PCP.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// QT_TR_NOOP only marks a text for translation; the lookup happens here, in the context of the
// dialog's class.
QString traduz(const char *texto)
{
    return TF_ImpressaoEtiquetaQuantidade::tr(texto);
}

} // namespace

TF_ImpressaoEtiquetaQuantidade::TF_ImpressaoEtiquetaQuantidade(TerminalQuantidade &terminal, QWidget *parent)
    : TFilter5(parent), terminal(terminal)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaQuantidade"));
    setWindowTitle(QStringLiteral(QT_TR_NOOP("Informe a Quantidade de Etiquetas.....")));
    SpeedButton2->setText(QStringLiteral(QT_TR_NOOP("&Imprimir")));
    B_Sair = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Sair"), QStringLiteral(QT_TR_NOOP("&Sair")),
                                          QStringLiteral(QT_TR_NOOP("Sair do programa")));
    Q_Parametros = new Query(this);
    Q_Parametros->setObjectName(QStringLiteral("Q_Parametros"));
    Q_Parametros->setSQL(QString::fromUtf8(SQL_PARAMETROS));
    // Bound at each opening, so the query follows the terminal's company at that moment. The
    // member is reached through `this` because the plain name is the constructor's parameter,
    // which the lambda does not capture.
    Q_Parametros->BeforeOpen = [this](Query &q) {
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(this->terminal.empresaParametros().toInt());
    };
    // Must come before the connections, since nedQtdEtq is created in it.
    monta();
    conecta(B_Sair, &QToolButton::clicked, this, [this](bool) { B_SairClick(); });
    conecta(nedQtdEtq, &TNumEdit::OnExit, this, [this] { nedQtdEtqExit(); });
}

void TF_ImpressaoEtiquetaQuantidade::monta()
{
    Label1 = new QLabel(QStringLiteral(QT_TR_NOOP("Quantidade")), areaCliente);
    Label1->setObjectName(QStringLiteral("Label1"));
    nedQtdEtq = new TNumEdit(areaCliente);
    nedQtdEtq->setObjectName(QStringLiteral("nedQtdEtq"));
    nedQtdEtq->setDecimals(0);
    nedQtdEtq->setShowSeparator(false);
    QFont grande = nedQtdEtq->font();
    grande.setPointSize(16);
    nedQtdEtq->setFont(grande);
    Label1->setFont(grande);
    Gauge1 = new QProgressBar(areaCliente);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    // A range of 0 to 1 shows an empty bar; Qt would draw 0 to 0 as a busy indicator.
    Gauge1->setRange(0, 1);
    Gauge1->setValue(0);
    Label2 = new QLabel(areaCliente);
    Label2->setObjectName(QStringLiteral("Label2"));
    BarEtiquetas = new QStatusBar(this);
    BarEtiquetas->setObjectName(QStringLiteral("BarEtiquetas"));
    BarEtiquetas->setSizeGripEnabled(false);

    auto *grade = new QGridLayout;
    grade->addWidget(Label1, 0, 0);
    grade->addWidget(nedQtdEtq, 0, 1);
    auto *layout = new QVBoxLayout(areaCliente);
    layout->setContentsMargins(16, 16, 16, 8);
    layout->addLayout(grade);
    layout->addWidget(Gauge1);
    layout->addWidget(Label2);
    layout->addWidget(BarEtiquetas);
    // Focus given to the dialog goes to the quantity, so the operator can type at once.
    setFocusProxy(nedQtdEtq);
}

void TF_ImpressaoEtiquetaQuantidade::antesDeMostrar()
{
    FormShow();
}

void TF_ImpressaoEtiquetaQuantidade::FormShow()
{
    Gauge1->setValue(0);
    B_Sair->setEnabled(true);
    SpeedButton1->setEnabled(false);
    terminal.defineMultiplasEtiquetas(true);
    // Closed first so that Open runs the query again each time the dialog shows.
    Q_Parametros->Close();
    Q_Parametros->Open();
    // Without a maximum the field keeps what it held.
    if (const int maximo = quantidadeMaxima(); maximo != 0)
        nedQtdEtq->setValue(maximo);
}

// Gives 0 for a closed query and for a company without a row; both callers take 0 as no limit.
int TF_ImpressaoEtiquetaQuantidade::quantidadeMaxima() const
{
    if (!Q_Parametros->Active() || Q_Parametros->IsEmpty())
        return 0;
    return Q_Parametros->FieldByName(QStringLiteral("QUANTIDADE_MAX_ETIQ_MULTIPLA")).AsInteger();
}

// The maximum itself is accepted: with 50 set, 50 passes and 51 is refused. With 0 any quantity
// passes.
void TF_ImpressaoEtiquetaQuantidade::nedQtdEtqExit()
{
    const int maximo = quantidadeMaxima();
    if (maximo == 0 || nedQtdEtq->Value() <= maximo)
        return;
    ExibeMensagemPadrao(traduz(QT_TR_NOOP("A quantidade máxima de etiquetas múltiplas não pode exceder o valor de "))
                            + QString::number(maximo) + QStringLiteral("!\r")
                            + traduz(QT_TR_NOOP("Este parâmetro está definido na guia Etiquetas.")),
                        15, true);
    // Ends the caller's handler as well, so a refusal inside SpeedButton2Click never reaches the
    // printing.
    Abort();
}

void TF_ImpressaoEtiquetaQuantidade::SpeedButton2Click()
{
    // Enter prints with the focus still in the field, so its exit check may not have run yet.
    nedQtdEtqExit();
    // A second request is refused before qtde_etiquetas changes, so the field keeps the count of
    // the run in progress.
    if (terminal.geracaoEmAndamento()) {
        ExibeMensagemPadrao(traduz(QT_TR_NOOP("Processo em andamento !!!\r\rAguarde o encerramento")), 25, true);
        return;
    }
    const double quantidade = nedQtdEtq->Value();
    if (quantidade <= 0) {
        ExibeMensagemPadrao(traduz(QT_TR_NOOP("Informe a quantidade de Etiquetas!")), 25, true);
        return;
    }
    Label2->setText(traduz(QT_TR_NOOP("Processando Impressão de Etiquetas...")));
    qtde_etiquetas = static_cast<int>(std::trunc(quantidade));
    B_Sair->setEnabled(true);
    // From here Esc acts too, as FormKeyPress tests this same state.
    SpeedButton1->setEnabled(true);
    terminal.imprimeEtiquetas(qtde_etiquetas);
}

// The button goes off at once, so a repeated Esc does nothing. The text changes only when
// terminaGeracao() answers true.
void TF_ImpressaoEtiquetaQuantidade::SpeedButton1Click()
{
    B_Sair->setEnabled(true);
    SpeedButton1->setEnabled(false);
    if (terminal.terminaGeracao())
        Label2->setText(traduz(QT_TR_NOOP("Processo Cancelado")));
}

void TF_ImpressaoEtiquetaQuantidade::B_SairClick()
{
    // The result is mrOk whether or not labels were printed, so the caller cannot learn from it
    // how the run went.
    done(mrOk);
}

// However the dialog ends, the run is asked to stop and the terminal leaves multiple-label mode.
void TF_ImpressaoEtiquetaQuantidade::done(int resultado)
{
    FormClose();
    TFilter5::done(resultado);
}

void TF_ImpressaoEtiquetaQuantidade::FormClose()
{
    // The run is told to stop before the mode it was started in is switched off. The answer is not
    // needed, as the dialog is closing.
    terminal.terminaGeracao();
    terminal.defineMultiplasEtiquetas(false);
}

// Enter prints and Esc cancels, as the buttons' keys; a button switched off takes no key. The
// step runs as a handler of its own, so that a refusal still leaves the key taken.
void TF_ImpressaoEtiquetaQuantidade::FormKeyPress(QChar &Key)
{
    if (Key == QChar(13)) {
        Key = QChar();
        executaHandler([this] { SpeedButton2Click(); });
    } else if (Key == QChar(27)) {
        // The key is cleared even while Cancel is off, so Esc then has no effect here.
        Key = QChar();
        if (SpeedButton1->isEnabled())
            executaHandler([this] { SpeedButton1Click(); });
    }
}
