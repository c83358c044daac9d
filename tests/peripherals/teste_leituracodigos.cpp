// The codes that name a product, read as text: EAN-13 check digits, portioned labels, internal
// labels, production-order labels and the keystrokes of the product field (QR codes included).
#include "peripherals/leituracodigos.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace LeituraCodigos;

namespace {

// The rows carry no name of their own, so gtest numbers the tests by position
// (DigitoVerificador/0, /1 and so on). Add new rows at the end to keep the existing numbers.
struct CasoEan {
    const char *codigo;
    bool valido;
};

class Ean13 : public ::testing::TestWithParam<CasoEan> { };

TEST_P(Ean13, DigitoVerificador)
{
    EXPECT_EQ(ean13Valido(QString::fromLatin1(GetParam().codigo)), GetParam().valido);
}

// The digits before the last are weighted 1, 3, 1, 3 from the left, and the last one brings the
// sum to a multiple of ten. For 7891234510013 the sum is 77, so the digit is 3 and the same code
// ending in 4 fails. Thirteen zeros sum to 0 and pass. Twelve or fourteen digits, a letter or an
// empty text are refused before any sum could matter.
INSTANTIATE_TEST_SUITE_P(Codigos, Ean13,
                         ::testing::Values(CasoEan{"7891234510013", true}, CasoEan{"4006381333931", true},
                                           CasoEan{"0000000000000", true}, CasoEan{"7891234510014", false},
                                           CasoEan{"789123451001", false}, CasoEan{"78912345100133", false},
                                           CasoEan{"78912345A0013", false}, CasoEan{"", false}));

// The expected values below aceito are compared only when the code is accepted.
struct CasoPorcionado {
    const char *codigo;
    bool aceito;
    int produto;
    double bruto, liquido;
    int pecas;
    const char *data; // dd/MM/yyyy
};

// gtest finds this overload by argument lookup and uses it in failure messages. Without it the
// struct would be printed as raw bytes, which show the pointers and not the code.
void PrintTo(const CasoPorcionado &caso, std::ostream *saida)
{
    *saida << '"' << caso.codigo << '"';
}

// The zeros and the empty date only fill the struct: the test returns before comparing them.
CasoPorcionado recusado(const char *codigo)
{
    return CasoPorcionado{codigo, false, 0, 0, 0, 0, ""};
}

class Porcionado : public ::testing::TestWithParam<CasoPorcionado> { };

// A refused code gives nothing at all: never a weight read from the wrong positions.
TEST_P(Porcionado, LeOuRecusa)
{
    const CasoPorcionado &caso = GetParam();
    // Counting by the layout below, F 00003001 012345 011800 004 15 12 2026 gives product 3001,
    // 12345 g as 12.345, 11800 g as 11.8, 4 pieces and 15/12/2026: 32 characters once the spaces
    // around the code are dropped.
    const auto etiqueta = lePorcionado(QString::fromLatin1(caso.codigo));
    // This must be an ASSERT: going on after a mismatch would dereference an empty optional.
    ASSERT_EQ(etiqueta.has_value(), caso.aceito);
    if (!caso.aceito)
        return;
    EXPECT_EQ(etiqueta->codigoProduto, caso.produto);
    EXPECT_DOUBLE_EQ(etiqueta->pesoBruto, caso.bruto);
    EXPECT_DOUBLE_EQ(etiqueta->pesoLiquido, caso.liquido);
    EXPECT_EQ(etiqueta->quantidadePeca, caso.pecas);
    // Only the date part is compared, so the time that comes with it is free to change without
    // failing here.
    EXPECT_EQ(etiqueta->dataProducao.date(), QDate::fromString(QString::fromLatin1(caso.data), "dd/MM/yyyy"));
}

// F | product 8 | gross g 6 | net g 6 | pieces 3 | day 2 | month 2 | year 4
INSTANTIATE_TEST_SUITE_P(
    Codigos, Porcionado,
    ::testing::Values(CasoPorcionado{"F0000300101234501180000415122026", true, 3001, 12.345, 11.8, 4, "15/12/2026"},
                      recusado("F000030010123450118000041512202"), // 31 characters
                      // The 33rd character is not read.
                      CasoPorcionado{"F00003001012345011800004151220267", true, 3001, 12.345, 11.8, 4, "15/12/2026"},
                      CasoPorcionado{"  F0000300101234501180000415122026  ", true, 3001, 12.345, 11.8, 4, "15/12/2026"},
                      recusado("F000030010123X501180000415122026"),   // gross weight
                      recusado("F00003001012345011800004151220O6"),   // a letter O in the year
                      recusado("F0000A00101234501180000415122026"),   // product code
                      recusado("F00003001012345011800 0415122026"),   // pieces
                      recusado("F00003001-1234501180000415122026"),   // a sign is no digit
                      recusado("F0000300101234501180000431022026"),   // 31 February
                      recusado("G0000300101234501180000415122026"))); // not a portioned label

struct CasoInterna {
    const char *codigo;
    // A null pointer, not an empty text, marks the refusal, so that a code wrongly read as an
    // empty product would still fail.
    const char *produto; // nullptr: no product
};

class EtiquetaInterna : public ::testing::TestWithParam<CasoInterna> { };

TEST_P(EtiquetaInterna, ProdutoDasPosicoes11a18)
{
    // Ten characters, then eight for the product, then four make the 22 of a whole label. The
    // product comes back as text without its leading zeros: 00003002 gives 3002, while 12345678
    // stays as it is. One character less or more, or a letter among the eight, gives no product.
    const auto produto = produtoDaEtiquetaInterna(QString::fromLatin1(GetParam().codigo));
    if (!GetParam().produto) {
        EXPECT_FALSE(produto.has_value());
        return;
    }
    ASSERT_TRUE(produto.has_value());
    EXPECT_EQ(*produto, QString::fromLatin1(GetParam().produto));
}

// The literals are split where the fields meet, and the language joins them again, so the middle
// piece of each row is what positions 11 to 18 hold.
INSTANTIATE_TEST_SUITE_P(Codigos, EtiquetaInterna,
                         ::testing::Values(CasoInterna{"1234567890"
                                                       "00003002"
                                                       "0001",
                                                       "3002"},
                                           CasoInterna{"0000000000"
                                                       "12345678"
                                                       "9999",
                                                       "12345678"},
                                           CasoInterna{"1234567890"
                                                       "00003002"
                                                       "001",
                                                       nullptr}, // 21
                                           CasoInterna{"1234567890"
                                                       "00003002"
                                                       "00011",
                                                       nullptr}, // 23
                                           CasoInterna{"1234567890"
                                                       "0000300X"
                                                       "0001",
                                                       nullptr}));

// Twenty-two equal characters are enough for the label to count as complete: this check looks at
// the length, while the content is judged later by produtoDaEtiquetaInterna.
TEST(EtiquetaInterna, VinteEDoisCaracteresCompletamALeitura)
{
    EXPECT_FALSE(etiquetaInternaCompleta(QString(21, QLatin1Char('1'))));
    EXPECT_TRUE(etiquetaInternaCompleta(QString(22, QLatin1Char('1'))));
}

struct CasoOrdem {
    const char *texto;
    const char *tipo;
    // The order id is a double, so the row can mark an unreadable one with NAN and needs no
    // optional.
    double idOrdem; // NAN: not a number
    const char *produto;
};

class EtiquetaDeOrdem : public ::testing::TestWithParam<CasoOrdem> { };

TEST_P(EtiquetaDeOrdem, OrdemEProduto)
{
    const CasoOrdem &caso = GetParam();
    // OP000001001 followed by 1003 splits into two characters of type, nine of order id (000001001
    // is 1001) and the rest as product, which is empty when the text stops there. A letter spoils
    // only the order id: the product after it is still read. The type is the first two characters
    // even of a text with no prefix, hence the "10" of 1001.
    const EtiquetaOrdem e = leEtiquetaOrdem(QString::fromLatin1(caso.texto));
    EXPECT_EQ(e.tipo, QString::fromLatin1(caso.tipo));
    EXPECT_EQ(e.codigoProduto, QString::fromLatin1(caso.produto));
    // NAN compares unequal to everything, itself included, so it needs isnan and a branch of its
    // own.
    if (std::isnan(caso.idOrdem)) {
        EXPECT_FALSE(e.idOrdem.has_value());
    } else {
        ASSERT_TRUE(e.idOrdem.has_value());
        EXPECT_DOUBLE_EQ(*e.idOrdem, caso.idOrdem);
    }
}

INSTANTIATE_TEST_SUITE_P(Textos, EtiquetaDeOrdem,
                         ::testing::Values(CasoOrdem{"OP000001001"
                                                     "1003",
                                                     "OP", 1001, "1003"},
                                           CasoOrdem{"OP000001001", "OP", 1001, ""},
                                           CasoOrdem{"1001", "10", 1001, ""}, // no prefix: the whole text is the order
                                           CasoOrdem{"OP0000A1001"
                                                     "1003",
                                                     "OP", NAN, "1003"}, // a letter in the order id
                                           CasoOrdem{"ETQ-1001", "ET", NAN, ""}));

// The keystrokes of the product field, one string each, and what the buffers hold after them.
struct CasoTeclas {
    const char *teclas;
    // In barcode mode only digits reach the field. Otherwise the signs and letters of a QR code
    // pass too.
    bool porCodigoBarras;
    const char *aceitas; // the characters that reach the field
    const char *ean13;
    const char *etiqueta;
    // lendoQR tells whether a QR code is still open after the last key, usouQR whether one was
    // started at all. After the closing "&" the first is false and the second stays true.
    bool lendoQR, usouQR;
};

void PrintTo(const CasoTeclas &caso, std::ostream *saida)
{
    *saida << '"' << caso.teclas << '"' << (caso.porCodigoBarras ? " (barcode mode)" : "");
}

class TeclasDoProduto : public ::testing::TestWithParam<CasoTeclas> { };

TEST_P(TeclasDoProduto, Buffers)
{
    const CasoTeclas &caso = GetParam();
    // Both buffers start empty for each row and are changed by reference at every key. The return
    // value only says whether the key goes into the field, so a key can be shown without being
    // stored.
    QString ean, aceitas;
    LeituraEtiquetaInterna leitura;
    for (QChar c : QString::fromLatin1(caso.teclas))
        if (recebeCaractere(c, caso.porCodigoBarras, ean, leitura))
            aceitas += c;
    EXPECT_EQ(aceitas, QString::fromLatin1(caso.aceitas));
    EXPECT_EQ(ean, QString::fromLatin1(caso.ean13));
    EXPECT_EQ(leitura.codigoProtudoEtiquetaInterna, QString::fromLatin1(caso.etiqueta));
    EXPECT_EQ(leitura.v_lerQRCODE, caso.lendoQR);
    EXPECT_EQ(leitura.v_utilizaQRCODE, caso.usouQR);
}

// In "=ID:12&" the "=" opens the QR code, the letters and the colon are shown but not stored, the
// digits make the label 12 and "&" closes it. In barcode mode "=12&" loses both signs, so no QR
// code starts and 12 goes to both buffers. Outside that mode the EAN buffer stays empty.
INSTANTIATE_TEST_SUITE_P(Sequencias, TeclasDoProduto,
                         ::testing::Values(CasoTeclas{"1001", false, "1001", "", "1001", false, false},
                                           CasoTeclas{"=", false, "=", "", "", true, true},
                                           CasoTeclas{"=ID:12&", false, "=ID:12&", "", "12", false, true},
                                           // Digits after the QR code's end are not part of its label.
                                           CasoTeclas{"=12&34", false, "=12&34", "", "12", false, true},
                                           // "=" after digits is no QR start.
                                           CasoTeclas{"12=34", false, "12=34", "", "1234", false, false},
                                           CasoTeclas{"78a9\r", true, "789", "789", "789", false, false},
                                           CasoTeclas{"=12&", true, "12", "12", "12", false, false}));

} // namespace
