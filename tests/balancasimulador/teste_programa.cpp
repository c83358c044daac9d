// The program as scripts/run starts it: without a window, on a port of the loopback.
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The real executable is run as a child process and judged by what can be seen from outside: its
// output, its exit code and the bytes on its socket. Tests that need a connection call inicia,
// which starts the program and returns the port it announced, and then connect a QTcpSocket. Tests
// of a refused command line start the process directly and wait for it to end. The fixture's
// QProcess is shared by the helper, the test and TearDown.
constexpr int ESPERA_MS = 5000;

class ProgramaTeste : public ::testing::Test {
protected:
    // Runs after a failed ASSERT as well, so a program that would otherwise serve forever does not
    // outlive its test.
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
        // The tests pass port 0 and learn the real port from the output, so parallel runs do not
        // compete for a fixed number. Zero can then stand for failure, since it is not a port a
        // client could connect to.
        programa.start(QStringLiteral(SIMULADOR_PROGRAMA), argumentos);
        if (!programa.waitForStarted(ESPERA_MS))
            return 0;
        // Collected across reads, because the line may come in more than one piece.
        QByteArray saida;
        // The line, or the end of a program that could not listen; the match below tells which.
        (void)QTest::qWaitFor(
            [&] {
                saida += programa.readAllStandardOutput();
                return saida.contains('\n') || programa.state() == QProcess::NotRunning;
            },
            ESPERA_MS);
        const auto achado
            = QRegularExpression(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)")).match(QString::fromUtf8(saida));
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
    // 12.5 kg is 12500 grams, written in six digits, and --instavel makes the state letter I.
    const QByteArray quadro("\x02"
                            "I012500\r");
    QByteArray recebido;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            recebido += cliente.readAll();
            // Frames keep coming every interval, so the received text may hold several; finding
            // one whole frame is enough.
            return recebido.contains(quadro);
        },
        ESPERA_MS))
        << recebido.toStdString();
}

// The demo's play: a TOLEDO scale whose box is put on, settles and is taken off, again and again.
TEST_F(ProgramaTeste, RoteiroToledoTocaOsPassosEmVolta)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath(QStringLiteral("roteiro.txt"));
    QFile roteiro(caminho);
    ASSERT_TRUE(roteiro.open(QIODevice::WriteOnly));
    roteiro.write("0.000 E 40\n20.350 I 40\n20.350 E 40\n");
    // Closing writes out the buffered text, which has to be on disk before the program is started
    // to read it.
    roteiro.close();
    const quint16 porta = inicia({QStringLiteral("--sem-janela"), QStringLiteral("--porta"), QStringLiteral("0"),
                                  QStringLiteral("--modelo"), QStringLiteral("TOLEDO"), QStringLiteral("--roteiro"),
                                  caminho, QStringLiteral("--intervalo"), QStringLiteral("5")});
    ASSERT_NE(porta, 0) << programa.readAllStandardError().toStdString();

    QTcpSocket cliente;
    cliente.connectToHost(QHostAddress::LocalHost, porta);
    ASSERT_TRUE(cliente.waitForConnected(ESPERA_MS));
    // Empty, moving, settled, and empty again: the script loops.
    const QByteArray vazia("\x02"
                           " E 000000\r"),
        oscilando("\x02"
                  " I 002035\r"),
        estavel("\x02"
                " E 002035\r");
    QByteArray recebido;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            recebido += cliente.readAll();
            // Each search starts where the previous one matched, so order is what is tested. The
            // empty frames sent before the box is put on do not count: one must come after a
            // stable frame, which requires the script to have started over.
            const qsizetype a = recebido.indexOf(oscilando);
            const qsizetype b = a < 0 ? -1 : recebido.indexOf(estavel, a);
            return b >= 0 && recebido.indexOf(vazia, b) >= 0;
        },
        ESPERA_MS))
        << recebido.toStdString();
}

TEST_F(ProgramaTeste, PorPedidoRespondeCadaComandoENadaMais)
{
    const quint16 porta = inicia({QStringLiteral("--sem-janela"), QStringLiteral("--porta"), QStringLiteral("0"),
                                  QStringLiteral("--modelo"), QStringLiteral("LIDER"), QStringLiteral("--peso"),
                                  QStringLiteral("7.5"), QStringLiteral("--comando-leitura"), QStringLiteral("5"),
                                  QStringLiteral("--intervalo"), QStringLiteral("1")});
    ASSERT_NE(porta, 0) << programa.readAllStandardError().toStdString();
    QTcpSocket cliente;
    cliente.connectToHost(QHostAddress::LocalHost, porta);
    ASSERT_TRUE(cliente.waitForConnected(ESPERA_MS));
    // STX, eight characters and ETX make 10 bytes. The option's 5 is the decimal value of the
    // request byte, the same \x05 written below.
    const QByteArray quadro("\x02"
                            "007.500E\x03");
    QByteArray recebido;
    // Two requests, one after the other: exactly two frames, though the clock ticks every millisecond.
    for (int pedido = 1; pedido <= 2; ++pedido) {
        cliente.write("\x05");
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // The received bytes are kept between requests, so the first round expects 10
                // bytes and the second 20. An unrequested frame left over from the first round
                // would spoil the second comparison.
                recebido += cliente.readAll();
                return recebido.size() >= pedido * quadro.size();
            },
            ESPERA_MS));
        EXPECT_EQ(recebido, quadro.repeated(pedido));
    }
}

TEST_F(ProgramaTeste, RoteiroInvalidoERecusadoDizendoALinha)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("roteiro.txt"));
    QFile roteiro(caminho);
    ASSERT_TRUE(roteiro.open(QIODevice::WriteOnly));
    // The second line has X where the state letter belongs, while the first one is valid.
    roteiro.write("0.000 E 500\n20.350 X 300\n");
    roteiro.close();
    // The second path is a file that was not created, so an unreadable script has to be refused in
    // the same way as a malformed one. The same QProcess serves both runs, which works because the
    // first has finished before the second starts.
    for (const QString &arquivo : {caminho, pasta.filePath(QStringLiteral("falta.txt"))}) {
        programa.start(QStringLiteral(SIMULADOR_PROGRAMA),
                       {QStringLiteral("--sem-janela"), QStringLiteral("--roteiro"), arquivo});
        ASSERT_TRUE(programa.waitForFinished(ESPERA_MS));
        EXPECT_EQ(programa.exitCode(), 2);
        EXPECT_TRUE(programa.readAllStandardError().contains("--roteiro")) << arquivo.toStdString();
    }
}

TEST_F(ProgramaTeste, PortaOcupadaTerminaDizendoPorque)
{
    // Must stay alive until the end of the test: it is this listening socket that keeps the port
    // taken.
    QTcpServer ocupante;
    ASSERT_TRUE(ocupante.listen(QHostAddress::LocalHost, 0));
    const quint16 porta
        = inicia({QStringLiteral("--sem-janela"), QStringLiteral("--porta"), QString::number(ocupante.serverPort())});
    EXPECT_EQ(porta, 0);
    // The program may already have ended during the wait in inicia, and waitForFinished returns
    // false for a process that is not running. The state is therefore checked first.
    ASSERT_TRUE(programa.state() == QProcess::NotRunning || programa.waitForFinished(ESPERA_MS));
    EXPECT_NE(programa.exitCode(), 0);
    EXPECT_TRUE(programa.readAllStandardError().contains("cannot listen"));
}

TEST_F(ProgramaTeste, PesoForaDaFaixaERecusado)
{
    programa.start(QStringLiteral(SIMULADOR_PROGRAMA),
                   {QStringLiteral("--sem-janela"), QStringLiteral("--peso"), QStringLiteral("1000")});
    // There is no line to wait for, so inicia is not used: the program has to end by itself, with
    // exit code 2 and the name of the offending option on its standard error.
    ASSERT_TRUE(programa.waitForFinished(ESPERA_MS));
    EXPECT_EQ(programa.exitCode(), 2);
    EXPECT_TRUE(programa.readAllStandardError().contains("--peso"));
}

} // namespace
