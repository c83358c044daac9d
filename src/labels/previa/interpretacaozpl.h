#pragma once
// Reads a ZPL stream into the label it describes: positions, fonts, field blocks, boxes and
// barcodes with their data decoded (hex escapes, the UTF-8 code page), without drawing anything.
// Only the first label of the stream (up to its ^XZ) is read.
#include "labels/previa/etiquetazpl.h"

#include <QByteArray>

// `dpi` gives the defaults that depend on the printer (the QR code's magnification).
EtiquetaZPL InterpretaZPL(const QByteArray &zpl, int dpi);

// Code 128 field data of mode N as the symbol carries it: the subset codes (>9 >: >; >5 >6 >7)
// dropped, >> read as ">", >8 (FNC1) as the group separator; data starting with FNC1 is GS1 and
// comes back with its application identifiers in parentheses. `gs1` tells which.
QString DadosCode128(const QString &dados, bool *gs1);

// GS1 element strings (FNC1 as the group separator, which may be absent after a fixed-length
// element) with every application identifier in parentheses: "0112345678901231" gives
// "(01)12345678901231".
QString Gs1ComParenteses(const QString &dados);
