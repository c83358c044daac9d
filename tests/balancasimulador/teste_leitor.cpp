// The barcode reader of the simulator: its start and end texts as the command line writes them,
// the bytes of each code on its pseudo-terminal, and the codes of standard input and of the window.
#include "formatoposicional.h"
#include "janelasimulador.h"
#include "opcoessimulador.h"
#include "servidorbalanca.h"
#include "simuladorbalanca.h"
#include "terminalleitor.h"
#include "textoescapado.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

namespace {

// These tests follow a reader's texts from their escaped form to the bytes a client receives:
// textoDeEscapes decodes them, the options carry them, and TerminalLeitor puts them around codes.
// The device tests share one pattern: the pseudo-terminal is opened, Dispositivo opens its path as
// a client would, and le gathers the bytes to compare. Codes enter by a direct call, through the
// window's field and button, or through the standard input of a separate process. The device has
// to be open before a code is sent, because envia refuses without one.
constexpr int ESPERA_MS = 5000;

// ---- Texts with escapes ----------------------------------------------------------------------------

struct CasoEscape {
    const char *texto;
    // Compared only when the text is accepted; for a refused one the empty value is just a filler.
    QByteArray esperado;
    bool aceito;
};

TEST(TextoDeEscapes, CaracteresDeControleEscritosNaLinhaDeComando)
{
    // The doubled backslashes put a literal backslash in the text, so the function under test does
    // the decoding and not the C++ compiler. The zero byte is built with a count because
    // QByteArray stops at the first NUL of a C string. A hexadecimal escape needs two digits, in
    // either case: \xFf gives the byte 0xff, while \x2 and \xZZ are refused, as is a backslash
    // with nothing after it.
    const CasoEscape casos[] = {
        {"", "", true},          {"\\r\\n", "\r\n", true},
        {"\\x02", "\x02", true}, {"\\x1b[A\\t", "\x1b[A\t", true},
        {"\\xFf", "\xff", true}, {"a\\\\b", "a\\b", true},
        {"#", "#", true},        {"\\x00", QByteArray(1, '\0'), true},
        {"\\q", "", false},      {"\\x2", "", false},
        {"\\xZZ", "", false},    {"fim\\", "", false},
    };
    for (const CasoEscape &caso : casos) {
        QString erro;
        const auto bytes = textoDeEscapes(QString::fromLatin1(caso.texto), erro);
        EXPECT_EQ(bytes.has_value(), caso.aceito) << caso.texto;
        // Either a value or a message: a refusal has to leave a reason in erro that can be shown
        // to the user.
        if (bytes)
            EXPECT_EQ(*bytes, caso.esperado) << caso.texto;
        else
            EXPECT_FALSE(erro.isEmpty()) << caso.texto;
    }
}

// ---- The command line ------------------------------------------------------------------------------

TEST(OpcoesSimulador, LeitorTerminaEmCrLfSemInicioSalvoSeDito)
{
    QString erro;
    const auto padrao = OpcoesSimulador::interpreta({QStringLiteral("balanca-simulador")}, erro);
    ASSERT_TRUE(padrao) << erro.toStdString();
    EXPECT_FALSE(padrao->leitorPty);

    const auto soLeitor
        = OpcoesSimulador::interpreta({QStringLiteral("balanca-simulador"), QStringLiteral("--leitor-pty")}, erro);
    ASSERT_TRUE(soLeitor) << erro.toStdString();
    EXPECT_TRUE(soLeitor->leitorPty);
    // Without the two text options the start is empty and the end is the real bytes CR and LF,
    // already decoded.
    EXPECT_TRUE(soLeitor->leitorInicio.isEmpty());
    EXPECT_EQ(soLeitor->leitorFim, QByteArray("\r\n"));

    const auto textos = OpcoesSimulador::interpreta(
        {QStringLiteral("balanca-simulador"), QStringLiteral("--leitor-pty"), QStringLiteral("--leitor-inicio"),
         QStringLiteral("\\x02"), QStringLiteral("--leitor-fim"), QStringLiteral("\\x03\\r")},
        erro);
    ASSERT_TRUE(textos) << erro.toStdString();
    EXPECT_EQ(textos->leitorInicio, QByteArray("\x02"));
    EXPECT_EQ(textos->leitorFim, QByteArray("\x03\r"));
}

TEST(OpcoesSimulador, RecusaTextosDoLeitorQueNaoEntende)
{
    // Each list is appended to the program name below. The first two hold escapes that
    // textoDeEscapes refuses too.
    const QStringList recusados[] = {
        {QStringLiteral("--leitor-pty"), QStringLiteral("--leitor-fim"), QStringLiteral("\\q")},
        {QStringLiteral("--leitor-pty"), QStringLiteral("--leitor-inicio"), QStringLiteral("\\x2")},
        // Texts for a reader that is not there are a mistake of the command line.
        {QStringLiteral("--leitor-fim"), QStringLiteral("\\r")},
        {QStringLiteral("--leitor-inicio"), QStringLiteral("\\x02")},
    };
    for (const QStringList &argumentos : recusados) {
        QString erro;
        EXPECT_FALSE(OpcoesSimulador::interpreta(QStringList{QStringLiteral("balanca-simulador")} + argumentos, erro))
            << argumentos.join(u' ').toStdString();
        EXPECT_FALSE(erro.isEmpty()) << argumentos.join(u' ').toStdString();
    }
}

// ---- The pseudo-terminal ---------------------------------------------------------------------------

// What arrives on the device within the wait, until `tamanho` bytes came.
QByteArray le(int dispositivo, qsizetype tamanho)
{
    // qWaitFor keeps the Qt event loop running, which lets objects of this same process work while
    // the test waits. On a timeout the partial bytes are returned, so the caller's comparison
    // prints what did arrive.
    QByteArray lido;
    (void)QTest::qWaitFor(
        [&] {
            char buffer[256];
            ssize_t n;
            // The descriptor is non-blocking, so read returns -1 once nothing is pending and the
            // loop ends instead of hanging. It drains everything available, hence the result can
            // be longer than `tamanho`, and surplus bytes make the comparison fail.
            while ((n = ::read(dispositivo, buffer, sizeof buffer)) > 0)
                lido.append(buffer, n);
            return lido.size() >= tamanho;
        },
        ESPERA_MS);
    return lido;
}

// Owns the client side descriptor of a device and closes it on every exit from the test, including
// the early return of a failed ASSERT. Copying is deleted because two owners would close the same
// descriptor twice.
class Dispositivo {
public:
    // O_NOCTTY keeps the device from becoming the controlling terminal of the test process, and
    // O_NONBLOCK is what le relies on to stop reading. A failed open leaves -1, which the tests
    // check and the destructor skips.
    explicit Dispositivo(const QString &caminho)
        : descritor(::open(caminho.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK))
    { }
    ~Dispositivo()
    {
        if (descritor >= 0)
            ::close(descritor);
    }
    Dispositivo(const Dispositivo &) = delete;
    Dispositivo &operator=(const Dispositivo &) = delete;
    const int descritor;
};

// Each code whole between the texts, control characters untouched by the line (raw, as serial).
TEST(TerminalLeitor, CadaCodigoChegaEntreOsTextosDaEstacao)
{
    TerminalLeitor leitor(QByteArray("\x02"), QByteArray("\r\n"));
    EXPECT_FALSE(leitor.envia("1020")) << "nothing to send to before the device exists";
    ASSERT_TRUE(leitor.abre()) << leitor.erro().toStdString();
    ASSERT_TRUE(leitor.dispositivo().startsWith(QStringLiteral("/dev/")));
    Dispositivo dispositivo(leitor.dispositivo());
    ASSERT_GE(dispositivo.descritor, 0);
    EXPECT_TRUE(::isatty(dispositivo.descritor));

    ASSERT_TRUE(leitor.envia("7891234510204"));
    ASSERT_TRUE(leitor.envia("1020"));
    // The literal is split after \x02 because a C++ hexadecimal escape takes every hexadecimal
    // digit that follows it: "\x027891" would be read as one escape. The two codes make 16 + 7 =
    // 23 bytes.
    const QByteArray esperado("\x02"
                              "7891234510204\r\n\x02"
                              "1020\r\n");
    EXPECT_EQ(le(dispositivo.descritor, esperado.size()), esperado);
}

TEST(JanelaSimulador, OCodigoDoCampoSaiPeloLeitor)
{
    SimuladorBalanca simulador{std::make_unique<FormatoPosicional>()};
    ServidorBalanca servidor{simulador};
    // An empty start and a visible end make the expected bytes plain text: each code is followed
    // by # and nothing comes before it.
    TerminalLeitor leitor(QByteArray(), QByteArray("#"));
    ASSERT_TRUE(leitor.abre()) << leitor.erro().toStdString();
    Dispositivo dispositivo(leitor.dispositivo());
    JanelaSimulador janela(simulador, servidor);
    janela.adicionaLeitor(leitor);
    janela.show();
    // The widgets are found by object name, so renaming edtCodigo or btnLerCodigo in the window
    // breaks this test at the ASSERT below.
    auto *campo = janela.findChild<QLineEdit *>(QStringLiteral("edtCodigo"));
    auto *ler = janela.findChild<QPushButton *>(QStringLiteral("btnLerCodigo"));
    ASSERT_TRUE(campo && ler);

    QTest::keyClicks(campo, QStringLiteral("1020"));
    QTest::mouseClick(ler, Qt::LeftButton);
    EXPECT_TRUE(campo->text().isEmpty()) << "ready for the next code";
    QTest::keyClicks(campo, QStringLiteral("1021"));
    // Return in the field has to do the same as the button.
    QTest::keyClick(campo, Qt::Key_Return);
    QTest::mouseClick(ler, Qt::LeftButton); // an empty field sends nothing
    // Two codes of four characters plus # are 10 bytes. A # for the empty field, if already there
    // when le drains the device, would show as an eleventh.
    EXPECT_EQ(le(dispositivo.descritor, 10), QByteArray("1020#1021#"));
}

// The program as a test or a script starts it: it says where its reader is, and each line of its
// standard input goes out as a code.
TEST(ProgramaLeitor, CadaLinhaDaEntradaEUmCodigo)
{
    QProcess programa;
    programa.start(QStringLiteral(SIMULADOR_PROGRAMA),
                   {QStringLiteral("--sem-janela"), QStringLiteral("--porta"), QStringLiteral("0"),
                    QStringLiteral("--leitor-pty"), QStringLiteral("--leitor-inicio"), QStringLiteral("\\x02"),
                    QStringLiteral("--leitor-fim"), QStringLiteral("\\x03")});
    ASSERT_TRUE(programa.waitForStarted(ESPERA_MS));
    QString saida;
    QString caminho;
    const QRegularExpression linha(QStringLiteral("barcode reader on (\\S+)"));
    (void)QTest::qWaitFor(
        [&] {
            // Output may arrive in pieces, so it is accumulated and the whole text is matched
            // again at each check.
            saida += QString::fromUtf8(programa.readAllStandardOutput());
            caminho = linha.match(saida).captured(1);
            // A program that has already ended will not announce a device, so the wait stops early
            // and the ASSERT below prints its output.
            return !caminho.isEmpty() || programa.state() == QProcess::NotRunning;
        },
        ESPERA_MS);
    ASSERT_FALSE(caminho.isEmpty()) << saida.toStdString() << programa.readAllStandardError().toStdString();
    Dispositivo dispositivo(caminho);
    ASSERT_GE(dispositivo.descritor, 0);

    // The blank line yields no code, and the CR of a CR LF line ending is not part of the code.
    // What remains is 6 + 15 = 21 bytes.
    programa.write("1020\n\n7891234510204\r\n");
    const QByteArray esperado("\x02"
                              "1020\x03\x02"
                              "7891234510204\x03");
    EXPECT_EQ(le(dispositivo.descritor, esperado.size()), esperado);
    programa.kill(); // the program this test started
    // Waits for the process to be gone before the QProcess object is destroyed.
    programa.waitForFinished(ESPERA_MS);
}

} // namespace
