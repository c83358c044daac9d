#include "terminal/componentesterminal.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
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

// A round lamp drawn once per colour and size: the lamps change with every scale frame, and a
// style sheet set each time would make Qt parse it and restyle the label on the weighing's path.
namespace {
QPixmap desenhoLampada(bool acesa, QSize tamanho, qreal escala)
{
    static QHash<QString, QPixmap> desenhos;
    const QString chave = QStringLiteral("%1:%2x%3@%4").arg(acesa).arg(tamanho.width()).arg(tamanho.height()).arg(escala);
    if (const auto it = desenhos.constFind(chave); it != desenhos.cend())
        return *it;
    QPixmap desenho(tamanho * escala);
    desenho.setDevicePixelRatio(escala);
    desenho.fill(Qt::transparent);
    QPainter pintor(&desenho);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(acesa ? QColor(0x20, 0xc0, 0x20) : QColor(0x40, 0x40, 0x40));
    pintor.drawEllipse(QRectF(QPointF(0, 0), QSizeF(tamanho)));
    pintor.end();
    desenhos.insert(chave, desenho);
    return desenho;
}
} // namespace

void acendeLampada(QLabel &lampada, bool acesa)
{
    const QVariant atual = lampada.property("acesa");
    if (atual.isValid() && atual.toBool() == acesa && !lampada.pixmap().isNull())
        return;
    lampada.setProperty("acesa", acesa);
    lampada.setPixmap(desenhoLampada(acesa, lampada.size(), lampada.devicePixelRatioF()));
}

} // namespace ComponentesTerminal
