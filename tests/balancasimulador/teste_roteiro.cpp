// The scripted scale ("box put on, settles, taken off") and the request/reply scale, on the
// simulator itself, on its TCP server and on its pseudo-terminal.
#include "formatoposicional.h"
#include "formatotoledo.h"
#include "reprodutorroteiro.h"
#include "roteirobalanca.h"
#include "servidorbalanca.h"
#include "simuladorbalanca.h"
#include "terminalbalanca.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

namespace {

// A script is parsed into steps, ReprodutorRoteiro puts each step's weight and state into a
// SimuladorBalanca, and the simulator turns them into frames. The later tests give the simulator a
// request byte: from then on it sends nothing by its own clock, and responde gives one frame for
// each request it finds. The server and the pseudo-terminal carry requests and answers, which the
// tests read through recebeAte. The transports hold a reference to the simulator, so it is created
// before them and destroyed after.
constexpr int ESPERA_MS = 5000;
// The request byte of these tests. It has to match what is given to defineComandoLeitura, as any
// other byte is ignored.
constexpr char ENQ = 0x05;

TEST(RoteiroBalanca, LeOsPassosEDizALinhaDoQueNaoEntende)
{
    QString erro;
    // Fields may be separated by spaces or tabs, with blanks before them. Blank lines, comment
    // lines and the end of a line after # are skipped, so five lines give three steps.
    const auto roteiro = RoteiroBalanca::interpreta(QStringLiteral("# a box on the scale\n"
                                                                   "0.000 E 500\n"
                                                                   "\n"
                                                                   "  20.350\tI   300  # moving\n"
                                                                   "20.35 E 2000\n"),
                                                    999.999, erro);
    ASSERT_TRUE(roteiro) << erro.toStdString();
    // An ASSERT, because the loop below indexes three steps.
    ASSERT_EQ(roteiro->passos().size(), 3);
    const PassoRoteiro esperados[] = {{0.0, true, 500}, {20.35, false, 300}, {20.35, true, 2000}};
    for (qsizetype i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(roteiro->passos()[i].peso, esperados[i].peso) << i;
        EXPECT_EQ(roteiro->passos()[i].estavel, esperados[i].estavel) << i;
        EXPECT_EQ(roteiro->passos()[i].pausa, esperados[i].pausa) << i;
    }

    // Each message is checked by a fragment, so its wording can change as long as it names the
    // line, the limit or the rule. A text without steps is an error and not an empty script. The
    // state letter is case sensitive, and the pause must be a positive whole number.
    const struct {
        const char *texto;
        const char *erro;
    } recusados[] = {
        {"", "no step"},
        {"# only a comment\n", "no step"},
        {"0.000 E 500\n20.350 X 300\n", "line 2"},
        {"20.350 E\n", "line 1"},
        {"20.350 E 300 extra\n", "line 1"},
        {"vinte E 300\n", "line 1"},
        {"1000 E 300\n", "999.999"},
        {"-1 E 300\n", "line 1"},
        {"1 E 0\n", "positive"},
        {"1 e 300\n", "E (stable)"},
        {"1 E 2.5\n", "line 1"},
    };
    for (const auto &caso : recusados) {
        QString motivo;
        EXPECT_FALSE(RoteiroBalanca::interpreta(QString::fromLatin1(caso.texto), 999.999, motivo)) << caso.texto;
        EXPECT_TRUE(motivo.contains(QLatin1StringView(caso.erro))) << caso.texto << " -> " << motivo.toStdString();
    }
}

TEST(ReprodutorRoteiro, CadaPassoChegaAoSimuladorEDepoisDoUltimoRecomeca)
{
    QString erro;
    auto roteiro
        = RoteiroBalanca::interpreta(QStringLiteral("0 E 100000\n12.5 I 100000\n20.35 E 100000\n"), 999.999, erro);
    // The pauses are long enough that the timer cannot move the script while the test runs; the
    // steps change only through avanca.
    ASSERT_TRUE(roteiro);
    SimuladorBalanca simulador{std::make_unique<FormatoPosicional>()};
    QSignalSpy leituras(&simulador, &SimuladorBalanca::leitura);
    ReprodutorRoteiro reprodutor(simulador, *roteiro);
    reprodutor.inicia();

    const struct {
        double peso;
        bool estavel;
        const char *quadro;
    } esperados[] = {
        {0.0, true,
         "\x02"
         "E000000\r"},
        {12.5, false,
         "\x02"
         "I012500\r"},
        {20.35, true,
         "\x02"
         "E020350\r"},
        {0.0, true,
         "\x02"
         "E000000\r"}, // from the top again
        {12.5, false,
         "\x02"
         "I012500\r"},
    };
    for (qsizetype i = 0; i < qsizetype(std::size(esperados)); ++i) {
        // inicia has already applied step 0, so the first round must not advance.
        if (i > 0)
            reprodutor.avanca();
        // Five rounds over three steps expect 0, 1, 2, 0, 1.
        EXPECT_EQ(reprodutor.passoAtual(), i % 3);
        EXPECT_DOUBLE_EQ(simulador.peso(), esperados[i].peso) << "step " << i;
        EXPECT_EQ(simulador.estavel(), esperados[i].estavel) << "step " << i;
        simulador.emiteLeitura();
        // The reading has to arrive during the call itself, as no event loop runs here. One signal
        // for each call also shows that changing step sends nothing of its own.
        ASSERT_EQ(leituras.size(), i + 1);
        EXPECT_EQ(leituras.last().first().toByteArray(), QByteArray(esperados[i].quadro)) << "step " << i;
    }
}

TEST(ReprodutorRoteiro, OsPassosSeguemSozinhosNoTempoDeCadaUm)
{
    QString erro;
    auto roteiro = RoteiroBalanca::interpreta(QStringLiteral("0 E 5\n20.35 I 5\n20.35 E 5\n"), 999.999, erro);
    ASSERT_TRUE(roteiro);
    SimuladorBalanca simulador{std::make_unique<FormatoPosicional>()};
    ReprodutorRoteiro reprodutor(simulador, *roteiro);
    reprodutor.inicia();
    // Each step comes in turn, around and around, with nobody stepping it.
    for (qsizetype passo : {1, 2, 0, 1})
        EXPECT_TRUE(QTest::qWaitFor([&] { return reprodutor.passoAtual() == passo; }, ESPERA_MS)) << passo;
}

TEST(SimuladorPorPedido, UmQuadroPorComandoENadaSemPedido)
{
    SimuladorBalanca simulador{std::make_unique<FormatoToledo>()};
    simulador.definePeso(20.35);
    const QByteArray quadro("\x02"
                            " E 002035\r");
    // A scale that sends by itself answers nothing.
    EXPECT_EQ(simulador.responde(QByteArray(1, ENQ)), QByteArray());

    // From here the simulator changes mode: emiteLeitura, which would send a frame, becomes silent
    // and responde starts to answer.
    simulador.defineComandoLeitura(ENQ);
    QSignalSpy leituras(&simulador, &SimuladorBalanca::leitura);
    simulador.emiteLeitura();
    EXPECT_TRUE(leituras.isEmpty()) << "a request/reply scale sends nothing by itself";

    // The number of frames equals the number of request bytes. In "a", ENQ, "b", ENQ, ENQ the
    // letters are skipped and three frames come back joined together.
    const struct {
        QByteArray recebido;
        int quadros;
    } casos[] = {
        {QByteArray(1, ENQ), 1},
        {QByteArray("x"), 0},
        {QByteArray(), 0},
        {QByteArray("a") + ENQ + "b" + ENQ + ENQ, 3},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(simulador.responde(caso.recebido), quadro.repeated(caso.quadros)) << caso.quadros;

    // Without a signal the scale leaves even a valid request unanswered.
    simulador.defineSemSinal(true);
    EXPECT_EQ(simulador.responde(QByteArray(1, ENQ)), QByteArray());
}

// What a client of the transport receives once it holds `tamanho` bytes.
template <typename Le>
QByteArray recebeAte(qsizetype tamanho, Le le)
{
    // `le` returns whatever is available at the moment, possibly nothing, and the pieces are
    // joined. On a timeout the partial bytes are returned, so the caller's comparison shows them.
    QByteArray recebido;
    (void)QTest::qWaitFor(
        [&] {
            recebido += le();
            return recebido.size() >= tamanho;
        },
        ESPERA_MS);
    return recebido;
}

// The clock runs fast: a scale that also sent by itself would put frames between the answers.
TEST(SimuladorPorPedido, RespondeNoTcpSoAQuemPediu)
{
    SimuladorBalanca simulador{std::make_unique<FormatoPosicional>()};
    simulador.definePeso(20.35);
    simulador.defineIntervalo(1);
    simulador.defineComandoLeitura(ENQ);
    simulador.inicia();
    ServidorBalanca servidor{simulador};
    ASSERT_TRUE(servidor.escuta(0));
    QTcpSocket quemPede, quemOlha;
    for (QTcpSocket *cliente : {&quemPede, &quemOlha}) {
        cliente->connectToHost(QHostAddress::LocalHost, servidor.porta());
        ASSERT_TRUE(cliente->waitForConnected(ESPERA_MS));
    }
    // waitForConnected covers only the client's side. The server accepts in the event loop, which
    // qWaitFor runs, so both clients have to be counted before one of them sends a request.
    ASSERT_TRUE(QTest::qWaitFor([&] { return servidor.clientes() == 2; }, ESPERA_MS));

    const QByteArray quadro("\x02"
                            "E020350\r");
    quemPede.write(QByteArray(1, ENQ));
    EXPECT_EQ(recebeAte(quadro.size(), [&] { return quemPede.readAll(); }), quadro);
    // The weight is changed between requests to show that an answer carries the weight at the time
    // of the request, and to make the two kinds of answer distinguishable.
    simulador.definePeso(1.5);
    quemPede.write(QByteArray("?") + ENQ + ENQ);
    const QByteArray dois = QByteArray("\x02"
                                       "E001500\r")
                                .repeated(2);
    EXPECT_EQ(recebeAte(dois.size(), [&] { return quemPede.readAll(); }), dois);

    // The other client asked for nothing; its first bytes are the answer to its own first request.
    quemOlha.write(QByteArray(1, ENQ));
    // Had the first answer been sent to this client too, its bytes would begin with the 20.35 kg
    // frame and not with the one of 1.5 kg.
    EXPECT_EQ(recebeAte(quadro.size(), [&] { return quemOlha.readAll(); }),
              QByteArray("\x02"
                         "E001500\r"));
}

TEST(SimuladorPorPedido, RespondeNoPseudoTerminal)
{
    SimuladorBalanca simulador{std::make_unique<FormatoToledo>()};
    simulador.definePeso(20.35);
    simulador.defineIntervalo(1);
    simulador.defineComandoLeitura(ENQ);
    simulador.inicia();
    TerminalBalanca terminal{simulador};
    ASSERT_TRUE(terminal.abre()) << terminal.erro().toStdString();
    // Opened only after abre, which creates the path. Non-blocking, so that a read with no data
    // returns at once and lets the event loop run to produce the answer.
    const int dispositivo = ::open(terminal.dispositivo().toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(dispositivo, 0);
    const auto le = [&] {
        char buffer[256];
        // One read for each check is enough, since recebeAte calls again until the frame is
        // complete; an error or no data counts as an empty piece.
        const ssize_t n = ::read(dispositivo, buffer, sizeof buffer);
        return n > 0 ? QByteArray(buffer, n) : QByteArray();
    };

    const QByteArray quadro("\x02"
                            " E 002035\r");
    for (int pedido = 1; pedido <= 3; ++pedido) {
        ASSERT_EQ(::write(dispositivo, &ENQ, 1), 1);
        // Each round starts with an empty buffer, so a frame sent without a request would be left
        // on the device and lengthen or displace the next answer. That is why one request would
        // not be enough.
        EXPECT_EQ(recebeAte(quadro.size(), le), quadro) << "request " << pedido;
    }
    ::close(dispositivo);
}

} // namespace
