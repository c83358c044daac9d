#pragma once
// Draws an interpreted ZPL label into a picture of one pixel per printer dot: text in scalable
// fonts of the printer's metrics, boxes, and barcodes encoded by libzint module by module, so a
// reader decodes from the picture what it would decode from the printed label.
#include "labels/previa/etiquetazpl.h"

#include <QImage>
#include <QStringList>

struct DesenhoZPL {
    QImage imagem;
    // Fields the printer would refuse to encode (an EAN-13 with letters...), each with its data.
    QStringList falhas;
};

// A label without ^PW or ^LL gets the missing side of a 4 x 6 inch label.
DesenhoZPL DesenhaEtiquetaZPL(const EtiquetaZPL &etiqueta, int dpi);
