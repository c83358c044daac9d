#pragma once
// The internal labels read in the label conference, as text: the 22-digit code's order item and
// product, the code inside a reader's packet, and the keystrokes of a typed QR code ("=" ... "&")
// whose 22 digits replace whatever the reader typed around them. No widget and no database.
#include <QChar>
#include <QString>

#include <optional>

namespace LeituraEtiquetaInterna {

inline constexpr int kTamanho = 22;

// Positions 1 to 10: the production order item; 11 to 18: the product code; 19 to 22: the
// sequence. A position that is not a number gives nothing.
struct EtiquetaInterna {
    std::optional<double> item;
    std::optional<double> produto;
    QString produtoTexto; // positions 11 to 18 as they stand, for the operator's message
};
EtiquetaInterna leEtiquetaInterna(const QString &codigo);

// The code in a serial reader's packet: the 22 characters after the first "=", or the first 22
// when there is none; the whole text when that leaves nothing.
QString codigoDoPacote(const QString &pacote);

// A QR code being typed into the conference's code field.
struct LeituraQR {
    bool v_lerQRCODE = false; // between "=" and "&"
    QString v_QRCODE;         // the digits collected
};

// What one key does to the field.
struct EfeitoTecla {
    bool engole = false;               // the key does not reach the field
    std::optional<QString> textoCampo; // the field's text becomes this
};

// A "=" with no digit collected starts the QR code (the field emptied, the "=" kept out of it);
// a "&" ends it; digits in between are collected. Once 22 digits are collected every key but
// Enter is swallowed and the field shows them.
EfeitoTecla recebeTecla(QChar tecla, LeituraQR &leitura);

} // namespace LeituraEtiquetaInterna
