/*
 * Turns a raw error message into either a modal dialog or a pass over the accounting
 * inconsistencies. Translate decides by the text: a message holding CTB_ONLINE goes through the
 * record, report and clear steps, and any other is kept raw, worded by the database and shown. One
 * dialog object serves successive messages, so the memo and sMensagemTecnica hold the latest
 * ordinary one for the copy command. The report comes from a static factory; while that is empty,
 * the inconsistencies are recorded and cleared without being listed.
 */
#include "host/tf_erro.h"

#include "common/traducaotela.h"
#include "platform/db/query.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TF_Erro *F_Erro = nullptr;
std::function<std::unique_ptr<RelatorioInconsistencias>()> TF_Erro::criaRelatorioInconsistencias;

TF_Erro::TF_Erro(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_Erro"));
    new TraducaoTela(this);
    setWindowTitle(QStringLiteral(QT_TR_NOOP("Mensagem")));
    resize(520, 260);

    Image1 = new QLabel(this); // background, under everything else
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAutoFillBackground(true);
    // Image1 is put in no layout, so it takes its size by hand from the resize above.
    Image1->setGeometry(rect());

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // Replaces the memo's own edit menu with a signal, answered below by opening PopupMenu1.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    QFont fonte = Memo1->font();
    fonte.setPointSize(12);
    Memo1->setFont(fonte);

    SpeedButton1 = new QPushButton(QStringLiteral("&OK"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setFlat(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QStringLiteral(QT_TR_NOOP("Copiar informações técnicas")));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QStringLiteral(QT_TR_NOOP("Fechar")));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcut(QKeySequence(Qt::Key_Return));

    auto *topo = new QHBoxLayout;
    topo->addWidget(Image2, 0, Qt::AlignTop);
    topo->addWidget(Memo1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(topo, 1);
    layout->addWidget(SpeedButton1, 0, Qt::AlignHCenter);

    conecta(SpeedButton1, &QPushButton::clicked, this, [this](bool) { SpeedButton1Click(); });
    conecta(Fechar1, &QAction::triggered, this, [this](bool) { SpeedButton1Click(); });
    conecta(Copiarinformaestcnicas1, &QAction::triggered, this, [this](bool) { Copiarinformaestcnicas1Click(); });
    conecta(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &ponto) { PopupMenu1->popup(Memo1->mapToGlobal(ponto)); });
}

void TF_Erro::Translate(const QString &mensagem)
{
    // This branch returns before sMensagemTecnica is set, so an accounting error leaves the
    // previous technical text in place.
    if (mensagem.contains(QLatin1StringView("CTB_ONLINE"))) {
        trataInconsistenciaContabil();
        return;
    }
    sMensagemTecnica = mensagem;
    // Declared outside the block so that the text outlives the query, which is destroyed before
    // the modal dialog waits for the operator.
    QString traduzida;
    {
        // When this statement fails, its error goes up instead: no dialog is shown.
        Query traducao(this);
        traducao.SQL << "select norta.pkg_erro.mensagem_erro(:1) mensagem from dual";
        traducao.ParamByName(QStringLiteral("1")).setAsString(mensagem);
        traducao.Open();
        traduzida = traducao.FieldByName(QStringLiteral("mensagem")).AsString();
    }
    Memo1->setPlainText(traduzida.replace(QLatin1Char('\r'), QLatin1Char('\n')));
    ExibeModal(*this);
}

void TF_Erro::SpeedButton1Click()
{
    // Ends the modal loop and hides the dialog without destroying it, so F_Erro can show the next
    // message.
    done(mrOk);
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    const QStringList linhas = {QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                                QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QApplication::clipboard()->setText(linhas.join(QLatin1Char('\n')));
}

void TF_Erro::trataInconsistenciaContabil()
{
    {
        // Recording comes first: if it fails, the error leaves the method before a report is
        // created or anything is cleared.
        Query grava;
        grava.SQL << QStringLiteral("BEGIN")
                + QStringLiteral("  NORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;")
                + QStringLiteral("END;");
        grava.ExecSQL();
    }
    if (!criaRelatorioInconsistencias) {
        zeraInconsistencias();
        return;
    }
    std::unique_ptr<RelatorioInconsistencias> relatorio = criaRelatorioInconsistencias();
    // Once the report exists, the inconsistencies are cleared whatever happens to it.
    try {
        relatorio->reabreLista();
        if (!relatorio->listaVazia())
            relatorio->exibeModal();
    } catch (...) {
        // The report is destroyed before the clearing statement, as on the normal path, and then
        // the original error goes on. If the clearing itself throws, its error replaces the
        // original one.
        relatorio.reset();
        zeraInconsistencias();
        throw;
    }
    relatorio.reset();
    zeraInconsistencias();
}

void TF_Erro::zeraInconsistencias()
{
    Query zera;
    // The package call and the delete travel in one block, so an error in the call keeps the
    // delete from running.
    zera.SQL << QStringLiteral("BEGIN") + QStringLiteral("  NORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;")
            + QStringLiteral("  DELETE NORTA_FIS.INCONSISTENCIA_CONTABILIZACAO;") + QStringLiteral("END;");
    zera.ExecSQL();
}
