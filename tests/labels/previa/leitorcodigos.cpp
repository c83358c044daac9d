#define ZX_USE_UTF8 1
#include "labels/previa/leitorcodigos.h"

#include <ZXing/ReadBarcode.h>

#include <QPolygon>

namespace {

// The bytes as the symbol holds them: the printer encodes UTF-8 without an ECI, which a reader
// would otherwise guess as Latin-1. GS1 data keeps its symbology identifier, so a test sees FNC1.
QString textoDe(const ZXing::Result &r)
{
    const std::string identificador = r.symbologyIdentifier();
    if (identificador == "]C1" || identificador == "]d2" || identificador == "]Q3")
        return QString::fromStdString(identificador + r.text());
    const ZXing::ByteArray &bytes = r.bytes();
    return QString::fromUtf8(reinterpret_cast<const char *>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

QList<CodigoLido> le(const QImage &cinza, bool puro, QPoint deslocamento)
{
    const ZXing::ImageView vista(cinza.constBits(), cinza.width(), cinza.height(), ZXing::ImageFormat::Lum,
                                 static_cast<int>(cinza.bytesPerLine()));
    ZXing::DecodeHints dicas;
    dicas.setTryHarder(true);
    dicas.setTryRotate(true);
    // Debian's ZXing 1.4 trips an assertion on linear codes found again in the reduced picture.
    dicas.setTryDownscale(false);
    dicas.setIsPure(puro);
    QList<CodigoLido> lidos;
    for (const ZXing::Result &r : ZXing::ReadBarcodes(vista, dicas)) {
        if (!r.isValid())
            continue;
        QPolygon cantos;
        for (const ZXing::PointI &p : r.position())
            cantos << QPoint(p.x, p.y) + deslocamento;
        lidos.append({QString::fromLatin1(ZXing::ToString(r.format())), textoDe(r), cantos.boundingRect()});
    }
    return lidos;
}

// The smallest rectangle around the dark pixels, with a quiet zone.
QRect areaComMargem(const QImage &cinza, int margem)
{
    int esquerda = cinza.width(), topo = cinza.height(), direita = -1, baixo = -1;
    for (int y = 0; y < cinza.height(); ++y) {
        const uchar *linha = cinza.constScanLine(y);
        for (int x = 0; x < cinza.width(); ++x)
            if (linha[x] < 128) {
                esquerda = std::min(esquerda, x);
                direita = std::max(direita, x);
                topo = std::min(topo, y);
                baixo = std::max(baixo, y);
            }
    }
    if (direita < 0)
        return {};
    return QRect(QPoint(esquerda, topo), QPoint(direita, baixo)).adjusted(-margem, -margem, margem, margem);
}

} // namespace

QList<CodigoLido> leCodigos(const QImage &imagem)
{
    const QImage cinza = imagem.convertToFormat(QImage::Format_Grayscale8);
    QList<CodigoLido> lidos = le(cinza, false, {});
    if (!lidos.isEmpty())
        return lidos;
    // ZXing 1.4 finds a lone Data Matrix with large modules only as a "pure" symbol: the picture
    // cut to the symbol and its quiet zone.
    const QRect area = areaComMargem(cinza, 10);
    if (area.isEmpty())
        return lidos;
    QImage recorte(area.size(), QImage::Format_Grayscale8);
    recorte.fill(255);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (cinza.rect().contains(area.x() + x, area.y() + y))
                recorte.scanLine(y)[x] = cinza.constScanLine(area.y() + y)[area.x() + x];
    return le(recorte, true, area.topLeft());
}
