// The weight-string processor: frames in, weight and stable/unstable verdict out.
#include "peripherals/tbalanca.h"
#include "platform/rtl/formatsettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// The terminal forces "." before it hands packets over; tests do the same, and put back
// whatever the process had.
class SeparadorDoProcesso {
public:
    // The current settings are copied into `original` before anything is published, so the restore
    // has the true starting values. The thousand separator moves along with the decimal one
    // because the two must differ: decimal "," gives thousand ".", and decimal "." gives thousand
    // ",".
    explicit SeparadorDoProcesso(QChar decimal) : original(*FormatSettings::atual())
    {
        FormatSettings ajustado = original;
        ajustado.DecimalSeparator = decimal;
        ajustado.ThousandSeparator = decimal == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
        FormatSettings::publica(ajustado);
    }
    ~SeparadorDoProcesso() { FormatSettings::publica(original); }
    // Copying is barred because each copy would publish `original` again at its own end, possibly
    // over settings put in place since.
    SeparadorDoProcesso(const SeparadorDoProcesso &) = delete;
    SeparadorDoProcesso &operator=(const SeparadorDoProcesso &) = delete;

private:
    // Held by value, so publishing other settings cannot alter what the destructor puts back.
    const FormatSettings original;
};

// Each byte becomes one character, and the explicit length keeps zero bytes inside the text. One
// assembly case begins with a zero byte, which a plain C string would cut to nothing.
QString texto(const std::string &bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The scale's parameters. The defaults describe a frame like "E 001250": stability character
// at 1 ("E" stable), six weight digits from 3 with three implied decimals.
struct Parametros {
    // Counted from 1 on the frame as received, line breaks included.
    int posicaoCaracterEstabilizacao = 1;
    const char *caracterPesoEstavel = "E";
    // Counted from 1 once the line breaks are out. With sequence numbers the scale recomputes it
    // for each frame.
    int posicaoInicioPeso = 3;
    int tamanhoPeso = 6;
    // The digits are divided by 10 to this power: "001250" is 1.25 with 3 and 1250 with 0.
    int casasDecimaisPeso = 3;
    // 1 judges by the stability character and 0 by repetition of the weight; with 2 the scenario
    // expects no stable frame.
    int utilizaEstabilizacaoBalanca = 1;
    // Equal readings needed after the first one. Zero does not mean stable at once: judged by
    // repetition, a weight then does not become stable.
    int quantidadeVerificacoesPeso = 0;
    // Forces positional frames to stable, over both the character and the repetition; the
    // bracketed protocol ignores it.
    bool utilizaProtocoloPrt1 = false;
    // 0 reads positional frames and 2 the bracketed ones.
    int protocoloCapturaPeso = 0;
    // In processarString a frame of any other length is rejected, and 0 turns that check off. In
    // geraStringLeitura it is the length of a frame without its start character, and 0 stands for
    // 25.
    int tamanhoBuffer = 0;
    // With 1 a sequence number precedes the weight, starting at posicaoInicioIndicadorPesagem.
    int formaEnvioPeso = 0;
    int posicaoInicioIndicadorPesagem = 0;
};

// Sets every field of Parametros, defaults included, so a scenario names only what differs. The
// start character used for frame assembly is not among them; those tests set it themselves.
void aplica(TBalanca &balanca, const Parametros &p)
{
    balanca.setPosicaoCaracterEstabilizacao(p.posicaoCaracterEstabilizacao);
    balanca.setCaracterPesoEstavel(QString::fromLatin1(p.caracterPesoEstavel));
    balanca.setPosicaoInicioPeso(p.posicaoInicioPeso);
    balanca.setTamanhoPeso(p.tamanhoPeso);
    balanca.setCasasDecimaisPeso(p.casasDecimaisPeso);
    balanca.setUtilizaEstabilizacaoBalanca(p.utilizaEstabilizacaoBalanca);
    balanca.setQuantidadeVerificacoesPeso(p.quantidadeVerificacoesPeso);
    balanca.setUtilizaProtocoloPrt1(p.utilizaProtocoloPrt1);
    balanca.setProtocoloCapturaPeso(p.protocoloCapturaPeso);
    balanca.setTamanhoBuffer(p.tamanhoBuffer);
    balanca.setFormaEnvioPeso(p.formaEnvioPeso);
    balanca.setPosicaoInicioIndicadorPesagem(p.posicaoInicioIndicadorPesagem);
}

// One frame and the state expected right after it. `processada` is false for a rejected frame and
// also for a bracketed reading still waiting for its double-check; weight and verdict are checked
// in those cases too, since they must hold a defined value.
struct Leitura {
    std::string quadro;
    double peso;
    bool estavel;
    bool processada;
};

// The order of `leituras` is part of the scenario: all of them go to one scale, and each
// expectation depends on the frames before it.
struct Cenario {
    const char *nome;
    Parametros parametros;
    std::vector<Leitura> leituras;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const Cenario &cenario, std::ostream *saida)
{
    *saida << cenario.nome;
}

// The result becomes part of the test's name, so each `nome` must be unique within its suite and
// hold just letters, digits or underscores.
std::string nomeDoCenario(const ::testing::TestParamInfo<Cenario> &info)
{
    return info.param.nome;
}

// Feeds the frames in order and checks the three results after each one.
void confere(TBalanca &balanca, const std::vector<Leitura> &leituras)
{
    for (std::size_t i = 0; i < leituras.size(); ++i) {
        const Leitura &l = leituras[i];
        // Frames often repeat within a scenario, so the position, counted from 1, is what tells a
        // failing one apart.
        SCOPED_TRACE(testing::Message() << "frame " << i + 1 << " \"" << l.quadro << "\"");
        balanca.processarString(texto(l.quadro));
        // Weights are compared exactly, with no tolerance, so a change in how the digits are
        // converted or divided can show here.
        EXPECT_EQ(balanca.Peso(), l.peso);
        EXPECT_EQ(balanca.PesoEstavel(), l.estavel);
        EXPECT_EQ(balanca.StringProcessada(), l.processada);
    }
}

class Balanca : public ::testing::Test {
protected:
    // Built before the test body and destroyed after it, so the separator covers the whole test
    // and the process gets its own back even when an assertion ends the test early.
    SeparadorDoProcesso ponto{QLatin1Char('.')};
};

template <typename T>
class ComPontoP : public ::testing::TestWithParam<T> {
protected:
    SeparadorDoProcesso ponto{QLatin1Char('.')};
};

// ---------------------------------------------------------------------------------------------
// Positional frames: stability by character, by repetition, or forced by the request/reply mode.

class QuadrosPosicionais : public ComPontoP<Cenario> { };

// One scale lives through the whole scenario, because the previous weight, the verdict and the
// count of equal readings are the state under test.
TEST_P(QuadrosPosicionais, PesoEVeredito)
{
    TBalanca balanca;
    aplica(balanca, GetParam().parametros);
    confere(balanca, GetParam().leituras);
}

// In "E 001250" character 1 is the stability character and characters 3 to 8 give 1250 / 1000 =
// 1.25. Repetition compares values, not texts: "01.250" and "1,250 " lose their separator and also
// give 1.25, so with two checks the third frame is stable. With a length of 8, the six characters
// of "E 0013" are rejected and the previous 1.25 and its stable verdict stay; after "I 001300" it
// is 1.3 and unstable that a rejection keeps.
INSTANTIATE_TEST_SUITE_P(
    Estabilidade, QuadrosPosicionais,
    ::testing::Values(
        // The first frame of a new weight has counter 0; the fourth identical one reaches 3.
        Cenario{"RepeticaoComTresVerificacoes",
                {.utilizaEstabilizacaoBalanca = 0, .quantidadeVerificacoesPeso = 3},
                {{"E 001250", 1.25, false, true},
                 {"E 001250", 1.25, false, true},
                 {"E 001250", 1.25, false, true},
                 {"E 001250", 1.25, true, true},
                 {"E 001250", 1.25, true, true},
                 {"E 001300", 1.3, false, true}}},
        Cenario{"RepeticaoComZeroVerificacoesNuncaEstavel",
                {.utilizaEstabilizacaoBalanca = 0},
                {{"E 001250", 1.25, false, true},
                 {"E 001250", 1.25, false, true},
                 {"E 001250", 1.25, false, true},
                 {"E 001250", 1.25, false, true}}},
        Cenario{"Prt1SempreEstavel",
                {.utilizaEstabilizacaoBalanca = 0, .utilizaProtocoloPrt1 = true},
                {{"E 001250", 1.25, true, true}, {"E 001300", 1.3, true, true}, {"I 000000", 0, true, true}}},
        Cenario{"Prt1VenceOCaracterErrado",
                {.utilizaProtocoloPrt1 = true},
                {{"I 001250", 1.25, true, true}, {"I 001250", 1.25, true, true}}},
        Cenario{"CaracterErradoNuncaEstavel",
                {},
                {{"I 001250", 1.25, false, true},
                 {"I 001250", 1.25, false, true},
                 {"I 001250", 1.25, false, true},
                 {"I 001250", 1.25, false, true},
                 {"I 001250", 1.25, false, true},
                 {"E 001250", 1.25, true, true},
                 {"I 001250", 1.25, false, true}}},
        Cenario{"OutroModoDeEstabilizacaoNuncaEstavel",
                {.utilizaEstabilizacaoBalanca = 2, .quantidadeVerificacoesPeso = 1},
                {{"E 001250", 1.25, false, true}, {"E 001250", 1.25, false, true}, {"E 001250", 1.25, false, true}}},
        // Line breaks count for the stability character's position, not for the weight's.
        Cenario{"QuebrasDeLinhaContamSoParaOCaracter",
                {.posicaoCaracterEstabilizacao = 3},
                {{"\r\nE 001250", 1.25, true, true},
                 {"E 001250\r\n", 1.25, false, true},
                 {"E \r\n001300", 1.3, false, true}}},
        // An unreadable field repeats the previous weight, so it is one more equal reading.
        Cenario{"LetraOuSinalRepeteOPesoAnterior",
                {.utilizaEstabilizacaoBalanca = 0, .quantidadeVerificacoesPeso = 2},
                {{"E 001250", 1.25, false, true},
                 {"E 0012A0", 1.25, false, true},
                 {"E -01250", 1.25, true, true},
                 {"E 001300", 1.3, false, true}}},
        Cenario{"TextosDoMesmoValorSaoLeiturasIguais",
                {.utilizaEstabilizacaoBalanca = 0, .quantidadeVerificacoesPeso = 2},
                {{"E 001250", 1.25, false, true}, {"E 01.250", 1.25, false, true}, {"E 1,250 ", 1.25, true, true}}},
        Cenario{"TamanhoErradoRestauraExatamente",
                {.tamanhoBuffer = 8},
                {{"E 001250", 1.25, true, true},
                 {"E 0013", 1.25, true, false},
                 {"I 001300", 1.3, false, true},
                 {"E 00130000", 1.3, false, false},
                 {"", 1.3, false, false},
                 {"I 001300", 1.3, false, true}}},
        // A rejected frame is no reading at all: the count of equal readings goes on across it.
        Cenario{"QuadroRejeitadoNaoInterrompeARepeticao",
                {.utilizaEstabilizacaoBalanca = 0, .quantidadeVerificacoesPeso = 1, .tamanhoBuffer = 8},
                {{"E 001250", 1.25, false, true}, {"E 0012", 1.25, false, false}, {"E 001250", 1.25, true, true}}}),
    nomeDoCenario);

// ---------------------------------------------------------------------------------------------
// Weighing sequence numbers: the number ends at the first blank and the weight follows it.

class QuadrosComSequencia : public ComPontoP<Cenario> { };

TEST_P(QuadrosComSequencia, PesoEVeredito)
{
    TBalanca balanca;
    aplica(balanca, GetParam().parametros);
    confere(balanca, GetParam().leituras);
}

// The weight's start is left at 0 because each frame's sequence number decides it. These frames
// carry no "E", yet the default mode 1 is expected to call them stable.
constexpr Parametros kSequencia{.posicaoInicioPeso = 0, .formaEnvioPeso = 1, .posicaoInicioIndicadorPesagem = 1};

// Works on a copy of kSequencia, so the shared constant stays as it is. A length of 0 accepts
// frames of any size, which sequences of varying width need.
Parametros sequenciaCom(int utilizaEstabilizacao, int tamanhoBuffer)
{
    Parametros p = kSequencia;
    p.utilizaEstabilizacaoBalanca = utilizaEstabilizacao;
    p.tamanhoBuffer = tamanhoBuffer;
    return p;
}

// The first frame with a new number gives weight 0 and a stable verdict, whatever weight it
// carries: "18 001300" gives 0, and the next frame numbered 18 gives its own 0.5. This holds even
// for repetition with zero checks, where the second frame is already unstable. In the restore
// scenario the length is 9, so "18 00" with 5 characters is rejected and brings back 1.25 rather
// than the 0 of sequence 18.
INSTANTIATE_TEST_SUITE_P(
    Sequencia, QuadrosComSequencia,
    ::testing::Values(Cenario{"NovaSequenciaZeraOPeso",
                              kSequencia,
                              {{"17 001250", 0, true, true},
                               {"17 001250", 1.25, true, true},
                               {"17 001300", 1.3, true, true},
                               {"18 001300", 0, true, true},
                               {"18 000500", 0.5, true, true},
                               {"123 004000", 0, true, true},
                               {"123 004000", 4, true, true},
                               // An unreadable number counts as the last one seen.
                               {"1A 001250", 1.25, true, true}}},
                      Cenario{"SequenciaComZeroVerificacoesPorRepeticao",
                              sequenciaCom(0, 0),
                              {{"17 001250", 0, true, true}, {"17 001250", 1.25, false, true}}},
                      // A new sequence's zero was never read from a frame: restoring brings back the last weight read.
                      Cenario{"RestauracaoDepoisDeNovaSequencia",
                              sequenciaCom(1, 9),
                              {{"17 001250", 0, true, true},
                               {"17 001250", 1.25, true, true},
                               {"18 000000", 0, true, true},
                               {"18 00", 1.25, true, false}}}),
    nomeDoCenario);

// The same scale takes all the frames, so a start left over from one number would misplace the
// next weight. The last frame has to bring the start back to 1 after it had reached 5.
TEST_F(Balanca, SequenciaRecalculaAPosicaoDoPesoACadaQuadro)
{
    TBalanca balanca;
    aplica(balanca, kSequencia);
    const struct {
        const char *quadro;
        // Length of the number including its closing blank: "123 " is 4. Without a blank there is
        // no number and the length is 0.
        int tamanhoIndicador;
        // The number's start, 1, plus that length: 1 + 4 = 5 for "123 001250".
        int inicioPeso;
    } casos[] = {{"7 001250", 2, 3}, {"123 001250", 4, 5}, {"001250", 0, 1}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.quadro);
        balanca.processarString(QString::fromLatin1(caso.quadro));
        EXPECT_EQ(balanca.TamanhoIndicadorPesagem(), caso.tamanhoIndicador);
        EXPECT_EQ(balanca.PosicaoInicioPeso(), caso.inicioPeso);
    }
}

// ---------------------------------------------------------------------------------------------
// Bracketed protocol ("[1.250]", "U" in front when unstable) with its double-check.

constexpr Parametros kProtocolo{.protocoloCapturaPeso = 2};

// Keeps the bracketed protocol and changes just the way stability is judged. With 0 the "U" no
// longer decides and equal weights are counted instead.
Parametros protocoloCom(int utilizaEstabilizacao, int verificacoes)
{
    Parametros p = kProtocolo;
    p.utilizaEstabilizacaoBalanca = utilizaEstabilizacao;
    p.quantidadeVerificacoesPeso = verificacoes;
    return p;
}

class QuadrosDoProtocolo : public ComPontoP<Cenario> { };

// The weights expected here lag behind the frames, so a scenario has to be read from its first
// frame on; a single frame proves little.
TEST_P(QuadrosDoProtocolo, PesoEVeredito)
{
    TBalanca balanca;
    aplica(balanca, GetParam().parametros);
    confere(balanca, GetParam().leituras);
}

// With one check, frames 1 and 2 of "[3.000]" wait for the double-check and frame 3 is accepted.
// Frame 4 still meets the stored previous weight 0, and frame 5 meets 3, counts one equal reading
// and is stable. Unreadable numbers count as processed, but a second point is a broken shape:
// "[2.0.00]" is not processed and restores the stored weight, 0 right after the first acceptance
// and 2 once another frame has followed. In either case the next "[2.000]" is accepted at once,
// without a new double-check.
INSTANTIATE_TEST_SUITE_P(
    Protocolo, QuadrosDoProtocolo,
    ::testing::Values(
        // Until the same reading has come twice more the weight held before stays, while the
        // verdict is the new frame's.
        Cenario{"DuplaConferencia",
                kProtocolo,
                {{"[2.000]", 0, true, false},
                 {"[2.000]", 0, true, false},
                 {"[2.000]", 2, true, true},
                 {"[2.000]", 2, true, true},
                 {"[U2.500]", 2, false, false},
                 {"[U2.500]", 2, false, false},
                 {"[U2.500]", 2.5, false, true},
                 {"[U2.500]", 2.5, false, true}}},
        // The previous weight is stored before the new one, so repetition compares two frames back:
        // with one check the fifth identical frame is the first stable one.
        Cenario{"RepeticaoComparaDoisQuadrosAtras",
                protocoloCom(0, 1),
                {{"[3.000]", 0, false, false},
                 {"[3.000]", 0, false, false},
                 {"[3.000]", 3, false, true},
                 {"[3.000]", 3, false, true},
                 {"[3.000]", 3, true, true},
                 {"[3.000]", 3, true, true}}},
        Cenario{"RepeticaoComZeroVerificacoesNuncaEstavel",
                protocoloCom(0, 0),
                {{"[3.000]", 0, false, false},
                 {"[3.000]", 0, false, false},
                 {"[3.000]", 3, false, true},
                 {"[3.000]", 3, false, true}}},
        // Only the number is unreadable: the previous weight with the new frame's verdict.
        Cenario{"NumeroIlegivelRepeteOPesoComVereditoNovo",
                kProtocolo,
                {{"[2.000]", 0, true, false},
                 {"[2.000]", 0, true, false},
                 {"[2.000]", 2, true, true},
                 {"[2.000]", 2, true, true},
                 {"[abc]", 2, false, true},
                 {"[2.000]", 2, true, true}}},
        // Texts the number conversion would take for infinities or "not a number" are no weights.
        Cenario{"NumeroQueNaoEhPeso",
                kProtocolo,
                {{"[2.000]", 0, true, false},
                 {"[2.000]", 0, true, false},
                 {"[2.000]", 2, true, true},
                 {"[2.000]", 2, true, true},
                 {"[inf]", 2, false, true},
                 {"[inf]", 2, false, true},
                 {"[inf]", 2, false, true},
                 {"[-inf]", 2, true, true},
                 {"[nan]", 2, false, true},
                 {"[1e999]", 2, true, true}}},
        // Restoring goes back to the weight stored as previous, which right after the first
        // accepted frame of a weight is still the one held before it.
        Cenario{"RestauracaoLogoDepoisDoPrimeiroAceite",
                kProtocolo,
                {{"[2.000]", 0, true, false},
                 {"[2.000]", 0, true, false},
                 {"[2.000]", 2, true, true},
                 {"[2.0.00]", 0, true, false},
                 {"[2.000]", 2, true, true},
                 {"[2.000]", 2, true, true},
                 {"[2.0.00]", 2, true, false}}},
        Cenario{"ProtocoloIgnoraPrt1",
                {.utilizaProtocoloPrt1 = true, .protocoloCapturaPeso = 2},
                {{"[U1.000]", 0, false, false}, {"[U1.000]", 0, false, false}, {"[U1.000]", 1, false, true}}}),
    nomeDoCenario);

// The state expected after the third identical frame, not after the first.
struct CasoQuadro {
    const char *nome;
    std::string quadro;
    double peso;
    bool estavel;
};

void PrintTo(const CasoQuadro &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

std::string nomeDoQuadro(const ::testing::TestParamInfo<CasoQuadro> &info)
{
    return info.param.nome;
}

class QuadroDoProtocoloAceito : public ComPontoP<CasoQuadro> { };

// Three equal readings pass the double-check.
TEST_P(QuadroDoProtocoloAceito, TresLeiturasIguais)
{
    TBalanca balanca;
    aplica(balanca, kProtocolo);
    // Three is the fewest that passes: after two the scale would still hold its initial weight 0
    // and report the frame as not processed.
    for (int i = 0; i < 3; ++i)
        balanca.processarString(texto(GetParam().quadro));
    EXPECT_EQ(balanca.Peso(), GetParam().peso);
    EXPECT_EQ(balanca.PesoEstavel(), GetParam().estavel);
    // For the case "Zero" this is the check that counts, since weight 0 is also what a scale holds
    // before it accepts anything.
    EXPECT_TRUE(balanca.StringProcessada());
}

// Number and verdict are read apart. In these frames a digit or a minus at the front gives stable
// and a "U" or a blank gives unstable, so "[ 1.000]" is a good weight of 1 with an unstable
// verdict. Brackets may be missing, "U" may stand before the bracket, and line breaks may follow
// the frame.
INSTANTIATE_TEST_SUITE_P(
    Protocolo, QuadroDoProtocoloAceito,
    ::testing::Values(CasoQuadro{"Estavel", "[2.000]", 2, true}, CasoQuadro{"Instavel", "[U2.000]", 2, false},
                      CasoQuadro{"Negativo", "[-0.500]", -0.5, true}, CasoQuadro{"Zero", "[0.000]", 0, true},
                      CasoQuadro{"SemPonto", "[2]", 2, true}, CasoQuadro{"BrancoNaFrente", "[ 1.000]", 1, false},
                      CasoQuadro{"QuebraDeLinhaNoFim", "[U2.000]\r\n", 2, false},
                      CasoQuadro{"SemColchetes", "2.000", 2, true},
                      CasoQuadro{"UAntesDoColchete", "U[2.000]", 2, false}),
    nomeDoQuadro);

class QuadroDoProtocoloRejeitado : public ComPontoP<std::string> { };

// An out-of-shape frame keeps weight and verdict and does not disturb the readings around it.
TEST_P(QuadroDoProtocoloRejeitado, MantemPesoEVeredito)
{
    TBalanca balanca;
    aplica(balanca, kProtocolo);
    // Four frames and not three: the third makes 2 the current weight, but only the fourth stores
    // it as the previous one. After three, the rejected frame would restore 0.
    for (int i = 0; i < 4; ++i)
        balanca.processarString(QStringLiteral("[2.000]"));
    // The good frame that follows is accepted at once, which shows that the rejected one did not
    // restart the double-check.
    confere(balanca, {{GetParam(), 2, true, false}, {"[2.000]", 2, true, true}});
}

// What breaks the shape: a doubled bracket, a second point, a "U" that is repeated or not in
// front, text after the closing bracket, or a blank or line break ahead of the opening one. The
// same "[U2.000]" with its line break at the end is accepted.
INSTANTIATE_TEST_SUITE_P(Protocolo, QuadroDoProtocoloRejeitado,
                         ::testing::Values("[[2.000]", "[2.000]]", "[2.000][", "[2.0.00]", "[2.000].", "[2.000U]",
                                           "[UU2.000]", "[2.000]U", " [U2.000]",
                                           // The shape is checked on the frame as received, line breaks included.
                                           "\r\n[U2.000]"));

// Uses no fixture, because the others put "." in place and this test needs ",". The frame still
// brings a point, which has to be turned into the process's separator before conversion for
// "[2.500]" to give 2.5.
TEST(Protocolo, PontoViraOSeparadorDoProcesso)
{
    // It needs a name: an unnamed object would be destroyed at the end of this statement and
    // restore the old separator before the scale runs.
    const SeparadorDoProcesso virgula(QLatin1Char(','));
    TBalanca balanca;
    aplica(balanca, kProtocolo);
    for (int i = 0; i < 3; ++i)
        balanca.processarString(QStringLiteral("[2.500]"));
    EXPECT_EQ(balanca.Peso(), 2.5);
    EXPECT_TRUE(balanca.StringProcessada());
}

// ---------------------------------------------------------------------------------------------
// The weight field of a positional frame.

struct CasoCampo {
    const char *nome;
    std::string quadro;
    // Applies even when the field shows a point: in "12.5" the single point is dropped, and 125 /
    // 10 gives 12.5 again.
    int casasDecimais;
    std::optional<double> peso; // none: the previous weight
};

void PrintTo(const CasoCampo &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

class CampoDePeso : public ComPontoP<CasoCampo> { };

TEST_P(CampoDePeso, ConverteOuRepeteOAnterior)
{
    const CasoCampo &caso = GetParam();
    TBalanca balanca;
    // The weight starts at character 1, so the first six characters of the frame are the field
    // itself.
    aplica(balanca, {.posicaoInicioPeso = 1, .casasDecimaisPeso = caso.casasDecimais});
    // Gives the scale a previous weight other than 0, so that repeating it cannot be mistaken for
    // an unreadable field read as zero.
    balanca.processarString(QStringLiteral("007500"));
    const double anterior = balanca.Peso();
    // 7500 with 0 decimal places and 7.5 with 3. Were this wrong, the comparison with the previous
    // weight below would prove nothing, so the test stops here.
    ASSERT_EQ(anterior, 7500 / std::pow(10.0, caso.casasDecimais));

    balanca.processarString(texto(caso.quadro));
    EXPECT_EQ(balanca.Peso(), caso.peso.value_or(anterior));
    // An unreadable field is still a processed frame; it merely brings no new weight.
    EXPECT_TRUE(balanca.StringProcessada());
}

INSTANTIATE_TEST_SUITE_P(
    Campos, CampoDePeso,
    ::testing::Values(CasoCampo{"CasasDecimaisImplicitas", "001250", 3, 1.25}, CasoCampo{"Virgula", "1,250", 0, 1250},
                      CasoCampo{"Ponto", "1.250", 0, 1250}, CasoCampo{"VirgulaEPonto", "1,2.50", 0, 1250},
                      CasoCampo{"SegundoPontoEhDecimal", "1.2.5", 0, 12.5}, CasoCampo{"PontoEDivisao", "12.5", 1, 12.5},
                      CasoCampo{"BrancosNasPontas", "  1250", 0, 1250}, CasoCampo{"BrancosNoFim", "1250  ", 0, 1250},
                      CasoCampo{"QuebrasDeLinhaNaoContam", "00\r\n1250", 3, 1.25},
                      CasoCampo{"SoOsPrimeirosCaracteres", "0012509", 3, 1.25}, CasoCampo{"CampoCurto", "125", 0, 125},
                      CasoCampo{"DuasVirgulas", "1,2,5", 0, std::nullopt},
                      CasoCampo{"TresPontos", "1.2.3.4", 0, std::nullopt},
                      CasoCampo{"Letra", "0012A0", 3, std::nullopt}, CasoCampo{"Menos", "-01250", 3, std::nullopt},
                      CasoCampo{"Mais", "+01250", 3, std::nullopt}, CasoCampo{"Expoente", "1e3", 0, std::nullopt},
                      CasoCampo{"BrancoNoMeio", "12 50", 0, std::nullopt}, CasoCampo{"Vazio", "", 0, std::nullopt}),
    [](const ::testing::TestParamInfo<CasoCampo> &info) { return std::string(info.param.nome); });

// No parameters are applied, so these are the initial values of the class itself and not the
// defaults of Parametros.
TEST_F(Balanca, ObjetoNovoNaoTemPesoNemVeredito)
{
    const TBalanca balanca;
    EXPECT_EQ(balanca.Peso(), 0);
    EXPECT_FALSE(balanca.PesoEstavel());
    EXPECT_FALSE(balanca.StringProcessada());
    EXPECT_EQ(balanca.ProtocoloCapturaPeso(), 0);
    EXPECT_EQ(balanca.TamanhoBuffer(), 0);
    EXPECT_EQ(balanca.tamanhoStringSerial(), 0);
}

// ---------------------------------------------------------------------------------------------
// Frame assembly from raw chunks.

struct Pedaco {
    // One call to geraStringLeitura: the chunk passed in, the frame returned without its start
    // character, or empty when none is complete, and what stays behind for the next call.
    std::string recebido;
    std::string quadro;
    qsizetype restante; // characters left in the assembly buffer
};

struct CenarioMontagem {
    const char *nome;
    int tamanhoBuffer;
    // A character code, not a text; 0 is expected to match nothing, even when the chunk holds zero
    // bytes.
    int caracterInicio;
    std::vector<Pedaco> pedacos;
};

void PrintTo(const CenarioMontagem &cenario, std::ostream *saida)
{
    *saida << cenario.nome;
}

// Has no separator guard, since assembly only cuts text and converts no numbers.
class MontagemDeQuadros : public ::testing::TestWithParam<CenarioMontagem> { };

TEST_P(MontagemDeQuadros, DevolveQuadrosCompletos)
{
    TBalanca balanca;
    balanca.setTamanhoBuffer(GetParam().tamanhoBuffer);
    balanca.setCaracterInicioString(GetParam().caracterInicio);
    const std::vector<Pedaco> &pedacos = GetParam().pedacos;
    for (std::size_t i = 0; i < pedacos.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "chunk " << i + 1);
        // The call must come before the buffer check, because it adds the chunk and takes out at
        // most one frame. A second frame already in the buffer waits for the next call, which may
        // bring an empty chunk.
        EXPECT_EQ(balanca.geraStringLeitura(texto(pedacos[i].recebido)), texto(pedacos[i].quadro));
        EXPECT_EQ(balanca.tamanhoStringSerial(), pedacos[i].restante);
    }
}

// Kept apart from the digits that follow it: written in one literal, "\x02012" would be read as a
// single longer hexadecimal escape.
const std::string kInicio = "\x02";

std::string repete(char c, std::size_t vezes)
{
    return std::string(vezes, c);
}

// Junk goes once the buffer is long enough to be searched: "ab", start, "12" stays whole at 5, and
// the next character makes 6, drops "ab" and leaves 4. The cap of 200 acts after the search. A
// start and 100 characters followed by 150 more make 251, and the frame of 250 still comes out;
// capped first, it would have lost its start. In "LimiteGuardaOFim" the first frame leaves 251
// characters, the cap cuts the 51 at the head, and with them goes the second start.
INSTANTIATE_TEST_SUITE_P(
    Montagem, MontagemDeQuadros,
    ::testing::Values(
        CenarioMontagem{"SeisCaracteres",
                        6,
                        2,
                        {{"ab", "", 2},
                         {kInicio + "012", "", 4}, // the two letters before the start are dropped
                         {"345", "012345", 0}}},
        CenarioMontagem{"VinteECincoQuandoNaoHaTamanho",
                        0,
                        2,
                        {{kInicio + repete('1', 24), "", 25}, {"2", repete('1', 24) + "2", 0}}},
        CenarioMontagem{
            "IncompletoGuardaOInicio", 6, 2, {{"ab" + kInicio + "12", "", 5}, {"3", "", 4}, {"456x", "123456", 1}}},
        CenarioMontagem{
            "DoisQuadrosNumPedaco", 6, 2, {{kInicio + "111111" + kInicio + "222222", "111111", 7}, {"", "222222", 0}}},
        CenarioMontagem{"LixoSemInicioFicaAteOLimite",
                        6,
                        2,
                        {{"xxxxxxx", "", 7},
                         {repete('x', 150), "", 157},
                         {repete('x', 150), "", 200},
                         {kInicio + "123456", "123456", 0}}},
        // The cap keeps the buffer's end: the start character at its head is gone.
        CenarioMontagem{"LimiteGuardaOFim",
                        6,
                        2,
                        {{kInicio + "111111" + kInicio + repete('y', 250), "111111", 200}, {"", "", 200}}},
        CenarioMontagem{"QuadroMaiorQueOLimite",
                        250,
                        2,
                        {{kInicio + repete('z', 100), "", 101},
                         {repete('z', 150), repete('z', 250), 0},
                         {repete('z', 300), "", 200}}},
        CenarioMontagem{"CodigoZeroNuncaAchaQuadro",
                        6,
                        0,
                        {{std::string(1, '\0') + "123456", "", 7}, {std::string(300, '\0'), "", 200}}}),
    [](const ::testing::TestParamInfo<CenarioMontagem> &info) { return std::string(info.param.nome); });

} // namespace
