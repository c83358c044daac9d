#pragma once
// Writes a label through a printer port, holding the port for the whole write: the bytes go to a
// device or file, or a network label printer; "TSPRN"/"PRN" print the text on the default printer.
#include "labels/destinoimpressora.h"
#include "labels/resultadoporta.h"

#include <QByteArray>
#include <QString>

class PortaImpressora {
public:
    // `bytes` for a device, file or network printer, `texto` (the same label) for a page.
    static ResultadoPorta escreve(const DestinoImpressora &destino, const QByteArray &bytes, const QString &texto);

private:
    static ResultadoPorta escreveArquivo(const QString &caminho, const QByteArray &bytes);
};
