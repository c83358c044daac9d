/*
 * Finds which packages to offer and which start chosen, in two calls linked by the rows under key
 * 99. ListaLayoutsGRF must run first, because PacotesGRF reads those rows to learn which packages
 * the layouts use.
 */
#include "dialogs/selecaopacotesgrf.h"

#include "host/u_norta.h"
#include "platform/db/query.h"

#include <QSet>

void ListaLayoutsGRF(const QVariantList &layouts)
{
    LimpaClausulaIn(99);
    for (const QVariant &layout : layouts)
        InsereClausulaIn(99, layout.isNull() ? 0.0 : layout.toDouble());
}

QList<PacoteGRF> PacotesGRF()
{
    // Ids are compared as doubles for exact equality; both queries read them through AsFloat.
    QSet<double> usados;
    Query exp;
    exp.SQL << "SELECT EXG.ID_PACOTE_GRF FROM NORTA_VEN.LAYOUT_EXP_GRF EXG "
            << " WHERE EXG.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM NORTA.CLAUSULA_IN C WHERE C.CHAVE = 99) "
            << " ORDER BY EXG.ID_PACOTE_GRF ";
    for (exp.Open(); !exp.Eof(); exp.Next())
        usados.insert(exp.Fields(0).AsFloat());

    QList<PacoteGRF> pacotes;
    Query grf;
    // The SELECIONADO column is not read below; the mark comes from `usados`.
    grf.SQL << "SELECT 0 SELECIONADO,"
            << "       P.*"
            << "FROM NORTA_PCP.PACOTE_GRF P"
            << "ORDER BY P.ID_PACOTE_GRF";
    for (grf.Open(); !grf.Eof(); grf.Next()) {
        const double id = grf.FieldByName(QStringLiteral("ID_PACOTE_GRF")).AsFloat();
        pacotes.append({id, grf.FieldByName(QStringLiteral("DESCRICAO")).AsString(), usados.contains(id)});
    }
    return pacotes;
}
