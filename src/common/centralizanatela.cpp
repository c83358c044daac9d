#include "common/centralizanatela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentralizaNaTela(QWidget &janela)
{
    const QScreen *tela = QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect disponivel = tela->availableGeometry();
    QRect moldura = janela.frameGeometry();
    moldura.moveCenter(disponivel.center());
    // A window taller or wider than the screen keeps its title bar on it: the operator can still
    // move it and reach its buttons.
    moldura.moveTopLeft(QPoint(qMax(moldura.left(), disponivel.left()), qMax(moldura.top(), disponivel.top())));
    janela.move(moldura.topLeft());
}
