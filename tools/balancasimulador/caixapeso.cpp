#include "caixapeso.h"

CaixaPeso::CaixaPeso(QWidget *parent) : QDoubleSpinBox(parent)
{
    setLocale(QLocale::c()); // the point is the decimal mark, and no thousands separator is shown
    setGroupSeparatorShown(false);
}

QValidator::State CaixaPeso::validate(QString &texto, int &posicao) const
{
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    return QDoubleSpinBox::validate(texto, posicao);
}

double CaixaPeso::valueFromText(const QString &texto) const
{
    return QDoubleSpinBox::valueFromText(QString(texto).replace(QLatin1Char(','), QLatin1Char('.')));
}
