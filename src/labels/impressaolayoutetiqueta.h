#pragma once
// Printing a label's main or secondary layout: the layout is found, the request's facts are
// offered to its data statement, and the layout's kind produces and sends the label text.
#include "labels/cabecalholayout.h"
#include "labels/parametrosetiqueta.h"

#include <QStringList>

class ExecucaoEtiqueta;
struct TEtiqueta;

class ImpressaoLayoutEtiqueta {
public:
    // Statements of the run go to `databaseName` (the thread's database name).
    ImpressaoLayoutEtiqueta(ExecucaoEtiqueta &execucao, QString databaseName);

    // Also sets the run's etiquetaImpressa, except when a secondary layout is not asked for.
    // An unknown layout tells the operator and abandons the run (the silent abort).
    bool ImprimeLayoutEtiqueta(bool secundario);

    // The request's facts that a ZPL data statement declaring `binds` asks for, in their fixed
    // order (names without regard to case).
    static TParametrosEtiquetaList ParametrosZPL(const TEtiqueta &etiqueta, const QStringList &binds);

    // What the operator reads under a print failure when the box is already recorded.
    static QString avisoCaixaSemEtiqueta(const QString &numeroCaixa);

private:
    CabecalhoLayout leCabecalho(double idLayout);
    bool imprimeZPL(const CabecalhoLayout &layout);

    ExecucaoEtiqueta &execucao;
    QString databaseName;
};
