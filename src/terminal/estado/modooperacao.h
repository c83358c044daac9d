#pragma once
// The terminal's operating mode. The flags are set independently by the operations that use
// them (a second copy sets segunda_via and then producao; a reclassification lot sets
// reclassifica whatever F1 did), so they are kept as flags, moved only by the transitions below.
#include <QString>

struct ModoOperacao {
    bool producao = false, reprocessa = false, reclassifica = false, segunda_via = false, ultima_etiqueta = false,
         Estorno = false;
    QString Operacao = QStringLiteral("PR"); // "PR" production, "RP" reprocessing

    // The terminal opens, or its line or process changes: no mode, production operation.
    void reinicia();
    // F1: production; a reprocessing run ends with it.
    void iniciaProducao();
    // A reversal starts (the others cleared) and ends (back to production).
    void iniciaEstorno();
    void terminaEstorno();
    // A second copy: only segunda_via; once chosen, production goes on with it.
    void iniciaSegundaVia();
    void terminaSegundaVia();
    // The last label again.
    void iniciaUltimaEtiqueta();
    // Reprocessing of a produced unit.
    void iniciaReprocessamento();
    // A lot whose operation is reclassification marks it, whatever else is set.
    void marcaReclassificacao();
    // A label request was made: a second copy is over.
    void aposPedidoEtiqueta();

    bool operator==(const ModoOperacao &) const = default;

private:
    void limpa();
};
