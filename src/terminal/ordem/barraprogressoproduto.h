#pragma once
// The progress column of the product grid: a bar filled to the produced percentage with the
// produced and planned weights written over it, centred.
#include <QStyledItemDelegate>

class BarraProgressoProduto : public QStyledItemDelegate {
    Q_OBJECT
public:
    // colunaTexto: the column of the same row whose text is written over the bar.
    BarraProgressoProduto(int colunaTexto, QObject *parent);

    void paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const override;

private:
    int colunaTexto;
};
