#include "terminal/componentesterminal.h"

#include <QFrame>
#include <QLabel>
#include <QtGlobal>

namespace ComponentesTerminal {

int pontosDoPeso(int largura, int altura, int larguraProjeto, int alturaProjeto)
{
    if (larguraProjeto <= 0 || alturaProjeto <= 0)
        return kPontosPeso;
    const double fator = qMin(double(largura) / larguraProjeto, double(altura) / alturaProjeto);
    return qBound(kPontosPeso, int(kPontosPeso * fator), 3 * kPontosPeso);
}

// Window frames of the stations' desktops (title bar and borders) take at most this much; the
// frame itself is known only once the window is on the screen.
bool naoCabeNaTela(int largura, int altura, int larguraDisponivel, int alturaDisponivel)
{
    constexpr int kMolduraLargura = 10, kMolduraAltura = 40;
    return largura + kMolduraLargura > larguraDisponivel || altura + kMolduraAltura > alturaDisponivel;
}

QFrame *painel(const QString &nome, QWidget *pai)
{
    auto *p = new QFrame(pai);
    p->setObjectName(nome);
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}

QLabel *rotulo(const QString &nome, const QString &texto, QWidget *pai, int tamanho)
{
    auto *r = new QLabel(texto, pai);
    r->setObjectName(nome);
    if (tamanho > 0) {
        QFont fonte = r->font();
        fonte.setPointSize(tamanho);
        fonte.setBold(true);
        r->setFont(fonte);
    }
    return r;
}

void acendeLampada(QLabel &lampada, bool acesa)
{
    lampada.setProperty("acesa", acesa);
    lampada.setStyleSheet(acesa ? QStringLiteral("background: #20c020; border-radius: 8px;")
                                : QStringLiteral("background: #404040; border-radius: 8px;"));
}

} // namespace ComponentesTerminal
