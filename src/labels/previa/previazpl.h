#pragma once
// The picture of a ZPL label as the printer would print it, and what the picture leaves out.
#include <QByteArray>
#include <QImage>
#include <QStringList>

struct PreviaZPL {
    QImage imagem;
    // Commands the preview does not draw ("^MD", "~SD"), in order of first appearance.
    QStringList naoSuportados;
    // Barcodes the printer would not encode, each with its data and the reason.
    QStringList falhas;
};

// `zpl` are the bytes the printer receives; `dpi` is 203, 300 or 600.
PreviaZPL RenderizaZPL(const QByteArray &zpl, int dpi);
