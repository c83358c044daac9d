/*
 * Paints a parsed label into an image, one pixel per printer dot. Fields are drawn in list order,
 * which matters because a reversed field inverts what the earlier ones left under it. Text, boxes
 * and bar codes share one painter, and each sets its own transform and ink, so a field does not
 * inherit its predecessor's. Zint encodes the bar codes and only the geometry of its rectangles is
 * used; a symbol it refuses is listed in falhas and the remaining fields are still drawn.
 */
#include "labels/previa/desenhozpl.h"

#include "labels/previa/log.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <zint.h>

#include <cmath>
#include <memory>

namespace {

// The printer's scalable font is a bold condensed sans: Liberation Sans Narrow Bold has its
// proportions; DejaVu stands in where it is missing. Bitmap fonts become a monospaced face.
QString familiaEscalavel()
{
    // The static runs the search on the first call only, so the font file is registered once. The
    // paths are in order of preference, and the first that loads with a family name wins.
    static const QString familia = [] {
        for (const char *arquivo : {"/usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf",
                                    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf",
                                    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(arquivo));
            if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
                return QFontDatabase::applicationFontFamilies(id).constFirst();
        }
        qCWarning(lcPrevia) << "prévia: fonte condensada não encontrada; usando a padrão";
        return QStringLiteral("Sans");
    }();
    return familia;
}

QString familiaMonoespacada()
{
    static const QString familia = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"));
        if (id >= 0 && !QFontDatabase::applicationFontFamilies(id).isEmpty())
            return QFontDatabase::applicationFontFamilies(id).constFirst();
        return QStringLiteral("Monospace");
    }();
    return familia;
}

// A font whose cell is `altura` dots high and whose characters are about `largura` dots wide.
// Qt's stretch is absolute (100 a face of normal width): a condensed face's own is below it.
QFont fonteZPL(char fonte, int altura, int largura)
{
    const bool escalavel = fonte == '0';
    QFont f(escalavel ? familiaEscalavel() : familiaMonoespacada());
    f.setPixelSize(std::max(1, altura));
    // A printer's dot is either black or white, so smoothed edges are turned off here as in the
    // painter's hints.
    f.setStyleStrategy(QFont::NoAntialias);
    f.setBold(true);
    const qreal propria = QFontMetricsF(f).horizontalAdvance(QLatin1Char('H'));
    // The scalable font's natural width is the one it has when its width equals its height.
    const qreal natural = escalavel ? altura : QFontMetricsF(f).horizontalAdvance(QLatin1Char('0'));
    // A width of zero or less keeps the face's own width, as does a request that already equals
    // the natural one.
    if (natural <= 0 || largura <= 0 || largura == natural)
        return f;
    QFont normal = f;
    normal.setStretch(QFont::Unstretched);
    const qreal larguraNormal = QFontMetricsF(normal).horizontalAdvance(QLatin1Char('H'));
    // Measures how condensed the face is: an H of 70 against 100 unstretched gives 70. Asking for
    // 30 dots where 20 are natural then sets 70 * 30 / 20 = 105; setting 150 would ignore that the
    // face starts out narrow.
    const qreal esticamentoProprio = larguraNormal > 0 ? 100.0 * propria / larguraNormal : 100.0;
    f.setStretch(std::clamp(qRound(esticamentoProprio * largura / natural), 1, 4000));
    return f;
}

// Degrees for QPainter::rotate, which turns clockwise when y grows downwards, as it does here.
qreal angulo(RotacaoZPL r)
{
    switch (r) {
    case RotacaoZPL::Direita: return 90;
    case RotacaoZPL::Invertida: return 180;
    case RotacaoZPL::Esquerda: return 270;
    default: return 0;
    }
}

// Places content drawn in its own frame (0,0)-(largura,altura) where the field says: ^FO puts
// the rotated content's upper-left corner there, ^FT the point (0, linhaBase) of its own frame.
void posiciona(QPainter &p, const CampoZPL &c, qreal largura, qreal altura, qreal linhaBase)
{
    p.resetTransform();
    if (c.origemTipografica) {
        p.translate(c.x, c.y);
        p.rotate(angulo(c.rotacao));
        // The transform set last acts first on what is drawn: the baseline moves to zero, the
        // content turns about that point, and the point then lands on the field's position.
        p.translate(0, -linhaBase);
        return;
    }
    // Turning about the origin throws the content out of its corner, and the shift brings it back.
    // With Direita, content 100 wide and 20 high covers x from -20 to 0 after the turn; for a
    // field at (10, 10) the origin goes to x = 30, so it fills 10 to 30 across and 10 to 110 down.
    switch (c.rotacao) {
    case RotacaoZPL::Normal: p.translate(c.x, c.y); break;
    case RotacaoZPL::Direita: p.translate(c.x + altura, c.y); break;
    case RotacaoZPL::Invertida: p.translate(c.x + largura, c.y + altura); break;
    case RotacaoZPL::Esquerda: p.translate(c.x, c.y + largura); break;
    }
    p.rotate(angulo(c.rotacao));
}

// Black on white; a reversed field inverts what is under it instead.
void preparaTinta(QPainter &p, const CampoZPL &c, bool branco = false)
{
    // Difference with white yields 255 minus what is there, so white becomes black and black
    // becomes white. That is why a reversed field needs white ink even when branco is false.
    p.setCompositionMode(c.reverso ? QPainter::CompositionMode_Difference : QPainter::CompositionMode_SourceOver);
    const QColor cor = (c.reverso || branco) ? Qt::white : Qt::black;
    p.setPen(cor);
    p.setBrush(cor);
}

// The lines of a field block: words wrapped at the block's width, "\&" a forced break.
QStringList linhasDoBloco(const CampoZPL &c, const QFontMetricsF &m)
{
    QStringList linhas;
    for (const QString &paragrafo : c.dados.split(QStringLiteral("\\&"))) {
        QString linha;
        for (const QString &palavra : paragrafo.split(QLatin1Char(' '))) {
            const QString tentativa = linha.isEmpty() ? palavra : linha + QLatin1Char(' ') + palavra;
            // The indent counts from the block's second line on, the same rule by which
            // desenhaTexto places the lines; if the two differed, indented lines could run past
            // the block's width.
            const qreal recuo = linhas.isEmpty() ? 0 : c.bloco.recuo;
            // A line that is still empty takes its word whatever the width, so a word wider than
            // the block stands whole on a line of its own. A block width of zero turns wrapping
            // off.
            if (!linha.isEmpty() && c.bloco.largura > 0 && m.horizontalAdvance(tentativa) + recuo > c.bloco.largura) {
                linhas << linha;
                linha = palavra;
            } else {
                linha = tentativa;
            }
        }
        // Added even when empty, so two breaks in a row leave a blank line.
        linhas << linha;
    }
    return linhas;
}

void desenhaTexto(QPainter &p, const CampoZPL &c)
{
    const QFont fonte = fonteZPL(c.fonte, c.alturaFonte, c.larguraFonte);
    p.setFont(fonte);
    const QFontMetricsF m(fonte);
    // The cell is the font's height: its ascent and descent share it as in the font.
    const qreal linhaBase = c.alturaFonte * m.ascent() / (m.ascent() + m.descent());
    preparaTinta(p, c);
    if (!c.temBloco) {
        posiciona(p, c, m.horizontalAdvance(c.dados), c.alturaFonte, linhaBase);
        p.drawText(QPointF(0, linhaBase), c.dados);
        return;
    }
    const QStringList linhas = linhasDoBloco(c, m);
    const int passo = c.alturaFonte + c.bloco.espacoLinhas;
    // The height comes from the block's line count and not from the lines found, so a rotated
    // block stays in place whatever its text. Three lines of 30 dots with 5 between them make 3 *
    // 30 + 2 * 5 = 100. maxLinhas must be at least 1.
    const int altura = c.bloco.maxLinhas * c.alturaFonte + (c.bloco.maxLinhas - 1) * c.bloco.espacoLinhas;
    posiciona(p, c, c.bloco.largura, altura, linhaBase);
    for (int i = 0; i < linhas.size(); ++i) {
        // Lines beyond the block's count print over its last line, as on the printer.
        const int indice = std::min(i, c.bloco.maxLinhas - 1);
        const qreal largura = m.horizontalAdvance(linhas.at(i));
        // The indent holds for left-aligned lines only: 'C' and 'R' replace it with a position
        // worked out from the line's own width.
        qreal x = i > 0 ? c.bloco.recuo : 0;
        if (c.bloco.justificacao == 'C')
            x = (c.bloco.largura - largura) / 2;
        else if (c.bloco.justificacao == 'R')
            x = c.bloco.largura - largura;
        p.drawText(QPointF(x, indice * passo + linhaBase), linhas.at(i));
    }
}

void desenhaCaixa(QPainter &p, const CampoZPL &c)
{
    p.resetTransform();
    preparaTinta(p, c, c.corBranca);
    // A pen would draw an outline around the filled path and make the box larger than its size in
    // dots.
    p.setPen(Qt::NoPen);
    const QRectF externo(c.x, c.y, c.largura, c.altura);
    // The rounding counts in eighths of half the shorter side: a box of 200 by 100 gets a radius
    // of 50 with 8 and of 25 with 4.
    const qreal raio = c.arredondamento / 8.0 * std::min(c.largura, c.altura) / 2.0;
    QPainterPath caminho;
    caminho.addRoundedRect(externo, raio, raio);
    // The border grows inwards: 200 by 100 with a thickness of 3 leaves a hole of 194 by 94. When
    // the thickness reaches half the shorter side no hole is left and the box is solid, which is
    // how a box 3 high and 3 thick becomes a line.
    const QRectF interno = externo.adjusted(c.espessura, c.espessura, -c.espessura, -c.espessura);
    if (interno.width() > 0 && interno.height() > 0) {
        QPainterPath vazio;
        const qreal raioInterno = std::max<qreal>(0, raio - c.espessura);
        vazio.addRoundedRect(interno, raioInterno, raioInterno);
        // The hole is cut out of the path and not painted white, so what lies inside the frame
        // stays visible.
        caminho = caminho.subtracted(vazio);
    }
    p.drawPath(caminho);
}

// Zint allocates the symbol and its vector itself, so they must be released by its own function
// and not by delete.
struct ApagaSimbolo {
    void operator()(zint_symbol *s) const { ZBarcode_Delete(s); }
};

struct Simbolo {
    std::unique_ptr<zint_symbol, ApagaSimbolo> zint;
    QString erro;
};

Simbolo codifica(const CampoZPL &c)
{
    Simbolo simbolo{std::unique_ptr<zint_symbol, ApagaSimbolo>(ZBarcode_Create()), {}};
    zint_symbol *s = simbolo.zint.get();
    // Zint's own text is switched off because desenhaCodigoBarras draws the interpretation line
    // itself.
    s->show_hrt = 0;
    s->input_mode = DATA_MODE;
    switch (c.simbologia) {
    case SimbologiaZPL::Code128: s->symbology = BARCODE_CODE128; break;
    case SimbologiaZPL::Gs1_128:
        s->symbology = BARCODE_GS1_128;
        // The second flag lets the application identifiers be written in round brackets, as in
        // (01), instead of square ones.
        s->input_mode = GS1_MODE | GS1PARENS_MODE;
        break;
    case SimbologiaZPL::Ean13: s->symbology = BARCODE_EANX; break;
    case SimbologiaZPL::Intercalado2de5:
        s->symbology = BARCODE_C25INTER;
        s->option_2 = c.digitoControle ? 1 : 0;
        break;
    case SimbologiaZPL::QRCode:
        s->symbology = BARCODE_QRCODE;
        // L, M, Q and H become Zint's levels 1 to 4; a letter not in the list gives -1 + 1 = 0,
        // which is none of them.
        s->option_1 = QByteArrayView("LMQH").indexOf(c.correcao) + 1;
        break;
    case SimbologiaZPL::DataMatrix:
        s->symbology = BARCODE_DATAMATRIX;
        s->option_3 = DM_SQUARE;
        break;
    }
    // DATA_MODE takes the bytes as they are, so this choice decides what is encoded: "é" goes in
    // as C3 A9 in UTF-8 and as E9 in Latin-1.
    const QByteArray dados = c.utf8 ? c.dadosCodificados.toUtf8() : c.dadosCodificados.toLatin1();
    const int resultado = ZBarcode_Encode(s, reinterpret_cast<const unsigned char *>(dados.constData()),
                                          static_cast<int>(dados.size()));
    // Codes below ZINT_ERROR are warnings and the symbol is still drawn. The vector is asked for
    // only after a successful encoding, and the text is copied because errtxt dies with the
    // symbol.
    if (resultado >= ZINT_ERROR || ZBarcode_Buffer_Vector(s, 0) >= ZINT_ERROR || !s->vector)
        simbolo.erro = QString::fromLatin1(s->errtxt);
    return simbolo;
}

bool linear(SimbologiaZPL s)
{
    return s != SimbologiaZPL::QRCode && s != SimbologiaZPL::DataMatrix;
}

// The symbol's modules, each `modulo` dots wide; a linear symbol's bars run the given height.
void desenhaModulos(QPainter &p, const zint_symbol &s, int modulo, int alturaBarras, qreal topo, bool ehLinear)
{
    qreal esquerda = 1e9, direita = -1e9, cima = 1e9, baixo = -1e9;
    for (const zint_vector_rect *r = s.vector->rectangles; r; r = r->next) {
        esquerda = std::min<qreal>(esquerda, r->x);
        direita = std::max<qreal>(direita, r->x + r->width);
        cima = std::min<qreal>(cima, r->y);
        baixo = std::max<qreal>(baixo, r->y + r->height);
    }
    // Zint's units are scaled by the measured extent: 100 modules that span 200 units, with modulo
    // 3, give 3 * 100 / 200 = 1.5 dots per unit, so a module of 2 units is 3 dots wide.
    const qreal fatorX = direita > esquerda ? modulo * s.width / (direita - esquerda) : 1;
    const qreal fatorY = baixo > cima ? modulo * s.rows / (baixo - cima) : 1;
    for (const zint_vector_rect *r = s.vector->rectangles; r; r = r->next) {
        // Both edges are rounded rather than the width, so neighbours that share an edge meet
        // without a gap or an overlap.
        const int x0 = qRound((r->x - esquerda) * fatorX);
        const int x1 = qRound((r->x + r->width - esquerda) * fatorX);
        if (ehLinear) {
            p.drawRect(QRectF(x0, topo, x1 - x0, alturaBarras));
        } else {
            const int y0 = qRound((r->y - cima) * fatorY);
            const int y1 = qRound((r->y + r->height - cima) * fatorY);
            p.drawRect(QRectF(x0, topo + y0, x1 - x0, y1 - y0));
        }
    }
}

// Returns an empty text when the symbol was drawn, or Zint's message, in which case nothing has
// been painted.
QString desenhaCodigoBarras(QPainter &p, const CampoZPL &c)
{
    const Simbolo simbolo = codifica(c);
    if (!simbolo.erro.isEmpty())
        return simbolo.erro;
    const zint_symbol &s = *simbolo.zint;
    const bool ehLinear = linear(c.simbologia);
    const int largura = s.width * c.modulo;
    const int alturaBarras = ehLinear ? c.alturaBarras : s.rows * c.modulo;
    // The text grows with the module down to a floor: modulo 3 gives a cell of 27 by 15, and
    // modulo 1 gives 10 by 5.
    const QFont fonte = fonteZPL('D', std::max(10, 9 * c.modulo), std::max(5, 5 * c.modulo));
    const QFontMetricsF m(fonte);
    const bool comTexto = ehLinear && c.linhaInterpretacao && !c.dados.isEmpty();
    const qreal alturaTexto = comTexto ? m.height() : 0;
    const qreal topoBarras = comTexto && c.interpretacaoAcima ? alturaTexto : 0;
    // For ^FT the reference line is the foot of the bars, even when the text stands below them.
    posiciona(p, c, largura, alturaBarras + alturaTexto, topoBarras + alturaBarras);
    preparaTinta(p, c);
    p.setPen(Qt::NoPen);
    desenhaModulos(p, s, c.modulo, alturaBarras, topoBarras, ehLinear);
    if (comTexto) {
        // The pen was removed for the bars, but drawText draws with it, so the ink has to be set
        // again.
        preparaTinta(p, c);
        p.setFont(fonte);
        const qreal y = c.interpretacaoAcima ? m.ascent() : alturaBarras + m.ascent();
        p.drawText(QPointF((largura - m.horizontalAdvance(c.dados)) / 2, y), c.dados);
    }
    return {};
}

} // namespace

DesenhoZPL DesenhaEtiquetaZPL(const EtiquetaZPL &etiqueta, int dpi)
{
    // A label that states no size is taken as 4 by 6 inches, which at 203 dpi is 812 by 1218 dots.
    const int largura = etiqueta.largura > 0 ? etiqueta.largura : 4 * dpi;
    const int altura = etiqueta.altura > 0 ? etiqueta.altura : 6 * dpi;
    DesenhoZPL desenho;
    desenho.imagem = QImage(largura, altura, QImage::Format_RGB32);
    desenho.imagem.fill(Qt::white);
    // Qt keeps the resolution in dots per metre: 203 dpi becomes 7992, which lets the image be
    // shown or printed at its true size.
    const int pontosPorMetro = qRound(dpi / 0.0254);
    desenho.imagem.setDotsPerMeterX(pontosPorMetro);
    desenho.imagem.setDotsPerMeterY(pontosPorMetro);
    QPainter p(&desenho.imagem);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    for (const CampoZPL &campo : etiqueta.campos) {
        switch (campo.tipo) {
        case TipoCampoZPL::Texto: desenhaTexto(p, campo); break;
        case TipoCampoZPL::Caixa: desenhaCaixa(p, campo); break;
        case TipoCampoZPL::CodigoBarras: {
            const QString erro = desenhaCodigoBarras(p, campo);
            if (!erro.isEmpty())
                desenho.falhas << QStringLiteral("%1: %2").arg(campo.dados, erro);
            break;
        }
        }
    }
    return desenho;
}
