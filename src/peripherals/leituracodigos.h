#pragma once
// The codes an operator types or scans to name a product, read as text: EAN-13 (GTIN-13), the
// 22-digit internal label, the 32-character portioned-label barcode, the production-order label
// and the keystrokes of a QR code that carries an internal label ("=" ... "&"). No widget and no
// database: the terminal and its dialogs apply what these functions find.
#include <QChar>
#include <QDateTime>
#include <QList>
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

// Labels scanned in the label detail dialog: the barcode parameter table says, for each barcode
// length, where each field lies (coluna_relacionada, 1-based posicao, qtd_digitos).
struct CampoCodigoBarras {
    QString coluna; // NUMERO_CAIXA, CODIGO_FABRICA, EAN13, NUMERO_DECIMAIS, PESO_LIQUIDO, DATA_PRODUCAO
    int posicao = 0;
    int qtdDigitos = 0;
};

// The field of that name; nothing when the layout lacks it.
std::optional<CampoCodigoBarras> campoCodigo(const QList<CampoCodigoBarras> &campos, const QString &coluna);

// Characters of a field as the ERP's substring takes them: from a 1-based position, as many as
// there are (a field past the end gives fewer, or none).
QString trechoCodigo(const QString &codigo, int posicao, int quantidade);

// The box number inside a scanned label: the NUMERO_CAIXA field, widened by the CODIGO_FABRICA
// field's length when the company prints its factory code in the box number. Nothing when the
// layout has no box number or the barcode is too short to hold all of it.
std::optional<QString> numeroCaixaDoCodigo(const QString &codigo, const QList<CampoCodigoBarras> &campos,
                                           bool imprimeEmpresa);

// A foreign product's barcode (read while reprocessing): its EAN-13, its net weight with the
// decimals the barcode states, and its production date (yymmdd).
struct CodigoEstrangeiro {
    QString ean;
    int casas = 0;                 // 0 when the digits are not a number
    std::optional<double> peso;    // nothing when the digits are not a number
    int dia = 1, mes = 1, ano = 1; // each 1 when its digits are not a number
    QDate dataProducao;            // invalid when dia/mes/ano is no date
};
CodigoEstrangeiro leCodigoEstrangeiro(const QString &codigo, const QList<CampoCodigoBarras> &campos);

} // namespace LeituraCodigos
