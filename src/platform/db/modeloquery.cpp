/*
 * Presents a query's rows and fields as a Qt table model and ties a view's current row to the
 * query's. Signals from the query drive the model: a restructuring becomes a model reset, a
 * changed row becomes dataChanged, and a move of the current row moves the view. In the other
 * direction a row change in the view moves the query, and the movendo flag stops either move from
 * echoing back.
 */
#include "platform/db/modeloquery.h"

#include "platform/db/query.h"
#include "platform/ui/manipulador.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QScopedValueRollback>

ModeloQuery::ModeloQuery(Query &query_, QObject *parent) : QAbstractTableModel(parent), query(query_)
{
    connect(&query, &Query::antesDeReestruturar, this, [this] { beginResetModel(); });
    // The columns are rebuilt before endResetModel because views ask for the new column count as
    // soon as the reset ends.
    connect(&query, &Query::reestruturado, this, [this] {
        atualizaColunas();
        endResetModel();
    });
    connect(&query, &Query::linhaAlterada, this, [this](int linha) {
        if (linha >= 0 && !colunas.isEmpty())
            emit dataChanged(index(linha, 0), index(linha, static_cast<int>(colunas.size()) - 1));
    });
    connect(&query, &Query::linhaAtualMudou, this, &ModeloQuery::acompanhaLinhaAtual);
    atualizaColunas();
}

int ModeloQuery::rowCount(const QModelIndex &pai) const
{
    return pai.isValid() || !query.Active() ? 0 : query.RecordCount();
}

int ModeloQuery::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() ? 0 : static_cast<int>(colunas.size());
}

int ModeloQuery::campoDaColuna(int coluna) const
{
    return colunas.value(coluna, -1);
}

QVariant ModeloQuery::data(const QModelIndex &indice, int papel) const
{
    const int campo = campoDaColuna(indice.column());
    if (!indice.isValid() || campo < 0 || indice.row() >= query.RecordCount())
        return {};
    const QVariant valor = query.valor(indice.row(), campo);
    if (papel == Qt::DisplayRole)
        return Campo::texto(valor);
    if (papel == Qt::EditRole)
        return valor;
    return {};
}

QVariant ModeloQuery::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (papel != Qt::DisplayRole || orientacao != Qt::Horizontal)
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    if (secao >= 0 && secao < titulos.size() && !titulos.at(secao).isEmpty())
        return titulos.at(secao);
    const int campo = campoDaColuna(secao);
    // A requested field cannot be found while the query is closed, so the requested name itself
    // serves as the heading.
    if (campo < 0)
        return colunasPedidas.value(secao);
    Campo &c = query.Fields(campo);
    return c.DisplayLabel.isEmpty() ? c.FieldName() : c.DisplayLabel;
}

void ModeloQuery::defineColunas(const QStringList &campos, const QStringList &titulosColunas)
{
    beginResetModel();
    colunasPedidas = campos;
    titulos = titulosColunas;
    atualizaColunas();
    endResetModel();
}

void ModeloQuery::atualizaColunas()
{
    colunas.clear();
    if (colunasPedidas.isEmpty()) {
        for (int i = 0; i < query.FieldCount(); ++i)
            if (query.Fields(i).Visible)
                colunas << i;
        return;
    }
    for (const QString &nome : std::as_const(colunasPedidas)) {
        Campo *campo = query.FindField(nome);
        // A missing field still takes a slot, as -1, so that column numbers keep matching
        // colunasPedidas and titulos.
        colunas << (campo ? campo->Index() : -1);
    }
}

void ModeloQuery::ligaVisao(QAbstractItemView *novaVisao)
{
    visao = novaVisao;
    visao->setModel(this);
    connect(visao->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &atual) {
        // View rows count from 0 and RecNo from 1: view row 4 is RecNo 5. When they already agree
        // there is nothing to move.
        if (movendo || !atual.isValid() || atual.row() + 1 == query.RecNo())
            return;
        QScopedValueRollback<bool> guarda(movendo, true);
        // Moving may post the row being edited, whose checks may refuse it.
        executaHandler([&] { query.setRecNo(atual.row() + 1); });
        // After a refused move the query is still on its old row. movendo must be cleared first,
        // or acompanhaLinhaAtual would return without putting the view back.
        if (query.RecNo() != atual.row() + 1) {
            movendo = false;
            acompanhaLinhaAtual(query.RecNo() - 1);
        }
    });
    acompanhaLinhaAtual(query.RecNo() - 1);
}

void ModeloQuery::acompanhaLinhaAtual(int linha)
{
    if (!visao || movendo || linha < 0)
        return;
    // setCurrentIndex fires currentRowChanged at once; the flag keeps that handler from moving the
    // query again.
    movendo = true;
    const int coluna = std::max(visao->currentIndex().column(), 0);
    visao->setCurrentIndex(index(linha, coluna));
    movendo = false;
}
