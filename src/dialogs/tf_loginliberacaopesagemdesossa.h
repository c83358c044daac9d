#pragma once
// The release login: proves the password of the database user before the terminal lets a lot
// change go through. It shows nothing itself; the caller reads Conected and decides.
#include "common/tcf_login.h"

class TF_LoginLiberacaoPesagemDesossa : public TCF_Login {
    Q_OBJECT
public:
    explicit TF_LoginLiberacaoPesagemDesossa(QWidget *parent = nullptr);

    bool Conected = false;
    QString Username;
    int UserCode = 0;

public slots:
    void B_OkClick() override;
    void B_CancelClick() override;

protected:
    void FormActivate();
    void aoAtivar() override { FormActivate(); }
};
