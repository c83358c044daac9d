// Pure pieces of the label engine, by tables: numeric pictures and box numbers, and the filling of
// a ZPL template with a row of its data statement.
#include "labels/camposlayout.h"
#include "labels/numerocaixa.h"
#include "platform/rtl/conversoes.h"
#include "platform/rtl/formatsettings.h"

#include <gtest/gtest.h>

namespace {

// Box numbers and pictures in the plant's formats: decimal comma, thousands dot.
void aplicaFormatosDaPlanta()
{
    FormatSettings fs;
    fs.DecimalSeparator = QLatin1Char(',');
    fs.ThousandSeparator = QLatin1Char('.');
    FormatSettings::publica(fs);
}

struct CasoPicture {
    const char *picture;
    double valor;
    const char *esperado;
};

class PictureNumerica : public ::testing::TestWithParam<CasoPicture> {
protected:
    void SetUp() override { aplicaFormatosDaPlanta(); }
};

TEST_P(PictureNumerica, FormataComoOSistema)
{
    const CasoPicture caso = GetParam();
    EXPECT_EQ(FormatFloat(QString::fromUtf8(caso.picture), caso.valor), QString::fromUtf8(caso.esperado))
        << caso.picture;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PictureNumerica,
    ::testing::Values(CasoPicture{"00000000", 123, "00000123"}, CasoPicture{"000000000", 123, "000000123"},
                      CasoPicture{"000", 7, "007"}, CasoPicture{"000", 0, "000"},
                      // digits beyond the placeholders are not lost: they go at the first one
                      CasoPicture{"0000", 1234567, "1234567"}, CasoPicture{"#####", 42, "42"},
                      CasoPicture{"#0000", 42, "0042"},
                      // literal text, quoted or not, stays where it is written
                      CasoPicture{"'CX'000000", 42, "CX000042"}, CasoPicture{"\"L\"0000-00", 12345, "L0123-45"},
                      CasoPicture{"000-000", 1234567, "1234-567"}, CasoPicture{"#,##0", 1234567, "1.234.567"},
                      CasoPicture{"0.00", 12.5, "12,50"}, CasoPicture{"0.##", 12, "12"},
                      CasoPicture{"000;(000)", -5, "(005)"}, CasoPicture{"000", -5, "-005"},
                      CasoPicture{"0;;'zero'", 0, "zero"}));

struct CasoNumeroCaixa {
    double sequencial;
    const char *formato;
    bool imprimeEmpresa;
    const char *codigoFabrica;
    const char *esperado;
};

class NumeroCaixa : public ::testing::TestWithParam<CasoNumeroCaixa> {
protected:
    void SetUp() override { aplicaFormatosDaPlanta(); }
};

TEST_P(NumeroCaixa, SequencialPictureECodigoDeFabrica)
{
    const CasoNumeroCaixa caso = GetParam();
    EXPECT_EQ(FormataNumeroCaixa(caso.sequencial, QString::fromUtf8(caso.formato), caso.imprimeEmpresa,
                                 QString::fromUtf8(caso.codigoFabrica)),
              QString::fromUtf8(caso.esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, NumeroCaixa,
                         ::testing::Values(
                             // Without a picture of the company: eight digits, then the factory code in three.
                             CasoNumeroCaixa{123, "", true, "7", "00000123007"},
                             CasoNumeroCaixa{123, "", false, "7", "00000123"},
                             CasoNumeroCaixa{123, "", true, "01", "00000123001"},
                             CasoNumeroCaixa{123, "", true, " 12 ", "00000123012"},
                             CasoNumeroCaixa{123456789, "", true, "7", "123456789007"},
                             CasoNumeroCaixa{123, "0000000000", true, "7", "0000000123007"},
                             CasoNumeroCaixa{123, "'CX'000000", false, "", "CX000123"},
                             // A factory code that is not a number cannot be printed: no box number at all.
                             CasoNumeroCaixa{123, "", true, "AB", ""}, CasoNumeroCaixa{123, "", true, "", ""},
                             // ...unless the company does not print it.
                             CasoNumeroCaixa{123, "", false, "AB", "00000123"}));

struct CasoCampos {
    const char *modelo;
    QList<CampoLayout> campos;
    const char *esperado;
};

class CamposLayout : public ::testing::TestWithParam<CasoCampos> { };

TEST_P(CamposLayout, SubstituiComARegraDeCaixa)
{
    const CasoCampos caso = GetParam();
    EXPECT_EQ(SubstituiCamposLayout(QString::fromUtf8(caso.modelo), caso.campos), QString::fromUtf8(caso.esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CamposLayout,
    ::testing::Values(CasoCampos{"^XA^FO50,50^FD<<PRODUTO>>^FS^XZ", {{"PRODUTO", "ABC"}}, "^XA^FO50,50^FDABC^FS^XZ"},
                      // Only the column's own spelling counts; once it does, every spelling is replaced.
                      CasoCampos{"^FD<<produto>>^FS", {{"PRODUTO", "ABC"}}, "^FD<<produto>>^FS"},
                      CasoCampos{
                          "^FD<<produto>>|<<PRODUTO>>|<<Produto>>^FS", {{"PRODUTO", "ABC"}}, "^FDABC|ABC|ABC^FS"},
                      CasoCampos{"<<Descrição>>", {{"Descrição", "Acém"}}, "Acém"},
                      // Hexadecimal UTF-16 little-endian text ("Aç").
                      CasoCampos{"^FD<<UNICODE NOME>>^FS", {{"NOME", "4100E700"}}, "^FDAç^FS"},
                      CasoCampos{"<<NOME>>/<<UNICODE NOME>>", {{"NOME", "4100"}}, "4100/A"},
                      // Anything else between the marks stays; a value that carries a later placeholder is filled too.
                      CasoCampos{"<<OUTRO>> <<A>>", {{"A", "x"}}, "<<OUTRO>> x"},
                      CasoCampos{"<<A>>", {{"A", "<<B>>"}, {"B", "2"}}, "2"},
                      CasoCampos{"<<A>> <<A>>", {{"A", ""}}, " "}, CasoCampos{"sem marcas", {}, "sem marcas"}));

} // namespace
