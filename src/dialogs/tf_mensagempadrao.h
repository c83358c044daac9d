#pragma once
// The standard operator message: one text in a chosen font size, OK only in every use the
// terminal makes of it, with the error sound when asked.
#include <QDialog>

class QLabel;
class QPushButton;

class TF_MensagemPadrao : public QDialog {
    Q_OBJECT
public:
    explicit TF_MensagemPadrao(QWidget *parent = nullptr);

    bool DisparaSomErro = false;
    QString PlayerErro; // the error sound's file

    QLabel *lblMsg;
    QPushButton *btnOk;
    QPushButton *btnSim;
    QPushButton *btnNao;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void FormShow();
};

void ExibeMensagemPadrao(const QString &texto, int tamanhoFonte, bool disparaSomErro);
