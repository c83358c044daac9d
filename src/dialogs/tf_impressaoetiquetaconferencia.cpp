/*
 * Collects the bar codes of internal labels into the list owned by the terminal, refusing those
 * that do not fit. A code arrives as a serial packet or as keys in the edit field, and both ways
 * end in edtCodBarManualExit, which has aceitaCodigo check it and then appends a row. The dialog
 * takes over the list's AfterPost handler for its lifetime to keep the counter right. FormShow
 * opens the reader according to the station's parameters, and done closes it again.
 */
#include "dialogs/tf_impressaoetiquetaconferencia.h"

#include "common/pinturacampo.h"
#include "dialogs/terminalconferencia.h"
#include "dialogs/tf_mensagempadrao.h"
#include "host/u_norta.h"
#include "peripherals/rotinas.h"
#include "platform/db/modeloquery.h"
#include "platform/db/query.h"
#include "platform/devices/pacotedados.h"
#include "platform/devices/portaserial.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"
#include "platform/ui/sons.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace LeituraEtiquetaInterna;

namespace {

// The internal label and the box it was packed into, if any.
const char *const SQL_ETIQUETA_INTERNA = R"(SELECT /*PRG# 4903*/ i.*, le.numero_caixa
  FROM NORTA_PCP.ETIQUETA_INTERNA i
  LEFT JOIN NORTA_PCP.LOTE_ENTRADA le ON le.id_lote_entrada = i.id_lote_entrada
 WHERE i.codigo_barra = :codigo_barra)";

const QColor kCorJanela(Qt::white);
using PinturaCampo::kCorBotao;
using PinturaCampo::pintaFundo;

} // namespace

TF_ImpressaoEtiquetaConferencia::TF_ImpressaoEtiquetaConferencia(TerminalConferencia &terminal, QWidget *parent)
    : TFilter5(parent), terminal(terminal), qEtq(terminal.etiquetasLidas())
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaConferencia"));
    setWindowTitle(QStringLiteral(QT_TR_NOOP("Etiquetas Lidas")));
    SpeedButton2->setText(QStringLiteral(QT_TR_NOOP("&F5 - OK")));
    SpeedButton1->setText(QStringLiteral(QT_TR_NOOP("&ESC - Cancela")));
    Q_EtiquetaInterna = new Query(this);
    Q_EtiquetaInterna->setObjectName(QStringLiteral("Q_EtiquetaInterna"));
    Q_EtiquetaInterna->setSQL(QString::fromUtf8(SQL_ETIQUETA_INTERNA));
    Q_EtiquetaInterna->CachedUpdates = true;
    TimerLeitorUSB = new QTimer(this);
    TimerLeitorUSB->setObjectName(QStringLiteral("TimerLeitorUSB"));
    TimerLeitorUSB->setInterval(1000);
    ComPortLeitor = new PortaSerial(this);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    ComPortLeitor->Port = QStringLiteral("COM1");
    DataPacketLeitor = new PacoteDados(this);
    DataPacketLeitor->setObjectName(QStringLiteral("DataPacketLeitor"));
    monta();
    conecta(DataPacketLeitor, &PacoteDados::Packet, this, [this](const QString &pacote) { fila.recebe(pacote); });
    conecta(TimerLeitorUSB, &QTimer::timeout, this, [this](auto &&...) { TimerLeitorUSBTimer(); });
    // textEdited is emitted for the user's edits but not for setText, so the replacement below
    // does not call this handler again. setText moves the cursor to the end, hence the saved
    // position.
    conecta(edtCodBarManual, &QLineEdit::textEdited, this, [this](const QString &texto) {
        if (texto != texto.toUpper()) {
            const int cursor = edtCodBarManual->cursorPosition();
            edtCodBarManual->setText(texto.toUpper());
            edtCodBarManual->setCursorPosition(cursor);
        }
    });
    edtCodBarManual->installEventFilter(this);
    // The list outlives the dialog, so its own handler is kept aside and put back by the
    // destructor. Otherwise a later Post would call into a destroyed dialog. The earlier handler
    // does not run in the meantime.
    afterPostAnterior = qEtq.AfterPost;
    qEtq.AfterPost = [this](Query &) { qEtqAfterPost(); };
}

TF_ImpressaoEtiquetaConferencia::~TF_ImpressaoEtiquetaConferencia()
{
    qEtq.AfterPost = afterPostAnterior;
    // A dialog that ends without being closed still gives the reader back to the terminal.
    FecharPorta(ComPortLeitor);
}

void TF_ImpressaoEtiquetaConferencia::monta()
{
    QFont grande = font();
    grande.setPointSize(14);
    edtCodBarManual = new QLineEdit(areaCliente);
    edtCodBarManual->setObjectName(QStringLiteral("edtCodBarManual"));
    edtCodBarManual->setFont(grande);
    edtCodBarManual->setMaxLength(60);
    grdEtq = new QTableView(areaCliente);
    grdEtq->setObjectName(QStringLiteral("grdEtq"));
    grdEtq->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdEtq->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdEtq->verticalHeader()->hide();
    grdEtq->horizontalHeader()->setStretchLastSection(true);
    grdEtq->setFont(grande);
    modelo = new ModeloQuery(qEtq, this);
    modelo->defineColunas({QStringLiteral("CODBAR_ETIQUETA")}, {tr("Código de Barras")});
    modelo->ligaVisao(grdEtq);
    Label1 = new QLabel(QStringLiteral(QT_TR_NOOP("Lidas")), areaCliente);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblLidas = new QLabel(QStringLiteral("000"), areaCliente);
    lblLidas->setObjectName(QStringLiteral("lblLidas"));
    QFont contador = font();
    contador.setPointSize(28);
    contador.setBold(true);
    lblLidas->setFont(contador);
    Label1->setFont(grande);

    auto *rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(Label1);
    rodape->addWidget(lblLidas);
    auto *layout = new QVBoxLayout(areaCliente);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(edtCodBarManual);
    layout->addWidget(grdEtq, 1);
    layout->addLayout(rodape);
    resize(460, 420);
}

void TF_ImpressaoEtiquetaConferencia::antesDeMostrar()
{
    FormShow();
}

void TF_ImpressaoEtiquetaConferencia::FormShow()
{
    // Cleared on each show because done sets it, and the event filter ignores loss of focus while
    // it is true.
    encerrado = false;
    vConfirmado = false;
    parametroPeriferico = CarregaParametrizacaoPerifericoPadrao(terminal.empresaLinha().toInt(), NomeEstacao());
    // A station without a serial port gets an editable field. Otherwise the port is opened for a
    // serial reader and the field made read-only, so codes come from the reader alone; another
    // reader type still types into the field.
    if (parametroPeriferico.TerminalSemPortaSerial != 0) {
        edtCodBarManual->setReadOnly(false);
        pintaFundo(*edtCodBarManual, kCorJanela);
    } else {
        AbreLeitorSerial();
        edtCodBarManual->setReadOnly(leitorSerial());
        pintaFundo(*edtCodBarManual, kCorBotao);
    }
    AtualizaResumoEtiquetas();
    edtCodBarManual->setFocus();
}

bool TF_ImpressaoEtiquetaConferencia::leitorSerial() const
{
    return parametroPeriferico.TipoLeitor == QLatin1String("S");
}

void TF_ImpressaoEtiquetaConferencia::AbreLeitorSerial()
{
    if (leitorSerial())
        AbrirPortaLeitor(ComPortLeitor, *DataPacketLeitor, parametroPeriferico);
}

void TF_ImpressaoEtiquetaConferencia::DescartaNulosLeitor()
{
    if (leitorSerial())
        DescartaNulosPortaLeitor(ComPortLeitor);
}

void TF_ImpressaoEtiquetaConferencia::LimpaLeitor()
{
    if (leitorSerial())
        LimpaPortaLeitor(ComPortLeitor);
}

void TF_ImpressaoEtiquetaConferencia::SomLeituraOk()
{
    try {
        TocaSom(ArquivoSomOk());
    } catch (const std::exception &) {
        // a sound that cannot play is no reason to refuse the label
    }
}

void TF_ImpressaoEtiquetaConferencia::AtualizaResumoEtiquetas()
{
    // A closed list counts as 0. The number is padded to three digits, so 7 shows as 007, while
    // 1000 still shows in full.
    qtd_registros = qEtq.Active() ? qEtq.RecordCount() : 0;
    lblLidas->setText(QStringLiteral("%1").arg(qtd_registros, 3, 10, QLatin1Char('0')));
}

void TF_ImpressaoEtiquetaConferencia::qEtqAfterPost()
{
    AtualizaResumoEtiquetas();
}

void TF_ImpressaoEtiquetaConferencia::DataPacketLeitorPacket(const QString &pacote)
{
    if (pacote.isEmpty())
        return;
    edtCodBarManual->setText(codigoDoPacote(pacote));
    DescartaNulosLeitor();
    // Runs on each way out, exceptions included, and only after the code has been dealt with.
    const auto limpa = qScopeGuard([this] { LimpaLeitor(); });
    edtCodBarManualExit();
}

// Returns true when the key may go on to the field and false when it has been swallowed.
// recebeTecla keeps its progress in leitura between keys and may replace the whole text of the
// field.
bool TF_ImpressaoEtiquetaConferencia::edtCodBarManualKeyPress(QChar tecla)
{
    // Started by the first key only. Starting it again at each key would extend the time allowed
    // for the whole code, which is one second from that first key.
    if (!leitorSerial() && !TimerLeitorUSB->isActive())
        TimerLeitorUSB->start();
    const EfeitoTecla efeito = recebeTecla(tecla, leitura);
    if (efeito.textoCampo)
        edtCodBarManual->setText(*efeito.textoCampo);
    return !efeito.engole;
}

// A code typed by a keyboard reader must be complete within the timer's interval of its first
// key: what is left is wiped, QR digits collected included, so the next scan starts clean.
void TF_ImpressaoEtiquetaConferencia::TimerLeitorUSBTimer()
{
    if (leitorSerial())
        return;
    edtCodBarManual->clear();
    leitura = {};
    TimerLeitorUSB->stop();
}

void TF_ImpressaoEtiquetaConferencia::edtCodBarManualExit()
{
    // Digits collected from a QR code belong to one reading, so they are dropped before this code
    // is handled and cannot run into the next one.
    leitura.v_QRCODE.clear();
    const QString codigo = edtCodBarManual->text().trimmed();
    if (codigo.isEmpty())
        return;
    // Runs on each way out from here, after a refusal as much as after a success: the field is
    // emptied, the count refreshed and the focus brought back for the next scan. A hidden dialog
    // does not take the focus.
    const auto sempre = qScopeGuard([this] {
        edtCodBarManual->clear();
        AtualizaResumoEtiquetas();
        terminal.limpaEtiquetaInternaLida();
        if (isVisible())
            edtCodBarManual->setFocus(Qt::OtherFocusReason);
    });
    if (!aceitaCodigo(codigo))
        return;
    if (qEtq.Locate(QStringLiteral("CODBAR_ETIQUETA"), codigo)) {
        recusa(tr("Etiqueta já Lida!"));
        return;
    }
    qEtq.Append();
    qEtq.FieldByName(QStringLiteral("CODBAR_ETIQUETA")).setAsString(codigo);
    qEtq.FieldByName(QStringLiteral("CODIGO_PRODUTO")).setAsFloat(leEtiquetaInterna(codigo).produto.value_or(0));
    // Q_EtiquetaInterna still stands on the row that aceitaCodigo opened for this code, so it must
    // not be closed or moved before this point.
    qEtq.FieldByName(QStringLiteral("ID"))
        .setAsFloat(Q_EtiquetaInterna->FieldByName(QStringLiteral("ID_ETIQUETA_INTERNA")).AsFloat());
    qEtq.Post();
    SomLeituraOk();
}

// Checks in the order length, repetition, product, order item and database, and stops at the first
// failure with its own message. On success Q_EtiquetaInterna is left open on the label's row,
// which the caller needs.
bool TF_ImpressaoEtiquetaConferencia::aceitaCodigo(const QString &codigo)
{
    if (codigo.size() != kTamanho) {
        recusa(tr("Código de Barras Inválido, deverá possuir 22 posições!"));
        return false;
    }
    // Codes already read are refused before the database is asked.
    if (qEtq.Locate(QStringLiteral("CODBAR_ETIQUETA"), codigo)) {
        recusa(tr("Etiqueta já Lida!"));
        return false;
    }
    const EtiquetaInterna etiqueta = leEtiquetaInterna(codigo);
    // The first label sets the product; the labels after it must carry the same one.
    const double produtoLido = qEtq.IsEmpty() ? 0 : qEtq.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsFloat();
    // Zero stands for no product yet, so an empty list skips the comparison. Once the list holds
    // product 1234, a label of 1234 passes and one of 1235 is refused.
    if (produtoLido > 0 && etiqueta.produto != produtoLido) {
        recusa(tr("Etiqueta pertence ao produto (") + etiqueta.produtoTexto
               + tr("), diferente do produto da produção!"));
        return false;
    }
    // vIdItemTabelaPCP must already hold the selected order's item when the first label is read,
    // since a code with a different item is turned away before the database is asked.
    if (etiqueta.item != vIdItemTabelaPCP) {
        recusa(tr("Etiqueta Lida não pertence a ordem de Produção Selecionada !"));
        return false;
    }
    Q_EtiquetaInterna->Close();
    Q_EtiquetaInterna->ParamByName(QStringLiteral("codigo_barra")).setAsString(codigo);
    Q_EtiquetaInterna->Open();
    if (Q_EtiquetaInterna->IsEmpty()) {
        recusa(tr("Etiqueta Interna não encontrada!"));
        return false;
    }
    // A lot id other than 0 means the label has already gone into a box. The box number in the
    // message comes from the joined lot.
    if (Q_EtiquetaInterna->FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).AsFloat() != 0) {
        recusa(tr("Etiqueta interna já foi lida já na montagem da caixa ( ")
               + Q_EtiquetaInterna->FieldByName(QStringLiteral("NUMERO_CAIXA")).AsString() + QStringLiteral(")!"));
        return false;
    }
    return true;
}

void TF_ImpressaoEtiquetaConferencia::recusa(const QString &texto)
{
    ExibeMensagemPadrao(texto, 20, false);
}

void TF_ImpressaoEtiquetaConferencia::SpeedButton2Click()
{
    vConfirmado = true;
    terminaCom(mrOk);
}

void TF_ImpressaoEtiquetaConferencia::SpeedButton1Click()
{
    // An empty list closes without a question. Otherwise the operator must agree, and only then
    // are the terminal's pieces reset; any other answer leaves the dialog open with its labels.
    if (qEtq.Active() && !qEtq.IsEmpty()) {
        if (MessageDlg(tr("Essa operação cancela todas as etiqueta lidas, deseja continuar?"),
                       TipoMensagem::mtConfirmation, mbYes | mbNo)
            != mrYes)
            return;
        terminal.zeraPecas();
    }
    done(mrCancel);
}

void TF_ImpressaoEtiquetaConferencia::done(int resultado)
{
    // Set before anything is closed, because hiding the dialog takes the focus from the field and
    // the event filter would otherwise handle leftover text as one more code.
    encerrado = true;
    TimerLeitorUSB->stop();
    FecharPorta(ComPortLeitor);
    TFilter5::done(resultado);
}

void TF_ImpressaoEtiquetaConferencia::FormKeyDown(int &Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_F5) {
        // Zero marks the key as used, so it is not handled a second time.
        Key = 0;
        SpeedButton2Click();
    } else if (Key == Qt::Key_Escape) {
        Key = 0;
        done(mrCancel); // at once: no question, nothing confirmed
    }
}

bool TF_ImpressaoEtiquetaConferencia::eventFilter(QObject *alvo, QEvent *evento)
{
    if (alvo == edtCodBarManual && evento->type() == QEvent::KeyPress) {
        const QString texto = static_cast<QKeyEvent *>(evento)->text();
        // Only keys that yield a single character count as part of a code; arrows and function
        // keys yield none. Escape, character 27, is left out so it can reach FormKeyDown and close
        // the dialog.
        if (texto.size() == 1 && texto.at(0) != QChar(27)) {
            bool passa = true;
            executaHandler([&] { passa = edtCodBarManualKeyPress(texto.at(0)); });
            if (!passa)
                return true;
        }
    }
    // verificando stops re-entry: a refusal message can itself take the focus, and that second
    // loss would check the same text again while the first check is still running.
    if (alvo == edtCodBarManual && evento->type() == QEvent::FocusOut && !verificando && !encerrado) {
        const Qt::FocusReason razao = static_cast<QFocusEvent *>(evento)->reason();
        // Switching to another window or opening a popup is not leaving the field, so a half-typed
        // code is kept in those cases.
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) {
            verificando = true;
            const auto fim = qScopeGuard([this] { verificando = false; });
            executaHandler([this] { edtCodBarManualExit(); });
        }
    }
    // The loss of focus still goes on to the field, which needs it for its own state, such as
    // hiding the cursor.
    return TFilter5::eventFilter(alvo, evento);
}
