// Printer output: a label file through a port (one line, the station's code page), through the
// spooler (byte for byte, against a private print scheduler), a label text through a port (UTF-8),
// the port names, the port held by one writer at a time, and network label printers that say
// whether they can print (a loopback printer answering "~HS").
#include "labels/destinoimpressora.h"
#include "labels/escalonadorcupsteste.h"
#include "labels/estadoimpressora.h"
#include "labels/execucaoetiqueta.h"
#include "labels/impressoraredeteste.h"
#include "labels/paginacodigo.h"
#include "labels/saidaimpressora.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// One call of MostraMensagemSincronizada, kept as its three arguments. The fields are filled by
// position in a braced list, so their order must stay text, font size, error sound.
struct Mensagem {
    QString texto;
    int fonte;
    bool som;
};

// A run whose messages are recorded instead of shown.
class ExecucaoRegistrada : public ExecucaoEtiqueta {
public:
    QList<Mensagem> mensagens;
    void MostraMensagemSincronizada(const QString &texto, int tamanhoFonte, bool somErro) override
    {
        // Messages pile up in call order and are never cleared, so a test that expects exactly one
        // message needs a run object that has shown nothing before.
        mensagens.append({texto, tamanhoFonte, somErro});
    }
    // The step runs at once on the calling thread. Tests that print from a bare std::thread depend
    // on this: their main thread is blocked in join() and could not serve a step handed over to
    // it.
    void sincronizado(const std::function<void()> &passo) override { passo(); }
};

// The literals in this file are UTF-8 and hold accented text, which a Latin-1 conversion would
// split into two characters per accent.
QString q(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// A file that cannot be opened and an empty file both give an empty array, so tests that must know
// whether the port was touched ask QFile::exists instead.
QByteArray le(const QString &caminho)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// Old content is dropped first, and a short or failed write (-1) counts as failure because the
// written count must equal the size.
bool grava(const QString &caminho, const QByteArray &conteudo)
{
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) && arquivo.write(conteudo) == conteudo.size();
}

// A loopback port where nothing listens: the connection is refused.
quint16 portaRecusada()
{
    // Port 0 lets the system pick a free port. The server closes when it goes out of scope on
    // return, which leaves a port number with no listener behind it.
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost, 0);
    return servidor.serverPort();
}

// Shared by the spooler tests and the "TSPRN" test: both routes must show this same text when
// there is no printer, each in its own font size. The \r characters are the line breaks of the
// message.
const QString semImpressoraPadrao
    = q("Impressora Padrão não localizada !\rCaso não exista impressora Padrão Instale uma "
        "ou use impressão diretamente para porta da Impressora selecionando por exemplo a "
        "porta \"LPT1\"!");

// The only text EnviaTextoPorta raises for a port it cannot open, write to or connect to.
// EnviaArquivoPorta tells these cases apart, as the PortaComFalha table shows.
QString textoAlcance(const QString &porta)
{
    return q("Problemas ao abrir conexão com a porta ") + porta + q(" da impressora !");
}

// ---- pure pieces -------------------------------------------------------------------------------

struct CasoEstado {
    const char *nome;
    QByteArray resposta;
    bool valida;
    // Filled by position as out of paper, paused, head open. It is compared only when valida is
    // true, so rejected replies leave it as {}.
    EstadoImpressora esperado;
};

class LeituraEstado : public ::testing::TestWithParam<CasoEstado> { };

// The three flags are compared one by one, so a failure names the flag that was misread.
TEST_P(LeituraEstado, BandeirasDaRespostaDoHS)
{
    const CasoEstado &caso = GetParam();
    const auto estado = lerRespostaEstado(caso.resposta);
    ASSERT_EQ(estado.has_value(), caso.valida);
    // A rejected reply has no state to compare, and reading through an empty optional would be
    // undefined.
    if (!estado)
        return;
    EXPECT_EQ(estado->semPapel, caso.esperado.semPapel);
    EXPECT_EQ(estado->pausada, caso.esperado.pausada);
    EXPECT_EQ(estado->cabecaAberta, caso.esperado.cabecaAberta);
}

// Builds a whole reply of three lines, each framed as STX, text, ETX, CR, LF. The flags under test
// sit in the first two lines; the third is there because a reply without it is rejected.
QByteArray resposta(const char *primeira, const char *segunda, const char *terceira = "1234,0")
{
    return QByteArray("\x02") + primeira + "\x03\r\n\x02" + segunda + "\x03\r\n\x02" + terceira + "\x03\r\n";
}

// Counting fields from one, paper out is field 2 and pause field 3 of the first line, and head
// open is field 3 of the second. In "duas_linhas" each framed line is 1 + 32 + 3 = 36 bytes, so
// left(72) cuts exactly after the second line and the third is missing. Noise before the first STX
// is skipped, but lines without STX, missing fields and a flag such as "X" reject the whole reply.
INSTANTIATE_TEST_SUITE_P(
    Tabela, LeituraEstado,
    ::testing::Values(
        CasoEstado{
            "pronta", resposta("030,0,0,1218,000,0,0,0,000,0,0,0", "001,0,0,0,1,2,6,0,00000000,1,000"), true, {}},
        CasoEstado{"sem_papel",
                   resposta("030,1,0,1218,000,0,0,0,000,0,0,0", "001,0,0,0,1,2,6,0,00000000,1,000"),
                   true,
                   {true, false, false}},
        CasoEstado{"pausada",
                   resposta("030,0,1,1218,000,0,0,0,000,0,0,0", "001,0,0,0,1,2,6,0,00000000,1,000"),
                   true,
                   {false, true, false}},
        CasoEstado{"cabeca_aberta",
                   resposta("030,0,0,1218,000,0,0,0,000,0,0,0", "001,0,1,0,1,2,6,0,00000000,1,000"),
                   true,
                   {false, false, true}},
        CasoEstado{"tudo",
                   resposta("030,1,1,1218,000,0,0,0,000,0,0,0", "001,0,1,1,1,2,6,0,00000000,1,000"),
                   true,
                   {true, true, true}},
        CasoEstado{"ruido_antes",
                   "lixo\r\n" + resposta("030,1,0,1218,000,0,0,0,000,0,0,0", "001,0,0,0,1,2,6,0,00000000,1,000"),
                   true,
                   {true, false, false}},
        CasoEstado{"duas_linhas",
                   resposta("030,0,0,1218,000,0,0,0,000,0,0,0", "001,0,0,0,1,2,6,0,00000000,1,000").left(72),
                   false,
                   {}},
        CasoEstado{"campos_faltando", resposta("030", "001,0"), false, {}},
        CasoEstado{"bandeira_invalida", resposta("030,X,0,1218", "001,0,0,0"), false, {}},
        CasoEstado{"sem_stx", "030,0,0,1218,000\r\n001,0,0,0\r\n1234,0\r\n", false, {}},
        CasoEstado{"vazia", QByteArray(), false, {}}),
    [](const auto &info) { return std::string(info.param.nome); });

// The text lists paper, head, pause, which is not the field order of EstadoImpressora (paper,
// pause, head). Problems are joined by \r with none at the end, and no problem gives an empty
// string.
TEST(EstadoImpressora, TextoDoOperadorUmaLinhaPorProblema)
{
    EXPECT_EQ(problemaDaImpressora({}), QString());
    EXPECT_EQ(problemaDaImpressora({true, false, false}), q("Impressora sem papel"));
    EXPECT_EQ(problemaDaImpressora({false, false, true}), q("Cabeça da impressora aberta"));
    EXPECT_EQ(problemaDaImpressora({false, true, false}), q("Impressora em pausa"));
    EXPECT_EQ(problemaDaImpressora({true, true, true}),
              q("Impressora sem papel\rCabeça da impressora aberta\rImpressora em pausa"));
}

TEST(PaginaCodigo, CadaByteUmCaractereDaPaginaOcidental)
{
    EXPECT_EQ(textoDaPaginaCodigo("A\xE7\xC3"), q("AçÃ"));
    // These bytes separate Windows-1252 from Latin-1: 0x80, 0x96 and 0x9F are the euro sign, the
    // en dash and Ÿ here, but control characters in Latin-1.
    EXPECT_EQ(textoDaPaginaCodigo("\x80\x96\x9F"), q("€–Ÿ"));
    // An undefined byte keeps its control character, so the text goes back to the same bytes.
    EXPECT_EQ(textoDaPaginaCodigo("\x81").at(0).unicode(), 0x81);
}

// What a port name must turn into. caminho is set only for Arquivo rows, host and portaRede only
// for Rede rows; elsewhere they are empty or 0.
struct CasoDestino {
    const char *nome;
    const char *porta;
    UsoPrn usoPrn;
    DestinoImpressora::Tipo tipo;
    const char *caminho;
    const char *host;
    quint16 portaRede;
};

class NomeDaPorta : public ::testing::TestWithParam<CasoDestino> { };

// Every field is compared for every row, so a destination that leaves a stale path, host or port
// number in a field its type does not use also fails.
TEST_P(NomeDaPorta, LevaAoDestino)
{
    const CasoDestino &caso = GetParam();
    const DestinoImpressora destino = destinoDaPorta(q(caso.porta), caso.usoPrn);
    EXPECT_EQ(destino.tipo, caso.tipo);
    EXPECT_EQ(destino.caminho, q(caso.caminho));
    EXPECT_EQ(destino.host, q(caso.host));
    EXPECT_EQ(destino.portaRede, caso.portaRede);
}

using T = DestinoImpressora::Tipo;
// Device numbers start at zero, so LPT2 becomes /dev/usb/lp1 and COM1 becomes /dev/ttyS0, and case
// is ignored. "PRN" is the one name that depends on UsoPrn: the default printer in one use, the
// first parallel port in the other, while "TSPRN" stays the default printer even under
// PortaParalela. A network name without a port number gets 9100, and one without a host cannot be
// reached, like a share or a blank name.
INSTANTIATE_TEST_SUITE_P(
    Tabela, NomeDaPorta,
    ::testing::Values(
        CasoDestino{"lpt1", "LPT1", UsoPrn::ImpressoraPadrao, T::Arquivo, "/dev/usb/lp0", "", 0},
        CasoDestino{"lpt2_minusculo", "lpt2", UsoPrn::ImpressoraPadrao, T::Arquivo, "/dev/usb/lp1", "", 0},
        CasoDestino{"com1", "COM1", UsoPrn::ImpressoraPadrao, T::Arquivo, "/dev/ttyS0", "", 0},
        CasoDestino{"caminho", "/tmp/etiquetas/saida.prn", UsoPrn::ImpressoraPadrao, T::Arquivo,
                    "/tmp/etiquetas/saida.prn", "", 0},
        CasoDestino{"tsprn", "TSPRN", UsoPrn::PortaParalela, T::ImpressoraPadrao, "", "", 0},
        CasoDestino{"prn_arquivo", "PRN", UsoPrn::ImpressoraPadrao, T::ImpressoraPadrao, "", "", 0},
        CasoDestino{"prn_texto", "PRN", UsoPrn::PortaParalela, T::Arquivo, "/dev/usb/lp0", "", 0},
        CasoDestino{"rede_padrao", "tcp://10.1.2.3", UsoPrn::ImpressoraPadrao, T::Rede, "", "10.1.2.3", 9100},
        CasoDestino{"rede_porta", "TCP://zebra-linha2:6101", UsoPrn::PortaParalela, T::Rede, "", "zebra-linha2", 6101},
        CasoDestino{"rede_sem_host", "tcp://", UsoPrn::ImpressoraPadrao, T::Inalcancavel, "", "", 0},
        CasoDestino{"compartilhamento", "\\\\servidor\\zebra", UsoPrn::ImpressoraPadrao, T::Inalcancavel, "", "", 0},
        CasoDestino{"vazio", "  ", UsoPrn::ImpressoraPadrao, T::Inalcancavel, "", "", 0}),
    [](const auto &info) { return std::string(info.param.nome); });

// ---- a label file through a port ---------------------------------------------------------------

class ArquivoPorta : public ::testing::Test {
protected:
    // Ports in these tests are mostly plain paths in the temporary folder. Such a file does not
    // exist until the code under test opens it, so its absence proves that nothing was sent.
    QString caminho(const char *nome) const { return pasta.filePath(QLatin1String(nome)); }
    // Each call writes the same file, so a second call in one test replaces the first label. The
    // check is EXPECT because ASSERT cannot be used in a function that returns a value.
    QString arquivoCom(const QByteArray &conteudo)
    {
        const QString arquivo = caminho("etiqueta_1");
        EXPECT_TRUE(grava(arquivo, conteudo));
        return arquivo;
    }

    // The folder and all files in it are removed when the test object is destroyed, so each test
    // starts with an empty folder.
    QTemporaryDir pasta;
    ExecucaoRegistrada execucao;
};

TEST_F(ArquivoPorta, LinhasJuntasNumaLinhaNaPaginaDeCodigo)
{
    // "ç" in the station's code page is one byte, and stays one byte.
    const QString arquivo = arquivoCom("^XA\r\n^FO10,10^FDCora\xE7\xE3o^FS\r\n^XZ\r\n");
    const QString porta = caminho("lp0");

    EXPECT_EQ(EnviaArquivoPorta(arquivo, porta, execucao), 0);

    // The line ends inside the file are gone and one CR LF closes the label. The bytes E7 and E3
    // come out as they went in, not as two-byte UTF-8.
    EXPECT_EQ(le(porta), QByteArray("^XA^FO10,10^FDCora\xE7\xE3o^FS^XZ\r\n"));
    EXPECT_FALSE(execucao.disparaSomErro);
    EXPECT_TRUE(execucao.mensagens.isEmpty());
}

TEST_F(ArquivoPorta, PortaSobrescritaACadaEtiqueta)
{
    const QString porta = caminho("lp0");
    // The old content is longer than the new label on purpose: without truncation its tail would
    // remain after "nova\r\n". The new file also ends in a bare LF, which still comes out as CR
    // LF.
    ASSERT_TRUE(grava(porta, "etiqueta anterior, mais longa que a nova\r\n"));
    EXPECT_EQ(EnviaArquivoPorta(arquivoCom("nova\n"), porta, execucao), 0);
    EXPECT_EQ(le(porta), QByteArray("nova\r\n"));
}

// A missing file is reported only through the result and disparaSomErro. A file that exists but
// cannot be read does show a message; see LeituraArquivo.
TEST_F(ArquivoPorta, ArquivoAusenteNaoEnviaESemMensagem)
{
    const QString porta = caminho("lp0");
    EXPECT_NE(EnviaArquivoPorta(caminho("nao_existe"), porta, execucao), 0);
    EXPECT_TRUE(execucao.disparaSomErro);
    EXPECT_TRUE(execucao.mensagens.isEmpty());
    EXPECT_FALSE(QFile::exists(porta));
}

TEST_F(ArquivoPorta, ArquivoVazioContaComoEnviadoSemEscrever)
{
    const QString porta = caminho("lp0");
    execucao.disparaSomErro = true; // from an earlier step: cleared on entry
    EXPECT_EQ(EnviaArquivoPorta(arquivoCom(""), porta, execucao), 0);
    EXPECT_FALSE(execucao.disparaSomErro);
    EXPECT_TRUE(execucao.mensagens.isEmpty());
    // With nothing to send the port is not even opened, since opening it would have created the
    // file.
    EXPECT_FALSE(QFile::exists(porta));
}

// The file exists but cannot be read: a directory cannot be opened, /proc/self/mem opens and
// fails at its first read.
struct CasoLeitura {
    const char *nome;
    const char *arquivo; // empty: the test's folder
    const char *texto;
};

// ArquivoPorta already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LeituraArquivo : public ArquivoPorta, public ::testing::WithParamInterface<CasoLeitura> { };

TEST_P(LeituraArquivo, MostraOProblemaENaoEnvia)
{
    // The temporary folder's path is known only while the test runs, so the table marks it with an
    // empty string.
    const QString arquivo = *GetParam().arquivo ? q(GetParam().arquivo) : pasta.path();
    const QString porta = caminho("lp0");

    EXPECT_NE(EnviaArquivoPorta(arquivo, porta, execucao), 0);

    ASSERT_EQ(execucao.mensagens.size(), 1);
    // The path is appended in double quotes and followed by "!", so the table holds only the part
    // of the text before it.
    EXPECT_EQ(execucao.mensagens[0].texto, q(GetParam().texto) + "\"" + arquivo + "\"!");
    EXPECT_EQ(execucao.mensagens[0].fonte, 20);
    EXPECT_TRUE(execucao.mensagens[0].som);
    EXPECT_TRUE(execucao.disparaSomErro);
    // The label is read in full before the port is opened: even a read that fails after a
    // successful open leaves no port file.
    EXPECT_FALSE(QFile::exists(porta));
}

INSTANTIATE_TEST_SUITE_P(Tabela, LeituraArquivo,
                         ::testing::Values(CasoLeitura{"pasta", "", "Problemas ao acessar o arquivo de impressão "},
                                           CasoLeitura{"leitura", "/proc/self/mem",
                                                       "Problemas ao ler o arquivo de impressão "}),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoPorta {
    const char *nome;
    const char *porta;
    const char *texto; // "%1" stands for the port name
};

class PortaComFalha : public ArquivoPorta, public ::testing::WithParamInterface<CasoPorta> { };

TEST_P(PortaComFalha, MostraOProblemaDaPorta)
{
    // The refused port is chosen when the test runs, not when the table is built. It must be
    // filled in before the call, because the expected message repeats the complete port name,
    // number included.
    const QString porta = q(GetParam().porta).replace(QLatin1String("%recusada"), QString::number(portaRecusada()));

    EXPECT_NE(EnviaArquivoPorta(arquivoCom("^XA^XZ\r\n"), porta, execucao), 0);

    ASSERT_EQ(execucao.mensagens.size(), 1);
    // For "dispositivo_cheio" the text has no "%1" and stays as it is: a failed write does not
    // name the port.
    EXPECT_EQ(execucao.mensagens[0].texto, q(GetParam().texto).replace(QLatin1String("%1"), porta));
    EXPECT_EQ(execucao.mensagens[0].fonte, 20);
    EXPECT_TRUE(execucao.mensagens[0].som);
    EXPECT_TRUE(execucao.disparaSomErro);
}

// /dev/full opens normally and fails each write with "no space left", which reaches the sending
// error rather than the opening one. The share and the refused connection get the connection text,
// and the missing folder the text for a port that cannot be opened.
INSTANTIATE_TEST_SUITE_P(Tabela, PortaComFalha,
                         ::testing::Values(CasoPorta{"pasta_inexistente", "/pasta-que-nao-existe/lp0",
                                                     "Problemas ao abrir a porta %1 da impressora !"},
                                           CasoPorta{"dispositivo_cheio", "/dev/full",
                                                     "Problemas ao enviar dados para a impressora !"},
                                           CasoPorta{"compartilhamento", "\\\\servidor\\zebra",
                                                     "Problemas ao abrir conexão com a porta %1 da impressora !"},
                                           CasoPorta{"rede_recusa", "tcp://127.0.0.1:%recusada",
                                                     "Problemas ao abrir conexão com a porta %1 da impressora !"}),
                         [](const auto &info) { return std::string(info.param.nome); });

// Eight workers print at once to one device (a named pipe read by a ninth thread, which takes the
// bytes in pieces as a printer would), half a label file, half a label text as a spool run's
// layouts do: the device receives eight whole labels, one after another.
TEST_F(ArquivoPorta, EscritoresSimultaneosNaoMisturamEtiquetas)
{
    constexpr int impressoras = 8;
    constexpr int linhas = 2000;
    constexpr int porLinha = 100;
    // The line ends of the file are joined away, so a label is 2000 * 100 letters plus the final
    // CR LF, 200002 bytes. That is more than a Linux pipe holds by default (64 KiB), so a label
    // cannot pass in one piece and writers without mutual exclusion would interleave.
    constexpr qsizetype porEtiqueta = linhas * porLinha + 2;
    const QString porta = caminho("lp0");
    ASSERT_EQ(mkfifo(QFile::encodeName(porta).constData(), 0600), 0);
    // Open for reading and writing, so the writers never wait for a reader and never see it close.
    const int leitor = ::open(QFile::encodeName(porta).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(leitor, 0);

    // Only the reading thread touches this while it runs; the main thread looks at it after
    // joining that thread.
    QByteArray recebido;
    std::thread leitura([&] {
        // Limits the test to about a minute if bytes go missing. The size check further down then
        // reports the loss instead of the test hanging.
        const QDeadlineTimer prazo(60000);
        char bloco[4096];
        while (recebido.size() < impressoras * porEtiqueta && !prazo.hasExpired()) {
            // Waits at most 100 ms at a time so the deadline is checked even when nothing arrives.
            // A plain read could block for good, because this descriptor is also a writer and the
            // pipe never reports its end.
            pollfd espera{leitor, POLLIN, 0};
            if (::poll(&espera, 1, 100) <= 0)
                continue;
            const ssize_t lidos = ::read(leitor, bloco, sizeof bloco);
            if (lidos > 0)
                recebido.append(bloco, lidos);
        }
    });
    // The file names, runs and results are complete before the first worker starts and are not
    // resized afterwards, so the references the workers hold stay valid.
    std::vector<QString> arquivos;
    for (int i = 0; i < impressoras; ++i) {
        arquivos.push_back(caminho("etiqueta_") + QString::number(i));
        // Worker i prints only the letter 'A' + i, from A to H, so one foreign byte in a label
        // shows which other worker it came from.
        QByteArray conteudo;
        for (int l = 0; l < linhas; ++l)
            conteudo += QByteArray(porLinha, static_cast<char>('A' + i)) + "\r\n";
        ASSERT_TRUE(grava(arquivos.back(), conteudo));
    }
    // Each worker has its own run, so message lists and error flags are not shared between
    // threads.
    std::vector<ExecucaoRegistrada> execucoes(impressoras);
    // -1 is neither success nor a caught failure, so a worker that stored nothing is noticed. Each
    // worker writes only its own element, which needs no lock.
    std::vector<int> resultados(impressoras, -1);
    std::vector<std::thread> trabalhadores;
    for (int i = 0; i < impressoras; ++i)
        trabalhadores.emplace_back([&, i] {
            // Even workers send a file, odd ones a text. Both routes must respect the same
            // exclusion on the port, not just each its own.
            if (i % 2 == 0) {
                resultados[i] = EnviaArquivoPorta(arquivos[i], porta, execucoes[i]);
                return;
            }
            try {
                // The same 200000 letters without line breaks; the final CR LF added on sending
                // makes this label as long as one from a file.
                EnviaTextoPorta(QString(linhas * porLinha, QLatin1Char(static_cast<char>('A' + i))), porta);
                resultados[i] = 0;
            } catch (const std::runtime_error &) {
                // The error must be caught here, since an exception that leaves a std::thread
                // function ends the whole program.
                resultados[i] = 1;
            }
        });
    // The reader has to be running while the writers work, as they block once the pipe is full. It
    // is joined last because it stops by itself after the expected 1600016 bytes.
    for (auto &t : trabalhadores)
        t.join();
    leitura.join();
    ::close(leitor);

    for (int i = 0; i < impressoras; ++i) {
        EXPECT_EQ(resultados[i], 0) << i;
        EXPECT_TRUE(execucoes[i].mensagens.isEmpty()) << i;
    }
    // Stops the test when bytes are missing, because the slices below would then be short or empty
    // and at(0) out of range.
    ASSERT_EQ(recebido.size(), impressoras * porEtiqueta);
    QSet<char> letras;
    for (int i = 0; i < impressoras; ++i) {
        // Labels may arrive in any order, so each slice is compared with its own first letter and
        // not with worker i. A slice that mixes letters or has its CR LF elsewhere fails.
        const QByteArray etiqueta = recebido.mid(i * porEtiqueta, porEtiqueta);
        EXPECT_EQ(etiqueta, QByteArray(porEtiqueta - 2, etiqueta.at(0)) + "\r\n") << "etiqueta " << i << " misturada";
        letras.insert(etiqueta.at(0));
    }
    // Eight different first letters mean that no label was sent twice in place of another; two
    // labels of A, for example, would give seven.
    EXPECT_EQ(letras.size(), impressoras);
}

// ---- a label text through a port ---------------------------------------------------------------

class TextoPorta : public ::testing::Test {
protected:
    QTemporaryDir pasta;
};

TEST_F(TextoPorta, TextoEmUtf8ComUmFimDeLinha)
{
    const QString porta = pasta.filePath(QStringLiteral("lp0"));
    EnviaTextoPorta(q("^XA^FDCoração^FS^XZ"), porta);
    // A text goes out as UTF-8, so ç and ã take two bytes each (C3 A7, C3 A3). The same word from
    // a label file keeps its single bytes.
    EXPECT_EQ(le(porta), QByteArray("^XA^FDCora\xC3\xA7\xC3\xA3o^FS^XZ\r\n"));
}

// Spaces, tabs and line breaks alone count as no label: no error is raised and the port file is
// not created.
TEST_F(TextoPorta, TextoEmBrancoNaoAbreAPorta)
{
    const QString porta = pasta.filePath(QStringLiteral("lp0"));
    EnviaTextoPorta(QStringLiteral(" \r\n\t"), porta);
    EXPECT_FALSE(QFile::exists(porta));
}

// A folder that does not exist, a device that is full and a refused connection fail at three
// different stages, yet the caller sees one std::runtime_error with the same text.
TEST_F(TextoPorta, QualquerFalhaLevantaOErroDaPorta)
{
    for (const QString &porta : {QStringLiteral("/pasta-que-nao-existe/lp0"), QStringLiteral("/dev/full"),
                                 QStringLiteral("tcp://127.0.0.1:%1").arg(portaRecusada())}) {
        try {
            EnviaTextoPorta(QStringLiteral("^XA^XZ"), porta);
            // Reached only when the call returns normally; without it a failure that raises
            // nothing would pass unnoticed.
            ADD_FAILURE() << "sem erro: " << porta.toStdString();
        } catch (const std::runtime_error &erro) {
            EXPECT_EQ(QString::fromUtf8(erro.what()), textoAlcance(porta));
        }
    }
}

// ---- network label printers --------------------------------------------------------------------

struct CasoRede {
    const char *nome;
    ImpressoraRedeTeste::Estado estado;
    const char *erro; // empty: printed; "%1" stands for the port name
};

class ImpressoraDeRede : public ::testing::TestWithParam<CasoRede> { };

TEST_P(ImpressoraDeRede, SoImprimeQuandoPronta)
{
    ImpressoraRedeTeste impressora(GetParam().estado);
    const QString porta = QStringLiteral("tcp://127.0.0.1:%1").arg(impressora.porta());
    const QString etiqueta = q("^XA^FO10,10^FDCoração^FS^XZ");
    // Stays empty unless the call throws, which is what the "pronta" row expects.
    QString erro;
    try {
        EnviaTextoPorta(etiqueta, porta);
    } catch (const std::runtime_error &e) {
        erro = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(erro, q(GetParam().erro).replace(QLatin1String("%1"), porta));
    // The state is asked before the label is sent, so a printer with a problem receives none of
    // it. For a ready printer the comparison is exact: the label, one CR LF and nothing else.
    EXPECT_EQ(impressora.recebido(), *GetParam().erro ? QByteArray() : (etiqueta + "\r\n").toUtf8());
}

// A printer with a problem gives the operator's text for that problem, without the port name. Muda
// instead ends in the same text as a refused connection.
INSTANTIATE_TEST_SUITE_P(
    Tabela, ImpressoraDeRede,
    ::testing::Values(CasoRede{"pronta", ImpressoraRedeTeste::Estado::Pronta, ""},
                      CasoRede{"sem_papel", ImpressoraRedeTeste::Estado::SemPapel, "Impressora sem papel"},
                      CasoRede{"cabeca_aberta", ImpressoraRedeTeste::Estado::CabecaAberta,
                               "Cabeça da impressora aberta"},
                      CasoRede{"pausada", ImpressoraRedeTeste::Estado::Pausada, "Impressora em pausa"},
                      CasoRede{"muda", ImpressoraRedeTeste::Estado::Muda,
                               "Problemas ao abrir conexão com a porta %1 da impressora !"}),
    [](const auto &info) { return std::string(info.param.nome); });

// The same refusal as in the text route, but a label file reports it as a message of the run and a
// non-zero result instead of an exception.
TEST(ImpressoraDeRedeArquivo, SemPapelMostraAMensagemNaoEnvia)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("etiqueta_1"));
    ASSERT_TRUE(grava(arquivo, "^XA\r\n^XZ\r\n"));
    ImpressoraRedeTeste impressora(ImpressoraRedeTeste::Estado::SemPapel);
    ExecucaoRegistrada execucao;

    EXPECT_NE(EnviaArquivoPorta(arquivo, QStringLiteral("tcp://127.0.0.1:%1").arg(impressora.porta()), execucao), 0);

    ASSERT_EQ(execucao.mensagens.size(), 1);
    EXPECT_EQ(execucao.mensagens[0].texto, q("Impressora sem papel"));
    EXPECT_EQ(execucao.mensagens[0].fonte, 20);
    EXPECT_TRUE(execucao.mensagens[0].som);
    EXPECT_TRUE(impressora.recebido().isEmpty());
}

TEST(ImpressoraDeRedeArquivo, ProntaRecebeALinhaJunta)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("etiqueta_1"));
    ASSERT_TRUE(grava(arquivo, "^XA\r\n^FD\xE7^FS\r\n^XZ\r\n"));
    ImpressoraRedeTeste impressora(ImpressoraRedeTeste::Estado::Pronta);
    ExecucaoRegistrada execucao;

    // On a worker thread without an event loop, as the label runs call it.
    int resultado = -1;
    // The result is captured by reference and read only after join(), which makes the worker's
    // write visible here.
    std::thread trabalhador([&] {
        resultado = EnviaArquivoPorta(arquivo, QStringLiteral("tcp://127.0.0.1:%1").arg(impressora.porta()), execucao);
    });
    trabalhador.join();

    EXPECT_EQ(resultado, 0);

    EXPECT_TRUE(execucao.mensagens.isEmpty());
    // The network route treats a file like a device route does: lines joined, one CR LF at the
    // end, and ç still the single byte E7.
    EXPECT_EQ(impressora.recebido(), QByteArray("^XA^FD\xE7^FS^XZ\r\n"));
}

// ---- the spooler and the default printer -------------------------------------------------------

// One private scheduler with the raw default queue "teste" for the suite; each test that needs
// a scheduler without queues starts its own.
class Spooler : public ::testing::Test {
protected:
    // Started once and shared by the suite, so a test must wait for its own job before it reads
    // the scheduler's output.
    static void SetUpTestSuite() { escalonador = new EscalonadorCupsTeste(EscalonadorCupsTeste::Filas::Teste); }
    static void TearDownTestSuite()
    {
        delete escalonador;
        escalonador = nullptr;
    }
    // Selects the shared scheduler again before each test, because SemImpressoraPadrao points the
    // process at another one.
    void SetUp() override { usa(*escalonador); }

    // A machine without the print system skips the test, while an installed scheduler that did not
    // start is a failure. Both macros return only from this function, so a test that calls it
    // directly must check the outcome before going on.
    void usa(const EscalonadorCupsTeste &qual)
    {
        if (!qual.instalado())
            GTEST_SKIP() << qual.motivo().toStdString();
        ASSERT_TRUE(qual.pronto()) << qual.motivo().toStdString();
        qual.usa();
    }
    QString arquivoCom(const QByteArray &conteudo)
    {
        const QString arquivo = pasta.filePath(QStringLiteral("etiqueta_1"));
        EXPECT_TRUE(grava(arquivo, conteudo));
        return arquivo;
    }

    static EscalonadorCupsTeste *escalonador;
    QTemporaryDir pasta;
    ExecucaoRegistrada execucao;
};

EscalonadorCupsTeste *Spooler::escalonador = nullptr;

TEST_F(Spooler, ArquivoChegaByteAByteComSeusFinsDeLinha)
{
    QByteArray conteudo("^XA\r\n^FO10,10^FDCora\xE7\xE3o^FS\r\n^XZ\r\n");
    // Adds each byte value once after the label, including NUL, lone CR and LF and bytes that are
    // not valid UTF-8. Any text conversion or line-end change on the way would alter the output.
    for (int byte = 0; byte < 256; ++byte)
        conteudo.append(static_cast<char>(byte));

    // No queue is named, so the job goes to the default one.
    EXPECT_EQ(EnviaArquivoSpool(arquivoCom(conteudo), QString(), execucao), 0);

    EXPECT_TRUE(execucao.mensagens.isEmpty());
    // The call returns once the job is handed over, so the output is compared only after the
    // scheduler has finished it.
    ASSERT_TRUE(escalonador->aguardaConclusao());
    EXPECT_EQ(escalonador->saida(), conteudo);
}

TEST_F(Spooler, FilaNomeada)
{
    EXPECT_EQ(EnviaArquivoSpool(arquivoCom("^XA^XZ\r\n"), QStringLiteral("teste"), execucao), 0);
    ASSERT_TRUE(escalonador->aguardaConclusao());
    EXPECT_EQ(escalonador->saida(), QByteArray("^XA^XZ\r\n"));
}

// A named queue that does not exist gives the same text as a missing default printer. Spooler
// messages use font size 9, those of the port route 20.
TEST_F(Spooler, FilaInexistenteEhImpressoraNaoLocalizada)
{
    EXPECT_NE(EnviaArquivoSpool(arquivoCom("^XA^XZ\r\n"), QStringLiteral("nao_existe"), execucao), 0);
    ASSERT_EQ(execucao.mensagens.size(), 1);
    EXPECT_EQ(execucao.mensagens[0].texto, semImpressoraPadrao);
    EXPECT_EQ(execucao.mensagens[0].fonte, 9);
    EXPECT_TRUE(execucao.mensagens[0].som);
}

TEST_F(Spooler, ArquivoAusenteNaoTransfereComOCodigoDoSistema)
{
    // The result is the system's own error number, and the message ends with the same number.
    // EnviaArquivoPorta, by contrast, shows nothing for a missing file.
    EXPECT_EQ(EnviaArquivoSpool(pasta.filePath(QStringLiteral("nao_existe")), QString(), execucao), ENOENT);
    ASSERT_EQ(execucao.mensagens.size(), 1);
    EXPECT_EQ(execucao.mensagens[0].texto,
              q("Problemas ao transferir dados da impressão para fila de Impressão!\r\rCódigo Técnico do Erro => ")
                  + QString::number(ENOENT));
    EXPECT_EQ(execucao.mensagens[0].fonte, 9);
    EXPECT_TRUE(execucao.mensagens[0].som);
}

// "TSPRN" prints the label as a page of the default printer: the raw queue keeps the page
// description the printer would receive. Printed from a worker thread, as the label runs do.
TEST_F(Spooler, TsprnImprimeUmaPaginaNaImpressoraPadrao)
{
    const QString arquivo = arquivoCom("LOTE 123\r\n A\xE7\xE3o\r\n");
    int resultado = -1;
    std::thread trabalhador([&] { resultado = EnviaArquivoPorta(arquivo, QStringLiteral("TSPRN"), execucao); });
    trabalhador.join();
    EXPECT_EQ(resultado, 0);
    EXPECT_TRUE(execucao.mensagens.isEmpty());
    ASSERT_TRUE(escalonador->aguardaConclusao());
    const QByteArray pagina = escalonador->saida();
    // Checked before the text is extracted, so a job in another format fails here with its first
    // 64 bytes shown.
    ASSERT_TRUE(pagina.startsWith("%PDF")) << pagina.left(64).toStdString();
    const QString pdf = pasta.filePath(QStringLiteral("pagina.pdf"));
    ASSERT_TRUE(grava(pdf, pagina));
    QProcess pdftotext;
    // The page is read from a file and its text written to standard output ("-"); -raw keeps the
    // order in which the page draws it.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils, from scripts/bootstrap)";
    // Both lines of the label come out as one, separated by the space that begins the second line.
    // trimmed() removes the line end and form feed that pdftotext puts after the page.
    EXPECT_EQ(QString::fromUtf8(pdftotext.readAllStandardOutput()).trimmed(), q("LOTE 123 Ação"));
}

TEST_F(Spooler, SemImpressoraPadrao)
{
    const EscalonadorCupsTeste vazio(EscalonadorCupsTeste::Filas::Nenhuma);
    usa(vazio);
    // usa() may have skipped or failed without leaving this test; going on would print to the
    // scheduler selected before.
    if (HasFatalFailure() || IsSkipped())
        return;

    EXPECT_NE(EnviaArquivoSpool(arquivoCom("^XA^XZ\r\n"), QString(), execucao), 0);
    ASSERT_EQ(execucao.mensagens.size(), 1);
    EXPECT_EQ(execucao.mensagens[0].texto, semImpressoraPadrao);
    EXPECT_EQ(execucao.mensagens[0].fonte, 9);

    // The plain-text printer is the default printer too.
    ExecucaoRegistrada pagina;
    // A run of its own, so its single message is not counted with the one from the spooler call
    // above.
    EXPECT_NE(EnviaArquivoPorta(arquivoCom("^XA^XZ\r\n"), QStringLiteral("TSPRN"), pagina), 0);
    ASSERT_EQ(pagina.mensagens.size(), 1);
    EXPECT_EQ(pagina.mensagens[0].texto, semImpressoraPadrao);
    EXPECT_EQ(pagina.mensagens[0].fonte, 20);
    // The text route has no run to show a message in, so the missing printer must surface as an
    // exception.
    EXPECT_THROW(EnviaTextoPorta(QStringLiteral("^XA^XZ"), QStringLiteral("TSPRN")), std::runtime_error);

    // vazio ends with this scope, so the process is pointed back at the shared scheduler first.
    usa(*escalonador);
}

} // namespace
