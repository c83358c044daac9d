/*
 * Lets the operator replace the terminal's production lot by typing a number or picking one from a
 * search. Leaving the field, picking from the search and confirming all lead to ValidaLote, which
 * queries the lot with the terminal's origin and operation and, when a row is found, hands its
 * values to the terminal through aplicaLote. The exit buttons record the choice in botaoSaida and
 * call done, which asks FormCloseQuery whether the window may close. Cancel closes without a
 * check; any other exit through done needs a valid lot.
 */
#include "dialogs/tf_impressaoetiquetasalteralote.h"

#include "common/tf_pesquisaglobal5.h"
#include "dialogs/terminallote.h"
#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "host/u_norta.h"
#include "platform/db/query.h"
#include "platform/rtl/conversoes.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {
// The join with PARAMETRO_LOTE_USUARIO makes a lot that is not linked to the user look the same as
// one that does not exist: no row in both cases. The user is the database login itself, so no
// caller has to bind it.
const char *const SQL_PARAMETRO_LOTE
    = R"(SELECT /*PRG# 4903*/ t.id_parametro_lote, t.descricao, t.valida_qtde_peca, t.numero_lote, t.valida_peso
  FROM NORTA_PCP.PARAMETRO_LOTE t
  JOIN NORTA_PCP.PARAMETRO_LOTE_USUARIO u ON u.id_parametro_lote = t.id_parametro_lote
 WHERE t.codigo_empresa = :codigo_empresa
   AND t.numero_lote = :numero_lote
   AND t.origem = :origem
   AND t.operacao = :operacao
   AND u.usuario = TRIM(USER))";

// The lots the operator may choose: the session's company, the terminal's origin and
// operation, and linked to the database user.
const char *const SQL_BUSCA_LOTE = R"(SELECT /*PRG# 4903*/ t.Numero_Lote "Número do Lote", T.DESCRICAO "Descrição"
  FROM NORTA_PCP.PARAMETRO_LOTE t
 WHERE t.codigo_empresa = :codigo_empresa
   AND t.origem = :origem
   AND t.operacao = :operacao
   AND EXISTS (SELECT 1 FROM NORTA_PCP.PARAMETRO_LOTE_USUARIO u
                WHERE u.id_parametro_lote = t.id_parametro_lote
                  AND u.usuario = :usuario))";
} // namespace

// Widgets must exist before the click is connected, so monta comes before conecta. The query has
// this dialog as parent and is deleted with it.
TF_ImpressaoEtiquetasAlteraLote::TF_ImpressaoEtiquetasAlteraLote(TerminalLote &terminal, QWidget *parent)
    : TFilter5(parent), terminal(terminal)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasAlteraLote"));
    setWindowTitle(QStringLiteral(QT_TR_NOOP("Informe o Lote")));
    Q_ParametroLote = new Query(this);
    Q_ParametroLote->setObjectName(QStringLiteral("Q_ParametroLote"));
    Q_ParametroLote->setSQL(QString::fromUtf8(SQL_PARAMETRO_LOTE));
    monta();
    conecta(SpeedButton3, &QToolButton::clicked, this, [this](bool) { SpeedButton3Click(); });
}

void TF_ImpressaoEtiquetasAlteraLote::monta()
{
    Label1 = new QLabel(QStringLiteral(QT_TR_NOOP("Lote")), areaCliente);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(areaCliente);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    QFont grande = Edit1->font();
    grande.setPointSize(16);
    Edit1->setFont(grande);
    Label1->setFont(grande);
    SpeedButton3 = new QToolButton(areaCliente);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setText(QStringLiteral("..."));
    SpeedButton3->setToolTip(QStringLiteral(QT_TR_NOOP("Pesquisa Produto")));
    Label16 = new QLabel(areaCliente);
    Label16->setObjectName(QStringLiteral("Label16"));
    CheckBox1 = new QCheckBox(QStringLiteral(QT_TR_NOOP("Alterar Definitivo")), areaCliente);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));

    auto *layout = new QGridLayout(areaCliente);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Edit1, 0, 1);
    layout->addWidget(SpeedButton3, 0, 2);
    layout->addWidget(Label16, 1, 1, 1, 2);
    layout->addWidget(CheckBox1, 2, 1, 1, 2);
    setMinimumWidth(420);
}

// The base class handles the event first, then FormShow places the focus in a window that is
// already being shown.
void TF_ImpressaoEtiquetasAlteraLote::showEvent(QShowEvent *evento)
{
    TFilter5::showEvent(evento);
    executaHandler([this] { FormShow(); });
}

void TF_ImpressaoEtiquetasAlteraLote::FormShow()
{
    Edit1->setFocus(Qt::OtherFocusReason);
    // Resets the choice at each showing; without this, a window reused after a Cancel would still
    // hold 2 and FormCloseQuery would let it close unchecked.
    botaoSaida = 1;
}

bool TF_ImpressaoEtiquetasAlteraLote::eventFilter(QObject *alvo, QEvent *evento)
{
    // Leaving the field for another control checks the lot; a message box or another window
    // taking the focus is not leaving it.
    if (alvo == Edit1 && evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason razao = static_cast<QFocusEvent *>(evento)->reason();
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason)
            executaHandler([this] { Edit1Exit(); });
    }
    // The event still goes on to the base class, so the field finishes its own focus handling
    // after the check.
    return TFilter5::eventFilter(alvo, evento);
}

void TF_ImpressaoEtiquetasAlteraLote::FormKeyDown(int &Key, Qt::KeyboardModifiers)
{
    if (focusWidget() == Edit1)
        Edit1KeyDown(Key);
}

void TF_ImpressaoEtiquetasAlteraLote::Edit1KeyDown(int &Key)
{
    // Key is a reference: setting it to 0 marks F3 as used before the search opens.
    if (Key == Qt::Key_F3 && SpeedButton3->isEnabled()) {
        Key = 0;
        SpeedButton3Click();
    }
}

void TF_ImpressaoEtiquetasAlteraLote::Edit1Exit()
{
    ValidaLote();
}

void TF_ImpressaoEtiquetasAlteraLote::SpeedButton2Click()
{
    // Must be set before done, because FormCloseQuery reads it there: 1 demands a valid lot, 2
    // skips the check.
    botaoSaida = 1;
    done(mrOk);
}

void TF_ImpressaoEtiquetasAlteraLote::SpeedButton1Click()
{
    botaoSaida = 2;
    done(mrCancel);
}

void TF_ImpressaoEtiquetasAlteraLote::done(int resultado)
{
    // Starts as false so that a check which ends without an answer keeps the window open instead
    // of closing it with an unchecked lot.
    bool podeFechar = false;
    executaHandler([&] { podeFechar = FormCloseQuery(); });
    if (podeFechar)
        TFilter5::done(resultado);
}

bool TF_ImpressaoEtiquetasAlteraLote::FormCloseQuery()
{
    // The order matters: with 2 the expression ends at once and ValidaLote neither shows a message
    // nor changes the terminal.
    return botaoSaida == 2 || ValidaLote();
}

bool TF_ImpressaoEtiquetasAlteraLote::ValidaLote()
{
    // An empty field is checked as lot 0, so it passes only if a lot numbered 0 is registered and
    // allowed for this user.
    if (Edit1->text().isEmpty())
        Edit1->setText(QStringLiteral("0"));
    Q_ParametroLote->Close();
    Q_ParametroLote->ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(EmpresaSessao());
    Q_ParametroLote->ParamByName(QStringLiteral("numero_lote")).setAsFloat(StrToFloat(Edit1->text()));
    Q_ParametroLote->ParamByName(QStringLiteral("origem")).setAsString(terminal.origemLote());
    Q_ParametroLote->ParamByName(QStringLiteral("operacao")).setAsString(terminal.operacaoLote());
    Q_ParametroLote->Open();
    // On refusal the terminal keeps the lot it had, and the focus returns to the number for
    // another try.
    if (Q_ParametroLote->IsEmpty()) {
        terminal.mensagemEtiquetas().exibe(tr("Lote inválido ou não permitido para o usuário!"), 0, Qt::red);
        Edit1->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const QString descricao = Q_ParametroLote->FieldByName(QStringLiteral("DESCRICAO")).AsString();
    // This runs at every successful check, not just on OK, so the terminal receives the lot as
    // soon as the field is left. The weight check is on only when VALIDA_PESO is exactly 1.
    terminal.aplicaLote(Q_ParametroLote->FieldByName(QStringLiteral("ID_PARAMETRO_LOTE")).AsFloat(),
                        Q_ParametroLote->FieldByName(QStringLiteral("VALIDA_QTDE_PECA")).AsFloat(),
                        Q_ParametroLote->FieldByName(QStringLiteral("VALIDA_PESO")).AsFloat() == 1,
                        Q_ParametroLote->FieldByName(QStringLiteral("NUMERO_LOTE")).AsString(), descricao);
    Label16->setText(descricao);
    return true;
}

void TF_ImpressaoEtiquetasAlteraLote::SpeedButton3Click()
{
    const QVariantMap valores{{QStringLiteral("codigo_empresa"), double(EmpresaSessao())},
                              {QStringLiteral("origem"), terminal.origemLote()},
                              {QStringLiteral("operacao"), terminal.operacaoLote()},
                              {QStringLiteral("usuario"), UsuarioBanco().trimmed()}};
    QVariant escolhido;
    F_PesquisaGlobal5->Open(QString::fromUtf8(SQL_BUSCA_LOTE), 1, escolhido, QString(), pgWordSearch, 3, 2, valores);
    // Nothing picked leaves the typed number and the current lot as they were.
    if (escolhido.isNull())
        return;
    Edit1->setText(escolhido.toString());
    // Filling the field from code does not take the focus away from it, so the check has to be
    // called here.
    Edit1Exit();
}
