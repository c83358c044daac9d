// The preview's pictures read back as a scanner and a ruler would: every barcode decodes to the
// data the printer encodes, and boxes, text and symbols sit at the layout's coordinates.
#include "labels/previa/leitorcodigos.h"
#include "labels/previa/previazpl.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The smallest rectangle holding every dark pixel of the region (the whole picture by default).
QRect areaEscura(const QImage &imagem, QRect regiao = {})
{
    // A null rectangle stands for the whole picture. A region passed in must lie inside the
    // picture, because pixel() is not valid outside it.
    if (regiao.isNull())
        regiao = imagem.rect();
    // The start values are reversed, so the first dark pixel sets all four edges. If none is
    // found, direita stays at -1, which marks the empty result below.
    int esquerda = INT_MAX, topo = INT_MAX, direita = -1, baixo = -1;
    for (int y = regiao.top(); y <= regiao.bottom(); ++y)
        for (int x = regiao.left(); x <= regiao.right(); ++x)
            if (qGray(imagem.pixel(x, y)) < 128) {
                esquerda = std::min(esquerda, x);
                direita = std::max(direita, x);
                topo = std::min(topo, y);
                baixo = std::max(baixo, y);
            }
    // Both corners are inclusive, so the width is right minus left plus one: dark columns 100 to
    // 299 give 200.
    return direita < 0 ? QRect() : QRect(QPoint(esquerda, topo), QPoint(direita, baixo));
}

// Uses the same threshold as areaEscura(), so both agree on which pixels count as ink.
bool escuro(const QImage &imagem, int x, int y)
{
    return qGray(imagem.pixel(x, y)) < 128;
}

// Lists what was read as "format:text", for the message when the number of codes is wrong.
QString resumo(const QList<CodigoLido> &lidos)
{
    QStringList lista;
    for (const CodigoLido &l : lidos)
        lista << l.formato + QLatin1Char(':') + l.texto;
    return lista.join(QLatin1Char(' '));
}

// The format is the reader's own name for the symbology, such as "ITF" for interleaved 2 of 5. The
// text is what a scanner reports, which can differ from the ^FD data by a check digit or a GS1
// prefix.
struct CasoCodigo {
    const char *zpl;
    int dpi;
    const char *formato;
    const char *texto;
};

class LeituraDosCodigos : public ::testing::TestWithParam<CasoCodigo> { };

TEST_P(LeituraDosCodigos, DecodificaParaOsDados)
{
    const CasoCodigo &caso = GetParam();
    // Drawing and reading back are a round trip: the expected text comes from the table and not
    // from the parsed fields, so an error in either parsing or drawing shows up.
    const PreviaZPL previa = RenderizaZPL(QByteArray(caso.zpl), caso.dpi);
    EXPECT_TRUE(previa.falhas.isEmpty()) << previa.falhas.join(QLatin1Char('\n')).toStdString();
    const QList<CodigoLido> lidos = leCodigos(previa.imagem);
    // Exactly one code is required: none means the symbol is unreadable, and a second means that
    // the reader took other ink for a code.
    ASSERT_EQ(lidos.size(), 1) << caso.zpl << " -> " << resumo(lidos).toStdString();
    EXPECT_EQ(lidos.constFirst().formato.toStdString(), caso.formato);
    EXPECT_EQ(lidos.constFirst().texto.toStdString(), caso.texto);
}

// The rows cover three resolutions and turned symbols. Twelve EAN-13 digits come back as thirteen:
// the weighted sum 36 + 3 x 33 = 135 needs 5 to reach 140. In the GS1 row the parentheses are not
// encoded, and "]C1" at the front shows that the symbol begins with FNC1.
INSTANTIATE_TEST_SUITE_P(
    Tabela, LeituraDosCodigos,
    ::testing::Values(CasoCodigo{"^XA^FO40,40^BY2^BCN,100,Y,N,N^FD0001234567^FS^XZ", 203, "Code128", "0001234567"},
                      CasoCodigo{"^XA^FO40,40^BY3^BCN,150^FDCX-77/a b^FS^XZ", 300, "Code128", "CX-77/a b"},
                      CasoCodigo{"^XA^FO40,40^BY5^BCN,300^FD>;123456>6AB^FS^XZ", 600, "Code128", "123456AB"},
                      CasoCodigo{"^XA^FO40,400^BY2^BCR,100^FD98765^FS^XZ", 203, "Code128", "98765"},
                      CasoCodigo{"^XA^FO40,40^BY2^BCI,100^FD98765^FS^XZ", 203, "Code128", "98765"},
                      CasoCodigo{"^XA^FO40,40^BY2^BCN,100,Y,N,N,D^FD(01)07891234567892(10)L0T3^FS^XZ", 203, "Code128",
                                 "]C1010789123456789210L0T3"},
                      CasoCodigo{"^XA^FO40,40^BY2^BEN,100^FD789123456789^FS^XZ", 203, "EAN-13", "7891234567895"},
                      CasoCodigo{"^XA^FO40,40^BY3^BEN,150^FD7891234567895^FS^XZ", 300, "EAN-13", "7891234567895"},
                      CasoCodigo{"^XA^FO40,40^BY3^B2N,100,Y,N,N^FD12345670^FS^XZ", 203, "ITF", "12345670"},
                      CasoCodigo{"^XA^FO40,40^BQN,2,5^FDQA,CAIXA 0001234567 Produção^FS^XZ", 203, "QRCode",
                                 "CAIXA 0001234567 Produção"},
                      CasoCodigo{"^XA^FO40,40^BQN,2,8^FDHA,https://exemplo/etq?c=77^FS^XZ", 600, "QRCode",
                                 "https://exemplo/etq?c=77"},
                      CasoCodigo{"^XA^FO40,40^BXN,8,200^FDLOTE-2026-0042^FS^XZ", 203, "DataMatrix", "LOTE-2026-0042"},
                      CasoCodigo{"^XA^FO40,40^BXN,12,200^FD0001234567^FS^XZ", 300, "DataMatrix", "0001234567"}));

// The demo plant's box label, one template per resolution, with its placeholders filled in.
QStringList modelosDaDemo()
{
    // SAIDA_FONTES has to be a string literal macro, since it is joined to the path at compile
    // time. If the file does not open, the list stays empty and the size check in the test stops
    // before any access.
    QFile arquivo(QStringLiteral(SAIDA_FONTES "/devdb/demo/070_layouts.sql"));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString sql = QString::fromUtf8(arquivo.readAll());
    QStringList modelos;
    // The lazy group ends at the nearest closing $zpl$, so two templates are not joined into one,
    // and the dot option lets a template span several lines. The list keeps the order of the file.
    const QRegularExpression bloco(QStringLiteral(R"(\$zpl\$(.*?)\$zpl\$)"),
                                   QRegularExpression::DotMatchesEverythingOption);
    for (auto m = bloco.globalMatch(sql); m.hasNext();)
        modelos << m.next().captured(1);
    return modelos;
}

// Takes the template by value and edits that copy. A placeholder without an entry in the list
// stays in the text as it is.
QString preenche(QString modelo, const QString &numeroCaixa)
{
    const QList<std::pair<const char *, QString>> valores{{"CODIGO_PRODUTO", QStringLiteral("1001")},
                                                          {"DESCRICAO", QStringLiteral("COSTELA BOVINA")},
                                                          {"PESO_LIQUIDO", QStringLiteral("19.350")},
                                                          {"PESO_BRUTO", QStringLiteral("20.000")},
                                                          {"DATA_PRODUCAO", QStringLiteral("15/12/2026")},
                                                          {"DATA_VALIDADE", QStringLiteral("15/03/2027")},
                                                          {"LOTE", QStringLiteral("4711")},
                                                          {"SIF", QStringLiteral("1234")},
                                                          {"NUMERO_CAIXA", numeroCaixa}};
    // The name is searched together with its angle brackets, so a plain word such as LOTE printed
    // on the label is left alone.
    for (const auto &[nome, valor] : valores)
        modelo.replace(QStringLiteral("<<%1>>").arg(QLatin1String(nome)), valor);
    return modelo;
}

// The pair holds the template's position in the SQL file and the resolution it was laid out for;
// the two must match.
class EtiquetaDaDemo : public ::testing::TestWithParam<std::pair<int, int>> { };

TEST_P(EtiquetaDaDemo, CodigoDeBarrasDizONumeroDaCaixa)
{
    const auto [indice, dpi] = GetParam();
    const QStringList modelos = modelosDaDemo();
    // Guards at(indice) below, which needs an existing element.
    ASSERT_GT(modelos.size(), indice);
    const QString numero = QStringLiteral("2026121500042");
    const PreviaZPL previa = RenderizaZPL(preenche(modelos.at(indice), numero).toUtf8(), dpi);
    EXPECT_TRUE(previa.naoSuportados.isEmpty()) << previa.naoSuportados.join(QLatin1Char(' ')).toStdString();
    const QList<CodigoLido> lidos = leCodigos(previa.imagem);
    ASSERT_EQ(lidos.size(), 1) << resumo(lidos).toStdString();
    EXPECT_EQ(lidos.constFirst().texto, numero);
    // 100 x 80 mm at the printer's resolution
    EXPECT_EQ(previa.imagem.width(), dpi == 203 ? 800 : 1200);
    // The size follows whole dots per millimetre: 80 mm x 8 = 640 at 203 dpi and 80 mm x 12 = 960
    // at 300 dpi.
    EXPECT_EQ(previa.imagem.height(), dpi == 203 ? 640 : 960);
    // the barcode's bars start where the layout puts them (^FO60,320 / ^FO90,480)
    const QRect barras = areaEscura(previa.imagem, QRect(0, dpi == 203 ? 320 : 480, previa.imagem.width(), 20));
    // The strip examined is only 20 rows deep from the expected top of the bars, so text further
    // down cannot move the left edge.
    EXPECT_EQ(barras.left(), dpi == 203 ? 60 : 90);
    EXPECT_EQ(barras.top(), dpi == 203 ? 320 : 480);
    // the first text line starts at its ^FO too, within a few dots of its cell
    const int margem = dpi == 203 ? 30 : 45;
    // The region ends one line height below the margin, at row 70 for 203 dpi or 105 for 300 dpi,
    // which keeps lower lines out of the measurement.
    const QRect titulo = areaEscura(previa.imagem, QRect(0, 0, previa.imagem.width(), margem + (dpi == 203 ? 40 : 60)));
    EXPECT_NEAR(titulo.left(), margem, 6);
    EXPECT_NEAR(titulo.top(), margem, 12);
    // The tolerance above works in both directions, but ink must not rise above the field's
    // origin, so the lower bound is checked again without it.
    EXPECT_GE(titulo.top(), margem);
}

// Ties the test to the order of the templates in the file: the first is for 203 dpi and the second
// for 300 dpi. Reordering them there breaks these pairs.
INSTANTIATE_TEST_SUITE_P(Resolucoes, EtiquetaDaDemo, ::testing::Values(std::pair{0, 203}, std::pair{1, 300}));

TEST(DesenhoZPL, CaixaNasCoordenadasExatas)
{
    // The label home adds to the field origin: 10 + 90 = 100 and 5 + 45 = 50. The box must have
    // exactly its stated outer size, with the border drawn inwards.
    const QImage img = RenderizaZPL("^XA^PW400^LL300^LH10,5^FO90,45^GB200,80,4^FS^XZ", 203).imagem;
    ASSERT_EQ(img.size(), QSize(400, 300));
    EXPECT_EQ(areaEscura(img), QRect(100, 50, 200, 80));
    // A border of 4 dots from column 100 fills columns 100 to 103, so 104 is the first light one.
    EXPECT_TRUE(escuro(img, 103, 90)) << "border";
    EXPECT_FALSE(escuro(img, 104, 90)) << "inside";
    EXPECT_FALSE(escuro(img, 200, 90));
}

// Glyph shapes depend on the font in use, so a row gives an outer limit and a least size instead
// of exact pixels.
struct CasoPosicao {
    const char *zpl;
    QRect limites; // the dark area lies inside
    QSize minimo;  // and is at least this large
};

class PosicaoDoTexto : public ::testing::TestWithParam<CasoPosicao> { };

TEST_P(PosicaoDoTexto, DentroDaCelulaDoCampo)
{
    const QImage img = RenderizaZPL(QByteArray(GetParam().zpl), 203).imagem;
    const QRect area = areaEscura(img);
    // An empty picture fails here too, as contains() is false for a null rectangle.
    EXPECT_TRUE(GetParam().limites.contains(area))
        << GetParam().zpl << ": " << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    EXPECT_GE(area.width(), GetParam().minimo.width()) << GetParam().zpl;
    EXPECT_GE(area.height(), GetParam().minimo.height()) << GetParam().zpl;
}

// For ^FT the baseline at 150 minus the font height of 50 gives the top at 100, with one spare row
// for the baseline itself. For the block, three lines of 40 and two gaps of 10 make the limit of
// 140, and the least height of 90 cannot be met by a single line, so it proves the wrap.
INSTANTIATE_TEST_SUITE_P(
    Tabela, PosicaoDoTexto,
    ::testing::Values(
        // ^FO: the cell's upper-left corner; a capital fills most of the cell's height
        CasoPosicao{"^XA^PW600^LL400^FO200,100^A0N,50,50^FDHHHH^FS^XZ", QRect(200, 100, 170, 50), QSize(60, 30)},
        // ^FT: the baseline
        CasoPosicao{"^XA^PW600^LL400^FT200,150^A0N,50,50^FDHHHH^FS^XZ", QRect(200, 100, 170, 51), QSize(60, 30)},
        // rotated 90 degrees: the text runs down, its cell as wide as the font is high
        CasoPosicao{"^XA^PW600^LL400^FO200,100^A0R,50,50^FDHHHH^FS^XZ", QRect(200, 100, 50, 170), QSize(30, 60)},
        CasoPosicao{"^XA^PW600^LL400^FO200,100^A0B,50,50^FDHHHH^FS^XZ", QRect(200, 100, 50, 170), QSize(30, 60)},
        CasoPosicao{"^XA^PW600^LL400^FO200,100^A0I,50,50^FDHHHH^FS^XZ", QRect(200, 100, 170, 50), QSize(60, 30)},
        // a wider font is wider
        CasoPosicao{"^XA^PW600^LL400^FO10,10^A0N,50,100^FDHHHH^FS^XZ", QRect(10, 10, 400, 50), QSize(160, 30)},
        // a field block wraps at its width and starts its second line one font height lower
        CasoPosicao{"^XA^PW600^LL400^FO10,10^FB250,3,10,L^A0N,40,40^FDPALAVRA PALAVRA PALAVRA^FS^XZ",
                    QRect(10, 10, 250, 140), QSize(80, 90)},
        // bitmap fonts too
        CasoPosicao{"^XA^PW600^LL400^FO20,30^ADN,36,20^FDABC^FS^XZ", QRect(20, 30, 70, 36), QSize(40, 20)}));

TEST(DesenhoZPL, BlocoCentralizado)
{
    // The block spans the full 600 dots from x = 0, so centred ink must have its middle near 300;
    // left-aligned text as narrow as "II" would be far from it.
    const QImage img = RenderizaZPL("^XA^PW600^LL200^FO0,10^FB600,1,0,C^A0N,40,40^FDII^FS^XZ", 203).imagem;
    const QRect area = areaEscura(img);
    EXPECT_NEAR(area.center().x(), 300, 8);
}

TEST(DesenhoZPL, CampoReversoInverteOQueEstaEmbaixo)
{
    // A border of 200 on a box 200 high fills it completely, so the reversed letters must come out
    // light on black.
    const QImage img
        = RenderizaZPL("^XA^PW400^LL200^FO0,0^GB400,200,200^FS^FO50,50^A0N,80,80^FR^FDHH^FS^XZ", 203).imagem;
    const QRect claros = [&] {
        // The copy is inverted so that areaEscura(), which looks for dark pixels, measures the
        // light letters; the original is still needed below.
        QImage invertida = img;
        invertida.invertPixels();
        return areaEscura(invertida);
    }();
    EXPECT_TRUE(QRect(50, 50, 150, 80).contains(claros)) << claros.x() << "," << claros.y();
    EXPECT_GT(claros.width(), 40);
    // A point away from the letters must still be black, which shows that the reversal stays
    // within the field.
    EXPECT_TRUE(escuro(img, 10, 10));
}

TEST(DesenhoZPL, CodigoDeBarrasNaPosicaoDoCampo)
{
    // ^FO the upper-left corner; ^FT the lower-left corner of the bars
    for (const char *zpl : {"^XA^PW600^LL400^FO100,120^BY2^BCN,100,N^FD12345^FS^XZ",
                            "^XA^PW600^LL400^FT100,220^BY2^BCN,100,N^FD12345^FS^XZ"}) {
        // Both labels must give the same picture position: ^FT puts the lower edge at 220, and 220
        // - 100 rows of bars gives the top at 120.
        const PreviaZPL previa = RenderizaZPL(QByteArray(zpl), 203);
        const QRect area = areaEscura(previa.imagem);
        EXPECT_EQ(area.topLeft(), QPoint(100, 120)) << zpl;
        // The N after the height turns off the interpretation line, so all the ink is bars and its
        // height is exactly that of ^BC.
        EXPECT_EQ(area.height(), 100) << zpl;
        // every module is ^BY dots wide: Code 128 of 5 digits is 11 modules a symbol and 13 for the stop
        EXPECT_EQ(area.width() % 2, 0) << zpl;
        const QList<CodigoLido> lidos = leCodigos(previa.imagem);
        ASSERT_EQ(lidos.size(), 1) << zpl;
        // The reader estimates the corners of a symbol, so its position gets a few dots of
        // tolerance, unlike the pixel measurement above.
        EXPECT_NEAR(lidos.constFirst().area.left(), 100, 4) << zpl;
    }
}

TEST(DesenhoZPL, QrComModulosDaAmpliacao)
{
    // The magnification 4 makes each module 4 x 4 dots, so the 21 modules of the symbol measure 84
    // dots a side.
    const QImage img = RenderizaZPL("^XA^PW600^LL400^FO50,60^BQN,2,4^FDLA,12345^FS^XZ", 203).imagem;
    // a version 1 symbol is 21 modules
    EXPECT_EQ(areaEscura(img), QRect(50, 60, 84, 84));
}

TEST(DesenhoZPL, ComandosQueAPreviaNaoDesenhaSaoListados)
{
    // The supported box and text stand between the two unknown commands and must not appear in the
    // list; the order is that of the stream.
    const PreviaZPL previa = RenderizaZPL("^XA^MD10^FO10,10^GB10,10,1^FS^BKN^FO0,0^FDx^FS^XZ", 203);
    EXPECT_EQ(previa.naoSuportados, (QStringList{QStringLiteral("^MD"), QStringLiteral("^BK")}));
}

TEST(DesenhoZPL, CodigoQueAImpressoraRecusaEAvisado)
{
    // EAN-13 takes digits alone, so "ABC" cannot be encoded. The message begins with the field's
    // data, which tells the user which code is meant.
    const PreviaZPL previa = RenderizaZPL("^XA^FO10,10^BEN,80^FDABC^FS^XZ", 203);
    ASSERT_EQ(previa.falhas.size(), 1);
    EXPECT_TRUE(previa.falhas.constFirst().startsWith(QStringLiteral("ABC")));
}

TEST(DesenhoZPL, EtiquetaSemMedidasTemQuatroPorSeisPolegadas)
{
    // Without ^PW and ^LL the size comes from the resolution: 812 x 1218 dots at 203 dpi.
    for (int dpi : {203, 300, 600}) {
        const QImage img = RenderizaZPL("^XA^FO0,0^FDx^FS^XZ", dpi).imagem;
        EXPECT_EQ(img.size(), QSize(4 * dpi, 6 * dpi));
        // The picture stores whole dots per metre, so 203 dpi becomes 7992, and converting back
        // gives 202.997; rounding is needed to compare.
        EXPECT_EQ(qRound(img.dotsPerMeterX() * 0.0254), dpi);
    }
}

} // namespace
