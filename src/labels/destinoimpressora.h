#pragma once
// Where a printer port name leads. The station's printer parameter holds a device name ("LPT1",
// "COM2", mapped to Linux devices by the port-name map), a device or file path, the special
// names "TSPRN" and "PRN", or "tcp://host[:port]" for a network label printer (port 9100 by
// default).
#include <QString>

struct DestinoImpressora {
    enum class Tipo {
        Arquivo,          // a device or a file, opened and overwritten
        ImpressoraPadrao, // plain text on a page of the default printer
        Rede,             // a network label printer over a raw socket
        Inalcancavel,     // nothing this station can reach (a shared printer path, a bad address)
    };
    Tipo tipo = Tipo::Inalcancavel;
    QString caminho;
    QString host;
    quint16 portaRede = 0;

    // One name per printer, whatever spelling reached it: writers to the same key take turns.
    QString chave() const;
};

// "PRN" is the default printer for a label file and, for a label text, the first parallel port
// (as that name opens the parallel port when it is opened as a file).
enum class UsoPrn { ImpressoraPadrao, PortaParalela };

DestinoImpressora destinoDaPorta(const QString &porta, UsoPrn usoPrn);
