#pragma once
// Base of the screens that stand by themselves and close with "&Sair" (or Esc).
#include "common/tf_global_form5.h"

class QAction;
class QMenu;
class QToolButton;

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);

    QToolButton *B_Sair;
    QMenu *PopupMenu3;
    QAction *Sair1;

public slots:
    void B_SairClick();
    void Sair1Click();

protected:
    void FormCreate();
    void FormKeyPress(QChar &Key) override;
};
