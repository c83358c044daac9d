// The pure rules of recording and checking a label: request values becoming bind values, the
// stock horizon and the planned-quantity test.
#include "labels/regrasetiqueta.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

// A null that still carries the type double. It is kept apart from QVariant(), which has no type
// at all, because numeroConvertido throws for the first and returns 0 for the second.
const QVariant kNulo = QVariant(QMetaType::fromType<double>());

struct CasoConversao {
    const char *nome;
    QVariant valor;
    std::optional<double> numero; // empty: the conversion fails
    bool nuloComoEsta;            // "passed as is" gives a null column
};

class Conversao : public ::testing::TestWithParam<CasoConversao> { };

TEST_P(Conversao, NumeroEValorComoEsta)
{
    const CasoConversao &c = GetParam();
    if (c.numero)
        EXPECT_DOUBLE_EQ(numeroConvertido(c.valor), *c.numero);
    else
        EXPECT_THROW(numeroConvertido(c.valor), std::invalid_argument);
    EXPECT_EQ(valorOuNulo(c.valor).isNull(), c.nuloComoEsta);
}

// The first four rows are kinds of emptiness. An untyped variant and one holding QString() convert
// to 0, while the two typed nulls throw; valorOuNulo turns all four into a null column. The text
// "x" throws as well, yet passes as is.
const CasoConversao kConversoes[] = {
    {"nunca_dado", QVariant(), 0.0, true},
    {"texto_vazio", QVariant(QString()), 0.0, true},
    {"nulo", kNulo, std::nullopt, true},
    {"texto_nulo", QVariant(QMetaType::fromType<QString>()), std::nullopt, true},
    {"numero", QVariant(12.5), 12.5, false},
    {"inteiro", QVariant(7), 7.0, false},
    {"texto_numerico", QVariant(QStringLiteral("2")), 2.0, false},
    {"texto_nao_numerico", QVariant(QStringLiteral("x")), std::nullopt, false},
};

INSTANTIATE_TEST_SUITE_P(Variantes, Conversao, ::testing::ValuesIn(kConversoes),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(NumeroOuNuloSeZero, ZeroNuloEVazioViramNulo)
{
    // Here a typed null gives null instead of throwing as it does in numeroConvertido, so a zero,
    // a null and a value never given end up alike.
    EXPECT_TRUE(numeroOuNuloSeZero(0.0).isNull());
    EXPECT_DOUBLE_EQ(numeroOuNuloSeZero(3.0).toDouble(), 3.0);
    EXPECT_TRUE(numeroOuNuloSeZero(QVariant(0.0)).isNull());
    EXPECT_TRUE(numeroOuNuloSeZero(kNulo).isNull());
    EXPECT_TRUE(numeroOuNuloSeZero(QVariant()).isNull());
    EXPECT_DOUBLE_EQ(numeroOuNuloSeZero(QVariant(9960.0)).toDouble(), 9960.0);
}

TEST(DiaLimiteEstoque, DiaInteiroDeAgoraMaisOsDias)
{
    // The late hour makes a fraction of a day matter: 23:00 plus 12 hours is 11:00 on the 16th,
    // while whole days keep the hour and move the date alone.
    const QDateTime agora(QDate(2026, 12, 15), QTime(23, 0));
    EXPECT_EQ(diaLimiteEstoque(agora, 0), QDate(2026, 12, 15));
    EXPECT_EQ(diaLimiteEstoque(agora, 2), QDate(2026, 12, 17));
    EXPECT_EQ(diaLimiteEstoque(agora, 0.5), QDate(2026, 12, 16)); // 23:00 plus half a day
    EXPECT_EQ(diaLimiteEstoque(agora, 17), QDate(2027, 1, 1));
}

struct CasoPlanejado {
    const char *nome;
    double produzir, peso, unidades, pesoLiquido;
    const char *unidade;
    bool ultrapassa;
};

class Planejado : public ::testing::TestWithParam<CasoPlanejado> { };

TEST_P(Planejado, TotalDepoisDestaEtiqueta)
{
    const CasoPlanejado &c = GetParam();
    EXPECT_EQ(ultrapassaPlanejado(c.produzir, c.peso, c.unidades, c.pesoLiquido, QString::fromLatin1(c.unidade)),
              c.ultrapassa);
}

// With "KG" this label's net weight is added to the weight so far: 10 + 0.9 = 10.9 stays within
// 11, 10 + 1.5 = 11.5 does not. With "U" one box is added to the count, 11 + 1 = 12, and weights
// are ignored. Reaching 11 exactly is not crossing it, and a lowercase "u" is compared by weight.
const CasoPlanejado kPlanejados[] = {
    {"peso_abaixo", 11, 10, 10, 0.9, "KG", false}, {"peso_igual", 11, 10, 10, 1.0, "KG", false},
    {"peso_acima", 11, 10, 10, 1.5, "KG", true},   {"unidade_igual", 11, 500, 10, 99, "U", false},
    {"unidade_acima", 11, 0, 11, 0, "U", true},    {"minusculo_conta_peso", 11, 0, 11, 0, "u", false},
};

INSTANTIATE_TEST_SUITE_P(Itens, Planejado, ::testing::ValuesIn(kPlanejados),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(StringPlc, LeituraPecasEGramas)
{
    // Pieces are padded to two digits but not cut, so 3 gives 03 and 120 stays whole; the weight
    // is multiplied by 1000, so 12.5 gives 12500g.
    EXPECT_EQ(stringPlc(QStringLiteral("ABC"), 3, 12.5), QStringLiteral("ABC%03%12500g"));
    EXPECT_EQ(stringPlc(QStringLiteral("X"), 120, 0.001), QStringLiteral("X%120%1g"));
    EXPECT_EQ(stringPlc(QString(), 0, 7.3), QStringLiteral("%00%7300g"));
}

} // namespace
