#pragma once
// The codes an operator types or scans to name a product, read as text: EAN-13 (GTIN-13), the
// 22-digit internal label, the 32-character portioned-label barcode, the production-order label
// and the keystrokes of a QR code that carries an internal label ("=" ... "&"). No widget and no
// database: the terminal and its dialogs apply what these functions find.
#include <QChar>
#include <QDateTime>
#include <QString>

#include <optional>

// The portioned label read for the box.
struct TEtiquetaPorcionado {
    int codigoProduto = 0;
    double pesoBruto = 0;   // kg
    double pesoLiquido = 0; // kg
    int quantidadePeca = 0;
    QDateTime dataProducao;
};

namespace LeituraCodigos {

// Length of a complete internal label and of a portioned-label barcode.
inline constexpr int kTamanhoEtiquetaInterna = 22;
inline constexpr int kTamanhoPorcionado = 32;

// The check digit of the first 12 digits of an EAN-13 (weights 1 and 3 from the left).
int digitoVerificadorEan13(const QString &dozeDigitos);
// 13 digits whose last is the check digit of the others.
bool ean13Valido(const QString &codigo);

// A portioned-label barcode starts with "F".
bool ehPorcionado(const QString &codigo);
// The portioned label of a barcode (trimmed): "F", product code (8 digits), gross and net weight
// in grams (6 digits each), pieces (3 digits), production day, month and year (2, 2, 4). Nothing
// when it is shorter than 32 characters, a numeric position holds anything but digits or the date
// does not exist; characters after the 32nd are not read.
std::optional<TEtiquetaPorcionado> lePorcionado(const QString &codigo);

// 22 characters make a complete internal label.
bool etiquetaInternaCompleta(const QString &codigo);
// The product code of a complete internal label (positions 11-18), without leading zeros;
// nothing for anything but 22 digits.
std::optional<QString> produtoDaEtiquetaInterna(const QString &codigo);

// A production-order label: "OP" + the order id (9 digits, positions 3-11) + the product code
// (position 12 to the end), or any other text taken whole as the order id.
struct EtiquetaOrdem {
    QString tipo;                  // the first two characters
    QString codigoProduto;         // position 12 to the end
    std::optional<double> idOrdem; // nothing when the id is not a number
};
EtiquetaOrdem leEtiquetaOrdem(const QString &texto);

// What the product field collects while the operator types or a keyboard reader scans.
struct LeituraEtiquetaInterna {
    QString codigoProtudoEtiquetaInterna; // digits of an internal label
    bool v_lerQRCODE = false;             // a QR code is being read
    bool v_utilizaQRCODE = false;         // the label came from a QR code
};

// One character typed into the product field. In barcode mode every non-digit is dropped and each
// digit goes to the EAN-13 being read. "=" starts a QR read when no internal-label digit was
// collected, "&" ends it; digits go to the internal label while a QR code is read, or when none
// was used. Returns false when the character is dropped (it does not reach the field).
bool recebeCaractere(QChar c, bool porCodigoBarras, QString &codigoEAN13Lido, LeituraEtiquetaInterna &leitura);

} // namespace LeituraCodigos
