/*
 * Asks for the password of a user already known and tests it by opening a second connection.
 * Buttons, menu and keypad Enter all lead to the virtual B_OkClick and B_CancelClick, so a
 * descendant changes the outcome in one place. Descendants fill in the user with mostraUsuario and
 * test the password with conectaDatabaseLogin, whose outcome is the state of Database_Login.
 */
#include "common/tcf_login.h"

#include "common/log.h"
#include "common/validadorcaixa.h"
#include "platform/rtl/excecao.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

TCF_Login::TCF_Login(const QString &nomeDatabaseLogin, QWidget *parent)
    : TFilter5(parent), Database_Login(nomeDatabaseLogin)
{
    setObjectName(QStringLiteral("CF_Login"));
    SpeedButton2->setToolTip(QStringLiteral(QT_TR_NOOP("Loga o usuário")));
    SpeedButton1->setToolTip(QStringLiteral(QT_TR_NOOP("Fecha a tela")));

    Label1 = new QLabel(QStringLiteral(QT_TR_NOOP("Digite o nome e a Senha do Usuário")), areaCliente);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral(QT_TR_NOOP("Usuário")), areaCliente);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral(QT_TR_NOOP("Senha")), areaCliente);
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit1 = new QLineEdit(areaCliente);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    // The user cannot be typed: the field looks like it, in the button face.
    QPalette somenteLeitura = Edit1->palette();
    somenteLeitura.setColor(QPalette::Base, somenteLeitura.color(QPalette::Button));
    Edit1->setPalette(somenteLeitura);
    Edit2 = new QLineEdit(areaCliente);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    ValidadorCaixa::forcaMinusculas(*Edit2);
    ValidadorCaixa::mascaraSenha(*Edit2);
    Label2->setBuddy(Edit1);
    Label3->setBuddy(Edit2);

    grade = new QGridLayout(areaCliente);
    grade->addWidget(Label1, 0, 0, 1, 2);
    grade->addWidget(Label2, 1, 0);
    grade->addWidget(Edit1, 1, 1);
    grade->addWidget(Label3, 2, 0);
    grade->addWidget(Edit2, 2, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Ok1 = PopupMenu1->addAction(QStringLiteral(QT_TR_NOOP("&Ok")));
    Ok1->setObjectName(QStringLiteral("Ok1"));
    Ok1->setShortcut(QKeySequence(Qt::Key_Return));
    Cancel1 = PopupMenu1->addAction(QStringLiteral(QT_TR_NOOP("&Cancel")));
    Cancel1->setObjectName(QStringLiteral("Cancel1"));
    Cancel1->setShortcut(QKeySequence(Qt::Key_Escape));
    registraMenuAtalhos(PopupMenu1);
    conecta(Ok1, &QAction::triggered, this, [this](bool) { B_OkClick(); });
    conecta(Cancel1, &QAction::triggered, this, [this](bool) { B_CancelClick(); });
}

void TCF_Login::SpeedButton2Click()
{
    B_OkClick();
}

void TCF_Login::SpeedButton1Click()
{
    B_CancelClick();
}

void TCF_Login::B_OkClick()
{
    // The qualified name matters: a plain SpeedButton2Click() would reach this class's override,
    // which calls B_OkClick again, without end.
    TFilter5::SpeedButton2Click();
}

// Closes the login connection before the window, so cancelling leaves no session open from an
// earlier check.
void TCF_Login::B_CancelClick()
{
    Database_Login.fecha();
    close();
}

void TCF_Login::FormKeyDown(int &Key, Qt::KeyboardModifiers)
{
    // The keypad's Enter; the main Enter and Esc are the menu's short-cuts.
    if (Key == Qt::Key_Enter) {
        Key = 0;
        B_OkClick();
    }
}

void TCF_Login::mostraUsuario(const std::function<QString()> &usuarioDaSessao)
{
    if (leituraUsuarioFalhou)
        return;
    // Set before the read and cleared only after it: if usuarioDaSessao throws, the last line is
    // skipped and later calls return at once. It also stops a second read from starting while the
    // first is still running.
    leituraUsuarioFalhou = true;
    Edit1->setText(usuarioDaSessao());
    leituraUsuarioFalhou = false;
}

bool TCF_Login::conectaDatabaseLogin(const QString &usuario, const QString &senha, const QStringList &parametros)
{
    // Closed first, so a session left from an earlier good check cannot make this one look
    // successful.
    Database_Login.fecha();
    Database_Login.Params = parametros;
    try {
        // Inside the try, so a failure to find the main connection also ends as a failed check
        // rather than as an exception for the caller.
        const Database &principal = Database::porNome(QStringLiteral("Data_Base"));
        Database_Login.conecta(principal.conexaoTcpComo(usuario, senha));
        // The open session needs it no more; no copy stays behind in the settings.
        Database_Login.conexao().setPassword(QString());
    } catch (...) {
        // A refused login, an unreachable server: the check fails, and that is all.
        qCInfo(lcComum) << "login de" << usuario << "recusado:" << textoDaExcecao();
        // Also undoes a connection that opened before a later step threw, so the result below is
        // false after an exception.
        Database_Login.fecha();
    }
    // The answer comes from the connection itself, so the success and failure paths share one
    // test.
    return Database_Login.Connected();
}
