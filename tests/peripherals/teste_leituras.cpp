// The scale readers: frame sequences in, what the terminal shows and decides out, for each
// layout, with the counters that decide when a weighing is confirmed and when a new one may start.
#include "peripherals/leiturabalanca.h"
#include "peripherals/leiturapeso.h"
#include "peripherals/tbalanca.h"
#include "platform/rtl/formatsettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The terminal reads frames with "." as the decimal separator; the tests put back the process's.
class ComPonto : public ::testing::Test {
protected:
    // The separator belongs to the whole process, so changing it here would leak into other tests
    // if TearDown did not publish the old settings again.
    void SetUp() override { LeituraPeso::AjustaSeparadorDecimal(); }
    void TearDown() override { FormatSettings::publica(original); }
    // This is a copy, taken while the fixture is built. gtest builds a new fixture for each test
    // and calls SetUp afterwards, so the copy holds the settings from before the change.
    const FormatSettings original = *FormatSettings::atual();
};

// Each byte becomes one character, control codes included, so positions counted in the bytes hold
// in the text. Where a frame's STX is followed by a hex digit such as E or 0, the literal is
// split: "\x02E" would be read as the single character 0x2E.
QString q(const std::string &bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// STX, one byte, the status, a space and six digits, CR: the Toledo frames of these tests.
QString toledo(char status, const char *digitos)
{
    // toledo('E', "020350") gives 11 characters, with the status third and the weight starting at
    // the fifth. X is no hex digit, so the escape before it ends where it should.
    return q(std::string("\x02X") + status + " " + digitos + "\r");
}

// The other layouts start from these values too, and Digitron adds its positions to them. A change
// here therefore reaches those tests as well.
TParametrizacaoPeriferico parametrosToledo()
{
    TParametrizacaoPeriferico p;
    // Start and end are given as character codes: 2 is STX and 13 is CR, the bytes that toledo()
    // puts around a frame.
    p.CaracterInicio = 2;
    p.CaracterFim = 13;
    p.CaracterEstab = QStringLiteral("E");
    p.CaracterOsc = QStringLiteral("I");
    // The six digits carry no separator, so this places it: 020350 is 20.350.
    p.NumeroDecimais = 3;
    return p;
}

// Everything a reader asks for is granted here, so a case switches off just the one condition it
// is about.
ContextoLeitura contexto()
{
    ContextoLeitura c;
    c.pesagemAtiva = c.produtoEscolhido = c.detalhesAbertos = c.parametrizado = true;
    // The frames are chosen around this limit: 4.000 and 3.000 fall below it and break a run of
    // equal readings, while 20.350 lies above it.
    c.limitePeso = 5;
    c.validaPesoMinimoMaximo = true;
    // The tare is taken off the gross weight: 20.35 on the scale is 19.85 net.
    c.tara = 0.5;
    return c;
}

using Leitor = std::function<ResultadoLeitura(const QString &, const ContextoLeitura &, MemoriaLeitura &)>;

// A row gives the frames in order and what must hold after the last one. Results of the earlier
// frames are not checked, so each intermediate step that matters has a row of its own.
struct Caso {
    const char *nome;
    std::vector<QString> quadros;
    DecisaoLeitura decisao;      // after the last frame
    std::optional<double> bruto; // shown by the last frame; none when it shows nothing
    bool novaPesagem;            // armed after the last frame
    // Runs before the first frame, to change the context or to put the memory in a state that
    // frames alone would not give. Rows that leave it out keep an empty function, which confere
    // tests before calling.
    std::function<void(ContextoLeitura &, MemoriaLeitura &)> prepara = {};
};

void confere(const Leitor &leitor, const Caso &caso)
{
    // Context and memory are new for each case, so no counter or arming passes from one case to
    // the next.
    ContextoLeitura ctx = contexto();
    MemoriaLeitura m;
    if (caso.prepara)
        caso.prepara(ctx, m);
    // One memory serves all frames of the case, since the readers keep their counts in it. The
    // result is overwritten at each frame, so only the last is left to compare.
    ResultadoLeitura r;
    for (const QString &quadro : caso.quadros)
        r = leitor(quadro, ctx, m);
    EXPECT_EQ(r.decisao, caso.decisao) << caso.nome;
    EXPECT_EQ(r.mostra, caso.bruto.has_value()) << caso.nome;
    // The check above does not stop the test, so r.mostra is asked again: a weight that is not
    // shown would only add a second, misleading failure.
    if (caso.bruto && r.mostra) {
        EXPECT_DOUBLE_EQ(r.bruto, *caso.bruto) << caso.nome;
    }
    EXPECT_EQ(m.Nova_Pesagem, caso.novaPesagem) << caso.nome;
}

using Leituras = ComPonto;

TEST_F(Leituras, Toledo)
{
    const TParametrizacaoPeriferico p = parametrosToledo();
    // Binds the layout's parameters, so that confere can drive every reader through the same three
    // arguments.
    const Leitor leitor = [&](const QString &f, const ContextoLeitura &c, MemoriaLeitura &m) {
        return LeituraBalanca::LeituraToledo(f, p, c, m);
    };
    const QString vazia = toledo('E', "000000"), caixa = toledo('E', "020350"), movendo = toledo('I', "019000");
    // The empty frame arms the weighing, the first box reading gives something to compare with and
    // the second equal one confirms. Another weight (20.36) or one below the limit (4.000) makes
    // the pair start again. Without arming, two equal readings only show the weight. With
    // parametrizado off the three decimals of the parameters are not used, and 020350 reads as
    // 203.50. Outside automatic mode the weighing stays armed after confirming.
    const Caso casos[] = {
        {"an empty scale arms, shows zero", {vazia}, DecisaoLeitura::Nenhuma, 0.0, true},
        {"one stable reading does not confirm", {vazia, caixa}, DecisaoLeitura::Desabilita, 20.35, true},
        {"two equal stable readings confirm", {vazia, caixa, caixa}, DecisaoLeitura::Confirma, 20.35, true},
        {"a moving reading in between disables",
         {vazia, caixa, caixa, movendo},
         DecisaoLeitura::Desabilita,
         19.0,
         true},
        {"two different readings do not confirm",
         {vazia, caixa, toledo('E', "020360")},
         DecisaoLeitura::Desabilita,
         20.36,
         true},
        {"a reading below the limit resets the pair",
         {vazia, caixa, toledo('E', "004000"), caixa},
         DecisaoLeitura::Desabilita,
         20.35,
         true},
        {"not armed: the box must leave the scale first", {caixa, caixa}, DecisaoLeitura::Desabilita, 20.35, false},
        {"fewer than six characters after the status is never shown",
         {vazia, q("\x02XE 02035\r"), q("\x02XE 02035\r")},
         DecisaoLeitura::Nenhuma,
         std::nullopt,
         true},
        {"without a product nothing is read",
         {vazia, caixa, caixa},
         DecisaoLeitura::Nenhuma,
         std::nullopt,
         false,
         [](ContextoLeitura &c, MemoriaLeitura &) { c.produtoEscolhido = false; }},
        {"without an active weighing nothing changes",
         {vazia, caixa, caixa},
         DecisaoLeitura::Nenhuma,
         std::nullopt,
         false,
         [](ContextoLeitura &c, MemoriaLeitura &) { c.pesagemAtiva = false; }},
        {"without a scale port two decimals are implied",
         {vazia, caixa, caixa},
         DecisaoLeitura::Confirma,
         203.5,
         true,
         [](ContextoLeitura &c, MemoriaLeitura &) { c.parametrizado = false; }},
        {"a frame without its start character reads from the first",
         {q("E 020350\r")},
         DecisaoLeitura::Nenhuma,
         std::nullopt,
         false},
        {"a moving mark beside a stable zero still disables",
         {vazia, caixa, caixa, q("\x02XE 000000 I 000000\r")},
         DecisaoLeitura::Desabilita,
         0.0,
         true},
    };
    for (const Caso &caso : casos)
        confere(leitor, caso);
}

TEST_F(Leituras, ToledoAutomaticaConfirmaUmaVezEEsperaAProximaCaixa)
{
    const TParametrizacaoPeriferico p = parametrosToledo();
    ContextoLeitura ctx = contexto();
    // The one difference from the manual cases: the reader itself asks for the confirmation and
    // then disarms.
    ctx.automatica = true;
    MemoriaLeitura m;
    LeituraBalanca::LeituraToledo(toledo('E', "000000"), p, ctx, m);
    LeituraBalanca::LeituraToledo(toledo('E', "020350"), p, ctx, m);
    // Same three frames as the manual confirmation: empty, box, box. The first two results are
    // dropped because only their effect on the memory counts.
    const ResultadoLeitura r = LeituraBalanca::LeituraToledo(toledo('E', "020350"), p, ctx, m);
    EXPECT_TRUE(r.disparaConfirmacao);
    // Disarming is what keeps the box from being confirmed twice: a new weighing needs arming
    // again, as an empty scale does.
    EXPECT_FALSE(m.Nova_Pesagem);
    EXPECT_DOUBLE_EQ(r.liquido, 19.85);
    // Three more equal frames are more than the pair that confirmed before, so a reader that
    // forgot to disarm would fire again within this loop.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(LeituraBalanca::LeituraToledo(toledo('E', "020350"), p, ctx, m).disparaConfirmacao)
            << "the same box prints once";
}

TEST_F(Leituras, Digitron)
{
    // A copy that can be changed: this layout finds status and weight by position, and not by a
    // blank after the status.
    TParametrizacaoPeriferico p = parametrosToledo();
    // Positions count from 1 with the STX included: in STX E020350 the status is character 2 and
    // the weight takes characters 3 to 8.
    p.PosicoesInicioEstab = 2; // STX, status, weight
    p.PosicoesInicioPeso = 3;
    p.TamanhoString = 6;
    const Leitor leitor = [&](const QString &f, const ContextoLeitura &c, MemoriaLeitura &m) {
        return LeituraBalanca::LeituraDigitron(f, p, c, m);
    };
    const QString vazia = q("\x02"
                            "E000000\r");
    const Caso casos[] = {
        {"two equal stable readings confirm, digits only",
         {vazia,
          q("\x02"
            "E020350\r"),
          q("\x02"
            "E020350\r")},
         DecisaoLeitura::Confirma,
         20.35,
         true},
        {"a weight text shorter than the layout is not shown",
         {vazia,
          q("\x02"
            "E0203\r")},
         DecisaoLeitura::Nenhuma,
         std::nullopt,
         true},
        {"the status decides the phase",
         {vazia,
          q("\x02"
            "I020350\r")},
         DecisaoLeitura::Desabilita,
         20.35,
         true},
        {"an end before the start ignores the frame",
         {q("\r\x02"
            "E020350")},
         DecisaoLeitura::Nenhuma,
         std::nullopt,
         false},
    };
    for (const Caso &caso : casos)
        confere(leitor, caso);
}

TEST_F(Leituras, LibraTek)
{
    // From these parameters the frames use the STX and CR marks and the E. The weight has its own
    // decimal point.
    TParametrizacaoPeriferico p = parametrosToledo();
    const Leitor leitor = [&](const QString &f, const ContextoLeitura &c, MemoriaLeitura &m) {
        return LeituraBalanca::LeituraLibraTek(f, p, c, m);
    };
    // 25 characters between STX and CR, the stability mark among them, the weight at 19.
    auto quadro = [](const char *peso) { return q(std::string("\x02") + "E" + std::string(17, '-') + peso + "\r"); };
    // E, 17 dashes and seven characters of weight make the 25, which is why the weights are padded
    // with blanks on the left: " 20.350" and "  0.000" keep the length. "E 20.350" has only eight
    // characters and is passed over without losing the arming. Unlike the Toledo layout, a zero
    // here gives Desabilita, though it arms just the same.
    const Caso casos[] = {
        {"two equal readings confirm",
         {quadro("  0.000"), quadro(" 20.350"), quadro(" 20.350")},
         DecisaoLeitura::Confirma,
         20.35,
         true},
        {"zero disables", {quadro("  0.000")}, DecisaoLeitura::Desabilita, 0.0, true},
        {"a line of another length is not read",
         {quadro("  0.000"),
          q("\x02"
            "E 20.350\r")},
         DecisaoLeitura::Nenhuma,
         std::nullopt,
         true},
    };
    for (const Caso &caso : casos)
        confere(leitor, caso);
}

TEST_F(Leituras, Lider)
{
    const TParametrizacaoPeriferico p = parametrosToledo();
    const Leitor leitor = [&](const QString &f, const ContextoLeitura &c, MemoriaLeitura &m) {
        return LeituraBalanca::LeituraLider(f, p, c, m);
    };
    // The stability mark comes after the weight in this layout, so each value brings its own:
    // 20.350E is stable and 20.350I is moving.
    auto quadro = [](const char *valor) { return q(std::string("\x02") + valor + "\r"); };
    const QString vazia = quadro("0.000E"), caixa = quadro("20.350E");
    // Four stable readings in a row are needed here, against two for Toledo, so each failing row
    // stops at three or breaks the run. With 3.000E after two readings the count starts over, and
    // the three that follow are not enough.
    const Caso casos[] = {
        {"three stable readings are not enough", {vazia, caixa, caixa, caixa}, DecisaoLeitura::Desabilita, 20.35, true},
        {"four stable readings in a row confirm",
         {vazia, caixa, caixa, caixa, caixa},
         DecisaoLeitura::Confirma,
         20.35,
         true},
        {"the moving mark disables",
         {vazia, caixa, caixa, caixa, quadro("20.350I")},
         DecisaoLeitura::Desabilita,
         20.35,
         true},
        {"a reading below the limit starts the count again",
         {vazia, caixa, caixa, quadro("3.000E"), caixa, caixa, caixa},
         DecisaoLeitura::Desabilita,
         20.35,
         true},
        {"a box already on the scale after switching on counts as nothing",
         {caixa, caixa, caixa, caixa},
         DecisaoLeitura::Desabilita,
         20.35,
         true,
         [](ContextoLeitura &, MemoriaLeitura &m) {
             // Sets by hand the state after switching on, before any frame has been read.
             m.ligou = 1;
             // Armed on purpose: four stable readings would now confirm, so only ligou can be what
             // holds them back.
             m.Nova_Pesagem = true;
         }},
        {"without a scale port STX, ETX and I are the marks",
         {q("\x02"
            "0.000E\x03"),
          q("\x02"
            "20.350E\x03"),
          q("\x02"
            "20.350E\x03"),
          q("\x02"
            "20.350E\x03"),
          q("\x02"
            "20.350E\x03")},
         DecisaoLeitura::Confirma,
         20.35,
         true,
         [](ContextoLeitura &c, MemoriaLeitura &) { c.parametrizado = false; }},
    };
    for (const Caso &caso : casos)
        confere(leitor, caso);
}

TEST_F(Leituras, Generica)
{
    // This layout is described by a scale object and not by the parameters the others use, and its
    // frames have no start or end mark.
    TBalanca balanca;
    // Positions count from 1: in "E 020350" the mark is character 1, the blank is 2 and the weight
    // takes 3 to 8. The three decimals set below make it 20.350.
    balanca.setPosicaoCaracterEstabilizacao(1);
    balanca.setCaracterPesoEstavel(QStringLiteral("E"));
    balanca.setPosicaoInicioPeso(3);
    balanca.setTamanhoPeso(6);
    balanca.setCasasDecimaisPeso(3);
    balanca.setUtilizaEstabilizacaoBalanca(1);
    const Leitor leitor = [&](const QString &f, const ContextoLeitura &c, MemoriaLeitura &m) {
        return LeituraBalanca::LeituraGenerica(balanca, f, c, m);
    };
    // One stable reading confirms here, with no second one to compare, so arming is the only
    // guard. Without the "I 000000" before it, the same stable frame shows 20.35 but does not
    // confirm.
    const Caso casos[] = {
        {"a moving weight arms and disables", {q("I 000000")}, DecisaoLeitura::Desabilita, 0.0, true},
        {"a stable weight after arming confirms",
         {q("I 000000"), q("E 020350")},
         DecisaoLeitura::Confirma,
         20.35,
         true},
        {"not armed, a stable weight only shows", {q("E 020350")}, DecisaoLeitura::Desabilita, 20.35, false},
    };
    for (const Caso &caso : casos)
        confere(leitor, caso);
}

// The weight file: three equal readings confirm; a box on the scale when it was switched on
// reads as nothing until the scale was seen empty.
TEST_F(Leituras, ArquivoDePeso)
{
    // Layout and file type are fixed for the table. The Toledo file is read by a direct call after
    // it.
    const Leitor lider = [](const QString &linha, const ContextoLeitura &c, MemoriaLeitura &m) {
        return LeituraBalanca::LeituraArquivo(linha, QStringLiteral("LIDER"), QStringLiteral("D"), c, m);
    };
    // A line has no stability mark, so three equal values stand in for it. No arming is needed
    // either: Nova_Pesagem stays false even when the reading confirms. After LigaArquivo the box
    // shows 0.0 until a readable zero has been seen. An empty or damaged line is no such zero,
    // otherwise a failed read would let a box left on the scale be confirmed.
    const Caso casos[] = {
        {"three equal readings confirm",
         {q("0020.350"), q("0020.350"), q("0020.350")},
         DecisaoLeitura::Confirma,
         20.35,
         false},
        {"after switching on, a box already there is nothing",
         {q("0020.350"), q("0020.350"), q("0020.350")},
         DecisaoLeitura::Desabilita,
         0.0,
         false,
         [](ContextoLeitura &, MemoriaLeitura &m) { LeituraBalanca::LigaArquivo(m); }},
        {"an unreadable line is no reading",
         {q("0020.350"), q("0020.350"), q(""), q("0020.3xx")},
         DecisaoLeitura::Nenhuma,
         std::nullopt,
         false},
        {"after switching on, an unreadable line does not count as an empty scale",
         {q(""), q("0020.350"), q("0020.350"), q("0020.350")},
         DecisaoLeitura::Desabilita,
         0.0,
         false,
         [](ContextoLeitura &, MemoriaLeitura &m) { LeituraBalanca::LigaArquivo(m); }},
        {"after switching on, once seen empty the box counts",
         {q("0000.000"), q("0020.350"), q("0020.350"), q("0020.350")},
         DecisaoLeitura::Confirma,
         20.35,
         false,
         [](ContextoLeitura &, MemoriaLeitura &m) { LeituraBalanca::LigaArquivo(m); }},
    };
    for (const Caso &caso : casos)
        confere(lider, caso);

    // A new memory, so that the single reading below depends on nothing from the table.
    ContextoLeitura ctx = contexto();
    MemoriaLeitura m;
    // The digits 020350 with one decimal are 2035.0, where three decimals would give 20.35. The
    // letters before them do not enter the weight.
    const auto r
        = LeituraBalanca::LeituraArquivo(q("ABC020350"), QStringLiteral("TOLEDO"), QStringLiteral("T"), ctx, m);
    EXPECT_DOUBLE_EQ(r.bruto, 2035) << "a hanging-carcass Toledo file carries one decimal";
}

// Works on plain text and converts no number, so it needs no fixture for the decimal separator.
TEST(RetornaValor, TextoEntreAUltimaMarcaDeInicioEAProximaDeFim)
{
    // Local to this test, it hides the frame table's struct of the same name.
    struct Caso {
        const char *texto;
        const char *esperado;
    };
    // A start counts only when an end follows it. In STX 9 ETX STX incompleto the last start is
    // still open, so the frame before it, 9, is the answer. In STX 1 ETX STX 2 ETX both are
    // complete and the later one wins. No marks, or starts alone, give an empty text, so the
    // caller cannot tell them from an empty frame.
    const Caso casos[] = {
        {"\x02"
         "001,250\x03",
         "001,250"},
        {"\x02"
         "1\x03\x02"
         "2\x03",
         "2"}, // the last complete frame
        {"\x03lixo\x02"
         "7,5\x03",
         "7,5"}, // an end mark before any start is skipped
        {"\x02"
         "9\x03\x02"
         "incompleto",
         "9"}, // a frame without its end does not count
        {"sem marcas", ""},
        {"\x02\x02", ""},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(
            LeituraPeso::RetornaValor(QStringLiteral("\x02"), QStringLiteral("\x03"), QString::fromLatin1(caso.texto)),
            QString::fromLatin1(caso.esperado))
            << caso.texto;
    // Start and end the same character (a Lider set up with CR for both): nothing lies between.
    EXPECT_EQ(
        LeituraPeso::RetornaValor(QStringLiteral("\r"), QStringLiteral("\r"), QStringLiteral("\r 20.350E\r 20.3")),
        QString());
}

TEST_F(ComPonto, TestaRealSoAceitaOsTextosQueSeConvertemComOsSeparadoresDoProcesso)
{
    EXPECT_TRUE(LeituraPeso::TestaReal(QStringLiteral("12.5")));
    EXPECT_FALSE(LeituraPeso::TestaReal(QStringLiteral("12,5")));
    EXPECT_FALSE(LeituraPeso::TestaReal(QStringLiteral("")));
}

} // namespace
