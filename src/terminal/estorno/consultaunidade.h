#pragma once
// The produced unit by its box number (Q_Produto), as the reversal, the second copy, the last
// label and reprocessing read it: its order and item, layouts and language, origin, state
// (reversed, shipped, second copy) and whether a pre-label made it.
#include <QString>

class Query;

class ConsultaUnidade {
public:
    static void prepara(Query &Q_Produto);
    // Reopens the query for the box number.
    static void abre(Query &Q_Produto, const QString &numeroCaixa);
};
