#pragma once
// Asks again for a user and password before an operation that needs them, and proves them by
// opening a second connection as that user on the main connection's server. It decides no
// rights: the caller reads Conectou and the user, and decides.
#include "common/tfilter5.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

class QLabel;
class QLineEdit;

class TF_VerificaSenha : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_VerificaSenha(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Usuario = nullptr;
    QLineEdit *Senha = nullptr;
    // Stays connected after a successful check until the dialog is released.
    Database Database_Login{QStringLiteral("Database_Senha")};
    Query Query1;

    bool Conectou = false;

public slots:
    void SpeedButton2Click() override;
    void UsuarioExit();

protected:
    void FormShow();
    void antesDeMostrar() override { FormShow(); }
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    void UsuarioKeyDown(int &Key);
    void SenhaKeyDown(int &Key);
    bool conectaComoUsuario();
};
