#pragma once
// Small makers and painters of the terminal window's components.
#include <QColor>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace ComponentesTerminal {

// The button face the locked fields are shown in.
inline const QColor kCorBotao = QColor(0xd4, 0xd0, 0xc8);
inline const QString kPesoZero = QStringLiteral("0.000");
// The line panel's height with the process and label-reading panels both shown.
inline constexpr int kAlturaPainelSuperior = 195;
// The tares' group, and with the industrial container's panel.
inline constexpr int kAlturaTaras = 144, kAlturaTarasComRecipiente = 174;

QFrame *painel(const QString &nome, QWidget *pai);
QLabel *rotulo(const QString &nome, const QString &texto, QWidget *pai, int tamanho = 0);
template <typename Componente>
Componente *cria(const QString &nome, QWidget *pai)
{
    auto *c = new Componente(pai);
    c->setObjectName(nome);
    return c;
}
void pintaFundo(QWidget &campo, const QColor &cor);
void acendeLampada(QLabel &lampada, bool acesa);

} // namespace ComponentesTerminal
