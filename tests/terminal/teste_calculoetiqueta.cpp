#include "terminal/etiqueta/calculoetiqueta.h"

#include <gtest/gtest.h>

namespace {

struct CasoArredonda {
    double valor, esperado;
};

// Halves go away from zero, also when the binary value lies a hair below the half.
TEST(CalculoEtiqueta, ArredondaATresCasas)
{
    const CasoArredonda casos[]
        = {{1.2345, 1.235}, {-1.2345, -1.235}, {1.23449, 1.234}, {0.0005, 0.001}, {2.0, 2.0}, {1.0005, 1.001}};
    for (const CasoArredonda &c : casos)
        EXPECT_DOUBLE_EQ(CalculoEtiqueta::arredonda3(c.valor), c.esperado) << c.valor;
}

struct CasoTara {
    double tara, carretilha, gancheira, embalagem, agregada, esperado;
};

TEST(CalculoEtiqueta, TaraArredondaACadaSubtracaoESomaAAgregadaArredondada)
{
    const CasoTara casos[] = {
        {1.23456, 0, 0, 0, 0, 1.235},     {2.0, 0.3334, 0, 0, 0, 1.667}, // 2.000 - 0.333
        {5.0, 1.0, 0.5, 0.25, 0.1, 3.35},                                // carriers off, then the aggregated tare on
        {1.0, 0, 0, 0, 0.0004, 1.0},                                     // the aggregated tare rounds to nothing
        {0.8, 0, 0, 0, 0.05, 0.85},                                      // packaging with a plastic bag
    };
    for (const CasoTara &c : casos)
        EXPECT_NEAR(CalculoEtiqueta::taraDaEtiqueta(c.tara, c.carretilha, c.gancheira, c.embalagem, c.agregada),
                    c.esperado, 1e-9)
            << c.tara << " " << c.carretilha << " " << c.agregada;
}

TEST(CalculoEtiqueta, NumeroDoLoteDaLegenda)
{
    EXPECT_EQ(CalculoEtiqueta::numeroDoLote(QStringLiteral("12")), 12);
    EXPECT_EQ(CalculoEtiqueta::numeroDoLote(QStringLiteral(" 7 ")), 7);
    EXPECT_EQ(CalculoEtiqueta::numeroDoLote(QString()), 0);
    EXPECT_EQ(CalculoEtiqueta::numeroDoLote(QStringLiteral("Lote")), 0);
}

} // namespace
