#pragma once
// The internal labels read for the box (22 digits make one), typed, scanned or from a QR code.
#include <QList>
#include <QString>

struct TEtiquetaInterna {
    double id = 0;
    double codigoProduto = 0;
    QString CODIGO_BARRA;
};

struct EtiquetasInternas {
    QString codigoProtudoEtiquetaInterna, codigoProtudoEtiquetaInternaOLD;
    QList<TEtiquetaInterna> etiquetaInterna;
    bool v_lerQRCODE = false, v_utilizaQRCODE = false;
};
