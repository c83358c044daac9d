#pragma once
// Where a report goes when the operator prints it: the default printer, or, on a station with
// no printer installed, a PDF file in the folder of the "relatorios/pasta_pdf" setting (default:
// a folder under the temporary folder), so that the printout can still be looked at.
#include <QPrinter>
#include <QString>

#include <memory>

struct DestinoImpressao {
    std::unique_ptr<QPrinter> printer;
    QString arquivoPdf; // empty when a printer takes the job
};

// A printer ready for the job `documento`; a PDF file is named `arquivo` plus the time of printing.
// Raises when the PDF folder cannot be created.
DestinoImpressao preparaDestinoImpressao(const QString &documento, const QString &arquivo);

// The PDF folder in force.
QString pastaRelatoriosPdf();
