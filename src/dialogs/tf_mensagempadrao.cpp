/*
 * Shows one message in a window that stays on top, with an optional error sound.
 * ExibeMensagemPadrao is the entry point: it builds a dialog, sets font, text, sound flag and
 * visible buttons, then runs it modally. Showing triggers showEvent, which fits and centres the
 * window before FormShow plays the sound, so these settings have to be in place before the dialog
 * is shown.
 */
#include "dialogs/tf_mensagempadrao.h"

#include "common/centralizanatela.h"
#include "common/traducaotela.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"
#include "platform/ui/sons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

TF_MensagemPadrao::TF_MensagemPadrao(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("F_MensagemPadrao"));
    new TraducaoTela(this);
    setWindowTitle(QStringLiteral(QT_TR_NOOP("Mensagem")));
    PlayerErro = ArquivoSomErro();

    lblMsg = new QLabel(this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    lblMsg->setMinimumWidth(560);

    btnOk = new QPushButton(QStringLiteral(QT_TR_NOOP("Ok")), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    // Makes Enter answer the message without a click.
    btnOk->setDefault(true);
    btnSim = new QPushButton(QStringLiteral(QT_TR_NOOP("&Sim")), this);
    btnSim->setObjectName(QStringLiteral("btnSim"));
    btnNao = new QPushButton(QStringLiteral(QT_TR_NOOP("&Não")), this);
    btnNao->setObjectName(QStringLiteral("btnNao"));

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton *botao : {btnOk, btnSim, btnNao})
        botoes->addWidget(botao);
    botoes->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblMsg, 1);
    layout->addLayout(botoes);

    // Each button closes with its own modal result, so code that runs the dialog itself can tell
    // the three answers apart.
    conecta(btnOk, &QPushButton::clicked, this, [this](bool) { done(mrOk); });
    conecta(btnSim, &QPushButton::clicked, this, [this](bool) { done(mrYes); });
    conecta(btnNao, &QPushButton::clicked, this, [this](bool) { done(mrNo); });
}

void TF_MensagemPadrao::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // The text and font are set after construction, so the final size is known no earlier than
    // here, and centring must follow it because it depends on that size.
    adjustSize();
    CentralizaNaTela(*this);
    executaHandler([this] { FormShow(); });
}

void TF_MensagemPadrao::FormShow()
{
    if (DisparaSomErro)
        TocaSom(PlayerErro);
    // The message is painted before anything else the caller does after showing it.
    QApplication::processEvents();
}

// Builds a new dialog for each call and destroys it on return, so no text, font or button state
// carries over. The modal result is dropped.
void ExibeMensagemPadrao(const QString &texto, int tamanhoFonte, bool disparaSomErro)
{
    auto dialogo = std::make_unique<TF_MensagemPadrao>();
    QFont fonte = dialogo->lblMsg->font();
    // Qt needs a point size above zero here; the pre-label dialog, for example, passes 15.
    fonte.setPointSize(tamanhoFonte);
    dialogo->lblMsg->setFont(fonte);
    // The messages mark their line breaks with a carriage return alone.
    dialogo->lblMsg->setText(texto.trimmed().replace(QLatin1Char('\r'), QLatin1Char('\n')));
    dialogo->DisparaSomErro = disparaSomErro;
    // With both hidden, OK is the one answer button left.
    dialogo->btnSim->setVisible(false);
    dialogo->btnNao->setVisible(false);
    ExibeModal(*dialogo);
}
