// The ZPL reader: commands and their parameters, field data, escapes and code pages, and the
// fields a label's commands build; pure code, by tables.
#include "labels/previa/comandozpl.h"
#include "labels/previa/interpretacaozpl.h"

#include <gtest/gtest.h>

namespace {

// Flattens the commands into one string so that a table row can state them: "^FO30,40^FS" becomes
// "^FO|30,40 ^FS|". The bar shows where the name ends and the text starts, and stays even when the
// text is empty.
QString nomes(const QList<ComandoZPL> &comandos)
{
    QStringList lista;
    for (const ComandoZPL &c : comandos)
        lista << QLatin1Char(c.prefixo) + QString::fromLatin1(c.nome) + QLatin1Char('|') + QString::fromUtf8(c.texto);
    return lista.join(QLatin1Char(' '));
}

// One row: the raw stream and the flattened form that nomes() must give for it.
struct CasoLeitura {
    const char *zpl;
    const char *esperado;
};

class LeituraComandos : public ::testing::TestWithParam<CasoLeitura> { };

TEST_P(LeituraComandos, SeparaNomeETexto)
{
    EXPECT_EQ(nomes(LeComandosZPL(QByteArray(GetParam().zpl))).toStdString(), GetParam().esperado);
}

// Beyond the cases explained in the rows, "lixo" before the first command is dropped, the prefix
// "~" is kept apart from "^", and a lower-case "^fo" comes back as "^FO".
INSTANTIATE_TEST_SUITE_P(Tabela, LeituraComandos,
                         ::testing::Values(CasoLeitura{"^XA^XZ", "^XA| ^XZ|"},
                                           CasoLeitura{"^FO30,40^FS", "^FO|30,40 ^FS|"},
                                           // ^A takes its font letter right after it
                                           CasoLeitura{"^A0N,40,40", "^A|0N,40,40"}, CasoLeitura{"^AAN", "^A|AN"},
                                           // field data keeps commas and spaces; line breaks vanish as on the printer
                                           CasoLeitura{"^FDa, b ,c^FS", "^FD|a, b ,c ^FS|"},
                                           CasoLeitura{"^XA\r\n^FO1,\r\n2^FS", "^XA| ^FO|1,2 ^FS|"},
                                           CasoLeitura{"lixo^XA~SD15", "^XA| ~SD|15"},
                                           CasoLeitura{"^fo5,6", "^FO|5,6"}));

TEST(InterpretacaoZPL, ParametrosAusentesLeemVazios)
{
    // The name takes "BC", which leaves "N,,Y": parameter 1 is the gap between the commas and
    // parameter 7 lies past the end. Both read as empty, so callers need no count before asking.
    const ComandoZPL c = LeComandosZPL("^BCN,,Y").constFirst();
    EXPECT_EQ(c.parametro(0), "N");
    EXPECT_EQ(c.parametro(1), "");
    EXPECT_EQ(c.parametro(2), "Y");
    EXPECT_EQ(c.parametro(7), "");
}

// One field of a one-field label.
CampoZPL campoUnico(const char *zpl, int dpi = 203)
{
    // A function that returns a value cannot use ASSERT, so a wrong count is recorded and the code
    // goes on; value(0) then gives a default field where at(0) would stop the whole run on an
    // empty list.
    const EtiquetaZPL e = InterpretaZPL(QByteArray(zpl), dpi);
    EXPECT_EQ(e.campos.size(), 1) << zpl;
    return e.campos.value(0);
}

// The expected x and y are in dots after the label home has been added. The flag tipografica is
// true for a field placed by ^FT and false for one placed by ^FO.
struct CasoTexto {
    const char *zpl;
    const char *dados;
    int x, y;
    char fonte;
    int altura, largura;
    RotacaoZPL rotacao;
    bool tipografica;
};

class CamposDeTexto : public ::testing::TestWithParam<CasoTexto> { };

// Compares each property separately, so a failing row shows which part of the field was read
// wrongly.
TEST_P(CamposDeTexto, PosicaoFonteEDados)
{
    const CasoTexto &caso = GetParam();
    const CampoZPL c = campoUnico(caso.zpl);
    EXPECT_EQ(c.tipo, TipoCampoZPL::Texto);
    EXPECT_EQ(c.dados.toStdString(), caso.dados);
    EXPECT_EQ(c.x, caso.x);
    EXPECT_EQ(c.y, caso.y);
    EXPECT_EQ(c.fonte, caso.fonte);
    EXPECT_EQ(c.alturaFonte, caso.altura);
    EXPECT_EQ(c.larguraFonte, caso.largura);
    EXPECT_EQ(c.rotacao, caso.rotacao);
    EXPECT_EQ(c.origemTipografica, caso.tipografica);
}

// Worked rows: ^LH10,20 with ^FT30,40 gives 40,60. ^A0R,25 names a height alone, and font 0 takes
// the same width, while bitmap font E at height 56 gets width 30. In the row with ^FH followed by
// a backslash, that character replaces the underscore as the escape mark, so \41\4a_20 becomes
// "AJ" and then a literal "_20".
INSTANTIATE_TEST_SUITE_P(
    Tabela, CamposDeTexto,
    ::testing::Values(
        CasoTexto{"^XA^FO30,40^A0N,40,30^FDCaixa^FS^XZ", "Caixa", 30, 40, '0', 40, 30, RotacaoZPL::Normal, false},
        // the label home moves every field; ^FT marks the baseline
        CasoTexto{"^XA^LH10,20^FT30,40^A0R,25^FDx^FS^XZ", "x", 40, 60, '0', 25, 25, RotacaoZPL::Direita, true},
        // ^CF gives the font of a field without ^A, and of an ^A that names no size
        CasoTexto{"^XA^CF0,60^FO0,0^FDa^FS^XZ", "a", 0, 0, '0', 60, 60, RotacaoZPL::Normal, false},
        CasoTexto{"^XA^CFD^FO0,0^AD^FDa^FS^XZ", "a", 0, 0, 'D', 18, 10, RotacaoZPL::Normal, false},
        CasoTexto{"^XA^FO0,0^FDpadrao^FS^XZ", "padrao", 0, 0, 'A', 9, 5, RotacaoZPL::Normal, false},
        CasoTexto{"^XA^FO0,0^AEI,56^FDa^FS^XZ", "a", 0, 0, 'E', 56, 30, RotacaoZPL::Invertida, false},
        CasoTexto{"^XA^FO0,0^A0B,20,10^FDa^FS^XZ", "a", 0, 0, '0', 20, 10, RotacaoZPL::Esquerda, false},
        // hex escapes are bytes; ^CI28 reads them (and the rest) as UTF-8
        CasoTexto{"^XA^CI28^FO0,0^FH^FDProdu_C3_A7_C3_A3o^FS^XZ", "Produção", 0, 0, 'A', 9, 5, RotacaoZPL::Normal,
                  false},
        CasoTexto{"^XA^CI28^FO0,0^FH\\^FD\\41\\4a_20^FS^XZ", "AJ_20", 0, 0, 'A', 9, 5, RotacaoZPL::Normal, false},
        CasoTexto{"^XA^CI28^FO0,0^FDProdução^FS^XZ", "Produção", 0, 0, 'A', 9, 5, RotacaoZPL::Normal, false},
        // without ^FH an underscore is itself; without ^CI28 bytes are Latin-1
        CasoTexto{"^XA^FO0,0^FD_41^FS^XZ", "_41", 0, 0, 'A', 9, 5, RotacaoZPL::Normal, false},
        CasoTexto{"^XA^FO0,0^FH^FD_E7^FS^XZ", "ç", 0, 0, 'A', 9, 5, RotacaoZPL::Normal, false},
        // a comment is no field
        CasoTexto{"^XA^FXnada aqui^FO1,2^FDa^FS^XZ", "a", 1, 2, 'A', 9, 5, RotacaoZPL::Normal, false}));

TEST(InterpretacaoZPL, BlocoReversoECaixa)
{
    // Three fields in one label show that settings stay with their own field: the block and ^FR
    // belong to the text, not to the boxes after it. ^FB400,3,5,C,8 reads as width, lines, extra
    // line space, justification and indent; ^GB100,50,3,W,2 as width, height, border, colour and
    // rounding.
    const EtiquetaZPL e = InterpretaZPL(
        "^XA^PW812^LL1218^PQ3^FO10,10^FB400,3,5,C,8^FR^FDum dois^FS^FO5,5^GB100,50,3,W,2^FS^FO0,0^GB5,0,1^FS^XZ", 203);
    // Must stop the test on a wrong count, because at(0) to at(2) below need all three fields.
    ASSERT_EQ(e.campos.size(), 3);
    EXPECT_EQ(e.largura, 812);
    EXPECT_EQ(e.altura, 1218);
    EXPECT_EQ(e.quantidade, 3);
    const CampoZPL &bloco = e.campos.at(0);
    EXPECT_TRUE(bloco.temBloco);
    EXPECT_TRUE(bloco.reverso);
    EXPECT_EQ(bloco.bloco.largura, 400);
    EXPECT_EQ(bloco.bloco.maxLinhas, 3);
    EXPECT_EQ(bloco.bloco.espacoLinhas, 5);
    EXPECT_EQ(bloco.bloco.justificacao, 'C');
    EXPECT_EQ(bloco.bloco.recuo, 8);
    const CampoZPL &caixa = e.campos.at(1);
    EXPECT_EQ(caixa.tipo, TipoCampoZPL::Caixa);
    EXPECT_EQ(caixa.largura, 100);
    EXPECT_EQ(caixa.altura, 50);
    EXPECT_EQ(caixa.espessura, 3);
    EXPECT_TRUE(caixa.corBranca);
    EXPECT_EQ(caixa.arredondamento, 2);
    EXPECT_FALSE(caixa.reverso) << "^FR belongs to its own field only";
    // a line: a box is never thinner than its border
    EXPECT_EQ(e.campos.at(2).altura, 1);
}

// The meaning of modulo depends on the symbology: the bar width from ^BY for linear codes, the
// magnification for a QR code and the cell size for a Data Matrix. The two-dimensional codes
// expect a height of 0 and no interpretation line.
struct CasoBarras {
    const char *zpl;
    SimbologiaZPL simbologia;
    const char *codificado;
    int modulo;
    int altura;
    bool interpretacao;
};

class CamposDeBarras : public ::testing::TestWithParam<CasoBarras> { };

// Checks dadosCodificados, the data after start codes, escapes and prefixes are removed, and not
// the raw ^FD text.
TEST_P(CamposDeBarras, SimbologiaDadosEMedidas)
{
    const CasoBarras &caso = GetParam();
    const CampoZPL c = campoUnico(caso.zpl);
    EXPECT_EQ(c.tipo, TipoCampoZPL::CodigoBarras);
    EXPECT_EQ(c.simbologia, caso.simbologia);
    EXPECT_EQ(c.dadosCodificados.toStdString(), caso.codificado);
    EXPECT_EQ(c.modulo, caso.modulo);
    EXPECT_EQ(c.alturaBarras, caso.altura);
    EXPECT_EQ(c.linhaInterpretacao, caso.interpretacao);
}

// Without ^BY the module is 2. In ">;1234>6AB" the pairs ">;" and ">6" choose subsets and vanish,
// while ">>" stands for a real ">". After ">8" the GS1 data splits as 01 with 14 digits, 15 with
// 6, and 10 with the rest. The EAN-13 row gives 13 digits and keeps the first 12. "MM,B0005a,b,c"
// is correction M, manual mode, then byte data with the count 0005, leaving the five characters
// "a,b,c".
INSTANTIATE_TEST_SUITE_P(
    Tabela, CamposDeBarras,
    ::testing::Values(
        CasoBarras{"^XA^FO60,320^BY3^BCN,160,Y,N,N^FD000123^FS^XZ", SimbologiaZPL::Code128, "000123", 3, 160, true},
        // ^BY's height stands in for a missing one; subset codes are not data
        CasoBarras{"^XA^BY2,3,77^FO0,0^BCN,,N^FD>;1234>6AB^FS^XZ", SimbologiaZPL::Code128, "1234AB", 2, 77, false},
        CasoBarras{"^XA^FO0,0^BCN,50^FD>:a>>b^FS^XZ", SimbologiaZPL::Code128, "a>b", 2, 50, true},
        // FNC1 first: GS1-128, the identifiers found by their lengths
        CasoBarras{"^XA^FO0,0^BCN,50^FD>;>8010789123456789215261231>610ABC^FS^XZ", SimbologiaZPL::Gs1_128,
                   "(01)07891234567892(15)261231(10)ABC", 2, 50, true},
        CasoBarras{"^XA^FO0,0^BCN,50,Y,N,N,D^FD(01)07891234567892 (3103)012345^FS^XZ", SimbologiaZPL::Gs1_128,
                   "(01)07891234567892(3103)012345", 2, 50, true},
        // the printer computes EAN-13's check digit
        CasoBarras{"^XA^FO0,0^BEN,80^FD7891234567895^FS^XZ", SimbologiaZPL::Ean13, "789123456789", 2, 80, true},
        CasoBarras{"^XA^BY4^FO0,0^B2N,90,N^FD12345678^FS^XZ", SimbologiaZPL::Intercalado2de5, "12345678", 4, 90, false},
        CasoBarras{"^XA^FO0,0^BQN,2,5^FDLA,https://x/1?a=b^FS^XZ", SimbologiaZPL::QRCode, "https://x/1?a=b", 5, 0,
                   false},
        CasoBarras{"^XA^FO0,0^BQN,2,5^FDMM,B0005a,b,c^FS^XZ", SimbologiaZPL::QRCode, "a,b,c", 5, 0, false},
        CasoBarras{"^XA^FO0,0^BXN,6,200^FDLOTE-77^FS^XZ", SimbologiaZPL::DataMatrix, "LOTE-77", 6, 0, false}));

TEST(InterpretacaoZPL, CorrecaoEAmpliacaoDoQR)
{
    // The first letter of the field data is the correction level, so "HA,x" gives H; the
    // magnification is the third parameter of ^BQ.
    EXPECT_EQ(campoUnico("^XA^FO0,0^BQN,2,4^FDHA,x^FS^XZ").correcao, 'H');
    EXPECT_EQ(campoUnico("^XA^FO0,0^BQN,2,4^FDHA,x^FS^XZ").ampliacao, 4);
    // the magnification a printer picks by itself grows with its resolution
    EXPECT_EQ(campoUnico("^XA^FO0,0^BQN^FDLA,x^FS^XZ", 203).ampliacao, 2);
    EXPECT_EQ(campoUnico("^XA^FO0,0^BQN^FDLA,x^FS^XZ", 300).ampliacao, 3);
    EXPECT_EQ(campoUnico("^XA^FO0,0^BQN^FDLA,x^FS^XZ", 600).ampliacao, 6);
}

TEST(InterpretacaoZPL, ComandosDesconhecidosSaoListados)
{
    // ~SD25 stands before ^XA and is still listed, without its parameter. The second ^MMT adds
    // nothing, and ^ZZ comes after the first ^XZ, so it must not appear.
    const EtiquetaZPL e = InterpretaZPL("~SD25^XA^MMT^PR4^FO0,0^FDa^FS^MMT^XZ^XA^ZZ^XZ", 203);
    EXPECT_EQ(e.naoSuportados, (QStringList{QStringLiteral("~SD"), QStringLiteral("^MM"), QStringLiteral("^PR")}))
        << "each once, in order; a second label of the stream is not read";
    EXPECT_EQ(e.campos.size(), 1);
}

// Without parentheses in the data, an identifier's end and its value's end follow from known
// lengths, or from a separator byte where the length varies.
TEST(InterpretacaoZPL, Gs1PorComprimentos)
{
    struct Caso {
        const char *entrada;
        const char *esperado;
    };
    // 00 takes 18 digits, 3102 takes 6 and 410 takes 13. The lot under 10 has no fixed length and
    // runs to the 0x1d separator, and 21 runs to the end. The literal must be split after \x1d,
    // since the digits that follow would otherwise be read as part of the hex escape.
    for (const Caso &caso : {Caso{"0107891234567892", "(01)07891234567892"},
                             Caso{"00123456789012345678"
                                  "3102001500",
                                  "(00)123456789012345678(3102)001500"},
                             Caso{"10LOTE\x1d"
                                  "17261231",
                                  "(10)LOTE(17)261231"},
                             Caso{"4100123456789012"
                                  "21SERIE",
                                  "(410)0123456789012(21)SERIE"}})
        EXPECT_EQ(Gs1ComParenteses(QString::fromLatin1(caso.entrada)).toStdString(), caso.esperado) << caso.entrada;
}

} // namespace
