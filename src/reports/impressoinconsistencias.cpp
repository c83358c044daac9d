/*
 * Paints the inconsistency list on A4 pages from the rows of a query. Print runs the BeforePrint
 * hook, obtains a destination and calls imprimeEm, which sets the page, resolves the fields and
 * feeds each row to Desenho. Desenho keeps the vertical position and page number, and opens pages
 * as rows need them, drawing header and footer each time. Lengths are written in millimetres and
 * converted to device pixels by mm.
 */
#include "reports/impressoinconsistencias.h"

#include "platform/db/campo.h"
#include "platform/db/query.h"
#include "platform/rtl/conversoes.h"
#include "platform/ui/interacao.h"
#include "reports/destinoimpressao.h"

#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>
#include <stdexcept>

namespace {

const QString kTitulo = QStringLiteral("Relação Inconsistências Contabilização");
const QString kSistema = QStringLiteral("Norta - Sistemas Corporativos - RB");

// Millimetres. Top and left keep the report writer's quarter-inch default.
const QMarginsF kMargens(6.35, 6.35, 6.35, 19.05);

// campo is the query field whose text fills the column. Each column ends one millimetre before the
// next begins: Data starts at 14, is 27 wide and ends at 41, and Chave starts at 42.
struct Coluna {
    QString titulo;
    QString campo;
    double x; // from the left margin
    double largura;
};

// The five short columns; the description takes the rest of the line.
const Coluna kColunas[] = {
    {QStringLiteral("Empresa"), QStringLiteral("CODIGO_EMPRESA"), 0, 13},
    {QStringLiteral("Data"), QStringLiteral("DATA"), 14, 27},
    {QStringLiteral("Chave"), QStringLiteral("CHAVE"), 42, 26},
    {QStringLiteral("Espécie"), QStringLiteral("ESPECIE"), 69, 18},
    {QStringLiteral("Documento"), QStringLiteral("DOCUMENTO"), 88, 26},
};
// With A4 and these margins the paint area is about 197.3 mm wide, which leaves about 82.3 mm for
// the description.
constexpr double kXDescricao = 115;
// Detail lines start here, just below the header's second rule at 23.8 mm.
constexpr double kAlturaCabecalho = 25;
constexpr double kAlturaRodape = 8;
constexpr double kEntreLinhas = 0.8;

QFont fonte(int pontos, bool negrito = false, bool italico = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(pontos);
    f.setBold(negrito);
    f.setItalic(italico);
    return f;
}

// Line breaks of any platform become the layout's own line separator.
QString quebrasDeLinha(QString texto)
{
    // The pair must go first, or each "\r\n" would become two breaks. QTextLayout breaks at the
    // line separator but not at a plain newline.
    texto.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    texto.replace(QLatin1Char('\r'), QChar::LineSeparator);
    texto.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return texto;
}

// Draws the bands and lines page by page, in device pixels.
class Desenho {
public:
    // Holds references to the printer and painter, which must outlive it; the two texts are
    // copied.
    Desenho(QPrinter &printer, QPainter &painter, const QString &empresa, const QString &periodo);

    void linha(const QStringList &colunas, const QString &descricao);
    // A report without rows still prints its first page.
    void termina();

private:
    double mm(double valor) const { return valor * pixelsPorMm; }
    void novaPagina();
    void cabecalho();
    void rodape();
    void texto(double x, double y, double largura, const QFont &f, const QString &conteudo,
               Qt::Alignment alinhamento = Qt::AlignLeft);
    void regua(double y);
    void layoutDescricao(QTextLayout &layout) const;

    QPrinter &printer;
    QPainter &painter;
    QString empresa;
    QString periodo;
    double pixelsPorMm;
    double largura;
    // In pixels from the top of the paint area, like y.
    double limite; // where the footer band starts
    double y = 0;  // top of the next detail line
    int pagina = 0;
    QFont detalhe = fonte(8);
};

Desenho::Desenho(QPrinter &printer_, QPainter &painter_, const QString &empresa_, const QString &periodo_)
    : printer(printer_), painter(painter_), empresa(empresa_), periodo(periodo_)
{
    // The page layout has to be set before this point, since the sizes are read once. At 600 dots
    // per inch a millimetre is about 23.6 pixels.
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    pixelsPorMm = printer.resolution() / 25.4;
    largura = area.width();
    limite = area.height() - mm(kAlturaRodape);
}

void Desenho::texto(double x, double y_, double larguraTexto, const QFont &f, const QString &conteudo,
                    Qt::Alignment alinhamento)
{
    painter.setFont(f);
    // The printer is passed so that text is measured at its resolution; screen metrics would not
    // match the page.
    const QFontMetricsF metricas(f, &printer);
    // Text too wide for its column ends in an ellipsis instead of running into the next one.
    const QString cabe = metricas.elidedText(conteudo, Qt::ElideRight, larguraTexto);
    painter.drawText(QRectF(x, y_, larguraTexto, metricas.height()), alinhamento | Qt::AlignTop | Qt::TextSingleLine,
                     cabe);
}

void Desenho::regua(double y_)
{
    painter.setPen(QPen(Qt::black, mm(0.25)));
    painter.drawLine(QPointF(0, y_), QPointF(largura, y_));
}

void Desenho::novaPagina()
{
    // The painter's begin has already opened the first page, so a page is only asked for from the
    // second on.
    if (pagina > 0)
        printer.newPage();
    // Counted before rodape, which prints the number.
    ++pagina;
    cabecalho();
    rodape();
    // Set after the bands, so whoever asked for the page continues at the top of the detail area.
    y = mm(kAlturaCabecalho);
}

void Desenho::cabecalho()
{
    texto(0, 0, largura, fonte(14, true), kTitulo, Qt::AlignHCenter);
    texto(0, mm(8.5), mm(18), fonte(9), QStringLiteral("Empresa:"));
    texto(mm(18), mm(8.5), largura - mm(18), fonte(9, false, true), empresa);
    texto(0, mm(13), mm(18), fonte(9), QStringLiteral("Período:"));
    texto(mm(18), mm(13), largura - mm(18), fonte(9, false, true), periodo);
    regua(mm(18.5));
    // Titles use the same positions, widths and font as the row values, which keeps them aligned.
    for (const Coluna &coluna : kColunas)
        texto(mm(coluna.x), mm(19.5), mm(coluna.largura), detalhe, coluna.titulo);
    texto(mm(kXDescricao), mm(19.5), largura - mm(kXDescricao), detalhe, QStringLiteral("Descrição"));
    regua(mm(23.8));
}

void Desenho::rodape()
{
    const QFont f = fonte(9);
    // The rule and text sit inside the 8 mm kept free below limite, so detail lines never reach
    // them.
    regua(limite + mm(0.5));
    const double base = limite + mm(1.5);
    texto(0, base, mm(90), f, kSistema);
    texto(mm(120), base, mm(15), f, QStringLiteral("Emissão:"));
    texto(mm(135), base, mm(25), f, DateToStr(QDate::currentDate()));
    texto(largura - mm(25), base, mm(10), f, QStringLiteral("Pag.:"));
    texto(largura - mm(15), base, mm(15), f, QString::number(pagina), Qt::AlignRight);
}

// Breaks the description into lines stacked from zero, without drawing. A word too long for the
// width is cut anywhere, so nothing runs past the right margin.
void Desenho::layoutDescricao(QTextLayout &layout) const
{
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opcao);
    layout.beginLayout();
    double topo = 0;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(largura - mm(kXDescricao));
        l.setPosition(QPointF(0, topo));
        topo += l.height();
    }
    layout.endLayout();
}

// Prints the short columns once and lets the description flow over as many lines and pages as it
// needs. colunas must follow the order of kColunas and be no longer, because its index selects the
// position.
void Desenho::linha(const QStringList &colunas, const QString &descricao)
{
    QTextLayout layout(quebrasDeLinha(descricao), detalhe, &printer);
    layoutDescricao(layout);
    const double alturaLinha = QFontMetricsF(detalhe, &printer).height();
    // Opens the first page when the first row arrives, and a new one when not even a single line
    // fits above the footer.
    if (pagina == 0 || y + alturaLinha > limite)
        novaPagina();
    for (qsizetype i = 0; i < colunas.size(); ++i)
        texto(mm(kColunas[i].x), y, mm(kColunas[i].largura), detalhe, colunas[i]);
    const int paginaDaLinha = pagina;
    const double fimColunas = y + alturaLinha;
    double topo = y;
    painter.setFont(detalhe);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine l = layout.lineAt(i);
        // Checked for each line, so a long description continues on the next page under a fresh
        // header.
        if (topo + l.height() > limite) {
            novaPagina();
            topo = y;
        }
        // draw adds the line's own position to the point given, so l.y() is subtracted to make it
        // land exactly at topo.
        l.draw(&painter, QPointF(mm(kXDescricao), topo - l.y()));
        topo += l.height();
    }
    // On the same page the next row starts below the taller of the two parts. After a page break
    // fimColunas refers to the earlier page and must not count.
    y = (pagina == paginaDaLinha ? std::max(topo, fimColunas) : topo) + mm(kEntreLinhas);
}

void Desenho::termina()
{
    if (pagina == 0)
        novaPagina();
}

// A null campo prints as an empty cell, so a query without that field does not stop the report.
QString textoDe(const Query &q, int linha, const Campo *campo)
{
    return campo ? Campo::texto(q.valor(linha, campo->Index())) : QString();
}

} // namespace

ImpressoInconsistencias::ImpressoInconsistencias(Query &pipeline_, QObject *parent)
    : QObject(parent), pipeline(pipeline_)
{
    setObjectName(QStringLiteral("Relatorio"));
}

void ImpressoInconsistencias::Print()
{
    // Runs before anything is read, so the hook can still set the captions and the data that
    // imprimeEm uses.
    if (BeforePrint)
        BeforePrint();
    DestinoImpressao destino = preparaDestinoImpressao(kTitulo, QStringLiteral("inconsistencias_contabeis"));
    imprimeEm(*destino.printer);
    // Assigned once printing has succeeded; if an exception is raised, the earlier value stays and
    // no message appears.
    arquivoPdf = destino.arquivoPdf;
    if (!arquivoPdf.isEmpty())
        MessageDlg(QCoreApplication::translate("ImpressoInconsistencias",
                                               "Nenhuma impressora instalada. O relatório foi gravado em:\r")
                       + arquivoPdf,
                   TipoMensagem::mtInformation, mbOK);
}

void ImpressoInconsistencias::imprimeEm(QPrinter &printer)
{
    // Must come before begin, which opens the first page with the layout in force, and before
    // Desenho measures the area.
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kMargens, QPageLayout::Millimeter));
    printer.setDuplex(QPrinter::DuplexNone);
    QPainter painter;
    if (!painter.begin(&printer)) {
        const QString onde = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        throw std::runtime_error(QStringLiteral("Não foi possível imprimir o relatório em %1").arg(onde).toStdString());
    }
    Desenho desenho(printer, painter, pplbEmpresa.Caption, pplbPeriodo.Caption);
    QList<Campo *> campos;
    // Fields are looked up once, in kColunas order, so each row's values match their columns.
    for (const Coluna &coluna : kColunas)
        campos << pipeline.FindField(coluna.campo);
    const Campo *descricao = pipeline.FindField(QStringLiteral("DESCRICAO_ERRO"));
    // A query that is not active counts as having no rows, and termina then still prints one page
    // with its header and footer.
    const int linhas = pipeline.Active() ? pipeline.RecordCount() : 0;
    for (int i = 0; i < linhas; ++i) {
        QStringList valores;
        for (const Campo *campo : std::as_const(campos))
            valores << textoDe(pipeline, i, campo);
        desenho.linha(valores, textoDe(pipeline, i, descricao));
    }
    desenho.termina();
    // Closes the print job here, so a PDF is complete before Print tells the operator where it is.
    painter.end();
}
