#pragma once
// Places a window in the middle of the screen's available area, as the forms open.
class QWidget;

void CentralizaNaTela(QWidget &janela);
