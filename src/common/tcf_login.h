#pragma once
// Base of the login forms: the user shown, the password typed (lower case, shown as "*"), and
// Database_Login, the second connection that proves the password by opening as that user on the
// main connection's server. Enter and the menu's "&Ok" run B_OkClick; Esc and "&Cancel" run
// B_CancelClick.
#include "common/tfilter5.h"
#include "platform/db/database.h"

#include <functional>

class QAction;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;

class TCF_Login : public TFilter5 {
    Q_OBJECT
public:
    explicit TCF_Login(const QString &nomeDatabaseLogin = QStringLiteral("Database_Login"), QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Ok1 = nullptr;
    QAction *Cancel1 = nullptr;
    Database Database_Login;

public slots:
    virtual void B_OkClick();
    virtual void B_CancelClick();
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;

protected:
    // Puts the session's user into Edit1. After a failed read (a lost connection) activations do
    // not read it again, so the error is reported once instead of at every activation.
    void mostraUsuario(const std::function<QString()> &usuarioDaSessao);

    void FormKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
    // Disconnects Database_Login and connects it again as `usuario` with `senha`, over TCP to the
    // main connection's server. Errors while connecting only make it fail; the password is kept
    // nowhere. True when the connection is open afterwards.
    bool conectaDatabaseLogin(const QString &usuario, const QString &senha,
                              const QStringList &parametros = QStringList());

    // The rows under the user and password, where descendants add theirs.
    QGridLayout *grade = nullptr;

private:
    bool leituraUsuarioFalhou = false;
};
