// The digit filter the weight fields are validated with.
#include "peripherals/somentenumeros.h"

#include <gtest/gtest.h>

namespace {

// Each pair holds an input text and the digits expected from it. The test runs the text through
// SomenteNumeros and compares, so "-1.250,00 kg" must give "125000": sign, separators, spaces and
// unit drop out and the order stays.
struct CasoDigitos {
    const char *texto;
    const char *digitos;
};

// googletest finds this overload by argument-dependent lookup; without it a failing case would be
// shown as the raw bytes of two pointers.
void PrintTo(const CasoDigitos &caso, std::ostream *saida)
{
    *saida << '"' << caso.texto << '"';
}

class SomenteNumerosTeste : public ::testing::TestWithParam<CasoDigitos> { };

TEST_P(SomenteNumerosTeste, MantemOsDigitosNaOrdem)
{
    EXPECT_EQ(SomenteNumeros(QString::fromUtf8(GetParam().texto)), QString::fromUtf8(GetParam().digitos));
}

INSTANTIATE_TEST_SUITE_P(Textos, SomenteNumerosTeste,
                         ::testing::Values(CasoDigitos{"", ""}, CasoDigitos{"0123456789", "0123456789"},
                                           CasoDigitos{"a1b2c3", "123"}, CasoDigitos{"-1.250,00 kg", "125000"},
                                           CasoDigitos{" \r\n\t", ""},
                                           // Digits of other scripts are no weight digits.
                                           CasoDigitos{"\u0661\u0662 7 \uff18", "7"}));

} // namespace
