/*
 * Tries the typed user and password on the Database_Login connection and, when they are accepted,
 * reads that user's USER_ID from ALL_USERS. OK closes with mrOk even after a refused login, so the
 * modal result tells OK from Cancel and Conected tells whether the password was proved.
 */
#include "dialogs/tf_loginliberacaopesagemdesossa.h"

#include "dialogs/log.h"
#include "host/u_norta.h"
#include "platform/db/query.h"
#include "platform/rtl/excecao.h"
#include "platform/ui/interacao.h"

#include <QLineEdit>

TF_LoginLiberacaoPesagemDesossa::TF_LoginLiberacaoPesagemDesossa(QWidget *parent)
    : TCF_Login(QStringLiteral("Database_Login"), parent)
{
    setObjectName(QStringLiteral("F_LoginLiberacaoPesagemDesossa"));
    setWindowTitle(QStringLiteral(QT_TR_NOOP("Login para Liberação")));
}

void TF_LoginLiberacaoPesagemDesossa::FormActivate()
{
    mostraUsuario(UsuarioBanco);
    Edit2->setFocus();
}

void TF_LoginLiberacaoPesagemDesossa::B_OkClick()
{
    try {
        Conected = conectaDatabaseLogin(Edit1->text(), Edit2->text(), {QStringLiteral("USERNAME=") + Edit1->text()});
        if (Conected) {
            // Username and UserCode are filled after an accepted login; a refusal does not touch
            // them.
            Username = Edit1->text();
            Query q;
            q.SQL << "SELECT /*PRG# 4901*/ USER_ID ID FROM ALL_USERS WHERE USERNAME = :USUARIO";
            q.ParamByName(QStringLiteral("USUARIO")).setAsString(Username);
            q.Open();
            UserCode = q.FieldByName(QStringLiteral("ID")).AsInteger();
        }
    } catch (...) {
        // Nothing is said here: the caller reads Conected.
        qCInfo(lcDialogos) << "liberação não concedida:" << textoDaExcecao();
    }
    done(mrOk);
}

void TF_LoginLiberacaoPesagemDesossa::B_CancelClick()
{
    // A connection opened by an earlier OK does not outlive a Cancel.
    Database_Login.fecha();
    done(mrCancel);
}
