#pragma once
// A grid column's display format: the numbers of the column written with a numeric picture
// (FormatFloat), right-aligned; other values as they are.
#include <QStyledItemDelegate>

class FormatoNumerico : public QStyledItemDelegate {
    Q_OBJECT
public:
    FormatoNumerico(const QString &mascara, QObject *parent);

    QString displayText(const QVariant &valor, const QLocale &local) const override;
    void initStyleOption(QStyleOptionViewItem *opcao, const QModelIndex &indice) const override;

private:
    QString mascara;
};
