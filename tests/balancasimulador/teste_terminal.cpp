// The serial scale on a pseudo-terminal: the device is opened as a serial port is.
#include "formatoposicional.h"
#include "simuladorbalanca.h"
#include "terminalbalanca.h"

#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr int ESPERA_MS = 5000;
const QByteArray QUADRO_20350_ESTAVEL("\x02"
                                      "E020350\r");

// What is waiting on the device now.
QByteArray leTudo(int dispositivo)
{
    QByteArray lido;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(dispositivo, buffer, sizeof buffer)) > 0)
        lido.append(buffer, n);
    return lido;
}

// Bytes waiting on the device, unread.
int pendentes(int dispositivo)
{
    int quantidade = 0;
    return ::ioctl(dispositivo, FIONREAD, &quantidade) == 0 ? quantidade : -1;
}

TEST(TerminalBalanca, QuadrosChegamIntactosEUmLeitorAtrasadoLeSoOsRecentes)
{
    SimuladorBalanca simulador{std::make_unique<FormatoPosicional>()};
    TerminalBalanca terminal{simulador};
    ASSERT_TRUE(terminal.abre()) << terminal.erro().toStdString();
    ASSERT_TRUE(terminal.dispositivo().startsWith(QStringLiteral("/dev/")));

    const int dispositivo = ::open(terminal.dispositivo().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(dispositivo, 0);
    EXPECT_TRUE(::isatty(dispositivo));

    simulador.definePeso(20.35);
    simulador.emiteLeitura();
    QByteArray recebido;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            recebido += leTudo(dispositivo);
            return recebido.size() >= QUADRO_20350_ESTAVEL.size();
        },
        ESPERA_MS));
    // The CR arrives as CR: the line is raw.
    EXPECT_EQ(recebido, QUADRO_20350_ESTAVEL);

    // Nobody reads for a while: what waits is a few frames, not every one sent meanwhile. Each
    // frame is let through the line before the next one, as at the scale's pace.
    for (int i = 0; i < 40; ++i) {
        const int antes = pendentes(dispositivo);
        simulador.emiteLeitura();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pendentes(dispositivo) != antes; }, ESPERA_MS)) << "frame " << i;
    }
    const QByteArray acumulado = leTudo(dispositivo);
    EXPECT_GE(acumulado.size(), QUADRO_20350_ESTAVEL.size());
    EXPECT_LE(acumulado.size(), 5 * QUADRO_20350_ESTAVEL.size());
    EXPECT_TRUE(acumulado.startsWith(QUADRO_20350_ESTAVEL));
    ::close(dispositivo);

    // A client that closes the device and another that opens it later both find it.
    const int outro = ::open(terminal.dispositivo().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(outro, 0);
    leTudo(outro);
    simulador.emiteLeitura();
    QByteArray doOutro;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            doOutro += leTudo(outro);
            return doOutro.size() >= QUADRO_20350_ESTAVEL.size();
        },
        ESPERA_MS));
    EXPECT_EQ(doOutro, QUADRO_20350_ESTAVEL);
    ::close(outro);
}

} // namespace
