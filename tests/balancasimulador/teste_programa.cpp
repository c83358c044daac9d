// The program as scripts/run starts it: without a window, on a port of the loopback.
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int ESPERA_MS = 5000;

class ProgramaTeste : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (programa.state() != QProcess::NotRunning) {
            programa.kill();
            programa.waitForFinished(ESPERA_MS);
        }
    }

    // The port of the "listening" line, or 0 when the program did not say it.
    quint16 inicia(const QStringList &argumentos)
    {
        programa.start(QStringLiteral(SIMULADOR_PROGRAMA), argumentos);
        if (!programa.waitForStarted(ESPERA_MS))
            return 0;
        QByteArray saida;
        // The line, or the end of a program that could not listen; the match below tells which.
        (void)QTest::qWaitFor([&] {
            saida += programa.readAllStandardOutput();
            return saida.contains('\n') || programa.state() == QProcess::NotRunning;
        }, ESPERA_MS);
        const auto achado = QRegularExpression(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)")).match(QString::fromUtf8(saida));
        return achado.hasMatch() ? static_cast<quint16>(achado.captured(1).toUInt()) : 0;
    }

    QProcess programa;
};

TEST_F(ProgramaTeste, EnviaOPesoDaLinhaDeComandoAQuemConecta)
{
    const quint16 porta = inicia({QStringLiteral("--sem-janela"), QStringLiteral("--porta"), QStringLiteral("0"),
                                  QStringLiteral("--peso"), QStringLiteral("12.5"), QStringLiteral("--instavel"),
                                  QStringLiteral("--intervalo"), QStringLiteral("20")});
    ASSERT_NE(porta, 0) << programa.readAllStandardError().toStdString();

    QTcpSocket cliente;
    cliente.connectToHost(QHostAddress::LocalHost, porta);
    ASSERT_TRUE(cliente.waitForConnected(ESPERA_MS));
    const QByteArray quadro("\x02" "I012500\r");
    QByteArray recebido;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        recebido += cliente.readAll();
        return recebido.contains(quadro);
    }, ESPERA_MS)) << recebido.toStdString();
}

TEST_F(ProgramaTeste, PortaOcupadaTerminaDizendoPorque)
{
    QTcpServer ocupante;
    ASSERT_TRUE(ocupante.listen(QHostAddress::LocalHost, 0));
    const quint16 porta = inicia({QStringLiteral("--sem-janela"), QStringLiteral("--porta"), QString::number(ocupante.serverPort())});
    EXPECT_EQ(porta, 0);
    ASSERT_TRUE(programa.state() == QProcess::NotRunning || programa.waitForFinished(ESPERA_MS));
    EXPECT_NE(programa.exitCode(), 0);
    EXPECT_TRUE(programa.readAllStandardError().contains("cannot listen"));
}

TEST_F(ProgramaTeste, PesoForaDaFaixaERecusado)
{
    programa.start(QStringLiteral(SIMULADOR_PROGRAMA), {QStringLiteral("--sem-janela"), QStringLiteral("--peso"), QStringLiteral("1000")});
    ASSERT_TRUE(programa.waitForFinished(ESPERA_MS));
    EXPECT_EQ(programa.exitCode(), 2);
    EXPECT_TRUE(programa.readAllStandardError().contains("--peso"));
}

} // namespace
