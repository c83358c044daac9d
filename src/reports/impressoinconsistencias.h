#pragma once
// The printed list of accounting inconsistencies: a banded report over the inconsistency query,
// on A4. Every page carries the header band (title, company, period, column headings) and the
// footer band (system name, date of issue, page number); each detail line prints the full error
// description, which grows downwards and carries on to the next page when it does not fit.
#include <QObject>
#include <QString>

#include <functional>

class QPrinter;
class Query;

// A label of the report whose caption the form fills before printing.
struct RotuloRelatorio {
    QString Caption = QStringLiteral("-");
};

class ImpressoInconsistencias : public QObject {
    Q_OBJECT
public:
    // `pipeline`: the query whose rows the report prints, in its order.
    explicit ImpressoInconsistencias(Query &pipeline, QObject *parent = nullptr);

    RotuloRelatorio pplbEmpresa;
    RotuloRelatorio pplbPeriodo;
    std::function<void()> BeforePrint;

    // Prints at once, without preview, on the default printer; a station without printers gets
    // a PDF file instead, and the operator is told where it is.
    void Print();
    // Draws the whole report on `printer`, whose output is already chosen.
    void imprimeEm(QPrinter &printer);

    // The PDF file of the last Print (empty when it went to a printer).
    const QString &ultimoArquivoPdf() const { return arquivoPdf; }

private:
    Query &pipeline;
    QString arquivoPdf;
};
