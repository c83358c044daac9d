#pragma once
// Reads back every barcode of a picture as a scanner would (ZXing), with where it found it.
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

struct CodigoLido {
    QString formato; // "Code128", "EAN-13", "QRCode", "DataMatrix", "ITF"
    QString texto;   // GS1 data with its application identifiers in parentheses
    QRect area;
};

QList<CodigoLido> leCodigos(const QImage &imagem);
