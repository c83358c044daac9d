/*
 * Chooses where a report is printed: an installed printer if there is one, otherwise a new PDF
 * file. preparaDestinoImpressao returns a configured QPrinter on which nothing is painted yet, and
 * a filled arquivoPdf tells the caller that the file route was taken.
 */
#include "reports/destinoimpressao.h"

#include "platform/rtl/configuracao.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>

#include <stdexcept>

namespace {

// Without a default printer, the first installed one; none at all gives a null info.
QPrinterInfo impressoraDisponivel()
{
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    if (!padrao.isNull())
        return padrao;
    const QList<QPrinterInfo> instaladas = QPrinterInfo::availablePrinters();
    return instaladas.isEmpty() ? QPrinterInfo() : instaladas.first();
}

// A new file each time, so that an earlier printout is never overwritten.
QString arquivoNovo(const QString &pasta, const QString &nome)
{
    // The name carries the time to the second; a second file within that second gets "_2", the
    // next "_3". This only picks a free name and creates nothing.
    const QString base = pasta + QLatin1Char('/') + nome + QLatin1Char('_')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString caminho = base + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(caminho); ++n)
        caminho = base + QStringLiteral("_%1.pdf").arg(n);
    return caminho;
}

} // namespace

QString pastaRelatoriosPdf()
{
    const QString padrao = QDir::tempPath() + QStringLiteral("/saida-producao/relatorios");
    const QString pasta = Configuracao::valor(QStringLiteral("relatorios/pasta_pdf"), padrao).toString();
    // A setting that is present but empty would put the files at the root, so it counts as unset.
    return pasta.isEmpty() ? padrao : pasta;
}

DestinoImpressao preparaDestinoImpressao(const QString &documento, const QString &arquivo)
{
    DestinoImpressao destino;
    destino.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    destino.printer->setDocName(documento);
    const QPrinterInfo impressora = impressoraDisponivel();
    if (!impressora.isNull()) {
        destino.printer->setPrinterName(impressora.printerName());
        // arquivoPdf stays empty on this path, and the PDF folder is neither read nor created.
        return destino;
    }
    const QString pasta = pastaRelatoriosPdf();
    // mkpath creates missing parents and also succeeds when the folder already exists.
    if (!QDir().mkpath(pasta))
        throw std::runtime_error(
            QStringLiteral("Não foi possível criar a pasta dos relatórios: %1").arg(pasta).toStdString());
    destino.arquivoPdf = arquivoNovo(pasta, arquivo);
    destino.printer->setOutputFormat(QPrinter::PdfFormat);
    destino.printer->setOutputFileName(destino.arquivoPdf);
    return destino;
}
