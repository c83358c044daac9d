#pragma once
// Asks the operator for a tare in kilograms; the caller reads NumEdit2 after an OK.
#include "common/tfilter5.h"

class QLabel;
class TNumEdit;

class TF_ImpressaoEtiquetasTara : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasTara(QWidget *parent = nullptr);

    QLabel *Label1;
    TNumEdit *NumEdit2;

public slots:
    void Ok1Click();
    void Cancel1Click();

protected:
    void FormKeyPress(QChar &Key) override;
};
