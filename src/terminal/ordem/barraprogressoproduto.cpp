/*
 * Draws a table cell as a progress bar in the grid's own style, or the application's when there is
 * no widget, taking the percentage from the cell and the caption from another column of its row.
 */
#include "terminal/ordem/barraprogressoproduto.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>

BarraProgressoProduto::BarraProgressoProduto(int colunaTexto, QObject *parent)
    : QStyledItemDelegate(parent), colunaTexto(colunaTexto)
{ }

void BarraProgressoProduto::paint(QPainter *pintor, const QStyleOptionViewItem &opcao, const QModelIndex &indice) const
{
    QStyleOptionProgressBar barra;
    barra.rect = opcao.rect.adjusted(2, 3, -2, -3);
    barra.minimum = 0;
    barra.maximum = 100;
    // 62.5 fills 63, 130 stops at 100, and a negative or non-numeric value gives an empty bar.
    barra.progress = qBound(0, qRound(indice.data().toDouble()), 100);
    barra.text = indice.sibling(indice.row(), colunaTexto).data().toString();
    barra.textVisible = true;
    barra.textAlignment = Qt::AlignCenter;
    barra.state = opcao.state | QStyle::State_Horizontal;
    const QWidget *grade = opcao.widget;
    QStyle *estilo = grade ? grade->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_ProgressBar, &barra, pintor, grade);
}
