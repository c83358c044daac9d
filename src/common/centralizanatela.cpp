#include "common/centralizanatela.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentralizaNaTela(QWidget &janela)
{
    const QScreen *tela = QGuiApplication::primaryScreen();
    if (!tela)
        return;
    QRect moldura = janela.frameGeometry();
    moldura.moveCenter(tela->availableGeometry().center());
    janela.move(moldura.topLeft());
}
