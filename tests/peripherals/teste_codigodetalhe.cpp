// Labels scanned in the label detail dialog: the box number found through the barcode layout of
// the scanned length (with the factory code when the company prints it), and a foreign product's
// barcode decoded while reprocessing.
#include "peripherals/leituracodigos.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

using namespace LeituraCodigos;

namespace {

// A 20-character label: factory code at 1-2, box number at 3-12, anything after it.
const QList<CampoCodigoBarras> kCaixaComFabrica{{QStringLiteral("CODIGO_FABRICA"), 1, 2},
                                                {QStringLiteral("NUMERO_CAIXA"), 3, 10}};

struct CasoCaixa {
    const char *nome;
    const char *codigo;
    QList<CampoCodigoBarras> campos;
    bool imprimeEmpresa;
    std::optional<QString> esperado;
};

class NumeroCaixa : public ::testing::TestWithParam<CasoCaixa> { };

TEST_P(NumeroCaixa, DoCodigo)
{
    const CasoCaixa &caso = GetParam();
    EXPECT_EQ(numeroCaixaDoCodigo(QString::fromLatin1(caso.codigo), caso.campos, caso.imprimeEmpresa), caso.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, NumeroCaixa,
    ::testing::Values(
        CasoCaixa{"SoONumero", "07000000123499999999", kCaixaComFabrica, false, QStringLiteral("0000001234")},
        // The company prints its factory code: the number runs on for the code's two digits.
        CasoCaixa{"ComCodigoDeFabrica", "07000000123499999999", kCaixaComFabrica, true,
                  QStringLiteral("0000001234"
                                 "99")},
        CasoCaixa{"EspacosEmVoltaIgnorados", "  07000000123499999999 ", kCaixaComFabrica, false,
                  QStringLiteral("0000001234")},
        // A barcode too short for the whole number is no box number.
        CasoCaixa{"CurtoDemais", "0700000012", kCaixaComFabrica, false, std::nullopt},
        CasoCaixa{"CurtoParaOCodigoDeFabrica", "070000001234", kCaixaComFabrica, true, std::nullopt},
        CasoCaixa{"LayoutSemNumero", "07000000123499999999", {{QStringLiteral("EAN13"), 1, 13}}, false, std::nullopt},
        // Widths out of all reason in the parameter table read no number (their sum would not fit an int).
        CasoCaixa{"LargurasAbsurdas",
                  "07000000123499999999",
                  {{QStringLiteral("CODIGO_FABRICA"), 1, INT_MIN}, {QStringLiteral("NUMERO_CAIXA"), 3, -2}},
                  true,
                  std::nullopt},
        CasoCaixa{"LargurasQueSomadasTransbordam",
                  "07000000123499999999",
                  {{QStringLiteral("CODIGO_FABRICA"), 1, INT_MAX}, {QStringLiteral("NUMERO_CAIXA"), 3, 10}},
                  true,
                  std::nullopt},
        CasoCaixa{"FabricaAusenteNaoAlarga",
                  "0700000012349",
                  {{QStringLiteral("NUMERO_CAIXA"), 3, 10}},
                  true,
                  QStringLiteral("0000001234")}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST(TrechoCodigo, ComoASubstringDoBanco)
{
    const QString codigo = QStringLiteral("ABCDEF");
    EXPECT_EQ(trechoCodigo(codigo, 1, 3), QStringLiteral("ABC"));
    EXPECT_EQ(trechoCodigo(codigo, 5, 9), QStringLiteral("EF"));
    EXPECT_EQ(trechoCodigo(codigo, 7, 2), QString());
    EXPECT_EQ(trechoCodigo(codigo, 0, 2), QStringLiteral("AB"));
    EXPECT_EQ(trechoCodigo(codigo, 2, 0), QString());
}

// An EAN-13 at 1-13, decimals at 14, net weight at 15-20, production date (yymmdd) at 21-26.
const QList<CampoCodigoBarras> kEstrangeiro{{QStringLiteral("EAN13"), 1, 13},
                                            {QStringLiteral("NUMERO_DECIMAIS"), 14, 1},
                                            {QStringLiteral("PESO_LIQUIDO"), 15, 6},
                                            {QStringLiteral("DATA_PRODUCAO"), 21, 6}};

struct CasoEstrangeiro {
    const char *nome;
    const char *codigo;
    int casas;
    std::optional<double> peso;
    QDate data;
};

class CodigoDeFora : public ::testing::TestWithParam<CasoEstrangeiro> { };

TEST_P(CodigoDeFora, Decodificado)
{
    const CasoEstrangeiro &caso = GetParam();
    const CodigoEstrangeiro lido = leCodigoEstrangeiro(QString::fromLatin1(caso.codigo), kEstrangeiro);
    EXPECT_EQ(lido.ean, QStringLiteral("7891234510204"));
    EXPECT_EQ(lido.casas, caso.casas);
    ASSERT_EQ(lido.peso.has_value(), caso.peso.has_value());
    if (caso.peso) {
        EXPECT_NEAR(*lido.peso, *caso.peso, 1e-9);
    }
    EXPECT_EQ(lido.dataProducao, caso.data);
}

INSTANTIATE_TEST_SUITE_P(
    Codigos, CodigoDeFora,
    ::testing::Values(
        CasoEstrangeiro{"TresCasas", "78912345102043012345261215", 3, 12.345, QDate(2026, 12, 15)},
        CasoEstrangeiro{"DuasCasas", "78912345102042001250261201", 2, 12.5, QDate(2026, 12, 1)},
        // Decimals that are no number count as none.
        CasoEstrangeiro{"CasasNaoNumericas", "7891234510204X000012261215", 0, 12.0, QDate(2026, 12, 15)},
        CasoEstrangeiro{"PesoZero", "78912345102043000000261215", 3, 0.0, QDate(2026, 12, 15)},
        CasoEstrangeiro{"PesoIlegivel", "7891234510204300A012261215", 3, std::nullopt, QDate(2026, 12, 15)},
        // A date part that is no number counts as 1; a month 13 is no date.
        CasoEstrangeiro{"DiaIlegivel", "789123451020430123452612XX", 3, 12.345, QDate(2026, 12, 1)},
        CasoEstrangeiro{"MesInexistente", "78912345102043012345261315", 3, 12.345, QDate()},
        CasoEstrangeiro{"AnoDoSeculoPassado", "78912345102043012345991231", 3, 12.345, QDate(1999, 12, 31)}),
    [](const auto &info) { return std::string(info.param.nome); });

} // namespace
