/*
 * Checks a user and password by logging in with them on a second connection, Database_Login,
 * copied from the settings of the main one. The fields' keys arrive through eventFilter, which
 * hands them to the two KeyDown methods; these move the focus or call SpeedButton2Click, which
 * runs conectaComoUsuario and stores its answer in Conectou. Success closes the dialog with mrOk
 * and leaves the second connection open; failure shows a message and keeps the dialog up.
 */
#include "dialogs/tf_verificasenha.h"

#include "common/validadorcaixa.h"
#include "dialogs/log.h"
#include "host/u_norta.h"
#include "platform/rtl/excecao.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {
// Replaces the line of a "name=value" parameter list, or appends it.
void defineParametro(QStringList &parametros, const QString &nome, const QString &valor)
{
    // The "=" belongs to the match: for SERVER NAME, a line "server name=a" is replaced whatever
    // its case, while "SERVER NAME2=a" is left alone. The search stops at the first match.
    const QString linha = nome + QLatin1Char('=') + valor;
    for (QString &existente : parametros)
        if (existente.startsWith(nome + QLatin1Char('='), Qt::CaseInsensitive)) {
            existente = linha;
            return;
        }
    parametros << linha;
}
} // namespace

TF_VerificaSenha::TF_VerificaSenha(QWidget *parent) : TFilter5(parent)
{
    setObjectName(QStringLiteral("F_VerificaSenha"));
    setWindowTitle(QStringLiteral(QT_TR_NOOP("Login")));
    // CustomizeWindowHint turns off the default window decorations, so title, system menu and
    // close button have to be named one by one.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // The fields answer their own keys.
    KeyPreview = false;

    Label1 = new QLabel(QStringLiteral(QT_TR_NOOP("Digite o nome do usuário e a senha")), areaCliente);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral(QT_TR_NOOP("Usuário")), areaCliente);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(QStringLiteral(QT_TR_NOOP("Senha")), areaCliente);
    Label3->setObjectName(QStringLiteral("Label3"));
    Usuario = new QLineEdit(areaCliente);
    Usuario->setObjectName(QStringLiteral("Usuario"));
    ValidadorCaixa::forcaMaiusculas(*Usuario);
    Senha = new QLineEdit(areaCliente);
    Senha->setObjectName(QStringLiteral("Senha"));
    ValidadorCaixa::forcaMinusculas(*Senha);
    ValidadorCaixa::mascaraSenha(*Senha);
    Label2->setBuddy(Usuario);
    Label3->setBuddy(Senha);

    auto *grade = new QGridLayout(areaCliente);
    grade->addWidget(Label1, 0, 0, 1, 2);
    grade->addWidget(Label2, 1, 0);
    grade->addWidget(Usuario, 1, 1);
    grade->addWidget(Label3, 2, 0);
    grade->addWidget(Senha, 2, 1);
    setMinimumWidth(320);

    Query1.setObjectName(QStringLiteral("Query1"));
    // DUAL gives a single row in Oracle: the statement is a cheap way to find out whether the main
    // connection still answers.
    Query1.SQL << "SELECT /*PRG #4760*/ * FROM DUAL";
}

void TF_VerificaSenha::FormShow()
{
    Usuario->setText(UsuarioBanco());
    // Reset at every show, so that the success of an earlier check is not taken for this one.
    Conectou = false;
    if (Senha->isEnabled())
        Senha->setFocus();
}

// The form watches every control's events (FormularioBase); these are the two fields' own.
bool TF_VerificaSenha::eventFilter(QObject *alvo, QEvent *evento)
{
    if ((alvo == Usuario || alvo == Senha) && evento->type() == QEvent::KeyPress) {
        // Handed over by reference: a handler that uses the key sets it to 0, and returning true
        // then keeps the field and the dialog from acting on the same key. Other keys go on as
        // usual.
        int tecla = static_cast<QKeyEvent *>(evento)->key();
        executaHandler([&] { alvo == Usuario ? UsuarioKeyDown(tecla) : SenhaKeyDown(tecla); });
        if (tecla == 0)
            return true;
    }
    // The event is not consumed, because the line edit needs its own FocusOut, for instance to
    // hide the cursor.
    if (alvo == Usuario && evento->type() == QEvent::FocusOut)
        executaHandler([this] { UsuarioExit(); });
    return TFilter5::eventFilter(alvo, evento);
}

void TF_VerificaSenha::UsuarioExit()
{
    Usuario->setText(Usuario->text().toUpper());
}

void TF_VerificaSenha::UsuarioKeyDown(int &Key)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        Senha->setFocus();
    } else if (Key == Qt::Key_Escape) {
        Key = 0;
        // Esc in the user field also runs the password check, as it does in the password field.
        SpeedButton2Click();
    }
}

void TF_VerificaSenha::SenhaKeyDown(int &Key)
{
    // Esc too checks the password: closing without an answer is the Cancela button's.
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_Escape) {
        Key = 0;
        SpeedButton2Click();
    }
}

// Answers whether the typed user can log in, and turns any exception on the way into false. The
// main connection is tested first, since its parameters are the model for the second one.
bool TF_VerificaSenha::conectaComoUsuario()
{
    try {
        // Closed first so that Open sends the statement again instead of finding the query still
        // open from an earlier check.
        Query1.Close();
        Query1.Open(); // the main connection answers, or nothing else will
        Database &principal = Database::porNome(Query1.DatabaseName);
        // Ends the connection of a previous attempt before its parameters are replaced, so an old
        // success cannot answer for the new user.
        Database_Login.fecha();
        Database_Login.Params = principal.Params;
        // The host's own password is not the typed one and stays with the host's connection.
        Database_Login.Params.removeIf([](const QString &linha) {
            return linha.section(QLatin1Char('='), 0, 0)
                       .trimmed()
                       .compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive)
                == 0;
        });
        defineParametro(Database_Login.Params, QStringLiteral("SERVER NAME"),
                        principal.parametro(QStringLiteral("SERVER NAME")));
        // Set after the copy, so the typed user takes the place of the main connection's user in
        // the list.
        defineParametro(Database_Login.Params, QStringLiteral("USER NAME"), Usuario->text());
        Database_Login.conecta(principal.conexaoTcpComo(Usuario->text(), Senha->text()));
        // The password has done its work once the connection is open and is not kept in the
        // connection object.
        Database_Login.conexao().setPassword(QString());
    } catch (...) {
        // A refused login or a lost server only makes the check fail.
        qCInfo(lcDialogos) << "senha de" << Usuario->text() << "recusada:" << textoDaExcecao();
        // Also closes a connection that opened before a later step failed, so that the result
        // below is false.
        Database_Login.fecha();
    }
    return Database_Login.Connected();
}

void TF_VerificaSenha::SpeedButton2Click()
{
    // Conectou is assigned before done(), so it is already valid for code that runs on closing.
    Conectou = conectaComoUsuario();
    if (Conectou) {
        done(mrOk);
        return;
    }
    MessageDlg(tr("Senha e usuário não combinam !"), TipoMensagem::mtError, mbOK);
    // The user name stays as typed and the focus returns to the password for another attempt.
    Senha->setFocus();
}
