// The printer port file of the graphics packages: the name read back from its line, and a choice
// written and read again.
#include "dialogs/portaimpressaogrf.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CasoLinha {
    const char *linha;
    const char *porta;
};

class PortaImpressaoLinha : public ::testing::TestWithParam<CasoLinha> { };

TEST_P(PortaImpressaoLinha, NomeDaPorta)
{
    EXPECT_EQ(PortaDaLinha(QString::fromUtf8(GetParam().linha)), QString::fromUtf8(GetParam().porta));
}

INSTANTIATE_TEST_SUITE_P(Casos, PortaImpressaoLinha,
                         ::testing::Values(CasoLinha{"[PORTA]   LPT2  ", "LPT2"}, CasoLinha{"[PORTA] PRN", "PRN"},
                                           CasoLinha{"[PORTA] \\\\srv\\zebra", "\\\\srv\\zebra"},
                                           CasoLinha{"[PORTA]", ""}, CasoLinha{"", ""}));

TEST(PortaImpressaoArquivo, GravadaELidaDeNovo)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("PORT.INI"));
    EXPECT_EQ(LePortaImpressao(arquivo), std::nullopt);

    ASSERT_TRUE(GravaPortaImpressao(QStringLiteral("LPT1"), arquivo));
    ASSERT_TRUE(GravaPortaImpressao(QStringLiteral("COM2"), arquivo));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[PORTA] COM2")); // replaced, no line end
    EXPECT_EQ(LePortaImpressao(arquivo), QStringLiteral("COM2"));
}

} // namespace
