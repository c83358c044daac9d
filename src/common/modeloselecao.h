#pragma once
// A grid model with a selection column: the rows' marks (1 chosen, 0 not) show as check boxes that
// the operator ticks; a tick writes the mark into the query's row (in memory only).
#include "platform/db/modeloquery.h"

#include <QString>

class ModeloSelecao : public ModeloQuery {
    Q_OBJECT
public:
    explicit ModeloSelecao(Query &query, QObject *parent = nullptr);

    // The field that holds the marks; empty: a plain grid.
    QString colunaSelecao;

    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &indice, const QVariant &valor, int papel = Qt::EditRole) override;

    bool marcada(int linha) const;
    void marca(int linha, bool marcar);

private:
    int campoSelecao() const;
    bool ehColunaSelecao(const QModelIndex &indice) const;

    Query &query;
};
