/*
 * Shows the operator a message in a frameless modal dialog, with a sound, and gives the answer
 * back to the caller. Both entry points, one for the large framed panel and one for the plain
 * label under it, fill in the text, choose the visible buttons and then block in ExibeModal until
 * a button handler calls done(). Showing the dialog resizes and centres it and plays the sound.
 * The answer comes back twice: as the modal result, and in resultado, which tells the buttons
 * apart and must be read before the next message resets it.
 */
#include "dialogs/tf_impressaoetiquetasmensagem.h"

#include "common/centralizanatela.h"
#include "common/traducaotela.h"
#include "dialogs/log.h"
#include "platform/rtl/excecao.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"
#include "platform/ui/sons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TF_ImpressaoEtiquetasMensagem *F_ImpressaoEtiquetasMensagem = nullptr;

namespace {
QToolButton *criaBotao(QWidget *pai, const QString &nome, const QString &legenda)
{
    auto *botao = new QToolButton(pai);
    botao->setObjectName(nome);
    botao->setText(legenda);
    botao->setMinimumSize(120, 48);
    QFont fonte = botao->font();
    fonte.setPointSize(14);
    fonte.setBold(true);
    botao->setFont(fonte);
    return botao;
}
} // namespace

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasMensagem"));
    new TraducaoTela(this);
    PlayerErro = ArquivoSomErro();

    Panel1 = new QLabel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setWordWrap(true);
    Panel1->setMinimumSize(640, 160);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    QFont fonte = Panel1->font();
    fonte.setPointSize(20);
    fonte.setBold(true);
    Panel1->setFont(fonte);
    // The panel stands out in the menu colour.
    Panel1->setAutoFillBackground(true);
    QPalette paleta = Panel1->palette();
    // The window colour is painted only because the panel fills its own background; a QLabel is
    // otherwise transparent.
    paleta.setColor(QPalette::Window, QApplication::palette("QMenu").color(QPalette::Window));
    Panel1->setPalette(paleta);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);

    SpeedButton1 = criaBotao(this, QStringLiteral("SpeedButton1"), QStringLiteral("&OK"));
    SpeedButton2 = criaBotao(this, QStringLiteral("SpeedButton2"), QStringLiteral(QT_TR_NOOP("&Sim")));
    SpeedButton3 = criaBotao(this, QStringLiteral("SpeedButton3"), QStringLiteral(QT_TR_NOOP("&Não")));

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QToolButton *botao : {SpeedButton1, SpeedButton2, SpeedButton3})
        botoes->addWidget(botao);
    botoes->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Panel1, 1);
    layout->addWidget(Label1);
    layout->addLayout(botoes);

    conecta(SpeedButton1, &QToolButton::clicked, this, [this](bool) { BitBtn1Click(); });
    conecta(SpeedButton2, &QToolButton::clicked, this, [this](bool) { SpeedButton2Click(); });
    conecta(SpeedButton3, &QToolButton::clicked, this, [this](bool) { SpeedButton3Click(); });
    FormCreate();
}

void TF_ImpressaoEtiquetasMensagem::FormCreate()
{
    montagem_pallet = false;
}

void TF_ImpressaoEtiquetasMensagem::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // The size depends on the text just set, so the dialog is fitted first and centred afterwards;
    // in the other order it would be centred by its old size.
    adjustSize();
    CentralizaNaTela(*this);
    executaHandler([this] { FormShow(); });
}

void TF_ImpressaoEtiquetasMensagem::FormShow()
{
    SomErro();
}

void TF_ImpressaoEtiquetasMensagem::SomErro()
{
    // A sound that cannot play must never stop the message.
    try {
        TocaSom(PlayerErro);
    } catch (...) {
        qCWarning(lcDialogos) << "som de erro não tocou:" << textoDaExcecao();
    }
}

// simNao swaps the single OK button for the Sim and Não pair. A tamanhoFonte of zero or less
// leaves the panel font as it was, 20 points until a call changes it, while an invalid cor goes
// back to the dialog's own text colour.
int TF_ImpressaoEtiquetasMensagem::exibe(const QString &texto, int tamanhoFonte, const QColor &cor, bool simNao)
{
    // A message raised (by a timer, a scale frame, a label worker) while this one is open is shown
    // by a second dialog over it, so the operator reads both and its caller gets the operator's
    // answer; this one's own message stays as it is.
    if (isVisible()) {
        TF_ImpressaoEtiquetasMensagem outra(parentWidget());
        const int modal = outra.exibe(texto, tamanhoFonte, cor, simNao);
        // The second dialog is destroyed on return, so its answer is copied here first. If the
        // operator picks Sim there, this object holds 6 until its own message is closed and writes
        // its own value.
        resultado = outra.resultado;
        return modal;
    }
    resultado = 0;
    // Starting from the panel's current palette keeps the menu background set in the constructor;
    // only the text colour changes.
    QPalette paleta = Panel1->palette();
    paleta.setColor(QPalette::WindowText, cor.isValid() ? cor : palette().color(QPalette::WindowText));
    Panel1->setPalette(paleta);
    if (tamanhoFonte > 0) {
        QFont fonte = Panel1->font();
        fonte.setPointSize(tamanhoFonte);
        Panel1->setFont(fonte);
    }
    // Each carriage return becomes a line break: "A\rB" shows two lines, and "A\r\nB" shows an
    // empty line between them.
    Panel1->setText(QString(texto).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    Label1->clear();
    SpeedButton1->setVisible(!simNao);
    SpeedButton2->setVisible(simNao);
    SpeedButton3->setVisible(simNao);
    return ExibeModal(*this);
}

// The text goes to the lower label with the panel left empty, and OK is the only button. A call
// made while a message is open gets its own dialog, as in exibe.
int TF_ImpressaoEtiquetasMensagem::exibeLegenda(const QString &legenda)
{
    if (isVisible()) {
        TF_ImpressaoEtiquetasMensagem outra(parentWidget());
        const int modal = outra.exibeLegenda(legenda);
        resultado = outra.resultado;
        return modal;
    }
    resultado = 0;
    Panel1->clear();
    Label1->setText(QString(legenda).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    SpeedButton1->setVisible(true);
    SpeedButton2->setVisible(false);
    SpeedButton3->setVisible(false);
    return ExibeModal(*this);
}

// OK and Sim both close with mrOk, so only resultado separates them: 1 here, 6 for Sim. Não gives
// 7 with mrCancel.
void TF_ImpressaoEtiquetasMensagem::BitBtn1Click()
{
    resultado = 1;
    done(mrOk);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton2Click()
{
    // focusWidget() is null when no child holds the focus, hence the test.
    if (QWidget *atual = focusWidget())
        atual->clearFocus();
    resultado = 6;
    done(mrOk);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton3Click()
{
    if (QWidget *atual = focusWidget())
        atual->clearFocus();
    resultado = 7;
    done(mrCancel);
}

// Qt calls this for Esc, so dismissing the dialog answers as Não, with 7 and mrCancel, even when
// OK is the only button shown.
void TF_ImpressaoEtiquetasMensagem::reject()
{
    SpeedButton3Click();
}
