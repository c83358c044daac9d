// The scans of the pre-label and of the label conference, read as text: the pre-label's product
// and number, the internal label's order item and product, the code inside a reader's packet and
// the keys of a typed QR code.
#include "peripherals/leituraetiquetainterna.h"
#include "peripherals/leiturapreetiqueta.h"

#include <gtest/gtest.h>

namespace {

struct CasoPreEtiqueta {
    const char *codigo;
    const char *produto;
    const char *numeroCaixa;
    bool lida;
};

void PrintTo(const CasoPreEtiqueta &caso, std::ostream *saida)
{
    *saida << '"' << caso.codigo << '"';
}

class PreEtiquetaLida : public ::testing::TestWithParam<CasoPreEtiqueta> { };

// Only a scan that reaches the pre-label number is looked for; a short one reads nothing.
TEST_P(PreEtiquetaLida, ProdutoENumero)
{
    const CasoPreEtiqueta &caso = GetParam();
    const auto lida = LeituraPreEtiqueta::lePreEtiqueta(QString::fromLatin1(caso.codigo));
    EXPECT_EQ(lida.produto, QString::fromLatin1(caso.produto));
    EXPECT_EQ(lida.numeroCaixa, QString::fromLatin1(caso.numeroCaixa));
    EXPECT_EQ(lida.lida(), caso.lida);
}

INSTANTIATE_TEST_SUITE_P(Codigos, PreEtiquetaLida,
                         ::testing::Values(CasoPreEtiqueta{"0000160010000160001", "000016001", "0000160001", true},
                                           // characters after the 19th are not read
                                           CasoPreEtiqueta{"0000160010000160001XYZ", "000016001", "0000160001", true},
                                           CasoPreEtiqueta{"000016001", "000016001", "", false},
                                           CasoPreEtiqueta{"00001600", "00001600", "", false},
                                           CasoPreEtiqueta{"", "", "", false},
                                           // ten characters reach the number's first digit: it is looked for
                                           CasoPreEtiqueta{"0000160017", "000016001", "7", true},
                                           CasoPreEtiqueta{"000016001          ", "000016001", "          ", false},
                                           CasoPreEtiqueta{"         0000160001", "         ", "0000160001", false}));

struct CasoConfirmar {
    const char *numeroCaixa, *produto, *pecas;
    bool habilitado;
};

class BotaoConfirmar : public ::testing::TestWithParam<CasoConfirmar> { };

// Texts that are no number count as 0.
TEST_P(BotaoConfirmar, NumeroProdutoEPecas)
{
    const CasoConfirmar &c = GetParam();
    EXPECT_EQ(LeituraPreEtiqueta::podeConfirmar(QString::fromLatin1(c.numeroCaixa), QString::fromLatin1(c.produto),
                                                QString::fromLatin1(c.pecas)),
              c.habilitado);
}

INSTANTIATE_TEST_SUITE_P(Campos, BotaoConfirmar,
                         ::testing::Values(CasoConfirmar{"0000160001", "000016001", "4", true},
                                           CasoConfirmar{"", "000016001", "4", false},
                                           CasoConfirmar{"   ", "000016001", "4", false},
                                           CasoConfirmar{"0000160001", "000000000", "4", false},
                                           CasoConfirmar{"0000160001", "ABC", "4", false},
                                           CasoConfirmar{"0000160001", "000016001", "0", false},
                                           CasoConfirmar{"0000160001", "000016001", "", false},
                                           CasoConfirmar{"0000160001", "000016001", "X", false},
                                           CasoConfirmar{"0000160001", "000016001", " 12 ", true},
                                           // Qt reads these as numbers; a scan holding them holds none
                                           CasoConfirmar{"0000160001", "      inf", "4", false},
                                           CasoConfirmar{"0000160001", "000016001", "inf", false},
                                           CasoConfirmar{"0000160001", "000016001", "nan", false}));

struct CasoNumero {
    const char *texto;
    double numero; // numeroOuZero
    int pecas;     // pecasOuZero
};

void PrintTo(const CasoNumero &caso, std::ostream *saida)
{
    *saida << '"' << caso.texto << '"';
}

class NumeroOuZero : public ::testing::TestWithParam<CasoNumero> { };

// What is bound for the lookups and what the piece field takes: a finite number or 0, and an int
// whatever the digits say.
TEST_P(NumeroOuZero, NumeroEPecas)
{
    const QString texto = QString::fromLatin1(GetParam().texto);
    EXPECT_DOUBLE_EQ(LeituraPreEtiqueta::numeroOuZero(texto), GetParam().numero);
    EXPECT_EQ(LeituraPreEtiqueta::pecasOuZero(texto), GetParam().pecas);
}

INSTANTIATE_TEST_SUITE_P(Textos, NumeroOuZero,
                         ::testing::Values(CasoNumero{"0000160001", 160001, 160001}, CasoNumero{"ABCDEFGHI", 0, 0},
                                           CasoNumero{"", 0, 0}, CasoNumero{"12A", 0, 0}, CasoNumero{" 12 ", 12, 12},
                                           CasoNumero{"2.9", 2.9, 2}, CasoNumero{"inf", 0, 0}, CasoNumero{"-inf", 0, 0},
                                           CasoNumero{"nan", 0, 0}, CasoNumero{"1e400", 0, 0},
                                           // beyond what an int carries: held at its ends
                                           CasoNumero{"99999999999", 99999999999.0, 2147483647},
                                           CasoNumero{"-99999999999", -99999999999.0, -2147483647 - 1},
                                           CasoNumero{"5.555e+15", 5.555e15, 2147483647}));

TEST(EtiquetaInterna, ItemEProdutoDasPosicoes)
{
    const auto etiqueta = LeituraEtiquetaInterna::leEtiquetaInterna(QStringLiteral("0000016013000016030004"));
    EXPECT_TRUE(etiqueta.item == 16013.0);
    EXPECT_TRUE(etiqueta.produto == 1603.0);
    EXPECT_EQ(etiqueta.produtoTexto, QStringLiteral("00001603"));
    const auto letras = LeituraEtiquetaInterna::leEtiquetaInterna(QStringLiteral("00000160AB0000X6030004"));
    EXPECT_FALSE(letras.item.has_value());
    EXPECT_FALSE(letras.produto.has_value());
    EXPECT_EQ(letras.produtoTexto, QStringLiteral("0000X603"));
}

struct CasoPosicoes {
    const char *codigo;
    bool temItem, temProduto;
};

void PrintTo(const CasoPosicoes &caso, std::ostream *saida)
{
    *saida << '"' << caso.codigo << '"';
}

class PosicoesDaEtiquetaInterna : public ::testing::TestWithParam<CasoPosicoes> { };

// A position that is no number gives nothing, even when Qt would read it as one.
TEST_P(PosicoesDaEtiquetaInterna, SoNumerosFinitos)
{
    const auto etiqueta = LeituraEtiquetaInterna::leEtiquetaInterna(QString::fromLatin1(GetParam().codigo));
    EXPECT_EQ(etiqueta.item.has_value(), GetParam().temItem);
    EXPECT_EQ(etiqueta.produto.has_value(), GetParam().temProduto);
}

INSTANTIATE_TEST_SUITE_P(Codigos, PosicoesDaEtiquetaInterna,
                         ::testing::Values(CasoPosicoes{"0000016013000016030004", true, true},
                                           CasoPosicoes{"       nan000016030004", false, true},
                                           CasoPosicoes{"0000016013     inf0004", true, false},
                                           CasoPosicoes{"nan", false, false}, CasoPosicoes{"", false, false}));

struct CasoPacote {
    const char *pacote;
    const char *codigo;
};

class Pacote : public ::testing::TestWithParam<CasoPacote> { };

TEST_P(Pacote, CodigoAposOIgual)
{
    EXPECT_EQ(LeituraEtiquetaInterna::codigoDoPacote(QString::fromLatin1(GetParam().pacote)),
              QString::fromLatin1(GetParam().codigo));
}

INSTANTIATE_TEST_SUITE_P(Pacotes, Pacote,
                         ::testing::Values(CasoPacote{"0000016013000016030001", "0000016013000016030001"},
                                           CasoPacote{"0000016013000016030001XYZ", "0000016013000016030001"},
                                           CasoPacote{"HTTP://QR?C=0000016013000016030001&N=2",
                                                      "0000016013000016030001"},
                                           // nothing after the "=": the whole packet
                                           CasoPacote{"ABC=", "ABC="}));

struct CasoTeclas {
    const char *teclas;
    const char *campo;
};

void PrintTo(const CasoTeclas &caso, std::ostream *saida)
{
    *saida << '"' << caso.teclas << '"';
}

class TeclasQR : public ::testing::TestWithParam<CasoTeclas> { };

// The field as the keys leave it: each key either reaches the field, or is swallowed; either
// may replace the field's text first.
TEST_P(TeclasQR, CampoAposAsTeclas)
{
    LeituraEtiquetaInterna::LeituraQR leitura;
    QString campo;
    for (const QChar tecla : QString::fromLatin1(GetParam().teclas)) {
        const auto efeito = LeituraEtiquetaInterna::recebeTecla(tecla, leitura);
        if (efeito.textoCampo)
            campo = *efeito.textoCampo;
        if (!efeito.engole)
            campo += tecla;
    }
    EXPECT_EQ(campo, QString::fromLatin1(GetParam().campo));
}

INSTANTIATE_TEST_SUITE_P(Teclas, TeclasQR,
                         ::testing::Values(CasoTeclas{"0000016013000016030001", "0000016013000016030001"},
                                           CasoTeclas{"HTTP://QR?C=0000016013000016030001&N=2",
                                                      "0000016013000016030001"},
                                           // another "=" before any digit starts the code again
                                           CasoTeclas{"A=B=0000016013000016030001&Z", "0000016013000016030001"},
                                           // digits after the 22nd are swallowed too
                                           CasoTeclas{"=00000160130000160300019999&", "0000016013000016030001"},
                                           // a short QR code leaves what was typed, to be refused by its length
                                           CasoTeclas{"X=123&", "123&"},
                                           CasoTeclas{"=0000016013000016030001&\r", "0000016013000016030001\r"}));

} // namespace
