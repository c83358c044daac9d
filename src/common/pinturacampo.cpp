/*
 * Sets a field's background through the Base colour, keeping its other palette colours.
 */
#include "common/pinturacampo.h"

#include <QPalette>
#include <QWidget>

namespace PinturaCampo {

void pintaFundo(QWidget &campo, const QColor &cor)
{
    QPalette paleta = campo.palette();
    paleta.setColor(QPalette::Base, cor);
    campo.setPalette(paleta);
}

} // namespace PinturaCampo
