// The station's peripheral configuration from the database, and the ports it opens: serial
// ports on pseudo-terminals (real tty devices), the network scale on a local TCP server.
#include "peripherals/rotinas.h"
#include "platform/db/query.h"
#include "platform/devices/clientesocket.h"
#include "platform/devices/pacotedados.h"
#include "platform/devices/portaserial.h"
#include "suporte/bancoteste.h"
#include "suporte/interacaoroteirizada.h"
#include "suporte/pseudoterminal.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Has to equal the estacao literal that SetUp inserts as row 10; the lookups match on company and
// station together.
const QString kEstacao = QStringLiteral("DESOSSA-01");

// Gives each test the same rows: station DESOSSA-01 with a default item (21) and a second item
// (22), and station EMBALAGEM with no items. The columns left NULL are as deliberate as the filled
// ones, because the tests read from them which level a value falls back to.
class ParametrosNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Old rows go first because the ids are fixed and SetUp runs once per test. Items are
        // deleted before their parameters and parameters before the models, and inserted the other
        // way round, so no row refers to a missing parent. The raw literal leaves backslashes
        // alone: the printer path reaches the database as \\servidor\zebra.
        BancoTeste::executa(QStringLiteral(R"SQL(
DELETE FROM norta_pcp.parametro_balanca_item; DELETE FROM norta_pcp.parametro_balanca; DELETE FROM norta_pcp.balanca;
INSERT INTO norta_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso, posicao_inicio_seq_pesagem)
  VALUES (1, 'toledo prix', 't', 1, 4);
INSERT INTO norta_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, balanca, porta, sleep,
  caracter_estab, bits_segundos, bits_parada, paridade, controle_fluxo, armazena_buffer, porta_leitor, paridade_leitor,
  controle_fluxo_leitor, utiliza_estabilizacao_balancao, porta_impressora_1, equip_clas_bits_parada, variacao_verificacao_peso)
  VALUES (10, 1, 'DESOSSA-01', 'generica', 'com1', 100, 'EST', 9600, 1, NULL, NULL, 1, 'com4', 'ímpar', 'hardware', 0,
          '\\servidor\zebra', 1.7, 2.6);
INSERT INTO norta_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, padrao, porta,
  sleep, bits_segundos, paridade, tamanho_buffer, protocolo_captura_peso, comunicacao, ip, ip_porta, posicao_inicio_seq_pesagem)
  VALUES (21, 10, 1, 1, NULL, 250, 1200, 'marca', NULL, 2, 'I', '127.0.0.1', 4001, 9),
         (22, 10, NULL, 0, 'com2', NULL, NULL, 'nenhum', 17, NULL, 'S', NULL, NULL, NULL);
INSERT INTO norta_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, balanca)
  VALUES (11, 1, 'EMBALAGEM', 'simples');
)SQL"));
    }
};

// A station without a row still yields a usable record: both stabilisation flags start at 1, while
// texts are empty and numbers 0. Callers tell the cases apart by Parametrizado.
TEST_F(ParametrosNoServidor, EstacaoSemLinhaNaoEhParametrizada)
{
    const TParametrizacaoPeriferico p = CarregaParametrizacaoPerifericoPadrao(1, QStringLiteral("OUTRA"));
    EXPECT_FALSE(p.Parametrizado);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 1);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 1);
    EXPECT_TRUE(p.PortaComunicacao.isEmpty());
    EXPECT_EQ(p.BitsSegundos, 0);
    EXPECT_EQ(p.id_parametro_balanca.toInt(), 0);
    EXPECT_FALSE(CarregaParametrizacaoPerifericoPadrao(2, kEstacao).Parametrizado); // another company
}

// The default item is 21 (padrao = 1). A filled column of the item wins, a NULL one falls back to
// the station, and the scale's model supplies the name, the routine and some of the weighing
// settings.
TEST_F(ParametrosNoServidor, ItemPadraoSobrepoeAEstacaoColunaAColuna)
{
    const TParametrizacaoPeriferico p = CarregaParametrizacaoPerifericoPadrao(1, kEstacao);
    ASSERT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.id_parametro_balanca_item.toDouble(), 21);
    EXPECT_EQ(p.id_parametro_balanca.toDouble(), 10);
    EXPECT_EQ(p.PortaComunicacao, QStringLiteral("COM1")); // the item's is null: the station's, upper case
    EXPECT_EQ(p.TempoEspera, 250);                         // the item's
    // The item's 1200 replaces the station's 9600.
    EXPECT_EQ(p.BitsSegundos, 1200);
    EXPECT_EQ(p.BitsParada, 1); // the station's
    EXPECT_EQ(p.Paridade, ppMarca);
    EXPECT_EQ(p.ControleFluxo, cfNenhum); // null
    // The station holds 'EST'; the first character alone is kept.
    EXPECT_EQ(p.CaracterEstab, QStringLiteral("E"));
    EXPECT_TRUE(p.ArmazenaBuffer);
    // The item points at model 1, so the model's name replaces the station's 'generica', in upper
    // case.
    EXPECT_EQ(p.Balanca, QStringLiteral("TOLEDO PRIX"));
    EXPECT_EQ(p.TipoRotinaBalanca, QStringLiteral("T"));
    // Neither level supplies a size here, and NULL reads as 0.
    EXPECT_EQ(p.TamanhoBuffer, 0);
    EXPECT_EQ(p.FormaEnvioPeso, 1);                // the model's
    // The model says 4 and the item says 9: the item is the stronger of the two.
    EXPECT_EQ(p.PosicaoInicioIndicadorPesagem, 9); // the item's
    EXPECT_EQ(p.protocoloCapturaPeso, 2);
    // The rows above fill a single protocol column, the item's protocolo_captura_peso, and both
    // fields report its 2.
    EXPECT_EQ(p.protocoloBalancaPrix, 2);
    EXPECT_EQ(p.balancaComunicacao, QStringLiteral("I"));
    EXPECT_EQ(p.balancaIpPorta, 4001);
    EXPECT_EQ(p.PortaComunicacaoLeitor, QStringLiteral("COM4"));
    EXPECT_EQ(p.ParidadeLeitor, ppImpar);
    EXPECT_EQ(p.ControleFluxoLeitor, cfHardware);
    EXPECT_EQ(p.ParidadeLeitor2, ppEspaco); // null text: space parity
    // The station's explicit 0 must survive; the default for this flag is 1, so a zero mistaken
    // for "not filled" would show here.
    EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 0);
    EXPECT_EQ(p.portaImpressora1, QStringLiteral("\\\\servidor\\zebra"));
    // Fractions are rounded, not cut: 1.7 gives 2 and, on the next line, 2.6 gives 3. Truncation
    // would give 1 and 2.
    EXPECT_EQ(p.EquipClasBitsParada, 2); // read as a whole number
    EXPECT_EQ(p.VariacaoVerificacaoPeso, 3);
}

// Asking for an item by id skips the default mark: item 22 has padrao = 0 and is still loaded.
TEST_F(ParametrosNoServidor, ItemEscolhidoOuEstacaoSemItens)
{
    const TParametrizacaoPeriferico item = CarregaParametrizacaoPeriferico(1, kEstacao, 22);
    ASSERT_TRUE(item.Parametrizado);
    EXPECT_EQ(item.PortaComunicacao, QStringLiteral("COM2"));
    EXPECT_EQ(item.Paridade, ppNenhum);
    // Item 22 has no sleep of its own, so the station's 100 applies.
    EXPECT_EQ(item.TempoEspera, 100);
    EXPECT_EQ(item.TamanhoBuffer, 17);
    EXPECT_EQ(item.Balanca, QStringLiteral("GENERICA")); // no model: the station's name
    EXPECT_EQ(item.TipoRotinaBalanca, QStringLiteral("G"));
    // An id that the station does not have gives an unparametrised record; it does not fall back
    // to the station's own columns or to the default item.
    EXPECT_FALSE(CarregaParametrizacaoPeriferico(1, kEstacao, 99).Parametrizado);

    // A Linux device path keeps its case: upper case would name another device.
    BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.parametro_balanca_item SET porta = '/dev/ttyUSB0' "
                                       "WHERE id_parametro_balanca_item = 22"));
    EXPECT_EQ(CarregaParametrizacaoPeriferico(1, kEstacao, 22).PortaComunicacao, QStringLiteral("/dev/ttyUSB0"));

    // A station with no items is still parametrised from its own row, and the item id reads as 0.
    const TParametrizacaoPeriferico simples = CarregaParametrizacaoPerifericoPadrao(1, QStringLiteral("EMBALAGEM"));
    ASSERT_TRUE(simples.Parametrizado);
    EXPECT_EQ(simples.Balanca, QStringLiteral("SIMPLES"));
    EXPECT_EQ(simples.id_parametro_balanca_item.toDouble(), 0);
}

// Ports: a private temporary folder (for PORT.INI) and a private port-name map.
class Portas : public ::testing::Test {
protected:
    // Runs before each test body, so both environment variables are in place before a port routine
    // can look for its files. If the folder could not be created, the assertion ends the set-up
    // and the test body does not run.
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        qputenv("TMPDIR", pasta.path().toLocal8Bit());
        qputenv("SAIDA_CONFIG", pasta.filePath(QStringLiteral("saida.ini")).toLocal8Bit());
        // The settings object is local so that its destructor writes the map to disk before the
        // test starts.
        QSettings mapa(pasta.filePath(QStringLiteral("saida.ini")), QSettings::IniFormat);
        for (int n = 1; n <= 20; ++n) // nothing answers unless a test says so
            mapa.setValue(QStringLiteral("portas/COM%1").arg(n), pasta.filePath(QStringLiteral("sem-dispositivo")));
    }
    void TearDown() override
    {
        // The variables belong to the whole process. Left set, they would send later tests to a
        // folder that is removed together with this fixture.
        qunsetenv("TMPDIR");
        qunsetenv("SAIDA_CONFIG");
    }
    // Replaces the dead entry that SetUp wrote for this name, so call it before the port is opened
    // or searched for. The temporary QSettings is destroyed at the end of the statement, which
    // saves the change.
    void mapeia(const QString &nome, const QString &dispositivo)
    {
        QSettings(pasta.filePath(QStringLiteral("saida.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("portas/") + nome, dispositivo);
    }
    // Fills the scale's and the reader's halves of the record with the same port name; a test uses
    // one half or the other. The reader's packets are framed by STX (0x02) and a carriage return.
    static TParametrizacaoPeriferico parametrosSerial(const QString &porta)
    {
        TParametrizacaoPeriferico p;
        p.Parametrizado = true;
        p.PortaComunicacao = porta;
        p.BitsSegundos = 1200;
        p.BitsDados = 7;
        p.BitsParada = 2;
        p.Paridade = ppPar;
        p.PortaComunicacaoLeitor = porta;
        p.BitsSegundosLeitor = 1200;
        p.BitsDadosLeitor = 8;
        p.BitsParadaLeitor = 1;
        p.StringInicioLeitor = QStringLiteral("\x02");
        p.StringFimLeitor = QStringLiteral("\r");
        return p;
    }
    // Runs the event loop until the condition holds or three seconds have passed; without it no
    // socket or serial signal would be delivered to the test. The condition is evaluated once more
    // at the end, so a success in the last round still counts.
    static bool espera(const std::function<bool()> &condicao)
    {
        QElapsedTimer relogio;
        relogio.start();
        while (!condicao() && relogio.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condicao();
    }
    QTemporaryDir pasta;
    // Collects the messages shown to the operator. It is new for each test, so the counts checked
    // below start at zero.
    InteracaoRoteirizada operador;
};

TEST_F(Portas, BalancaAbreComAsConfiguracoesELeitorMantemATaxa)
{
    PseudoTerminal dispositivo;
    PortaSerial balanca;
    balanca.setObjectName(QStringLiteral("ComPortBalanca"));
    ASSERT_TRUE(AbrirPortaBalanca(&balanca, parametrosSerial(dispositivo.caminho())));
    EXPECT_TRUE(balanca.Connected());
    EXPECT_FALSE(PortaDisponivel(dispositivo.caminho())); // held by us: not available to anyone else
    EXPECT_EQ(balanca.BaudRate, 1200);
    EXPECT_EQ(balanca.DataBits, 7);
    EXPECT_EQ(balanca.StopBits, ParadaSerial::Dois);
    EXPECT_EQ(balanca.Parity, ParidadeSerial::Par);
    QByteArray recebido;
    // Bytes may come in several pieces, so they are appended, and the wait below looks for the
    // closing carriage return instead of a single signal.
    QObject::connect(&balanca, &PortaSerial::dadosRecebidos, [&](const QByteArray &d) { recebido += d; });
    dispositivo.escreve("\x02 0012.500 E\r");
    EXPECT_TRUE(espera([&] { return recebido.endsWith('\r'); })) << recebido.toStdString();

    PseudoTerminal outro;
    PortaSerial leitor;
    PacoteDados pacote;
    QStringList pacotes;
    QObject::connect(&pacote, &PacoteDados::Packet, [&](const QString &p) { pacotes << p; });
    ASSERT_TRUE(AbrirPortaLeitor(&leitor, pacote, parametrosSerial(outro.caminho())));
    EXPECT_EQ(leitor.BaudRate, 9600); // 1200 is not a reader rate: the port keeps its own
    // Text before the first STX must be dropped, so "lixo" appears in no packet. The literal is
    // split after each \x02 because a hex escape takes every hex digit that follows: "\x0222"
    // would be one escape, not STX and "22".
    outro.escreve("lixo\x02"
                  "7891234567895\r\x02"
                  "22\r");
    EXPECT_TRUE(espera([&] { return pacotes.size() == 2; }));
    EXPECT_EQ(pacotes, (QStringList{"7891234567895", "22"}));
    EXPECT_TRUE(operador.mensagens.isEmpty());
}

// Closing a port stores its settings in PORT.INI, and a later port opened with an empty record
// gets them back.
TEST_F(Portas, ConfiguracaoGravadaAoFecharELidaSemParametrizacao)
{
    PseudoTerminal dispositivo;
    PortaSerial balanca;
    balanca.setObjectName(QStringLiteral("ComPortBalanca"));
    ASSERT_TRUE(AbrirPortaBalanca(&balanca, parametrosSerial(dispositivo.caminho())));
    FecharPorta(&balanca);
    EXPECT_FALSE(balanca.Connected());
    EXPECT_TRUE(QFile::exists(DiretorioTemporario() + QStringLiteral("PORT.INI")));
    // Guards the machine's real temporary folder: the file has to land in the private one given
    // through TMPDIR.
    EXPECT_TRUE(DiretorioTemporario().startsWith(pasta.path()));

    PortaSerial outra;
    // Keep this name equal to that of the port closed above, since it is meant to find that port's
    // settings.
    outra.setObjectName(QStringLiteral("ComPortBalanca"));
    TParametrizacaoPeriferico semParametros;
    EXPECT_FALSE(AbrirPortaBalanca(&outra, semParametros)); // no port name in the record: nothing opens
    // Although nothing was opened, the stored settings were already applied: the empty record
    // carries no port, 1200 or 7, so these values come from the file.
    EXPECT_EQ(outra.Port, dispositivo.caminho());
    EXPECT_EQ(outra.BaudRate, 1200);
    EXPECT_EQ(outra.DataBits, 7);

    PacoteDados pacote; // a reader without configuration takes the port of the settings file
    EXPECT_TRUE(AbrirPortaLeitor(&outra, pacote, semParametros));
    EXPECT_TRUE(outra.Connected());
}

TEST_F(Portas, AvisosDePortaIndisponivelEDispositivoDesconhecido)
{
    PortaSerial balanca;
    // COM3 is mapped to a path that does not exist, so opening fails. The warning quotes the
    // configured name, not the path behind it.
    EXPECT_FALSE(AbrirPortaBalanca(&balanca, parametrosSerial(QStringLiteral("COM3"))));
    ASSERT_EQ(operador.mensagens.size(), 1);
    EXPECT_EQ(operador.mensagens[0].texto,
              QStringLiteral("Porta de Comunicação parametrizada \"COM3\" não existe ou está indisponível."));
    EXPECT_EQ(operador.mensagens[0].titulo, QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(operador.mensagens[0].tipo, TipoMensagem::mtWarning);

    TParametrizacaoPeriferico semPorta = parametrosSerial(QString());
    EXPECT_FALSE(AbrirPortaBalanca(&balanca, semPorta));
    EXPECT_EQ(operador.mensagens.size(), 1); // an empty port opens nothing and says nothing

    // A plain QObject is neither a serial port nor a network client. It is refused with a message
    // even though the record's port is empty, a case that is silent for a known device.
    QObject outraCoisa;
    EXPECT_FALSE(AbrirPortaBalanca(&outraCoisa, semPorta));
    EXPECT_EQ(operador.mensagens.last().texto,
              QStringLiteral("Dispositivo desconhecido.\rEntre em contato com o suporte técnico!"));
}

// Adds to the private port map a database row that has port detection switched on, so a test can
// see whether the port found was saved.
class DeteccaoNoServidor : public Portas {
protected:
    void SetUp() override
    {
        // GoogleTest calls just the most derived SetUp. Without this call the port map and the
        // temporary folder would not be prepared.
        Portas::SetUp();
        BancoTeste::executa(
            QStringLiteral("DELETE FROM norta_pcp.parametro_balanca_item; DELETE FROM norta_pcp.parametro_balanca;"
                           "INSERT INTO norta_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao) "
                           "VALUES (10, 1, 'X');"
                           "INSERT INTO norta_pcp.parametro_balanca_item (id_parametro_balanca_item, "
                           "id_parametro_balanca, porta, detectar_porta_serial)"
                           " VALUES (21, 10, 'COM3', 1)"));
        // The record is filled by hand to mirror row 21. Its item id tells the detection which row
        // to update, so it must match the id inserted above.
        parametros.Parametrizado = true;
        parametros.PortaComunicacao = QStringLiteral("COM3");
        parametros.detectar_porta_serial = 1;
        parametros.id_parametro_balanca_item = 21.0;
    }
    // Reads the column back from the database, because the record in memory would not prove that
    // anything was saved.
    static QString portaGravada()
    {
        Query q;
        q.SQL << "select porta from norta_pcp.parametro_balanca_item where id_parametro_balanca_item = 21";
        q.Open();
        return q.Fields(0).AsString();
    }
    TParametrizacaoPeriferico parametros;
};

TEST_F(DeteccaoNoServidor, BalancaAchadaEmOutraPortaEhGravada)
{
    PseudoTerminal calada, balanca;
    // COM3 opens but sends nothing. Opening a port is therefore not enough to accept it; the
    // search has to go on until data arrives, here on COM7.
    mapeia(QStringLiteral("COM3"), calada.caminho());
    mapeia(QStringLiteral("COM7"), balanca.caminho());
    // The frame is repeated because the moment at which the search reaches this port is not known.
    balanca.transmiteSempre(" 0012.500 E\r");
    PortaSerial porta;
    porta.Port = QStringLiteral("COM3");
    DetectarPortaBalanca(parametros, porta);
    EXPECT_EQ(portaGravada(), QStringLiteral("COM7"));
    EXPECT_EQ(porta.Port, QStringLiteral("COM7")); // left open on the port that answered
    EXPECT_TRUE(operador.mensagens.isEmpty());
}

TEST_F(DeteccaoNoServidor, BalancaNaPortaConfiguradaNaoEhGravada)
{
    PseudoTerminal balanca;
    mapeia(QStringLiteral("COM3"), balanca.caminho());
    balanca.transmiteSempre(" 0012.500 E\r");
    // The row now differs from the record, which still says COM3. Any write would replace this
    // marker, even one that saved the same COM3 again.
    BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.parametro_balanca_item SET porta = 'intocada'"));
    PortaSerial porta;
    porta.Port = QStringLiteral("COM3");
    DetectarPortaBalanca(parametros, porta);
    EXPECT_EQ(portaGravada(), QStringLiteral("intocada"));
}

// With all the mapped names leading nowhere, the search ends in one warning and the saved port
// stays as it was.
TEST_F(DeteccaoNoServidor, NenhumaPortaRespondeAvisa)
{
    PortaSerial porta;
    porta.Port = QStringLiteral("COM3");
    DetectarPortaBalanca(parametros, porta);
    ASSERT_EQ(operador.mensagens.size(), 1);
    EXPECT_EQ(operador.mensagens[0].texto,
              QStringLiteral("Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na "
                             "Estação de Trabalho!!"));
    EXPECT_EQ(portaGravada(), QStringLiteral("COM3"));
}

TEST_F(Portas, BalancaDeRedeConectaEAvisaQuandoNaoConsegue)
{
    QTcpServer servidor;
    // No port number is given, so the system picks a free one; it is passed to the client through
    // serverPort().
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.balancaIP = QStringLiteral("127.0.0.1");
    p.balancaIpPorta = servidor.serverPort();
    ClienteSocket cliente;
    QByteArray recebido;
    QObject::connect(&cliente, &ClienteSocket::dadosRecebidos, [&](const QByteArray &d) { recebido += d; });
    // False comes back even though the connection succeeded, so a caller has to ask
    // ConexaoBalancaAtiva instead of trusting the return value.
    EXPECT_FALSE(AbrirPortaBalanca(&cliente, p)); // the network branch never reports an opened port
    EXPECT_TRUE(ConexaoBalancaAtiva(cliente));
    ASSERT_TRUE(espera([&] { return servidor.hasPendingConnections(); }));
    // The socket is a child of the server, which deletes it.
    QTcpSocket *balanca = servidor.nextPendingConnection();
    // Split because 0012500E is made of hex digits and would all be taken into the \x02 escape.
    // The frame has 10 bytes: STX, eight characters and the carriage return, the size awaited
    // below.
    balanca->write("\x02"
                   "0012500E\r");
    EXPECT_TRUE(espera([&] { return recebido.size() == 10; }));
    FecharPorta(&cliente);
    EXPECT_FALSE(cliente.Active());

    servidor.close(); // nobody listens any more
    // The record still holds the old port number, where the connection is now refused.
    EXPECT_FALSE(AbrirPortaBalanca(&cliente, p));
    EXPECT_FALSE(ConexaoBalancaAtiva(cliente));
    // One message in total: the successful connection above returned false too, but raised no
    // warning.
    ASSERT_EQ(operador.mensagens.size(), 1);
    EXPECT_EQ(operador.mensagens[0].texto,
              QStringLiteral("Porta de Comunicação parametrizada \"127.0.0.1:%1\" não existe ou está indisponível.")
                  .arg(p.balancaIpPorta));
}

// A network scale closed while it is still connecting stays closed: the scale's frames never
// reach the terminal that chose another scale.
TEST_F(Portas, BalancaDeRedeFechadaAoConectarNaoTrazQuadros)
{
    QTcpServer servidor;
    ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
    // The server sends a frame as soon as it accepts, so a client that had stayed connected would
    // certainly have something to receive. The loop ends when nextPendingConnection() returns
    // null.
    QObject::connect(&servidor, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *balanca = servidor.nextPendingConnection())
            balanca->write("\x02"
                           "0012500E\r");
    });
    ClienteSocket cliente;
    cliente.Host = QStringLiteral("127.0.0.1");
    cliente.Port = servidor.serverPort();
    QByteArray recebido;
    QObject::connect(&cliente, &ClienteSocket::dadosRecebidos, [&](const QByteArray &d) { recebido += d; });
    // Opened directly, since AbrirPortaBalanca returns with the connection already made and this
    // test needs the client while it is still connecting.
    cliente.Open();
    FecharPorta(&cliente); // before the event loop has let it connect
    // The result is ignored on purpose: the wait is expected to run its full three seconds with
    // nothing received. A frame that did arrive would end it early and fail the next check.
    espera([&] { return !recebido.isEmpty(); });
    EXPECT_TRUE(recebido.isEmpty());
    EXPECT_FALSE(cliente.Active());
}

} // namespace
