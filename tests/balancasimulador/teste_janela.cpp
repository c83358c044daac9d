// The simulator's window, driven with keys and clicks as the person running the demo would.
#include "formatoposicional.h"
#include "janelasimulador.h"
#include "servidorbalanca.h"
#include "simuladorbalanca.h"
#include "textopeso.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

TEST(JanelaSimulador, PesoEstavelESemSinalChegamAoSimulador)
{
    SimuladorBalanca simulador{std::make_unique<FormatoPosicional>()};
    ServidorBalanca servidor{simulador};
    ASSERT_TRUE(servidor.escuta(0));
    JanelaSimulador janela(simulador, servidor);
    janela.show();

    auto *peso = janela.findChild<QDoubleSpinBox *>(QStringLiteral("ndtPeso"));
    auto *estavel = janela.findChild<QCheckBox *>(QStringLiteral("cbEstavel"));
    auto *semSinal = janela.findChild<QCheckBox *>(QStringLiteral("cbSemSinal"));
    auto *situacao = janela.findChild<QLabel *>(QStringLiteral("lblSituacao"));
    ASSERT_TRUE(peso && estavel && semSinal && situacao);
    EXPECT_TRUE(situacao->text().contains(QString::number(servidor.porta())));

    peso->setFocus();
    peso->selectAll();
    QTest::keyClicks(peso, QStringLiteral("20.35"));
    EXPECT_DOUBLE_EQ(simulador.peso(), 20.35);
    peso->selectAll();
    QTest::keyClicks(peso, QStringLiteral("12,5")); // the decimal comma is a decimal mark, never 125
    EXPECT_DOUBLE_EQ(simulador.peso(), 12.5);
    // The window stops at the largest weight the frame carries.
    peso->selectAll();
    QTest::keyClicks(peso, QStringLiteral("1500"));
    EXPECT_LE(simulador.peso(), 999.999);

    ASSERT_TRUE(estavel->isChecked());
    // Clicked on the box itself, at the left of the widget, which the form stretches.
    const auto clica
        = [](QCheckBox *caixa) { QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(6, caixa->height() / 2)); };
    clica(estavel);
    EXPECT_FALSE(simulador.estavel());
    clica(semSinal);
    EXPECT_TRUE(simulador.semSinal());
    semSinal->setFocus();
    QTest::keyClick(semSinal, Qt::Key_Space);
    EXPECT_FALSE(simulador.semSinal());
}

// Weights typed on the command line and in scripts: comma or point, never a thousands separator.
TEST(JanelaSimulador, AbreNoAltoADireitaAcimaDasOutras)
{
    SimuladorBalanca simulador{std::make_unique<FormatoPosicional>()};
    ServidorBalanca servidor{simulador};
    JanelaSimulador janela(simulador, servidor);
    janela.mostraAoLado();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(janela.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(janela.frameGeometry().right(), area.right());
    EXPECT_EQ(janela.frameGeometry().top(), area.top());
}

TEST(PesoDoTexto, VirgulaOuPontoDecimal)
{
    const struct {
        const char *texto;
        std::optional<double> peso;
    } casos[] = {{"12,5", 12.5}, {"12.5", 12.5}, {" 0,250 ", 0.25}, {"1.250,5", std::nullopt}, {"doze", std::nullopt}};
    for (const auto &caso : casos)
        EXPECT_EQ(pesoDoTexto(QString::fromLatin1(caso.texto)), caso.peso) << caso.texto;
}

} // namespace
