#pragma once
// Shows a Query in a grid and keeps the grid's current row and the query's current row the same.
#include <QAbstractTableModel>
#include <QPointer>

class Query;
class QAbstractItemView;

class ModeloQuery : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloQuery(Query &query, QObject *parent = nullptr);

    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

    // Shows only these fields, in this order (all visible fields when empty), under these
    // headings (the fields' own when none). The columns stay while the query is closed, so an
    // empty grid still shows what it will hold.
    void defineColunas(const QStringList &campos, const QStringList &titulos = {});
    // Makes `visao` show this model and follow and move the query's current row.
    void ligaVisao(QAbstractItemView *visao);
    // Index in the query of the field a column shows; -1 for no column or a field the query lacks.
    int campoDaColuna(int coluna) const;

private:
    void atualizaColunas();
    void acompanhaLinhaAtual(int linha);

    Query &query;
    QStringList colunasPedidas;
    QStringList titulos;
    QList<int> colunas;
    QPointer<QAbstractItemView> visao;
    bool movendo = false;
};
