#pragma once
// How the forms show a field's state by its background: the button face for a locked field.
#include <QColor>

class QWidget;

namespace PinturaCampo {

inline const QColor kCorBotao = QColor(0xd4, 0xd0, 0xc8);

void pintaFundo(QWidget &campo, const QColor &cor);

} // namespace PinturaCampo
