// The port layer under the faults of a plant floor: a serial adapter pulled while open, a reader's
// null characters, a scale whose frames never end, frames cut by the reads, and a network scale
// left while connecting.
#include "platform/devices/clientesocket.h"
#include "platform/devices/pacotedados.h"
#include "platform/devices/portaserial.h"
#include "suporte/pseudoterminal.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int ESPERA_MS = 5000;

// ---- A serial device that disappears while open -------------------------------------------------

TEST(PortaSerialPerdida, DispositivoQueSomeFechaAPortaAvisaEReabreQuandoVolta)
{
    auto dispositivo = std::make_unique<PseudoTerminal>();
    PortaSerial porta;
    porta.Port = dispositivo->caminho();
    porta.Open();
    ASSERT_TRUE(porta.Connected());
    QByteArray recebido;
    QObject::connect(&porta, &PortaSerial::dadosRecebidos, [&](const QByteArray &d) { recebido += d; });
    QSignalSpy perdas(&porta, &PortaSerial::conexaoPerdida);
    dispositivo->escreve("\x02"
                         "E020350\r");
    ASSERT_TRUE(QTest::qWaitFor([&] { return recebido.endsWith('\r'); }, ESPERA_MS));

    // The adapter is pulled: the device's other end goes away while the port holds it open.
    dispositivo.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !perdas.isEmpty(); }, ESPERA_MS))
        << "the port did not notice that its device is gone";
    EXPECT_FALSE(porta.Connected());
    EXPECT_EQ(perdas.size(), 1) << "one loss, reported once";
    EXPECT_FALSE(perdas.first().first().toString().isEmpty()) << "the loss says why";

    // Retrying while the device is still away fails quietly, as often as the caller retries.
    EXPECT_FALSE(porta.tentaAbrir());
    EXPECT_FALSE(porta.tentaAbrir());
    EXPECT_FALSE(porta.Connected());

    // The device is back (a new one, as the system names a plugged adapter again).
    PseudoTerminal deVolta;
    porta.Port = deVolta.caminho();
    ASSERT_TRUE(porta.tentaAbrir());
    EXPECT_TRUE(porta.Connected());
    recebido.clear();
    deVolta.escreve("\x02"
                    "E001500\r");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return recebido
                == QByteArray("\x02"
                              "E001500\r");
        },
        ESPERA_MS))
        << recebido.toStdString();
    EXPECT_EQ(perdas.size(), 1);
}

TEST(PortaSerialPerdida, FecharDePropositoNaoEPerda)
{
    PseudoTerminal dispositivo;
    PortaSerial porta;
    porta.Port = dispositivo.caminho();
    QSignalSpy perdas(&porta, &PortaSerial::conexaoPerdida);
    porta.Open();
    porta.Close();
    ASSERT_TRUE(porta.tentaAbrir());
    porta.Close();
    // Events that were pending when the port closed find it closed, not lost.
    QCoreApplication::processEvents();
    EXPECT_TRUE(perdas.isEmpty());
}

// A barcode reader's port drops the null characters it receives while asked to, and only then.
TEST(PortaSerialNulos, DescartadosSoEnquantoPedido)
{
    PseudoTerminal dispositivo;
    PortaSerial porta;
    porta.Port = dispositivo.caminho();
    porta.Open();
    QByteArray recebido;
    QObject::connect(&porta, &PortaSerial::dadosRecebidos, [&](const QByteArray &d) { recebido += d; });
    const QByteArray comNulos("\0"
                              "12\0"
                              "34\0",
                              7);
    porta.DescartaNulos = true;
    dispositivo.escreve(comNulos);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recebido.endsWith("34"); }, ESPERA_MS));
    EXPECT_EQ(recebido, QByteArray("1234"));
    recebido.clear();
    porta.DescartaNulos = false;
    dispositivo.escreve(comNulos);
    EXPECT_TRUE(QTest::qWaitFor([&] { return recebido.size() == comNulos.size(); }, ESPERA_MS));
    EXPECT_EQ(recebido, comNulos);
}

// ---- The data packet: frames out of a byte stream ------------------------------------------------

const QString STX = QStringLiteral("\x02");
const QString CR = QStringLiteral("\r");

struct Delimitacao {
    QString inicio;
    QString fim;
    bool incluiDelimitadores;
};

// Packets as a line to read in a failure: control characters by name.
std::string legivel(const QStringList &pacotes)
{
    QString texto = pacotes.join(QStringLiteral(" | "));
    texto.replace(QChar(2), QStringLiteral("<STX>")).replace(QChar(13), QStringLiteral("<CR>"));
    return texto.toStdString();
}

// The packets of a stream fed in pieces of `passo` characters.
QStringList pacotesDe(const Delimitacao &d, const QString &fluxo, qsizetype passo, qsizetype tamanhoFixo = 0)
{
    PacoteDados pacote;
    pacote.StartString = d.inicio;
    pacote.StopString = d.fim;
    pacote.IncludeStrings = d.incluiDelimitadores;
    pacote.TamanhoFixo = tamanhoFixo;
    QStringList pacotes;
    QObject::connect(&pacote, &PacoteDados::Packet, [&](const QString &p) { pacotes << p; });
    for (qsizetype i = 0; i < fluxo.size(); i += passo)
        pacote.recebe(fluxo.mid(i, passo));
    return pacotes;
}

// Whatever the reads cut, the packets are the frames: every split of the stream, at every byte.
TEST(PacoteDados, OsPacotesNaoDependemDeOndeAsLeiturasCortam)
{
    struct Caso {
        const char *nome;
        Delimitacao delimitacao;
        qsizetype tamanhoFixo;
        QString fluxo;
        QStringList esperado;
    };
    const QString tres = STX + "E020350" + CR + STX + "I001500" + CR + STX + "E000000" + CR;
    const Caso casos[] = {
        {"start and stop, delimiters kept",
         {STX, CR, true},
         0,
         QStringLiteral("lixo") + tres,
         {STX + "E020350" + CR, STX + "I001500" + CR, STX + "E000000" + CR}},
        {"start and stop, bodies only", {STX, CR, false}, 0, tres, {"E020350", "I001500", "E000000"}},
        // Without a stop text a packet ends where the next one starts: the last one waits for it.
        {"start only", {STX, QString(), true}, 0, tres, {STX + "E020350" + CR, STX + "I001500" + CR}},
        {"start only, bodies", {STX, QString(), false}, 0, tres, {"E020350\r", "I001500\r"}},
        // ... or after the fixed size, counted after the start text.
        {"start and fixed size",
         {STX, QString(), true},
         8,
         tres,
         {STX + "E020350" + CR, STX + "I001500" + CR, STX + "E000000" + CR}},
        {"fixed size, junk between frames",
         {STX, QString(), false},
         7,
         QStringLiteral("xx") + STX + "E020350" + CR + "yy" + STX + "I001500",
         {"E020350", "I001500"}},
        {"stop only", {QString(), CR, false}, 0, tres, {STX + "E020350", STX + "I001500", STX + "E000000"}},
        {"multi-character delimiters",
         {QStringLiteral("<<"), QStringLiteral(">>"), false},
         0,
         QStringLiteral("<x<<12.5>><<7>"),
         {"12.5"}},
    };
    for (const Caso &caso : casos) {
        for (qsizetype passo = 1; passo <= caso.fluxo.size(); ++passo)
            EXPECT_EQ(legivel(pacotesDe(caso.delimitacao, caso.fluxo, passo, caso.tamanhoFixo)), legivel(caso.esperado))
                << caso.nome << ", pieces of " << passo;
    }
}

// A wrong stop character: a start followed by megabytes that never end a frame.
TEST(PacoteDados, UmQuadroQueNuncaTerminaNaoCresceSemLimite)
{
    PacoteDados pacote;
    pacote.StartString = STX;
    pacote.StopString = CR;
    pacote.IncludeStrings = true;
    QStringList pacotes;
    QObject::connect(&pacote, &PacoteDados::Packet, [&](const QString &p) { pacotes << p; });

    pacote.recebe(STX);
    const QString pedaco(4096, QLatin1Char('7'));
    for (int i = 0; i < 1024; ++i) { // 4 MiB
        pacote.recebe(pedaco);
        ASSERT_LE(pacote.pendente(), PacoteDados::PENDENTE_MAXIMO) << "after " << i + 1 << " pieces";
    }
    // The stop character finally comes: what came before it is no frame, and is not delivered.
    pacote.recebe(CR);
    EXPECT_TRUE(pacotes.isEmpty()) << "a packet of " << (pacotes.isEmpty() ? 0 : pacotes.first().size())
                                   << " characters";

    // Frames that follow are read as before.
    pacote.recebe(STX + "E020350" + CR);
    EXPECT_EQ(pacotes, QStringList{STX + "E020350" + CR});
    EXPECT_LE(pacote.pendente(), PacoteDados::PENDENTE_MAXIMO);
}

// Starts keep coming but no stop: only the latest start can still begin a frame.
TEST(PacoteDados, InicioSemFimGuardaSoOQuePodeVirarQuadro)
{
    const Delimitacao delimitacoes[] = {{STX, CR, true}, {STX, QString(), true}};
    for (const Delimitacao &d : delimitacoes) {
        PacoteDados pacote;
        pacote.StartString = d.inicio;
        pacote.StopString = d.fim;
        pacote.IncludeStrings = true;
        QStringList pacotes;
        QObject::connect(&pacote, &PacoteDados::Packet, [&](const QString &p) { pacotes << p; });
        // Without a stop text every start ends a packet; the long ones must not be delivered whole.
        for (int i = 0; i < 256; ++i)
            pacote.recebe(STX + QString(PacoteDados::PENDENTE_MAXIMO / 16, QLatin1Char('5')));
        EXPECT_LE(pacote.pendente(), PacoteDados::PENDENTE_MAXIMO) << "stop " << d.fim.size();
        for (const QString &p : std::as_const(pacotes))
            EXPECT_LE(p.size(), PacoteDados::PENDENTE_MAXIMO);
    }
}

// ---- A network scale left while it is still connecting -------------------------------------------

// A network scale on the loopback that sends its own letter to whoever connects.
class BalancaDeRede {
public:
    explicit BalancaDeRede(char letra) : quadro(QByteArray("\x02") + letra + "020350\r")
    {
        QObject::connect(&servidor, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *cliente = servidor.nextPendingConnection()) {
                ++conexoes;
                cliente->write(quadro.repeated(3));
            }
        });
        servidor.listen(QHostAddress::LocalHost, 0);
    }
    quint16 porta() const { return servidor.serverPort(); }

    QByteArray quadro;
    QTcpServer servidor;
    int conexoes = 0;
};

TEST(ClienteSocketTrocado, NadaDaBalancaAnteriorChegaDepoisDoClose)
{
    // The previous scale by address (connecting at once) and by name (still looking the name up).
    for (const QString &hostAnterior : {QStringLiteral("127.0.0.1"), QStringLiteral("localhost")}) {
        BalancaDeRede anterior('A');
        BalancaDeRede escolhida('B');
        ASSERT_NE(anterior.porta(), 0);
        ASSERT_NE(escolhida.porta(), 0);

        ClienteSocket cliente;
        QByteArray recebido;
        QObject::connect(&cliente, &ClienteSocket::dadosRecebidos, [&](const QByteArray &d) { recebido += d; });

        // The operator picks another scale before the first connection settled: closed and
        // reopened with no event handled in between, as the opening routine does.
        cliente.Host = hostAnterior;
        cliente.Port = anterior.porta();
        cliente.Open();
        cliente.Close();
        cliente.Host = QStringLiteral("127.0.0.1");
        cliente.Port = escolhida.porta();
        cliente.Open();

        ASSERT_TRUE(QTest::qWaitFor([&] { return recebido.contains(escolhida.quadro.repeated(3)); }, ESPERA_MS))
            << hostAnterior.toStdString() << ": received " << recebido.toStdString();
        EXPECT_FALSE(recebido.contains('A')) << recebido.toStdString();
        EXPECT_TRUE(cliente.Active()) << hostAnterior.toStdString() << ": the chosen scale stays connected";
        EXPECT_EQ(cliente.Socket().peerPort(), escolhida.porta());
    }
}

TEST(ClienteSocketTrocado, CloseDuranteAConexaoParaTudo)
{
    BalancaDeRede anterior('A');
    BalancaDeRede escolhida('B');
    ClienteSocket cliente;
    QByteArray recebido;
    QObject::connect(&cliente, &ClienteSocket::dadosRecebidos, [&](const QByteArray &d) { recebido += d; });
    QSignalSpy erros(&cliente, &ClienteSocket::erro);

    cliente.Host = QStringLiteral("127.0.0.1");
    cliente.Port = anterior.porta();
    cliente.Open();
    // Whatever state the connection reached, Close stops it.
    QCoreApplication::processEvents();
    cliente.Close();
    EXPECT_FALSE(cliente.Active());
    EXPECT_EQ(cliente.Socket().state(), QAbstractSocket::UnconnectedState);

    // Another client of the same test reaches the other scale and reads its frames to the end;
    // by then the closed client has had every chance to receive a late frame.
    QTcpSocket outro;
    outro.connectToHost(QHostAddress::LocalHost, escolhida.porta());
    QByteArray doOutro;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            doOutro += outro.readAll();
            return doOutro.size() >= 3 * escolhida.quadro.size();
        },
        ESPERA_MS));
    EXPECT_TRUE(recebido.isEmpty()) << recebido.toStdString();
    EXPECT_TRUE(erros.isEmpty()) << "closing is not an error";
}

} // namespace
