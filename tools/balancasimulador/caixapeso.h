#pragma once
// The window's weight box: the decimal comma is read as the decimal point.
#include <QDoubleSpinBox>

class CaixaPeso : public QDoubleSpinBox {
public:
    explicit CaixaPeso(QWidget *parent = nullptr);

protected:
    QValidator::State validate(QString &texto, int &posicao) const override;
    double valueFromText(const QString &texto) const override;
};
