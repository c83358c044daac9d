#pragma once
// The pallet label: the export layout of the item (else the company's homogeneous pallet layout),
// its query run for the pallet, its records written as lines straight to the station's printer
// port. It takes the port only for the write, never the engine's printing lock: the engine's
// refresh step prints it on the user-interface thread while its worker waits holding that lock.
#include "platform/db/query.h"

#include <QString>
#include <QVariant>

class Terminal;

class EtiquetaPallet {
public:
    explicit EtiquetaPallet(Terminal &terminal);

    // `layoutItem`: the item's pallet layout, null for the company's.
    void imprime(double idPallet, const QVariant &layoutItem);

private:
    double layoutDaEtiqueta(const QVariant &layoutItem);
    void abreConsulta(Query &consulta, const QString &sql, double idPallet);
    QString montaSql(const QString &sqlLayout, Query &tipos, double layout);
    // Adds the current field of `campos` to TempSQL, typed by its column in `tipos`.
    void GeraSQLFormatado(QString &TempSQL, Query &campos, Query &tipos);
    QString formata(const QString &sql, double idPallet, const QString &descricao);

    Terminal &t;
};
