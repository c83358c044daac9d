/*
 * Prints a text on the default printer through a QPainter. The text is cut into lines, placed page
 * by page from top to bottom, and the job is closed by ending the painter. Each stage that fails
 * returns its own FalhaPorta, and an empty result means success.
 */
#include "labels/impressaotexto.h"

#include "labels/log.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace {

ResultadoPorta falha(FalhaPorta tipo)
{
    return ResultadoPorta{{tipo}, {}};
}

void desenhaLinhas(QPainter &pintor, QPrinter &impressora, const QStringList &linhas)
{
    // Measured for the printer and not the screen, so the line height fits the units drawText
    // uses.
    const QFontMetrics metricas(pintor.font(), &impressora);
    const QRect area = pintor.viewport();
    int y = metricas.ascent();
    for (const QString &linha : linhas) {
        // y is a baseline. With height 100, ascent 8 and spacing 10, the lines stand at 8, 18 and
        // so on to 98, and 108 opens a new page. The second test avoids an empty page when the
        // area is lower than one line.
        if (y > area.height() && y > metricas.ascent()) {
            impressora.newPage();
            y = metricas.ascent();
        }
        pintor.drawText(0, y, linha);
        y += metricas.lineSpacing();
    }
}

} // namespace

ResultadoPorta ImpressaoTexto::imprime(const QString &texto, const QString &documento)
{
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (padrao.isNull()) {
        qCWarning(lcEtiquetas) << "Sem impressora padrão para imprimir a etiqueta como texto";
        return falha(FalhaPorta::SemImpressoraPadrao);
    }
    QPrinter impressora(padrao);
    impressora.setDocName(documento);
    QPainter pintor;
    if (!pintor.begin(&impressora))
        return falha(FalhaPorta::Abertura);
    static const QRegularExpression fimDeLinha(QStringLiteral("\r\n|\r|\n"));
    QStringList linhas = texto.split(fimDeLinha);
    // A final line break leaves one empty piece: "A\r\nB\r\n" splits into A, B and an empty line.
    // Only that one is dropped, so other blank lines are still printed.
    if (linhas.size() > 1 && linhas.last().isEmpty())
        linhas.removeLast();
    desenhaLinhas(pintor, impressora, linhas);
    if (!pintor.end())
        return falha(FalhaPorta::Escrita);
    return {};
}
