/*
 * Turns a scanned text into a checked pre-label and closes with mrOk once the label and a piece
 * quantity are held. Leaving a field drives the work: a focus change or Enter reaches saiDoCampo,
 * which runs that field's exit check. The label has to pass first, because its check sets the
 * vID_PreEtiqueta and FNumeroCaixa that btnConfirmarClick demands. A failed check shows a message
 * and does not return to the code that called it. Both lookups share Q_Aux, so the second one
 * discards the row of the first.
 */
#include "dialogs/tf_leiturapreetiqueta.h"

#include "common/pinturacampo.h"
#include "dialogs/log.h"
#include "dialogs/terminalpreetiqueta.h"
#include "dialogs/tf_mensagempadrao.h"
#include "peripherals/leiturapreetiqueta.h"
#include "platform/db/query.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace LeituraPreEtiqueta;

namespace {

// Number and product code must match the same row: a number that exists under another product
// gives no row, exactly like an unknown number.
const char *const SQL_PRE_ETIQUETA
    = R"(SELECT /*PRG# 4903*/ pe.id_pre_etiqueta, pe.id_linha_producao, pe.pecas, pe.amostra,
       pe.data_coleta_amostra, pe.id_tabela_pcp, pr.codigo_produto, pr.utiliza_pre_pesagem
  FROM NORTA_PCP.PRE_ETIQUETA pe
  JOIN NORTA_VEN.PRODUTO pr ON pr.sequencial_produto = pe.sequencial_produto
 WHERE pe.id_pre_etiqueta = :id_pre_etiqueta
   AND pr.codigo_produto = :codigo_produto)";

// A production row without ID_LOTE_ENTRADA does not count as a box made, so such a pre-label can
// still be used.
const char *const SQL_CAIXA_PRODUZIDA = R"(SELECT /*PRG# 4903*/ ID_LOTE_ENTRADA
  FROM NORTA_PCP.PRODUCAO_AUTOMATICA
 WHERE id_pre_etiqueta = :id_pre_etiqueta
   AND ID_LOTE_ENTRADA IS NOT NULL)";

const QColor kCorJanela(Qt::white);
using PinturaCampo::kCorBotao;
using PinturaCampo::pintaFundo;

// QT_TR_NOOP merely marks the texts where they are written; the translation is looked up here, in
// the dialog class's context.
QString traduz(const char *texto)
{
    return TF_LeituraPreEtiqueta::tr(texto);
}

} // namespace

TF_LeituraPreEtiqueta::TF_LeituraPreEtiqueta(TerminalPreEtiqueta &terminal, QWidget *parent)
    : FormularioBase(parent, Qt::Dialog), terminal(terminal)
{
    setObjectName(QStringLiteral("F_LeituraPreEtiqueta"));
    setWindowTitle(QStringLiteral(QT_TR_NOOP("Leitura de Pré-Etiqueta")));
    KeyPreview = true;
    Q_Aux = new Query(this);
    Q_Aux->setObjectName(QStringLiteral("Q_Aux"));
    monta();
    conecta(btnConfirmar, &QPushButton::clicked, this, [this](bool) { btnConfirmarClick(); });
    conecta(btnCancelar, &QPushButton::clicked, this, [this](bool) { btnCancelarClick(); });
    // Another text is another scan: the pre-label read before no longer counts.
    conecta(edtEtiqueta, &QLineEdit::textEdited, this, [this](const QString &) {
        // Either reset alone makes btnConfirmarClick refuse. FProduto and FQtdePecas keep their
        // old values until an exit check runs again.
        vID_PreEtiqueta = 0;
        FNumeroCaixa.clear();
        AtualizaBotaoConfirmar();
    });
    // Both fields report their FocusOut events to eventFilter; without this, moving between them
    // with the mouse would run no check.
    edtEtiqueta->installEventFilter(this);
    edtQtdePecas->installEventFilter(this);
}

TF_LeituraPreEtiqueta::~TF_LeituraPreEtiqueta() = default;

void TF_LeituraPreEtiqueta::monta()
{
    QFont grande = font();
    grande.setPointSize(14);
    // Returns the pointer it was given with its own type, so a widget is created, named and stored
    // in one expression.
    auto nomeado = [](auto *w, const char *nome) {
        w->setObjectName(QString::fromLatin1(nome));
        return w;
    };
    lblEtiqueta = nomeado(new QLabel(QStringLiteral(QT_TR_NOOP("Pré-Etiqueta")), this), "lblEtiqueta");
    edtEtiqueta = nomeado(new QLineEdit(this), "edtEtiqueta");
    lblQtdePecas = nomeado(new QLabel(QStringLiteral(QT_TR_NOOP("Quantidade Peças")), this), "lblQtdePecas");
    edtQtdePecas = nomeado(new QLineEdit(this), "edtQtdePecas");
    btnConfirmar = nomeado(new QPushButton(QStringLiteral(QT_TR_NOOP("&Confirmar")), this), "btnConfirmar");
    btnCancelar = nomeado(new QPushButton(QStringLiteral(QT_TR_NOOP("Cancela&r")), this), "btnCancelar");
    for (QWidget *w : std::initializer_list<QWidget *>{lblEtiqueta, edtEtiqueta, lblQtdePecas, edtQtdePecas})
        w->setFont(grande);
    // Enter goes from field to field; the buttons are clicked, never stood on.
    btnConfirmar->setFocusPolicy(Qt::NoFocus);
    btnCancelar->setFocusPolicy(Qt::NoFocus);
    // Push buttons in a dialog are auto-default in Qt and would answer Enter themselves; switched
    // off, Enter is left to FormKeyPress.
    btnConfirmar->setAutoDefault(false);
    btnCancelar->setAutoDefault(false);
    btnConfirmar->setEnabled(false);
    edtEtiqueta->setMinimumWidth(320);

    auto *grade = new QGridLayout;
    grade->addWidget(lblEtiqueta, 0, 0);
    grade->addWidget(edtEtiqueta, 0, 1);
    grade->addWidget(lblQtdePecas, 1, 0);
    grade->addWidget(edtQtdePecas, 1, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addLayout(grade);
    layout->addLayout(botoes);
}

void TF_LeituraPreEtiqueta::antesDeMostrar()
{
    FormShow();
}

void TF_LeituraPreEtiqueta::FormShow()
{
    // done() leaves this flag set. A dialog shown a second time would otherwise ignore the leaving
    // of both fields.
    encerrado = false;
    edtEtiqueta->setFocus();
    const bool quantidade = terminal.utilizaPreEtqQuantidade() != 0;
    edtQtdePecas->setEnabled(quantidade);
    // Three cases: a disabled field gets the button colour, an enabled and writable one gets
    // white, and an enabled read-only one keeps the colour habilitaCamposPrePesagem gave it.
    if (!quantidade)
        pintaFundo(*edtQtdePecas, kCorBotao);
    else if (!edtQtdePecas->isReadOnly())
        pintaFundo(*edtQtdePecas, kCorJanela);
}

// True locks the field and false opens it for typing. The exit checks later ask isReadOnly() to
// tell a quantity taken from the pre-label from a typed one.
void TF_LeituraPreEtiqueta::habilitaCamposPrePesagem(bool pHabilita)
{
    edtQtdePecas->setReadOnly(pHabilita);
    pintaFundo(*edtQtdePecas, pHabilita ? kCorBotao : kCorJanela);
}

// The checks run in a fixed order: the pre-label exists, its sample was collected, its order is
// the current one, it has made no box. Since recusa never returns, each step can rely on those
// before it; the terminal, however, already has the pre-weighing flag and the product when one of
// the last two refuses.
void TF_LeituraPreEtiqueta::edtEtiquetaExit()
{
    const PreEtiqueta lida = lePreEtiqueta(edtEtiqueta->text());
    FProduto = lida.produto;
    FNumeroCaixa = lida.numeroCaixa;
    // A text that does not read as a pre-label ends the step without a message, although FProduto
    // and FNumeroCaixa have already taken the reader's result.
    if (!lida.lida())
        return;
    vID_PreEtiqueta = 0; // nothing counts as read until every check has passed
    procuraPreEtiqueta();
    if (Q_Aux->IsEmpty())
        recusa(traduz(QT_TR_NOOP("ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)")));
    // All three conditions must hold to refuse: the terminal's setting is 1, the pre-label is
    // marked "S" and it has no collection date. A pre-label with another mark passes without a
    // date.
    if (terminal.utilizaColetaAmostraLote() == 1
        && Q_Aux->FieldByName(QStringLiteral("AMOSTRA")).AsString() == QLatin1String("S")
        && Q_Aux->FieldByName(QStringLiteral("DATA_COLETA_AMOSTRA")).IsNull())
        recusa(traduz(QT_TR_NOOP("Operação não permitida! Essa etiqueta ainda não foi apontada no Controle de "
                                 "Coleta de Amostra!")));
    const bool prePesagem = Q_Aux->FieldByName(QStringLiteral("UTILIZA_PRE_PESAGEM")).AsFloat() == 1;
    // Stored in the terminal as well as applied to the field, because edtQtdePecasExit asks the
    // terminal whether to confirm by itself.
    terminal.defineUtilizaPrePesagem(prePesagem);
    habilitaCamposPrePesagem(prePesagem);
    // The product entry runs its own statements: the pre-label's values are taken first.
    const QString codigoProduto = Q_Aux->FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
    // The order is taken twice, as a number to compare and as text to show in the refusal.
    const double ordem = Q_Aux->FieldByName(QStringLiteral("ID_TABELA_PCP")).AsFloat();
    const QString textoOrdem = Q_Aux->FieldByName(QStringLiteral("ID_TABELA_PCP")).AsString();
    const double id = Q_Aux->FieldByName(QStringLiteral("ID_PRE_ETIQUETA")).AsFloat();
    const QString pecas = Q_Aux->FieldByName(QStringLiteral("PECAS")).AsString();
    terminal.informaProduto(codigoProduto);
    // Order 0 on the pre-label skips the comparison. With order 120 on the label and 121 in the
    // terminal the label is refused and the message ends in 120.
    if (ordem != 0 && ordem != terminal.ordemProducaoAtual())
        recusa(traduz(QT_TR_NOOP("Operação não permitida! Pré Etiqueta pertente a OP ")) + textoOrdem);
    // Has to be set before caixaJaProduzida, which searches by it; if that search finds a box,
    // recusa puts it back to 0.
    vID_PreEtiqueta = id;
    // A locked field shows the pre-label's own pieces; a writable one keeps what the operator
    // typed.
    if (edtQtdePecas->isReadOnly())
        edtQtdePecas->setText(pecas);
    if (caixaJaProduzida())
        recusa(traduz(QT_TR_NOOP("ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)")));
    // Without the quantity step there is nothing more to ask: the field's text is taken as it
    // stands and the dialog tries to confirm at once.
    if (terminal.utilizaPreEtqQuantidade() != 1) {
        FQtdePecas = edtQtdePecas->text();
        btnConfirmarClick();
        return;
    }
    // If the focus is still in the label field, this move sends another FocusOut; saindo is set
    // while saiDoCampo runs this check, so it does not start again.
    edtQtdePecas->setFocus(Qt::OtherFocusReason);
    AtualizaBotaoConfirmar();
}

// Leaves Q_Aux open on the result, which edtEtiquetaExit then reads field by field. The scanned
// number and code are held as text but bound as numbers.
void TF_LeituraPreEtiqueta::procuraPreEtiqueta()
{
    Q_Aux->Close();
    Q_Aux->setSQL(QString::fromUtf8(SQL_PRE_ETIQUETA));
    Q_Aux->ParamByName(QStringLiteral("id_pre_etiqueta")).setAsFloat(numeroOuZero(FNumeroCaixa));
    Q_Aux->ParamByName(QStringLiteral("codigo_produto")).setAsFloat(numeroOuZero(FProduto));
    Q_Aux->Open();
}

// True when the pre-label already has a box. It reuses Q_Aux, so the pre-label's row is gone
// afterwards and its values must have been copied before the call.
bool TF_LeituraPreEtiqueta::caixaJaProduzida()
{
    Q_Aux->Close();
    Q_Aux->setSQL(QString::fromUtf8(SQL_CAIXA_PRODUZIDA));
    Q_Aux->ParamByName(QStringLiteral("id_pre_etiqueta")).setAsFloat(vID_PreEtiqueta);
    Q_Aux->Open();
    return !Q_Aux->IsEmpty();
}

void TF_LeituraPreEtiqueta::recusa(const QString &texto)
{
    // A refused pre-label must not be confirmed afterwards by Enter or by the button.
    vID_PreEtiqueta = 0;
    // The state is cleared before the message because avisa does not come back.
    FNumeroCaixa.clear();
    AtualizaBotaoConfirmar();
    avisa(texto);
}

// Called directly, it keeps the pre-label already read, so a missing quantity can be corrected
// without scanning again; recusa is the way to drop the label too.
void TF_LeituraPreEtiqueta::avisa(const QString &texto)
{
    ExibeMensagemPadrao(texto, 15, false);
    Abort();
}

void TF_LeituraPreEtiqueta::edtQtdePecasExit()
{
    // A locked quantity came from the pre-label and is not tested for zero here.
    if (!edtQtdePecas->isReadOnly()) {
        const QString texto = edtQtdePecas->text().trimmed();
        if (texto.isEmpty() || texto == QLatin1String("0"))
            avisa(traduz(QT_TR_NOOP("A quantidade de peças não pode ser zero.")));
    }
    FQtdePecas = edtQtdePecas->text();
    AtualizaBotaoConfirmar();
    // A pre-weighed product leaves nothing for the operator to type, so leaving the field
    // confirms.
    if (terminal.utilizaPrePesagem())
        btnConfirmarClick();
}

// The button depends on the three texts alone; vID_PreEtiqueta is not among them, which is why
// btnConfirmarClick tests it again.
void TF_LeituraPreEtiqueta::AtualizaBotaoConfirmar()
{
    btnConfirmar->setEnabled(podeConfirmar(FNumeroCaixa, FProduto, FQtdePecas));
}

void TF_LeituraPreEtiqueta::btnConfirmarClick()
{
    if (FNumeroCaixa.trimmed().isEmpty() || vID_PreEtiqueta == 0)
        avisa(traduz(QT_TR_NOOP("A leitura da Pré-Etiqueta não foi realizada.")));
    if (FQtdePecas.trimmed().isEmpty())
        avisa(traduz(QT_TR_NOOP("A leitura da etiqueta de quantidade de peças não foi realizada.")));
    done(mrOk);
}

void TF_LeituraPreEtiqueta::btnCancelarClick()
{
    done(mrCancel);
}

// The flag goes up before the base class closes the dialog: hiding it takes the focus from the
// current field, and that FocusOut must not start a check on a finished dialog.
void TF_LeituraPreEtiqueta::done(int resultado)
{
    encerrado = true;
    FormularioBase::done(resultado);
}

// Enter moves on to the next field (leaving the field runs its check); Esc gives up.
void TF_LeituraPreEtiqueta::FormKeyPress(QChar &Key)
{
    if (Key == QChar(27)) {
        Key = QChar();
        btnCancelarClick();
    } else if (Key == QChar(13)) {
        Key = QChar();
        // Remembered to see whether the focus moves. When it does, the FocusOut event has already
        // run the check, and calling saiDoCampo as well would run it twice.
        QWidget *antes = focusWidget();
        focaProximoControle();
        // With the quantity field disabled there is no next field: Enter still ends the scan.
        if (focusWidget() == antes && antes)
            saiDoCampo(antes);
    }
}

void TF_LeituraPreEtiqueta::saiDoCampo(QObject *campo)
{
    // Ignores a nested exit, a dialog that has ended, and objects other than the two fields.
    if (saindo || encerrado || (campo != edtEtiqueta && campo != edtQtdePecas))
        return;
    saindo = true;
    // Clears the flag even when the exit check leaves by an exception; otherwise no later exit
    // would be checked.
    const auto fim = qScopeGuard([this] { saindo = false; });
    if (campo == edtEtiqueta)
        executaHandler([this] { edtEtiquetaExit(); });
    else
        executaHandler([this] { edtQtdePecasExit(); });
}

bool TF_LeituraPreEtiqueta::eventFilter(QObject *alvo, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason razao = static_cast<QFocusEvent *>(evento)->reason();
        // Switching to another window or opening a popup, such as the field's context menu, is not
        // leaving the field.
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason)
            saiDoCampo(alvo);
    }
    return FormularioBase::eventFilter(alvo, evento);
}
