// The frame of each scale model the simulator plays, byte for byte, and the weight a station
// configured with the parameters of the model's comment reads back from it.
#include "formatoarquivotoledo.h"
#include "modelosbalanca.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Two independent views of the same frames are checked against each other. The first tests compare
// what monta produces with literal bytes, and check the model names, largest weights and weight
// file texts. The last test sends weights through monta and then through a small reader for that
// model, which finds the frame's edges, cuts out the weight and state by position and returns a
// Leitura, or nullopt if the frame does not fit. A change to a frame layout therefore has to be
// made in the tables and in the matching reader.
const QByteArray STX("\x02");
const QByteArray ETX("\x03");
const QByteArray CR("\r");

struct CasoModelo {
    const char *modelo;
    double peso;
    bool estavel;
    // Being empty and not a null pointer or an error, a refusal can be compared with the same
    // EXPECT_EQ as a real frame.
    QByteArray esperado; // empty: the model cannot carry the weight
};

TEST(FormatosDosModelos, MontamOQuadroDeCadaLeitura)
{
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    // Limits are judged after rounding to the model's own unit. For TOLEDO 12.346 kg is 1234.6
    // hundredths and becomes 001235, and 0.004 becomes zero, but 9999.996 rounds to 1000000, which
    // needs a seventh digit and is refused. For LIDER 0.0016 kg is 1.6 grams and becomes 000.002.
    // Negative weights, NaN and infinity give no frame either.
    const CasoModelo casos[] = {
        {"GENERICA", 20.35, true, STX + "E020350" + CR},
        {"GENERICA", 1000.0, true, {}},

        // Hundredths of a kilogram, rounded to the nearest.
        {"TOLEDO", 20.35, true, STX + " E 002035" + CR},
        {"TOLEDO", 20.35, false, STX + " I 002035" + CR},
        {"TOLEDO", 0.0, true, STX + " E 000000" + CR},
        {"TOLEDO", 0.004, true, STX + " E 000000" + CR},
        {"TOLEDO", 12.346, false, STX + " I 001235" + CR},
        {"TOLEDO", 9999.99, true, STX + " E 999999" + CR},
        {"TOLEDO", 9999.996, true, {}},
        {"TOLEDO", -0.01, true, {}},
        {"TOLEDO", NaN, true, {}},

        {"LIDER", 20.35, true, STX + "020.350E" + ETX},
        {"LIDER", 20.35, false, STX + "020.350I" + ETX},
        {"LIDER", 0.0, true, STX + "000.000E" + ETX},
        {"LIDER", 0.0016, false, STX + "000.002I" + ETX},
        {"LIDER", 999.999, true, STX + "999.999E" + ETX},
        {"LIDER", 1000.0, true, {}},
        {"LIDER", -1.0, true, {}},

        // Twenty-five characters between STX and CR, the weight blank-padded at 19 to 25.
        {"LIBRATEK", 20.35, true, STX + "E,01,000.000,BRUTO 20.350" + CR},
        {"LIBRATEK", 20.35, false, STX + "I,01,000.000,BRUTO 20.350" + CR},
        {"LIBRATEK", 0.0, true, STX + "E,01,000.000,BRUTO  0.000" + CR},
        {"LIBRATEK", 999.999, true, STX + "E,01,000.000,BRUTO999.999" + CR},
        {"LIBRATEK", 1000.0, true, {}},

        {"DIGITRON", 20.35, true, STX + "0020.350E" + CR},
        {"DIGITRON", 20.35, false, STX + "0020.350I" + CR},
        {"DIGITRON", 0.0, true, STX + "0000.000E" + CR},
        {"DIGITRON", 9999.999, false, STX + "9999.999I" + CR},
        {"DIGITRON", 10000.0, true, {}},
        {"DIGITRON", std::numeric_limits<double>::infinity(), true, {}},
    };
    for (const CasoModelo &caso : casos) {
        const auto formato = formatoDoModelo(QString::fromLatin1(caso.modelo));
        // An ASSERT, since the next line dereferences the format; the comparison itself is an
        // EXPECT so that the remaining cases still run.
        ASSERT_TRUE(formato) << caso.modelo;
        EXPECT_EQ(formato->monta(caso.peso, caso.estavel), caso.esperado)
            << caso.modelo << " peso " << caso.peso << " estavel " << caso.estavel;
    }
}

TEST(FormatosDosModelos, NomesEMaximos)
{
    // The names come from modelosBalanca itself, so a model added to that list without a format
    // fails here. Lower case is used to show that the lookup ignores case.
    for (const QString &modelo : modelosBalanca())
        EXPECT_TRUE(formatoDoModelo(modelo.toLower())) << modelo.toStdString();
    EXPECT_FALSE(formatoDoModelo(QStringLiteral("BALANCA")));
    // The maximum is the largest weight whose digits fit the model's frame: six digits of
    // hundredths give 9999.99, and three digits before the point with three after it give 999.999.
    EXPECT_DOUBLE_EQ(formatoDoModelo(QStringLiteral("TOLEDO"))->pesoMaximo(), 9999.99);
    EXPECT_DOUBLE_EQ(formatoDoModelo(QStringLiteral("LIDER"))->pesoMaximo(), 999.999);
    EXPECT_DOUBLE_EQ(formatoDoModelo(QStringLiteral("LIBRATEK"))->pesoMaximo(), 999.999);
    EXPECT_DOUBLE_EQ(formatoDoModelo(QStringLiteral("DIGITRON"))->pesoMaximo(), 9999.999);
}

TEST(FormatosDosModelos, ArquivoDePesoDeCadaModelo)
{
    // TOLEDO: the six characters from the fourth are hundredths; the others: eight characters.
    EXPECT_EQ(formatoArquivoDoModelo(QStringLiteral("TOLEDO"))->monta(20.35, true), QByteArray(" E 002035\n"));
    // The TOLEDO text keeps the state letter, so a moving weight reads differently from a stable
    // one. The LIDER and DIGITRON texts have no place for it: 7.125 moving is written as the bare
    // number.
    EXPECT_EQ(formatoArquivoDoModelo(QStringLiteral("toledo"))->monta(20.35, false), QByteArray(" I 002035\n"));
    // 10000 kg is 1000000 hundredths, one digit too many, so nothing at all is produced, not even
    // the line end.
    EXPECT_EQ(formatoArquivoDoModelo(QStringLiteral("TOLEDO"))->monta(10000.0, true), QByteArray());
    EXPECT_EQ(formatoArquivoDoModelo(QStringLiteral("LIDER"))->monta(20.35, true), QByteArray("0020.350\n"));
    EXPECT_EQ(formatoArquivoDoModelo(QStringLiteral("DIGITRON"))->monta(7.125, false), QByteArray("0007.125\n"));
}

// ---- Read back as a station reads it --------------------------------------------------------------
// The character rules of the terminal's model readers, with the parameter values each model's
// comment gives, so that a frame and its documented parameters can never drift apart. Positions
// are 1-based, as the parameters count them.

struct Leitura {
    // In kilograms: readers of frames without a usable decimal point divide before filling it.
    double peso;
    bool estavel;
};

// The characters from position `de` (1-based), at most `n`.
QByteArray trecho(const QByteArray &texto, qsizetype de, qsizetype n)
{
    // mid cuts silently at the end of the text, so a short frame gives a short piece. Callers that
    // need the full width have to check the size themselves.
    return texto.mid(de - 1, n);
}

std::optional<Leitura> leToledo(const QByteArray &quadro)
{
    const char inicio = 2, fim = 13, estavel = 'E', oscilando = 'I';
    const int decimais = 2;
    // Positions are 1-based, so a missing byte, which indexOf reports as -1, becomes 0 and a
    // missing CR fails the test below. In STX " E 002035" CR the STX is at 1 and the CR at 11.
    const qsizetype a = quadro.indexOf(inicio) + 1, b = quadro.indexOf(fim) + 1;
    if (!(a < b))
        return std::nullopt;
    // Starts after the blank that follows STX: with a = 1 and b = 11 this is mid(2, 8), "E
    // 002035".
    const QByteArray linha = quadro.mid(a + 1, b - a - 2); // from a + 2 to b - 1
    const bool parado = linha.contains(estavel);
    const qsizetype s = linha.indexOf(parado ? estavel : oscilando) + 1;
    if (s == 0)
        return std::nullopt;
    // The weight begins two characters after the state letter. With the letter at 1, positions 3
    // to 8 give "002035", which is 2035 / 100 = 20.35.
    const QByteArray texto = trecho(linha, s + 2, 6);
    bool ok = false;
    const double valor = texto.trimmed().toDouble(&ok);
    // A stable weight must have all six characters; a moving one may be shorter as long as it is a
    // number.
    if (!ok || (parado && texto.size() != 6))
        return std::nullopt;
    return Leitura{valor / std::pow(10.0, decimais), parado};
}

std::optional<Leitura> leLider(const QByteArray &quadro)
{
    const char inicio = 2, fim = 3, oscilando = 'I';
    // These are plain 0-based indexes, unlike those of the other readers, so a missing byte is a
    // negative number. The search for the end starts after the beginning, which keeps b beyond a.
    const qsizetype a = quadro.indexOf(inicio), b = quadro.indexOf(fim, a + 1);
    if (a < 0 || b < 0)
        return std::nullopt;
    const QByteArray valor = quadro.mid(a + 1, b - a - 1);
    if (valor.isEmpty())
        return std::nullopt;
    bool ok = false;
    // The last character is the state and the rest is the weight with its own decimal point:
    // "020.350E" gives 20.35, with no division.
    const double peso = valor.chopped(1).trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return Leitura{peso, valor.back() != oscilando};
}

std::optional<Leitura> leLibraTek(const QByteArray &quadro)
{
    const char inicio = 2, fim = 13, estavel = 'E';
    const qsizetype a = quadro.indexOf(inicio) + 1, b = quadro.indexOf(fim) + 1;
    if (!(a < b))
        return std::nullopt;
    // With STX first, a is 1 and CR is at 27, so this takes 25 characters from position 2, which
    // is everything between the two.
    const QByteArray linha = trecho(quadro, a + 1, b - 2);
    if (linha.size() != 25 || !linha.contains(estavel))
        return std::nullopt; // a moving line is not read
    // "E,01,000.000,BRUTO" fills positions 1 to 18, leaving seven for the weight. The blanks that
    // pad it are trimmed before conversion.
    const QByteArray texto = trecho(linha, 19, 7);
    bool ok = false;
    const double peso = texto.trimmed().toDouble(&ok);
    if (!ok || texto.size() != 7)
        return std::nullopt;
    return Leitura{peso, true};
}

std::optional<Leitura> leDigitron(const QByteArray &quadro)
{
    const char inicio = 2, fim = 13, estavel = 'E';
    const int posicaoEstab = 10, posicaoPeso = 2, tamanho = 8, decimais = 3;
    const qsizetype a = quadro.indexOf(inicio) + 1, b = quadro.indexOf(fim) + 1;
    if (b <= a)
        return std::nullopt;
    // Here the line keeps the STX as its position 1, unlike in the other readers. That is why the
    // weight starts at 2 and the state letter is at 10 for "0020.350E".
    const QByteArray linha = trecho(quadro, a, b - 1);
    const QByteArray texto = trecho(linha, posicaoPeso, tamanho);
    // Only digits are kept, so the decimal point is lost: "0020.350" becomes 0020350, and dividing
    // by 1000 brings back 20.35.
    QByteArray digitos;
    for (char c : texto)
        if (c >= '0' && c <= '9')
            digitos.append(c);
    bool ok = false;
    const double valor = digitos.toDouble(&ok);
    // The length test has to come before the at() below, which must not be called beyond the end
    // of the line.
    if (!ok || texto.size() != tamanho || linha.size() < posicaoEstab)
        return std::nullopt;
    return Leitura{valor / std::pow(10.0, decimais), linha.at(posicaoEstab - 1) == estavel};
}

TEST(FormatosDosModelos, OsParametrosDoComentarioLeemOPesoDeVolta)
{
    using Leitor = std::optional<Leitura> (*)(const QByteArray &);
    const struct {
        const char *modelo;
        Leitor le;
        bool leOscilando; // LIBRATEK's reader skips moving lines
    } modelos[] = {
        {"TOLEDO", leToledo, true},
        {"LIDER", leLider, true},
        {"LIBRATEK", leLibraTek, false},
        {"DIGITRON", leDigitron, true},
    };
    // Every weight fits the smallest range, 999.999, and has at most two decimals, because a
    // TOLEDO frame carries hundredths and could not return a third.
    const double pesos[] = {0.0, 0.01, 1.5, 20.35, 99.99, 999.99};
    for (const auto &m : modelos) {
        const auto formato = formatoDoModelo(QString::fromLatin1(m.modelo));
        for (double peso : pesos) {
            for (bool estavel : {true, false}) {
                const QByteArray quadro = formato->monta(peso, estavel);
                const auto lida = m.le(quadro);
                // For such a reader a moving frame must give no weight at all, so there is nothing
                // further to compare.
                if (!estavel && !m.leOscilando) {
                    EXPECT_FALSE(lida) << m.modelo << " " << peso;
                    continue;
                }
                ASSERT_TRUE(lida) << m.modelo << " " << peso << " " << quadro.toStdString();
                // A tolerance is needed because the weight passes through decimal text and, for
                // some models, a division.
                EXPECT_NEAR(lida->peso, peso, 1e-9) << m.modelo;
                EXPECT_EQ(lida->estavel, estavel) << m.modelo << " " << peso;
            }
        }
    }
}

} // namespace
