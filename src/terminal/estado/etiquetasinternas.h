#pragma once
// The internal labels read for the box (22 digits make one), typed, scanned or from a QR code.
#include "peripherals/leituracodigos.h"

#include <QList>
#include <QString>

struct TEtiquetaInterna {
    double id = 0;
    double codigoProduto = 0;
    QString CODIGO_BARRA;
};

// The label being read (codigoProtudoEtiquetaInterna and the QR flags) and the labels read.
struct EtiquetasInternas : LeituraCodigos::LeituraEtiquetaInterna {
    QString codigoProtudoEtiquetaInternaOLD;
    QList<TEtiquetaInterna> etiquetaInterna;
};
