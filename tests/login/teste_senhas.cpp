// The password re-check and the release login: each proves a password on a second connection
// and reports the user back, and neither decides rights.
#include "dialogs/tf_loginliberacaopesagemdesossa.h"
#include "dialogs/tf_verificasenha.h"
#include "fixturelogin.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Plays keyboard and mouse steps on a dialog while it is open modally, then reads what the dialog
// reports once it has closed. A test hands its steps to `exibe`, which queues them with the
// operator before opening the dialog. Focus, texts and visibility are checked inside the steps;
// result, connection and messages are checked after `exibe` returns. The dialog object is a local
// of the test, so its fields and its second connection can still be read after the window has
// gone.
class Senhas : public LoginNoServidor {
protected:
    // Shows the dialog as its caller does and plays `passo` on it; the modal result.
    template <typename Dialogo>
    int exibe(Dialogo &dialogo, const std::function<void(Dialogo &)> &passo)
    {
        // The step has to be queued before ExibeModal, which runs the dialog to its end. The
        // captures are references, which holds because `dialogo` and `passo` outlive that call.
        // The QDialog argument is ignored in favour of the typed `dialogo`, whose fields the steps
        // need.
        operador.passosModais << [&](QDialog &) {
            ativa(dialogo);
            passo(dialogo);
            return dialogo.result();
        };
        return ExibeModal(dialogo);
    }
};

TEST_F(Senhas, VerificaSenhaConfereUsuarioEmMaiusculasESenhaEmMinusculas)
{
    TF_VerificaSenha dialogo;
    // A text set before showing must not survive: the steps expect the database user in its place.
    dialogo.Usuario->setText(QStringLiteral("quem o chamador pôs"));
    const int resultado = exibe<TF_VerificaSenha>(dialogo, [&](TF_VerificaSenha &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Login"));
        EXPECT_EQ(d.Usuario->text(), usuario()); // always the database user at first
        EXPECT_EQ(QApplication::focusWidget(), d.Senha);
        // The user is retyped in lower case to prove the conversion to upper case; without the
        // clear, the typed letters could join the text already there.
        d.Usuario->setFocus();
        d.Usuario->clear();
        digita(usuario().toLower());
        EXPECT_EQ(d.Usuario->text(), usuario());
        tecla(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), d.Senha);
        digita(QStringLiteral("SEGREDO"));
        EXPECT_EQ(d.Senha->text(), QStringLiteral("segredo"));
        tecla(Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(resultado, mrOk);
    EXPECT_TRUE(dialogo.Conectou);
    EXPECT_TRUE(dialogo.Database_Login.Connected()) << "kept until the dialog is released";
    EXPECT_EQ(dialogo.Database_Login.parametro(QStringLiteral("USER NAME")), usuario());
    EXPECT_TRUE(operador.mensagens.isEmpty());
}

TEST_F(Senhas, VerificaSenhaEscNaSenhaConfereEmVezDeFechar)
{
    TF_VerificaSenha dialogo;
    const int resultado = exibe<TF_VerificaSenha>(dialogo, [&](TF_VerificaSenha &d) {
        digita(QStringLiteral("errada"));
        tecla(Qt::Key_Escape);
        // This assertion ends just the lambda, and it guards the index below when no message has
        // arrived.
        ASSERT_EQ(operador.mensagens.size(), 1);
        EXPECT_EQ(operador.mensagens[0].texto, QStringLiteral("Senha e usuário não combinam !"));
        EXPECT_EQ(operador.mensagens[0].tipo, TipoMensagem::mtError);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(d.Conectou);
        EXPECT_EQ(QApplication::focusWidget(), d.Senha);
        // Emptied so that the second attempt is exactly "segredo" and not the wrong password with
        // more letters added.
        d.Senha->clear();
        digita(QStringLiteral("segredo"));
        tecla(Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(resultado, mrOk);
    EXPECT_TRUE(dialogo.Conectou);
}

TEST_F(Senhas, VerificaSenhaCancelaFechaSemConectar)
{
    TF_VerificaSenha dialogo;
    const int resultado = exibe<TF_VerificaSenha>(dialogo, [&](TF_VerificaSenha &d) {
        // The right password is typed first, so a false Conectou can only come from the button and
        // not from a refusal.
        digita(QStringLiteral("segredo"));
        d.SpeedButton1->click();
    });
    EXPECT_EQ(resultado, mrCancel);
    EXPECT_FALSE(dialogo.Conectou);
    EXPECT_FALSE(dialogo.Database_Login.Connected());
    EXPECT_TRUE(operador.mensagens.isEmpty());
}

TEST_F(Senhas, LiberacaoComSenhaCertaInformaUsuarioECodigo)
{
    TF_LoginLiberacaoPesagemDesossa dialogo;
    exibe<TF_LoginLiberacaoPesagemDesossa>(dialogo, [&](TF_LoginLiberacaoPesagemDesossa &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Login para Liberação"));
        EXPECT_EQ(d.Edit1->text(), usuario());
        EXPECT_EQ(QApplication::focusWidget(), d.Edit2);
        // Mixed case for the password that other steps type as "segredo": the login has to succeed
        // whatever case was typed.
        digita(QStringLiteral("SeGrEdO"));
        tecla(Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(dialogo.Conected);
    EXPECT_EQ(dialogo.Username, usuario());
    EXPECT_EQ(dialogo.UserCode, oidDe(QStringLiteral("OPERADOR")));
    EXPECT_TRUE(operador.mensagens.isEmpty());
}

// A wrong password and a cancel both close the dialog and leave Conected false, silently.
TEST_F(Senhas, LiberacaoRecusadaOuCanceladaFechaSemConectar)
{
    const std::function<void(TF_LoginLiberacaoPesagemDesossa &)> jeitos[] = {[](TF_LoginLiberacaoPesagemDesossa &) {
                                                                                 digita(QStringLiteral("errada"));
                                                                                 tecla(Qt::Key_Return);
                                                                             },
                                                                             [](TF_LoginLiberacaoPesagemDesossa &) {
                                                                                 // The password is right, yet Esc still has to cancel
                                                                                 // here, whereas Esc in the password field of
                                                                                 // TF_VerificaSenha submits it.
                                                                                 digita(QStringLiteral("segredo"));
                                                                                 tecla(Qt::Key_Escape);
                                                                             },
                                                                             [](TF_LoginLiberacaoPesagemDesossa &d) {
                                                                                 digita(QStringLiteral("segredo"));
                                                                                 d.SpeedButton1->click();
                                                                             }};
    for (const auto &jeito : jeitos) {
        // A new dialog for each way, so its result owes nothing to the way played before it.
        TF_LoginLiberacaoPesagemDesossa dialogo;
        exibe<TF_LoginLiberacaoPesagemDesossa>(dialogo, [&](TF_LoginLiberacaoPesagemDesossa &d) {
            jeito(d);
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_FALSE(dialogo.Conected);
        EXPECT_FALSE(dialogo.Database_Login.Connected());
    }
    EXPECT_TRUE(operador.mensagens.isEmpty());
}

} // namespace
