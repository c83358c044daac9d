// The network scale on an ephemeral loopback port: what its clients receive, reading after reading.
#include "arquivopeso.h"
#include "formatoposicional.h"
#include "servidorbalanca.h"
#include "simuladorbalanca.h"

#include <QFile>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int ESPERA_MS = 5000;
const QByteArray QUADRO_20350_ESTAVEL("\x02"
                                      "E020350\r");

class ServidorBalancaTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        simulador.definePeso(20.35);
        ASSERT_TRUE(servidor.escuta(0)) << servidor.erro().toStdString();
        ASSERT_NE(servidor.porta(), 0);
    }

    // A client connected and counted by the server, so the next reading reaches it.
    std::unique_ptr<QTcpSocket> conecta()
    {
        auto cliente = std::make_unique<QTcpSocket>();
        const qsizetype antes = servidor.clientes();
        cliente->connectToHost(QHostAddress::LocalHost, servidor.porta());
        EXPECT_TRUE(cliente->waitForConnected(ESPERA_MS));
        EXPECT_TRUE(QTest::qWaitFor([&] { return servidor.clientes() == antes + 1; }, ESPERA_MS));
        return cliente;
    }

    // What the client has received once it holds at least `tamanho` bytes (or after the wait: the
    // caller's comparison then shows what was missing).
    static QByteArray recebe(QTcpSocket &cliente, qsizetype tamanho, QByteArray &acumulado)
    {
        (void)QTest::qWaitFor(
            [&] {
                acumulado += cliente.readAll();
                return acumulado.size() >= tamanho;
            },
            ESPERA_MS);
        return acumulado;
    }

    SimuladorBalanca simulador{std::make_unique<FormatoPosicional>()};
    ServidorBalanca servidor{simulador};
};

TEST_F(ServidorBalancaTeste, CadaLeituraChegaACadaClienteNaOrdem)
{
    auto primeiro = conecta();
    auto segundo = conecta();

    simulador.emiteLeitura();
    simulador.definePeso(0.0);
    simulador.defineEstavel(false);
    simulador.emiteLeitura();

    const QByteArray esperado = QUADRO_20350_ESTAVEL
        + QByteArray("\x02"
                     "I000000\r");
    QByteArray doPrimeiro, doSegundo;
    EXPECT_EQ(recebe(*primeiro, esperado.size(), doPrimeiro), esperado);
    EXPECT_EQ(recebe(*segundo, esperado.size(), doSegundo), esperado);
}

TEST_F(ServidorBalancaTeste, SemSinalNadaEnviaAteVoltar)
{
    auto cliente = conecta();
    simulador.emiteLeitura();

    simulador.defineSemSinal(true);
    simulador.definePeso(1.0);
    simulador.emiteLeitura();
    simulador.emiteLeitura();

    // The first frame after the signal returns follows the last one before it was lost: nothing
    // was sent in between.
    simulador.defineSemSinal(false);
    simulador.definePeso(5.0);
    simulador.emiteLeitura();

    const QByteArray esperado = QUADRO_20350_ESTAVEL
        + QByteArray("\x02"
                     "E005000\r");
    QByteArray recebido;
    EXPECT_EQ(recebe(*cliente, esperado.size(), recebido), esperado);
}

TEST_F(ServidorBalancaTeste, PesoQueOFormatoNaoLevaNaoEEnviado)
{
    auto cliente = conecta();
    QSignalSpy leituras(&simulador, &SimuladorBalanca::leitura);
    simulador.definePeso(1000.0);
    simulador.emiteLeitura();
    simulador.definePeso(20.35);
    simulador.emiteLeitura();

    EXPECT_EQ(leituras.size(), 1);
    QByteArray recebido;
    EXPECT_EQ(recebe(*cliente, QUADRO_20350_ESTAVEL.size(), recebido), QUADRO_20350_ESTAVEL);
}

TEST_F(ServidorBalancaTeste, ORelogioEnviaSozinhoEUmClienteQueSaiNaoAtrapalhaOsOutros)
{
    auto quemSai = conecta();
    auto quemFica = conecta();
    simulador.defineIntervalo(10);
    simulador.inicia();

    QByteArray recebido;
    recebe(*quemSai, QUADRO_20350_ESTAVEL.size(), recebido);
    EXPECT_TRUE(recebido.startsWith(QUADRO_20350_ESTAVEL));

    quemSai->disconnectFromHost();
    quemSai.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return servidor.clientes() == 1; }, ESPERA_MS));

    // Whole frames, one after another, keep reaching the client that stayed.
    quemFica->readAll();
    QByteArray depois;
    recebe(*quemFica, 4 * QUADRO_20350_ESTAVEL.size(), depois);
    const qsizetype inicio = depois.indexOf('\x02');
    ASSERT_GE(inicio, 0);
    const QByteArray tresQuadros = depois.mid(inicio, 3 * QUADRO_20350_ESTAVEL.size());
    if (tresQuadros.size() == 3 * QUADRO_20350_ESTAVEL.size())
        EXPECT_EQ(tresQuadros, QUADRO_20350_ESTAVEL.repeated(3));
    else
        ADD_FAILURE() << "fewer than three frames after the other client left";
}

// The weight file follows the same readings: rewritten at each one, left alone without signal.
TEST_F(ServidorBalancaTeste, ArquivoDePesoReescritoACadaLeitura)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = pasta.filePath(QStringLiteral("peso.txt"));
    ArquivoPeso arquivo(simulador, caminho);
    const auto conteudo = [&] {
        QFile lido(caminho);
        return lido.open(QIODevice::ReadOnly) ? lido.readAll() : QByteArray("<none>");
    };

    simulador.emiteLeitura();
    EXPECT_EQ(conteudo(), QByteArray("0020.350\n"));
    EXPECT_TRUE(arquivo.erro().isEmpty());

    // The terminal deletes the file after reading it; the next reading writes it again.
    ASSERT_TRUE(QFile::remove(caminho));
    simulador.definePeso(7.125);
    simulador.emiteLeitura();
    EXPECT_EQ(conteudo(), QByteArray("0007.125\n"));

    ASSERT_TRUE(QFile::remove(caminho));
    simulador.defineSemSinal(true);
    simulador.emiteLeitura();
    EXPECT_FALSE(QFile::exists(caminho));

    // A folder that does not exist is reported, not fatal.
    ArquivoPeso semPasta(simulador, pasta.filePath(QStringLiteral("falta/peso.txt")));
    simulador.defineSemSinal(false);
    simulador.emiteLeitura();
    EXPECT_FALSE(semPasta.erro().isEmpty());
}

TEST_F(ServidorBalancaTeste, PortaOcupadaEDitaNaoTomada)
{
    SimuladorBalanca outro{std::make_unique<FormatoPosicional>()};
    ServidorBalanca concorrente{outro};
    EXPECT_FALSE(concorrente.escuta(servidor.porta()));
    EXPECT_FALSE(concorrente.erro().isEmpty());
}

} // namespace
