#pragma once
// Small makers and painters of the terminal window's components.
#include "common/pinturacampo.h"

#include <QColor>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace ComponentesTerminal {

// The button face the locked fields are shown in.
using PinturaCampo::kCorBotao;
inline const QString kPesoZero = QStringLiteral("0.000");
// The line panel's height with the process and label-reading panels both shown, and theirs.
inline constexpr int kAlturaPainelSuperior = 112, kAlturaProcesso = 36, kAlturaLeituraEtiqueta = 40;
// The tares' group, and with the industrial container's panel.
inline constexpr int kAlturaTaras = 112, kAlturaTarasComRecipiente = 166;
// The window's height when not maximised, and the width of the column beside the weights.
inline constexpr int kAlturaProjeto = 757, kLarguraColunaLateral = 280;
// The lots of the unit chosen in the station's last boxes, beside them.
inline constexpr int kLarguraResumoLote = 200;
// The window's width on lines with production stages, and without (less the product grid).
inline constexpr int kLarguraProdutosProcessos = 265;
inline constexpr int kLarguraComEtapas = 1023, kLarguraSemEtapas = 1035 - kLarguraProdutosProcessos;

// The type size of the weights, read from a metre away: it grows with the window beyond its design
// size (by the smaller of the two ratios, so the weights never push the window past the screen).
inline constexpr int kPontosPeso = 28;
int pontosDoPeso(int largura, int altura, int larguraProjeto, int alturaProjeto);
// Whether a window of `tamanho` with its frame needs more room than the screen offers.
bool naoCabeNaTela(int largura, int altura, int larguraDisponivel, int alturaDisponivel);

QFrame *painel(const QString &nome, QWidget *pai);
QLabel *rotulo(const QString &nome, const QString &texto, QWidget *pai, int tamanho = 0);
template <typename Componente>
Componente *cria(const QString &nome, QWidget *pai)
{
    auto *c = new Componente(pai);
    c->setObjectName(nome);
    return c;
}
using PinturaCampo::pintaFundo;
void acendeLampada(QLabel &lampada, bool acesa);

} // namespace ComponentesTerminal
