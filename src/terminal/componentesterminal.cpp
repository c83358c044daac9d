#include "terminal/componentesterminal.h"

#include <QFrame>
#include <QLabel>

namespace ComponentesTerminal {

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

void pintaFundo(QWidget &campo, const QColor &cor)
{
    QPalette paleta = campo.palette();
    paleta.setColor(QPalette::Base, cor);
    campo.setPalette(paleta);
}

void acendeLampada(QLabel &lampada, bool acesa)
{
    lampada.setProperty("acesa", acesa);
    lampada.setStyleSheet(acesa ? QStringLiteral("background: #20c020; border-radius: 8px;")
                                : QStringLiteral("background: #404040; border-radius: 8px;"));
}

} // namespace ComponentesTerminal
