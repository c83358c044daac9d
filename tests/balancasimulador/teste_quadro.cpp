// The positional frame of each reading and the command line that sets the first one.
#include "formatoposicional.h"
#include "formatotextopeso.h"
#include "opcoessimulador.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Tables of inputs fix three contracts: the frame of FormatoPosicional, the text line of
// FormatoTextoPeso and the result of OpcoesSimulador::interpreta. The two formats share this case
// type and the convention that an empty QByteArray means no output for that weight. The command
// line tests build argument lists with the program name first and expect either a filled set of
// options or no value and a message in erro. The model chosen there also decides which weights are
// accepted.
struct CasoQuadro {
    double peso;
    bool estavel;
    QByteArray esperado; // empty: the weight is refused
};

TEST(FormatoPosicional, MontaOQuadroDeCadaLeitura)
{
    // The range is judged on the rounded grams, not on the number given. 12.3456 kg is 12345.6
    // grams and becomes 012346. 999.9994 rounds down to 999999 and still fits, while 999.9996
    // rounds up to 1000000 and is refused. Likewise -0.0004 rounds to zero and is accepted,
    // without a sign, but -0.001 is a whole gram below zero.
    const CasoQuadro casos[] = {
        {20.35, true,
         QByteArray("\x02"
                    "E020350\r")},
        {0.0, false,
         QByteArray("\x02"
                    "I000000\r")},
        {0.0, true,
         QByteArray("\x02"
                    "E000000\r")},
        {1.5, false,
         QByteArray("\x02"
                    "I001500\r")},
        // Rounded to the gram, never truncated.
        {12.3456, true,
         QByteArray("\x02"
                    "E012346\r")},
        {12.3454, true,
         QByteArray("\x02"
                    "E012345\r")},
        {0.0004, true,
         QByteArray("\x02"
                    "E000000\r")},
        {-0.0004, true,
         QByteArray("\x02"
                    "E000000\r")},
        {999.999, true,
         QByteArray("\x02"
                    "E999999\r")},
        {999.9994, false,
         QByteArray("\x02"
                    "I999999\r")},
        // Beyond six digits: refused, never clamped to another weight or cut to its last digits.
        {999.9996, true, QByteArray()},
        {1000.0, true, QByteArray()},
        {1234.5, true, QByteArray()},
        {-0.001, true, QByteArray()},
        {-5.0, true, QByteArray()},
        {std::numeric_limits<double>::quiet_NaN(), true, QByteArray()},
        {std::numeric_limits<double>::infinity(), true, QByteArray()},
    };
    // One const object serves the whole table, so monta must not depend on the readings made
    // before.
    const FormatoPosicional formato;
    for (const CasoQuadro &caso : casos)
        EXPECT_EQ(formato.monta(caso.peso, caso.estavel), caso.esperado)
            << "peso " << caso.peso << " estavel " << caso.estavel;
    // The same limit the table shows: 999999 grams is the last weight six digits can hold.
    EXPECT_DOUBLE_EQ(formato.pesoMaximo(), 999.999);
}

TEST(FormatoTextoPeso, MontaOTextoDoArquivoDePeso)
{
    // The state has no place in this text, so 20.35 gives the same line stable or moving. Four
    // digits before the point allow 1234.5, which the positional frame refuses. Half a gram goes
    // up, 0.0005 to 0000.001, and 9999.9996 would round to 10000.000, a digit too many, so it
    // gives nothing.
    const CasoQuadro casos[] = {
        {20.35, true, QByteArray("0020.350\n")},
        {20.35, false, QByteArray("0020.350\n")},
        {0.0, true, QByteArray("0000.000\n")},
        {0.0005, true, QByteArray("0000.001\n")},
        {999.999, true, QByteArray("0999.999\n")},
        {1234.5, true, QByteArray("1234.500\n")},
        {9999.9996, true, QByteArray()},
        {-1.0, true, QByteArray()},
        {std::numeric_limits<double>::quiet_NaN(), true, QByteArray()},
    };
    const FormatoTextoPeso formato;
    for (const CasoQuadro &caso : casos)
        EXPECT_EQ(formato.monta(caso.peso, caso.estavel), caso.esperado) << "peso " << caso.peso;
}

TEST(OpcoesSimulador, PadroesEValoresDaLinhaDeComando)
{
    QString erro;
    // The program name alone is a complete command line: it must be accepted and leave every
    // option at its default.
    const auto padrao = OpcoesSimulador::interpreta({QStringLiteral("balanca-simulador")}, erro);
    ASSERT_TRUE(padrao) << erro.toStdString();
    EXPECT_EQ(padrao->porta, 4001);
    // An exact comparison is right here, since zero is a set value and not the result of a
    // calculation.
    EXPECT_EQ(padrao->peso, 0.0);
    EXPECT_TRUE(padrao->estavel);
    EXPECT_EQ(padrao->intervalo, 200);
    EXPECT_FALSE(padrao->semJanela);
    EXPECT_TRUE(padrao->arquivo.isEmpty());
    EXPECT_FALSE(padrao->pty);
    EXPECT_EQ(padrao->modelo, QStringLiteral("GENERICA"));
    // No request byte is set, so the optional is empty; the scale then sends by itself.
    EXPECT_FALSE(padrao->comandoLeitura);
    EXPECT_TRUE(padrao->roteiro.isEmpty());

    // Every option checked against its default above is given another value here, so one that was
    // read but not stored would show up.
    const auto opcoes = OpcoesSimulador::interpreta(
        {QStringLiteral("balanca-simulador"), QStringLiteral("--porta"), QStringLiteral("4100"),
         QStringLiteral("--peso"), QStringLiteral("20.35"), QStringLiteral("--instavel"), QStringLiteral("--intervalo"),
         QStringLiteral("50"), QStringLiteral("--sem-janela"), QStringLiteral("--arquivo"),
         QStringLiteral("/tmp/peso.txt"), QStringLiteral("--pty"), QStringLiteral("--modelo"), QStringLiteral("toledo"),
         QStringLiteral("--comando-leitura"), QStringLiteral("5"), QStringLiteral("--roteiro"),
         QStringLiteral("/tmp/roteiro.txt")},
        erro);
    ASSERT_TRUE(opcoes) << erro.toStdString();
    EXPECT_EQ(opcoes->porta, 4100);
    EXPECT_DOUBLE_EQ(opcoes->peso, 20.35);
    EXPECT_FALSE(opcoes->estavel);
    EXPECT_EQ(opcoes->intervalo, 50);
    EXPECT_TRUE(opcoes->semJanela);
    EXPECT_EQ(opcoes->arquivo, QStringLiteral("/tmp/peso.txt"));
    EXPECT_TRUE(opcoes->pty);
    // Given as toledo and stored in upper case, so later code can compare the name directly.
    EXPECT_EQ(opcoes->modelo, QStringLiteral("TOLEDO"));
    // The argument is the numeric value of the byte: "5" means 0x05 and not the character '5',
    // which is 0x35.
    EXPECT_EQ(opcoes->comandoLeitura, std::optional<char>('\x05'));
    EXPECT_EQ(opcoes->roteiro, QStringLiteral("/tmp/roteiro.txt"));
}

TEST(OpcoesSimulador, OPesoMaximoEDoModelo)
{
    QString erro;
    // 2500 kg is above the 999.999 of the default model and within the 9999.99 of TOLEDO, so it
    // passes only if the limit is taken from the chosen model.
    const auto toledo
        = OpcoesSimulador::interpreta({QStringLiteral("balanca-simulador"), QStringLiteral("--modelo"),
                                       QStringLiteral("TOLEDO"), QStringLiteral("--peso"), QStringLiteral("2500")},
                                      erro);
    ASSERT_TRUE(toledo) << erro.toStdString();
    EXPECT_DOUBLE_EQ(toledo->peso, 2500.0);
}

TEST(OpcoesSimulador, RecusaValoresForaDaFaixa)
{
    // Values just outside a limit mark where it lies: 65536 is one above the largest 16-bit port,
    // an interval of 0 is too small, and a request byte has to be a number from 1 to 255, so 0,
    // 256 and the letter E are refused. The weight of 1000 is refused under the default model as
    // well as under LIDER. An unknown option and a stray argument without an option are errors
    // too.
    const QStringList recusados[] = {
        {QStringLiteral("--peso"), QStringLiteral("1000")},
        {QStringLiteral("--peso"), QStringLiteral("-1")},
        {QStringLiteral("--peso"), QStringLiteral("vinte")},
        {QStringLiteral("--porta"), QStringLiteral("65536")},
        {QStringLiteral("--porta"), QStringLiteral("-1")},
        {QStringLiteral("--intervalo"), QStringLiteral("0")},
        {QStringLiteral("--intervalo"), QStringLiteral("x")},
        {QStringLiteral("--desconhecida")},
        {QStringLiteral("--modelo"), QStringLiteral("BALANCA")},
        {QStringLiteral("--comando-leitura"), QStringLiteral("0")},
        {QStringLiteral("--comando-leitura"), QStringLiteral("256")},
        {QStringLiteral("--comando-leitura"), QStringLiteral("E")},
        // The largest weight is the model's: a TOLEDO frame carries up to 9999.99 kg, a LIDER one 999.999.
        {QStringLiteral("--modelo"), QStringLiteral("LIDER"), QStringLiteral("--peso"), QStringLiteral("1000")},
        {QStringLiteral("--modelo"), QStringLiteral("TOLEDO"), QStringLiteral("--peso"), QStringLiteral("10000")},
        {QStringLiteral("sobra")},
    };
    for (const QStringList &argumentos : recusados) {
        // Declared inside the loop so that a message left by one case cannot satisfy the check of
        // the next.
        QString erro;
        EXPECT_FALSE(OpcoesSimulador::interpreta(QStringList{QStringLiteral("balanca-simulador")} + argumentos, erro))
            << argumentos.join(u' ').toStdString();
        EXPECT_FALSE(erro.isEmpty()) << argumentos.join(u' ').toStdString();
    }
}

} // namespace
