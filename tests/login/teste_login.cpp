// The terminal's login, opened as the host's export opens it and driven by the scripted operator:
// what it offers, the password check, the rights and order checks, and the terminal's life.
#include "common/comboconsulta.h"
#include "common/faixaferramentas.h"
#include "dialogs/tf_mensagempadrao.h"
#include "fixturelogin.h"
#include "host/biblioteca.h"
#include "host/despachanteidioma.h"
#include "login/tf_impressaoetiquetaslogin.h"
#include "terminal/componentesterminal.h"
#include "platform/ui/abort.h"
#include "suporte/bancoteste.h"
#include "suporte/consulta.h"
#include "terminal/sessao/fabricaterminal.h"
#include "terminal/tf_impressaoetiquetas.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <stdexcept>

namespace {

using Passo = std::function<void(TF_ImpressaoEtiquetasLogin &)>;

// Scripts a login from opening to closing. The operator's modal steps form a queue, one for each
// dialog in the order the dialogs open. A test therefore first queues what happens in the terminal
// or message dialog and then calls abreLogin, which puts the login's own step in front and returns
// once the login has closed.
class Login : public LoginNoServidor {
protected:
    // Opens the login modally through the library's factory and plays `passo` on it.
    void abreLogin(const Passo &passo)
    {
        // The login is the first modal; the steps scripted before this call follow it.
        operador.passosModais.prepend([this, passo](QDialog &dialogo) {
            auto *login = dynamic_cast<TF_ImpressaoEtiquetasLogin *>(&dialogo);
            EXPECT_NE(login, nullptr);
            // Set before the step runs, because entra and the terminal's step reach the login
            // through this pointer.
            loginAberto = login;
            if (login) {
                // The window has to be active before the step, or the password field would not
                // have the focus that entra checks for.
                ativa(*login);
                passo(*login);
            }
            return static_cast<int>(mrCancel);
        });
        // Registered at each opening, since the fixture's TearDown sets Biblioteca::criaLogin back
        // to null.
        RegistraLoginImpressaoEtiquetas();
        RegistraTerminalImpressaoEtiquetas();
        Biblioteca::abreLogin(true);
        EXPECT_TRUE(loginAberto.isNull()) << "the login outlived its opening";
    }

    // The terminal's modal show, as the operator plays it: `passo` runs while it is open.
    void quandoTerminalAbrir(std::function<int(TF_ImpressaoEtiquetas &)> passo)
    {
        // Appended, so it runs after the login's step. It reads loginAberto, which is valid here
        // because the terminal opens from within the login's step.
        operador.passosModais << [this, passo](QDialog &dialogo) {
            auto *terminal = dynamic_cast<TF_ImpressaoEtiquetas *>(&dialogo);
            EXPECT_EQ(terminal, loginAberto->terminal());
            return terminal ? passo(*terminal) : static_cast<int>(mrCancel);
        };
    }

    // Types the password into the password field and presses Enter.
    void entra(const QString &senha)
    {
        // The helper does not move the focus itself: a step that has been in another control must
        // return to Edit2 before calling it.
        ASSERT_EQ(QApplication::focusWidget(), loginAberto->Edit2);
        digita(senha);
        // The key is handled synchronously. Password check, messages and the terminal's whole
        // modal run are over when this call returns, so the lines after entra see the outcome.
        tecla(Qt::Key_Return);
    }

    // A QPointer turns null by itself when the login is destroyed, which is how abreLogin finds
    // out whether the login is gone.
    QPointer<TF_ImpressaoEtiquetasLogin> loginAberto; // the login while its opening runs

    bool terminalFoiMostrado() const
    {
        // The record holds the dialog's name, which lacks the T of the class name.
        return operador.modaisExibidos.contains(QStringLiteral("F_ImpressaoEtiquetas"));
    }
};

// Row 7 is the one seeded for the test's station in company 1, with LPT2 as its port.
QString portaGravada()
{
    return valorDe(QStringLiteral(
                       "select porta_impressora_1 from norta_pcp.parametro_balanca where id_parametro_balanca = 7"))
        .toString();
}

TEST_F(Login, OfereceAsLinhasDosProcessosPermitidosEOsPadroesDaEstacao)
{
    abreLogin([&](TF_ImpressaoEtiquetasLogin &login) {
        EXPECT_EQ(login.windowTitle(), QStringLiteral("Login"));
        EXPECT_EQ(login.Edit1->text(), usuario());
        EXPECT_TRUE(login.Edit1->isReadOnly());
        EXPECT_EQ(QApplication::focusWidget(), login.Edit2);
        // Desossa and Miúdos are allowed; the Tendal line is not, the inactive line is not offered.
        QStringList linhas;
        for (int i = 0; i < login.DBLookupComboBox2->count(); ++i)
            linhas << login.DBLookupComboBox2->itemText(i);
        EXPECT_EQ(linhas, (QStringList{QStringLiteral("Desossa A"), QStringLiteral("Miúdos B")}));
        EXPECT_EQ(login.DBLookupComboBox2->KeyValue().toDouble(), 10);
        EXPECT_EQ(login.sessao.Q_Linha.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsInteger(), 10);
        EXPECT_EQ(login.sessao.v_origem, QStringLiteral("D"));
        EXPECT_FALSE(login.sessao.UsandoLocalProducao);
        EXPECT_EQ(login.sessao.ID_Local_Producao, -1);
        EXPECT_TRUE(login.cmbProcessos->isHidden());
        EXPECT_TRUE(login.lblProcessos->isHidden());
        // LPT2 comes from parameter row 7. Row 8 (COM1) is of another station and row 9 (LPT1) of
        // company 2, so either port here would mean the wrong row was picked.
        EXPECT_EQ(login.ComboBox1->currentText(), QStringLiteral("LPT2"));
        EXPECT_EQ(login.ComboBox1->itemText(0), QStringLiteral("TSPRN"));
        EXPECT_EQ(login.sessao.arquivo_balanca, QStringLiteral("/tmp/peso-login.txt"));
    });
}

TEST_F(Login, OutraLinhaMudaOrigemLocalDeProducaoEProcessosAntesDoOk)
{
    abreLogin([&](TF_ImpressaoEtiquetasLogin &login) {
        login.DBLookupComboBox2->setFocus();
        tecla(Qt::Key_Down); // Miúdos B, of a company that works by production place
        EXPECT_EQ(login.sessao.Q_Linha.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsInteger(), 20);
        EXPECT_EQ(login.sessao.v_origem, QStringLiteral("M"));
        EXPECT_TRUE(login.sessao.UsandoLocalProducao);
        EXPECT_FALSE(login.cmbProcessos->isHidden());
        // Only the processes weighed by hand at the output, the lowest sequence chosen.
        QStringList processos;
        for (int i = 0; i < login.cmbProcessos->count(); ++i)
            processos << login.cmbProcessos->itemText(i);
        EXPECT_EQ(processos, (QStringList{QStringLiteral("Corte"), QStringLiteral("Embalagem")}));
        EXPECT_EQ(login.cmbProcessos->currentText(), QStringLiteral("Corte"));
        // The text follows pesagem_entrada: M for Corte reads Manual, A for Embalagem reads
        // Automática.
        EXPECT_EQ(login.sessao.Q_Processo.FieldByName(QStringLiteral("DESCRICAO_ENTRADA")).AsString(),
                  QStringLiteral("Manual"));
        login.cmbProcessos->setCurrentIndex(1);
        EXPECT_EQ(login.sessao.Q_Processo.FieldByName(QStringLiteral("ID_PROCESSO")).AsInteger(), 2);
        EXPECT_EQ(login.sessao.Q_Processo.FieldByName(QStringLiteral("DESCRICAO_ENTRADA")).AsString(),
                  QStringLiteral("Automática"));

        login.DBLookupComboBox2->setFocus();
        tecla(Qt::Key_Up);
        EXPECT_EQ(login.sessao.v_origem, QStringLiteral("D"));
        EXPECT_FALSE(login.sessao.UsandoLocalProducao);
        EXPECT_TRUE(login.cmbProcessos->isHidden());

        // A line reached without the list (the terminal moves the same rows) counts on leaving the field.
        login.sessao.Q_Linha.setRecNo(2);
        EXPECT_EQ(login.DBLookupComboBox2->currentText(), QStringLiteral("Miúdos B"));
        EXPECT_EQ(login.sessao.v_origem, QStringLiteral("D"));
        tecla(Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), login.DBLookupComboBox2);
        EXPECT_EQ(login.sessao.v_origem, QStringLiteral("M"));
        EXPECT_TRUE(login.sessao.UsandoLocalProducao);
    });
}

TEST_F(Login, SenhaEmMaiusculasEhVerificadaEmMinusculasEAbreOTerminal)
{
    QString senhaDigitada;
    // Has to be queued before abreLogin, which does not return until the terminal has been shown
    // and closed.
    quandoTerminalAbrir([&](TF_ImpressaoEtiquetas &terminal) {
        EXPECT_EQ(terminal.windowTitle(), QStringLiteral("Saída da Produção"));
        EXPECT_EQ(terminal.parent(), loginAberto.data());
        TF_ImpressaoEtiquetasLogin &login = *loginAberto;
        // Copied out while the terminal is open: the login and its field no longer exist when the
        // test compares the text at the end.
        senhaDigitada = login.Edit2->text();
        EXPECT_TRUE(login.sessao.conectou);
        EXPECT_EQ(login.sessao.current_user, usuario());
        EXPECT_EQ(login.sessao.codigo_user, oidDe(QStringLiteral("OPERADOR")));
        EXPECT_TRUE(login.Database_Login.Connected());
        // The rights of the chosen line's company, the user compared without regard to case.
        EXPECT_TRUE(login.sessao.Q_DireitosUsuarioEstorno.Active());
        // Company 1's row stores the user in lower case with T, company 2's in the original case
        // with U. An exact comparison would miss the first row, and the wrong company would give
        // U.
        EXPECT_EQ(
            login.sessao.Q_DireitosUsuarioEstorno.FieldByName(QStringLiteral("TIPO_PERMISSAO_ESTORNO")).AsString(),
            QStringLiteral("T"));
        return static_cast<int>(mrCancel);
    });
    abreLogin([&](TF_ImpressaoEtiquetasLogin &login) {
        // The role's password is segredo. The upper-case entry is accepted because the login turns
        // it into lower case, as the text read from the field shows.
        entra(QStringLiteral("SEGREDO"));
        EXPECT_FALSE(login.isVisible()) << "the login closes with the terminal";
        EXPECT_EQ(login.terminal(), nullptr);
        EXPECT_TRUE(operador.mensagens.isEmpty());
    });
    EXPECT_TRUE(terminalFoiMostrado());
    EXPECT_EQ(senhaDigitada, QStringLiteral("segredo"));
}

TEST_F(Login, SenhaErradaMantemOLoginComAPortaGravada)
{
    abreLogin([&](TF_ImpressaoEtiquetasLogin &login) {
        login.ComboBox1->setFocus();
        // Selecting the text first makes the typed port replace the preset LPT2 instead of being
        // added to it.
        login.ComboBox1->lineEdit()->selectAll();
        digita(QStringLiteral("/dev/usb/lp3"));
        login.Edit2->setFocus();
        entra(QStringLiteral("errada"));
        // The size is asserted before the element is read; on failure the assertion leaves this
        // step, not the test.
        ASSERT_EQ(operador.mensagens.size(), 1);
        EXPECT_EQ(operador.mensagens[0].texto, QStringLiteral("Senha e usuário não combinam !"));
        EXPECT_EQ(operador.mensagens[0].tipo, TipoMensagem::mtError);
        EXPECT_TRUE(login.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), login.Edit2);
        EXPECT_TRUE(login.Edit2->text().isEmpty()) << "the refused password is gone";
        EXPECT_FALSE(login.sessao.conectou);
        EXPECT_TRUE(login.sessao.current_user.isEmpty());
        EXPECT_EQ(login.Edit1->text(), usuario());
        EXPECT_FALSE(login.Database_Login.Connected());
        // The port typed before the attempt is stored in row 7 even though the password was
        // refused.
        EXPECT_EQ(portaGravada(), QStringLiteral("/dev/usb/lp3"));

        // Another try with the right password goes on to the terminal.
        entra(QStringLiteral("segredo"));
        // The state after a refusal must allow a second try in the same window; this time the
        // login closes because the terminal has opened and ended.
        EXPECT_FALSE(login.isVisible());
    });
    EXPECT_TRUE(terminalFoiMostrado());
}

TEST_F(Login, FuncionarioSemDireitoDeImprimirNaoTemLinhaEEhAvisadoDepoisDaSenha)
{
    sincronizaComo(QStringLiteral("SEMDIREITO"));
    abreLogin([&](TF_ImpressaoEtiquetasLogin &login) {
        EXPECT_EQ(login.DBLookupComboBox2->count(), 0);
        EXPECT_TRUE(login.sessao.Q_Linha.IsEmpty());
        // With a wrong password and no rights, the password message has to come first; the missing
        // permission is reported only to a user who has proved who he is.
        entra(QStringLiteral("errada"));
        ASSERT_EQ(operador.mensagens.size(), 1);
        EXPECT_EQ(operador.mensagens[0].texto, QStringLiteral("Senha e usuário não combinam !"));
        login.Edit2->selectAll();
        entra(QStringLiteral("segredo"));
        ASSERT_EQ(operador.mensagens.size(), 2);
        EXPECT_EQ(operador.mensagens[1].texto, QStringLiteral("O Usuário sem permissão para esta operação ! "));
        EXPECT_EQ(operador.mensagens[1].tipo, TipoMensagem::mtWarning);
        // The password was right, so the session counts as connected although the login stays open
        // and no terminal follows.
        EXPECT_TRUE(login.sessao.conectou);
        EXPECT_TRUE(login.isVisible());
    });
    EXPECT_FALSE(terminalFoiMostrado());
}

// The language switched while the login is open: its texts, those of the login base included, and
// the message of a wrong password follow it.
TEST_F(Login, IdiomaTrocadoComOLoginAbertoValeParaTextosEMensagens)
{
    struct Caso {
        int idioma;
        const char *usuario, *porta, *cancela, *senhaErrada;
    };
    // The cancel button reads the same in languages 3 and 1, so only the step through 2 shows its
    // text changing. The last entry goes back to the texts the other tests expect.
    const Caso casos[] = {{3, "User", "Printer Port", "&Cancel", "Password and user do not match!"},
                          {2, "Usuario", "Puerto Impresora", "&Cancelar", "¡La contraseña y el usuario no coinciden!"},
                          {1, "Usuário", "Porta Impressora", "&Cancel", "Senha e usuário não combinam !"}};
    DespachanteIdioma despachante;
    abreLogin([&](TF_ImpressaoEtiquetasLogin &login) {
        for (const Caso &caso : casos) {
            SCOPED_TRACE(caso.idioma);
            despachante.setActiveLanguage(caso.idioma);
            // Qt posts LanguageChange to the widgets, and no event loop runs between these lines.
            // Without this delivery the checks would still read the old texts.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            EXPECT_EQ(login.Label2->text(), QString::fromUtf8(caso.usuario));
            EXPECT_EQ(login.GroupBox1->title(), QString::fromUtf8(caso.porta));
            EXPECT_EQ(login.Cancel1->text(), QString::fromUtf8(caso.cancela));
            // Emptied in each round so that a size of 1 means one message for this language alone.
            operador.mensagens.clear();
            login.Edit2->setFocus();
            login.Edit2->selectAll();
            entra(QStringLiteral("errada"));
            ASSERT_EQ(operador.mensagens.size(), 1);
            EXPECT_EQ(operador.mensagens[0].texto, QString::fromUtf8(caso.senhaErrada));
        }
    });
}

// Which periods of which orders make the line's production active.
struct CasoOrdem {
    const char *nome;
    // Pasted into a VALUES list as it stands. The first row casts its end date, which gives the
    // column its type; a bare NULL would leave the type to PostgreSQL's default.
    const char *historico;      // rows (id_tabela_pcp, situacao, data_fim) of the history
    const char *ordemEncerrada; // "S": order 100 closed
    // True when the terminal should open, false when the warning about the missing order should
    // appear.
    bool ativa;
};

// GoogleTest finds this function through the argument's namespace and prints the case name in its
// reports; otherwise it would dump the bytes of the structure.
void PrintTo(const CasoOrdem &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

// Login already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class OrdemAtiva : public Login, public ::testing::WithParamInterface<CasoOrdem> { };

TEST_P(OrdemAtiva, SoAbreOTerminalComOrdemAtivaNaLinha)
{
    const CasoOrdem &caso = GetParam();
    BancoTeste::executa(QStringLiteral("DELETE FROM norta_pcp.historico_horas_tabela_pcp"));
    // row_number supplies the ids: the two rows of the first case become 1 and 2.
    BancoTeste::executa(QStringLiteral("INSERT INTO norta_pcp.historico_horas_tabela_pcp "
                                       "(id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_fim) "
                                       "SELECT row_number() OVER (), h.* FROM (VALUES %1) AS h(ordem, situacao, fim)")
                            .arg(QLatin1String(caso.historico)));
    if (QLatin1String(caso.ordemEncerrada) == QLatin1String("S"))
        BancoTeste::executa(QStringLiteral(
            "UPDATE norta_pcp.tabela_pcp SET data_encerramento = oracle.sysdate() WHERE id_tabela_pcp = 100"));
    QString mensagem;
    int tamanho = 0;
    // Both branches queue the one dialog expected after the login: the terminal, or the message
    // dialog whose text and font size are copied before it disappears.
    if (caso.ativa)
        quandoTerminalAbrir([](TF_ImpressaoEtiquetas &) { return static_cast<int>(mrCancel); });
    else
        operador.passosModais << [&](QDialog &dialogo) {
            auto *padrao = dialogo.findChild<QLabel *>(QStringLiteral("lblMsg"));
            EXPECT_NE(padrao, nullptr);
            if (padrao) {
                mensagem = padrao->text();
                tamanho = padrao->font().pointSize();
            }
            return static_cast<int>(mrOk);
        };
    abreLogin([&](TF_ImpressaoEtiquetasLogin &login) {
        entra(QStringLiteral("segredo"));
        // Without an active order the login stays open, so the operator can pick another line or
        // leave.
        EXPECT_EQ(login.isVisible(), !caso.ativa);
    });
    EXPECT_EQ(terminalFoiMostrado(), caso.ativa);
    if (caso.ativa)
        return;
    EXPECT_TRUE(operador.modaisExibidos.contains(QStringLiteral("F_MensagemPadrao")));
    EXPECT_EQ(
        mensagem,
        QStringLiteral(
            "Não é possível iniciar a pesagem! \nNão existe Ordem de Produção ativa  para a linha 10 - Desossa A !"));
    EXPECT_EQ(tamanho, 27);
    EXPECT_EQ(operador.sons, QStringList{QStringLiteral("beep")}); // the error sound, its file missing here
}

INSTANTIATE_TEST_SUITE_P(Historico, OrdemAtiva,
                         ::testing::Values(CasoOrdem{"DoisPeriodosAbertosDaMesmaOrdem",
                                                     "(100, 'A', NULL::timestamp), (100, 'S', NULL)", "", true},
                                           CasoOrdem{"PeriodoParado", "(100, 'S', NULL::timestamp)", "", true},
                                           CasoOrdem{"PeriodoEncerrado", "(100, 'A', now()::timestamp(0))", "", false},
                                           CasoOrdem{"SoADeOutraLinhaAberta",
                                                     "(100, 'A', now()::timestamp(0)), (200, 'A', NULL)", "", false},
                                           CasoOrdem{"SituacaoFinalizada", "(100, 'F', NULL::timestamp)", "", false},
                                           CasoOrdem{"OrdemEncerrada", "(100, 'A', NULL::timestamp)", "S", false}),
                         [](const ::testing::TestParamInfo<CasoOrdem> &info) { return std::string(info.param.nome); });

TEST_F(Login, SemLocalDeProducaoOTerminalNaoAbreEOLoginFecha)
{
    // Company 1 now works by production place, but the seed leaves local_producao empty, so no
    // place can be found for the user.
    BancoTeste::executa(
        QStringLiteral("UPDATE norta_pcp.parametros SET producao_por_local = 1 WHERE codigo_empresa = 1"));
    abreLogin([&](TF_ImpressaoEtiquetasLogin &login) {
        entra(QStringLiteral("segredo"));
        ASSERT_EQ(operador.mensagens.size(), 1);
        EXPECT_EQ(operador.mensagens[0].texto,
                  QStringLiteral("Nenhhum \"Local de Produção\" cadastrado para o usuário ") + usuario()
                      + QStringLiteral(".\r Informe o Local de Produção nos Parâmetros para continuar !"));
        EXPECT_EQ(operador.mensagens[0].tipo, TipoMensagem::mtError);
        EXPECT_EQ(login.terminal(), nullptr);
        // The terminal has the login as its parent, so this also finds one that was created and
        // left behind after terminal() was cleared.
        EXPECT_TRUE(login.findChildren<TF_ImpressaoEtiquetas *>().isEmpty());
        EXPECT_FALSE(login.isVisible());
    });
    EXPECT_FALSE(terminalFoiMostrado());
}

TEST_F(Login, ComLocalDeProducaoGuardaOPrimeiroLocalDoUsuario)
{
    // Places 5 and 3 belong to company 1's parameters, 4 to company 2's. The user is in lower case
    // for place 5, so both candidates match only if case is ignored. 3 is expected although 5 was
    // inserted first.
    executaComandos(QStringLiteral(R"(
      UPDATE norta_pcp.parametros SET producao_por_local = 1 WHERE codigo_empresa = 1;
      INSERT INTO norta_pcp.local_producao (id_local_producao, id_parametros, descricao)
      VALUES (5, 1, 'Sala 5'), (3, 1, 'Sala 3'), (4, 2, 'Outra empresa');
      INSERT INTO norta_pcp.local_producao_usuario (id_local_producao, usuario)
      VALUES (5, lower('%1')), (3, '%1'), (4, '%1');
    )")
                        .arg(usuario()));
    // Starts at 0, which is no seeded place, so the final check also fails if the terminal's step
    // did not run.
    int local = 0;
    quandoTerminalAbrir([&](TF_ImpressaoEtiquetas &) {
        local = loginAberto->sessao.ID_Local_Producao;
        return static_cast<int>(mrCancel);
    });
    abreLogin([&](TF_ImpressaoEtiquetasLogin &) { entra(QStringLiteral("segredo")); });
    EXPECT_EQ(local, 3);
}

// However the terminal's opening ends, it is destroyed, its reference cleared and the login closed.
TEST_F(Login, FalhaOuDesistenciaNaAberturaDoTerminalFechaTudo)
{
    // Abort stands for an operator who gives up and must pass silently; the runtime_error is a
    // real failure whose text has to be reported.
    const std::function<void()> falhas[]
        = {[] { Abort(); }, [] { throw std::runtime_error("terminal sem parâmetros"); }};
    for (const auto &falha : falhas) {
        // Turns null when the terminal is destroyed, which lets the check after entra tell a
        // destroyed terminal from one that is merely closed.
        QPointer<TF_ImpressaoEtiquetas> terminal;
        quandoTerminalAbrir([&](TF_ImpressaoEtiquetas &aberto) -> int {
            terminal = &aberto;
            falha();
            return mrCancel;
        });
        // The login is opened anew for each kind of failure, so the second opening also shows that
        // the first left nothing behind that blocks it.
        abreLogin([&](TF_ImpressaoEtiquetasLogin &login) {
            entra(QStringLiteral("segredo"));
            EXPECT_FALSE(login.isVisible());
            EXPECT_EQ(login.terminal(), nullptr);
            EXPECT_TRUE(terminal.isNull());
        });
    }
    // The error went to the error dialog, the silent abort nowhere.
    EXPECT_EQ(errosInesperados, QStringList{QStringLiteral("terminal sem parâmetros")});
    // The error was expected; left in the list, it would make TearDown fail the test.
    errosInesperados.clear();
}

// While the terminal is open, the login's line choice shapes it.
TEST_F(Login, ALinhaEscolhidaAjustaOTerminal)
{
    quandoTerminalAbrir([&](TF_ImpressaoEtiquetas &terminal) {
        TF_ImpressaoEtiquetasLogin &login = *loginAberto;
        terminal.setWindowState(Qt::WindowNoState); // the design widths, as on a screen it fits
        login.DBLookupComboBox2->setCurrentIndex(1); // Miúdos B: stages, orders read by barcode
        EXPECT_FALSE(terminal.pnlProcesso->isHidden());
        EXPECT_FALSE(terminal.pnlProdutosProcessos->isHidden());
        EXPECT_FALSE(botaoExibido(*terminal.B_SaldoProducao));
        EXPECT_EQ(terminal.cmbProcessoDetalhe->currentText(), QStringLiteral("Corte"));
        EXPECT_EQ(terminal.width(), 1023);
        EXPECT_FALSE(terminal.pnlEtiqueta->isHidden());
        EXPECT_EQ(terminal.pnlSuperior->height(), ComponentesTerminal::kAlturaPainelSuperior);

        login.DBLookupComboBox2->setCurrentIndex(0); // Desossa A: neither
        EXPECT_TRUE(terminal.pnlProcesso->isHidden());
        EXPECT_TRUE(terminal.pnlProdutosProcessos->isHidden());
        EXPECT_TRUE(botaoExibido(*terminal.B_SaldoProducao));
        // The width shrinks by that of the hidden product panel, and the upper panel's height by
        // those of the label and process panels, so no empty space stays where they were.
        EXPECT_EQ(terminal.width(), 1035 - terminal.pnlProdutosProcessos->width());
        EXPECT_TRUE(terminal.pnlEtiqueta->isHidden());
        EXPECT_EQ(terminal.pnlSuperior->height(),
                  ComponentesTerminal::kAlturaPainelSuperior - terminal.pnlEtiqueta->height()
                      - terminal.pnlProcesso->height());
        return static_cast<int>(mrCancel);
    });
    abreLogin([&](TF_ImpressaoEtiquetasLogin &) { entra(QStringLiteral("segredo")); });
    EXPECT_TRUE(terminalFoiMostrado());
}

TEST_F(Login, CancelaFechaSemVerificarNada)
{
    abreLogin([&](TF_ImpressaoEtiquetasLogin &login) {
        // The password typed is the right one, so it is Escape alone that keeps the session
        // unconnected.
        digita(QStringLiteral("segredo"));
        tecla(Qt::Key_Escape);
        EXPECT_FALSE(login.isVisible());
        EXPECT_FALSE(login.sessao.conectou);
        EXPECT_FALSE(login.Database_Login.Connected());
    });
    EXPECT_TRUE(operador.mensagens.isEmpty());
    EXPECT_EQ(portaGravada(), QStringLiteral("LPT2"));
}

} // namespace

namespace {

// The terminal's own start-up may refuse to open: its message is shown once, no terminal is left
// and the login closes with it.
struct CasoAberturaRecusada {
    const char *nome;
    // Run through executaComandos, so several statements may be given, separated by semicolons.
    const char *preparo;
    const char *mensagem;
};

class AberturaDoTerminal : public Login, public ::testing::WithParamInterface<CasoAberturaRecusada> { };

TEST_P(AberturaDoTerminal, RecusadaAvisaUmaVezEFechaOLogin)
{
    executaComandos(QString::fromUtf8(GetParam().preparo));
    bool operouNoTerminal = false;
    // Queued only to notice a terminal that opens after all; in these cases the step must not run.
    quandoTerminalAbrir([&](TF_ImpressaoEtiquetas &) {
        operouNoTerminal = true;
        return static_cast<int>(mrCancel);
    });
    abreLogin([&](TF_ImpressaoEtiquetasLogin &login) {
        entra(QStringLiteral("segredo"));
        EXPECT_FALSE(login.isVisible());
        EXPECT_EQ(login.terminal(), nullptr);
    });
    QStringList textos;
    // The complete list of texts is compared with a single entry, so a repeated message fails as
    // well as a wrong one.
    for (const Mensagem &m : operador.mensagens)
        textos << m.texto;
    EXPECT_EQ(textos, QStringList{QString::fromUtf8(GetParam().mensagem)});
    EXPECT_FALSE(operouNoTerminal) << "the terminal never opened";
    // The terminal's step was not used up; it is taken out so that the script does not end with a
    // step pending.
    operador.passosModais.clear();
}

// The first case removes company 1's parameters and with them the movement type 51 that leads to
// the species. The second makes company 1 print its company on labels, which calls for a factory
// code that the seeded lines are not given.
INSTANTIATE_TEST_SUITE_P(
    Casos, AberturaDoTerminal,
    ::testing::Values(
        CasoAberturaRecusada{
            "SemParametros", "DELETE FROM norta_pcp.parametros WHERE codigo_empresa = 1",
            "É necessário configurar a especie de movimentação da produção nos Parâmetros de Produção!"},
        CasoAberturaRecusada{
            "SemCodigoDeFabrica",
            "INSERT INTO norta_pcp.parametro_numero_etiqueta (codigo_empresa, imprime_empresa) VALUES (1, 1)",
            "É necessário preencher o Código de Fábrica no Cadastro de Linhas de Produção!"}),
    [](const ::testing::TestParamInfo<CasoAberturaRecusada> &info) { return std::string(info.param.nome); });

} // namespace
