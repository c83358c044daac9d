// The box's tare as the terminal computes it for a product, its order item, its classification
// and its container: the cases the plant's registers give rise to.
#include "terminal/tara/calculotara.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CalculoTara::Classificacao;
using CalculoTara::Embalagem;

struct CasoTara {
    std::string nome;
    Embalagem embalagem;
    Classificacao classificacao;
    double recipiente;
    double tara, carretilha, gancheira, agregada, taraAgregada;
};

Embalagem item(double taraEmbalagem, double taraOrdem, double taraTotal)
{
    Embalagem e;
    e.taraEmbalagemItem = taraEmbalagem + taraOrdem;
    e.taraTotal = taraTotal;
    return e;
}

Embalagem comSaco(double caixa, double saco)
{
    Embalagem e;
    e.plastica = true;
    e.pesoEmbalagem = caixa;
    e.pesoPlastica = saco;
    e.taraTotal = caixa;
    return e;
}

Classificacao comOsso(double carretilhaProduto, bool gancheira = false, double gancheiraProduto = 0)
{
    Classificacao c;
    c.comOsso = true;
    c.carretilhaEmpresa = 1.5;
    c.carretilhaProduto = carretilhaProduto;
    c.utilizaGancheira = gancheira;
    c.gancheiraEmpresa = 0.7;
    c.gancheiraProduto = gancheiraProduto;
    return c;
}

class Tara : public ::testing::TestWithParam<CasoTara> { };

TEST_P(Tara, Calcula)
{
    const CasoTara &c = GetParam();
    const CalculoTara::Tara r = CalculoTara::calcula(c.embalagem, c.classificacao, c.recipiente);
    EXPECT_DOUBLE_EQ(r.tara, c.tara);
    EXPECT_DOUBLE_EQ(r.carretilha, c.carretilha);
    EXPECT_DOUBLE_EQ(r.gancheira, c.gancheira);
    EXPECT_DOUBLE_EQ(r.embalagemAgregada, c.agregada);
    EXPECT_DOUBLE_EQ(r.taraAgregada, c.taraAgregada);
}

INSTANTIATE_TEST_SUITE_P(
    CalculoTara, Tara,
    ::testing::Values(
        // The item's packaging and order tares come before the product's whole packaging.
        CasoTara{"ItemComTaras", item(0.2, 0.3, 1.7), {}, 0, 0.5, 0, 0, 0, 0},
        CasoTara{"ItemSemTarasUsaTaraTotal", item(0, 0, 1.7), {}, 0, 1.7, 0, 0, 0, 0},
        CasoTara{"SemEmbalagem", item(0, 0, 0), {}, 0, 0, 0, 0, 0, 0},
        // With a plastic bag only the bag stays in the tare (0.8 - 0.75); the box is aggregated.
        CasoTara{"SacoPlasticoNaCaixa", comSaco(0.8, 0.05), {}, 0, 0.05, 0, 0, 0.05, 0.8},
        // A bone-in product's own trolley tare of 0 takes the company's.
        CasoTara{"ComOssoCarretilhaDaEmpresa", item(0.8, 0, 0), comOsso(0), 0, 2.3, 1.5, 0, 0, 0},
        CasoTara{"ComOssoCarretilhaDoProduto", item(0.8, 0, 0), comOsso(1.2), 0, 2.0, 1.2, 0, 0, 0},
        CasoTara{"ComOssoGancheiraDaEmpresa", item(0.8, 0, 0), comOsso(0, true), 0, 3.0, 1.5, 0.7, 0, 0},
        CasoTara{"ComOssoGancheiraDoProduto", item(0.8, 0, 0), comOsso(0, true, 0.9), 0, 3.2, 1.5, 0.9, 0, 0},
        // Without the hook rack the company's hook-rack tare stays out.
        CasoTara{"ComOssoSemGancheira", item(0, 0, 0), comOsso(0, false, 0.9), 0, 1.5, 1.5, 0, 0, 0},
        CasoTara{
            "SemClassificacaoSemCarretilha", item(0.8, 0, 0), {false, true, 1.5, 1.2, 0.7, 0.9}, 0, 0.8, 0, 0, 0, 0},
        // The container with its rods (3 x 0.4 on 2.0) adds up with the packaging.
        CasoTara{"RecipienteComVaras", item(0, 0, 0), {}, 3.2, 3.2, 0, 0, 0, 0},
        CasoTara{"RecipienteEEmbalagem", item(0.8, 0, 0), {}, 3.2, 4.0, 0, 0, 0, 0},
        // Every sum is kept to three decimals, halves away from zero.
        CasoTara{"SomaEmTresCasas", item(0.1, 0.2, 0), {}, 0, 0.3, 0, 0, 0, 0},
        CasoTara{"MeioArredondaParaCima", item(1.2345, 0, 0), {}, 0, 1.235, 0, 0, 0, 0},
        // A bag heavier than what the product's packaging weighs leaves a negative tare, which the
        // terminal refuses.
        CasoTara{"SacoSemTaraDoProdutoFicaNegativa",
                 [] {
                     Embalagem e = comSaco(0.8, 0.05);
                     e.taraTotal = 0;
                     return e;
                 }(),
                 {},
                 0,
                 -0.75,
                 0,
                 0,
                 0.05,
                 0.8}),
    [](const ::testing::TestParamInfo<CasoTara> &info) { return info.param.nome; });

struct CasoRecipiente {
    double varas, taraVara, peso, total, taraVaras;
};

TEST(CalculoTara, RecipienteSomaAsVarasAoPeso)
{
    const CasoRecipiente casos[] = {
        {3, 0.4, 2.0, 3.2, 1.2}, // three rods of 0.4 kg on a 2.0 kg container
        {0, 0.4, 2.0, 2.0, 0},   // no rods yet
        {7, 0.15, 1.5, 2.55, 1.05},
        {3, 0, 1.5, 1.5, 0}, // a product whose rods weigh nothing
    };
    for (const CasoRecipiente &c : casos) {
        const CalculoTara::Recipiente r = CalculoTara::recipiente(c.varas, c.taraVara, c.peso);
        EXPECT_DOUBLE_EQ(r.total, c.total) << c.varas << " x " << c.taraVara << " + " << c.peso;
        EXPECT_DOUBLE_EQ(r.varas, c.taraVaras) << c.varas << " x " << c.taraVara;
    }
}

struct CasoPesoPadrao {
    double digitado, tara, agregada, taraAgregada;
    bool plastica;
    double bruto, liquido;
};

// The typed standard weight is the gross; with a plastic bag the box shows in the gross instead
// of the bag.
TEST(CalculoTara, PesoPadraoDigitado)
{
    const CasoPesoPadrao casos[] = {
        {20.8, 0.8, 0, 0, false, 20.8, 20.0},
        {15.05, 0.05, 0.05, 0.8, true, 15.8, 15.0},
        {5.0, 0, 0, 0, false, 5.0, 5.0},
    };
    for (const CasoPesoPadrao &c : casos) {
        CalculoTara::Tara tara;
        tara.tara = c.tara;
        tara.embalagemAgregada = c.agregada;
        tara.taraAgregada = c.taraAgregada;
        const CalculoTara::PesosPadrao p = CalculoTara::pesoDigitado(c.digitado, tara, c.plastica);
        EXPECT_NEAR(p.bruto, c.bruto, 1e-9) << c.digitado;
        EXPECT_NEAR(p.liquido, c.liquido, 1e-9) << c.digitado;
    }
}

} // namespace
