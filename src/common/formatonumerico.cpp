/*
 * Writes a cell's number through the picture given at construction and leaves other values to the
 * default delegate.
 */
#include "common/formatonumerico.h"

#include "platform/rtl/conversoes.h"

FormatoNumerico::FormatoNumerico(const QString &mascara, QObject *parent)
    : QStyledItemDelegate(parent), mascara(mascara)
{ }

QString FormatoNumerico::displayText(const QVariant &valor, const QLocale &local) const
{
    bool numero = false;
    const double v = valor.toDouble(&numero);
    // A null of a numeric type still converts, to 0, so without the null test an empty cell would
    // show a number.
    if (!numero || valor.isNull())
        return QStyledItemDelegate::displayText(valor, local);
    return FormatFloat(mascara, v);
}

void FormatoNumerico::initStyleOption(QStyleOptionViewItem *opcao, const QModelIndex &indice) const
{
    QStyledItemDelegate::initStyleOption(opcao, indice);
    opcao->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}
