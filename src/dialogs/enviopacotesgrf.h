#pragma once
// Sending graphics packages to the printer: every file of the chosen packages is written to the
// port (its text and one line end, in the station's 8-bit code page) and logged as sent, one
// committed log row per file. A port or database error stops at that file; the files before it
// stay logged.
#include <QList>
#include <QString>

#include <functional>
#include <stdexcept>

// A port to which packages cannot be sent; the text is the operator's.
class PortaRecusadaGRF : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EnvioPacotesGRF {
public:
    // Writes one file's bytes to the port; raises std::runtime_error when it cannot.
    using Escrita = std::function<void(const QByteArray &conteudo, const QString &porta)>;

    // The port opened as a file (a device or a path).
    static void EscreveNaPorta(const QByteArray &conteudo, const QString &porta);

    // Lists the packages under key 1 and sends their files in order; returns how many were sent.
    // "PRN" and "TSPRN" go to the station's default printer through `impressoraDoSistema`; without
    // one they are refused (PortaRecusadaGRF) before anything is sent, since a file logged as sent
    // must have reached a printer.
    static int Envia(const QList<double> &pacotes, const QString &porta, const Escrita &escreve = EscreveNaPorta,
                     const Escrita &impressoraDoSistema = {});
};
