#pragma once
// What went wrong while a label went through a printer port, in the order it happened; the
// printing routines turn each failure into their own operator text.
#include <QList>
#include <QString>

enum class FalhaPorta {
    Alcance,  // the port could not be reached at all (bad name, network printer silent or refusing)
    Abertura, // the device or file could not be opened
    Escrita,
    Fechamento,
    SemImpressoraPadrao, // "TSPRN"/"PRN" on a station with no default printer
    Estado,              // a network printer that cannot print now (no paper, head open, paused)
};

struct ResultadoPorta {
    QList<FalhaPorta> falhas;
    // The printer's own problem, for FalhaPorta::Estado.
    QString estado;

    bool ok() const { return falhas.isEmpty(); }
};
