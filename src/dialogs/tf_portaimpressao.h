#pragma once
// "Porta Impressão": the printer port to which graphics packages are sent, kept in PORT.INI.
#include <QDialog>

class QComboBox;
class QPushButton;

class TF_PortaImpressao : public QDialog {
    Q_OBJECT
public:
    // `arquivo`: the port file (PORT.INI of the current folder).
    explicit TF_PortaImpressao(QWidget *parent = nullptr, QString arquivo = QString());

    QComboBox *ComboBox1 = nullptr;
    QPushButton *b_OK = nullptr;

public slots:
    void b_OKClick();

private:
    QString arquivo;
};
