/*
 * Turns one field of a query into a check box column. The view asks flags and data, which treat
 * that column apart and leave the rest to ModeloQuery; a tick comes back through setData to marca,
 * which edits the query's row.
 */
#include "common/modeloselecao.h"

#include "platform/db/query.h"

ModeloSelecao::ModeloSelecao(Query &query_, QObject *parent) : ModeloQuery(query_, parent), query(query_) { }

// Looked up at each call, so it follows a changed colunaSelecao or a reopened query; -1 means no
// selection column.
int ModeloSelecao::campoSelecao() const
{
    if (colunaSelecao.isEmpty())
        return -1;
    const Campo *campo = query.FindField(colunaSelecao);
    return campo ? campo->Index() : -1;
}

bool ModeloSelecao::ehColunaSelecao(const QModelIndex &indice) const
{
    return indice.isValid() && campoSelecao() >= 0 && campoDaColuna(indice.column()) == campoSelecao();
}

Qt::ItemFlags ModeloSelecao::flags(const QModelIndex &indice) const
{
    const Qt::ItemFlags base = ModeloQuery::flags(indice);
    return ehColunaSelecao(indice) ? base | Qt::ItemIsUserCheckable : base;
}

QVariant ModeloSelecao::data(const QModelIndex &indice, int papel) const
{
    if (!ehColunaSelecao(indice) || indice.row() >= query.RecordCount())
        return ModeloQuery::data(indice, papel);
    if (papel == Qt::CheckStateRole)
        return static_cast<int>(marcada(indice.row()) ? Qt::Checked : Qt::Unchecked);
    // No text for this column, or the 1 or 0 would stand beside the check box.
    return papel == Qt::DisplayRole ? QVariant() : ModeloQuery::data(indice, papel);
}

bool ModeloSelecao::setData(const QModelIndex &indice, const QVariant &valor, int papel)
{
    if (papel != Qt::CheckStateRole || !ehColunaSelecao(indice))
        return false;
    marca(indice.row(), valor.toInt() == static_cast<int>(Qt::Checked));
    return true;
}

bool ModeloSelecao::marcada(int linha) const
{
    const int campo = campoSelecao();
    // A null mark converts to 0 and so counts as not chosen.
    return campo >= 0 && linha >= 0 && linha < query.RecordCount() && query.valor(linha, campo).toDouble() == 1;
}

void ModeloSelecao::marca(int linha, bool marcar)
{
    const int campo = campoSelecao();
    if (campo < 0 || linha < 0 || linha >= query.RecordCount())
        return;
    // Rows count from 0 and records from 1, so row 0 is record 1. The query's current record moves
    // to the ticked row.
    query.setRecNo(linha + 1);
    query.Edit();
    query.Fields(campo).setValue(marcar ? 1 : 0);
    query.Post();
}
