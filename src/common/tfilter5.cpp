#include "common/tfilter5.h"

#include "common/faixaferramentas.h"
#include "common/log.h"
#include "platform/rtl/excecao.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"

#include <QAbstractItemView>
#include <QToolBar>
#include <QToolButton>

namespace {
void pintaDeAzulNegrito(QToolButton &botao)
{
    QFont fonte = botao.font();
    fonte.setBold(true);
    botao.setFont(fonte);
    QPalette paleta = botao.palette();
    paleta.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    botao.setPalette(paleta);
}
} // namespace

TFilter5::TFilter5(QWidget *parent) : FormularioBase(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("Filter5"));
    KeyPreview = true;
    Panel_ToolBar = new FaixaFerramentas(QSize(67, 25), this);
    Panel_TopToolBar = Panel_ToolBar->Panel_TopToolBar;
    ToolBar1 = Panel_ToolBar->ToolBar1;
    Bevel_Panel = Panel_ToolBar->Bevel_Panel;

    SpeedButton2 = Panel_ToolBar->adicionaBotao(QStringLiteral("SpeedButton2"), QStringLiteral("&OK"), QString());
    SpeedButton1 = Panel_ToolBar->adicionaBotao(QStringLiteral("SpeedButton1"), QStringLiteral(QT_TR_NOOP("&Cancela")),
                                                QString());
    pintaDeAzulNegrito(*SpeedButton2);
    pintaDeAzulNegrito(*SpeedButton1);

    areaCliente = montaCorpo(Panel_ToolBar);

    conecta(SpeedButton2, &QToolButton::clicked, this, [this](bool) { SpeedButton2Click(); });
    conecta(SpeedButton1, &QToolButton::clicked, this, [this](bool) { SpeedButton1Click(); });
}

void TFilter5::SpeedButton2Click()
{
    terminaCom(mrOk);
}

void TFilter5::SpeedButton1Click()
{
    terminaCom(mrCancel);
}

// Leaving the current field runs its exit handler first; a handler that refused (an error, the
// silent abort) keeps the dialog open.
void TFilter5::terminaCom(int resultado)
{
    ObservadorHandlers saida;
    if (QWidget *atual = focusWidget())
        atual->clearFocus();
    if (saida.falhas() > 0)
        return;
    done(resultado);
}

void TFilter5::FormKeyPress(QChar &Key)
{
    if (Key != QChar(13))
        return;
    QWidget *ativo = focusWidget();
    if (!ativo)
        return;
    if (auto *grade = qobject_cast<QAbstractItemView *>(ativo)) {
        avancaColunaGrade(*grade);
        return;
    }
    Key = QChar();
    // An error of the field's exit handler while Enter moves on is ignored, and that is all.
    ObservadorHandlers silencio(true);
    try {
        focaProximoControle();
    } catch (const EAbort &) {
        // An exit handler that refuses the move leaves the focus where it is, and that is all.
    } catch (...) {
        qCWarning(lcComum) << "Enter não moveu o foco:" << textoDaExcecao();
    }
}
