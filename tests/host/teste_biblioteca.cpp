// The library's life as the host drives it: DBSync with the session parameters and language, the
// login's opening with the clock check, the error dialog, and exit.
#include "host/biblioteca.h"
#include "host/tdatamodule_library.h"
#include "host/tf_erro.h"
#include "platform/db/errobanco.h"
#include "platform/db/query.h"
#include "platform/ui/abort.h"
#include "platform/ui/manipulador.h"
#include "suporte/bancoteste.h"
#include "suporte/consulta.h"
#include "suporte/interacaoroteirizada.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QPlainTextEdit>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Name of the connection the library normally runs on. A test that hands it another connection
// ends by synchronizing with this one again, so that the next test finds the usual state.
const QString kHost = QString::fromLatin1(BancoTeste::kConexaoHost);

// Splits each "NAME=value" at its first "=", so a value may hold further ones. "LANGUAGE=3" at the
// head of the list becomes name "*BDE*LANGUAGE", c_value "3" and n_value 1. The texts go into the
// statement unescaped and so must hold no single quote.
void escreveSessao(const QStringList &linhas)
{
    for (int i = 0; i < linhas.size(); ++i)
        BancoTeste::executa(
            QStringLiteral("INSERT INTO norta.norta_session (name, c_value, n_value) VALUES ('*BDE*%1', '%2', %3)")
                .arg(linhas[i].section('=', 0, 0), linhas[i].section('=', 1), QString::number(i + 1)));
}

// Loads and synchronizes the library before each test, because the tests reach it through the
// global pointers F_Erro and DataModule_Library.
class BibliotecaNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        Biblioteca::carrega();
        Biblioteca::sincroniza(kHost);
    }
    // The hooks are static and outlive the test, while some hold lambdas that capture its locals
    // by reference. Left in place, they would act on destroyed objects or change the next test's
    // clock.
    void TearDown() override
    {
        Biblioteca::relogioLocal = [] { return QDateTime::currentDateTime(); };
        Biblioteca::criaLogin = nullptr;
        TF_Erro::criaRelatorioInconsistencias = nullptr;
    }
    // Records messages and modal dialogs in place of a person. GoogleTest builds a new fixture for
    // each test, so the lists start empty and exact counts can be expected.
    InteracaoRoteirizada operador;
};

TEST_F(BibliotecaNoServidor, DBSyncSubstituiOsParametrosEEscolheOIdioma)
{
    Database &db = DataModule_Library->Database1;
    escreveSessao({"LANGUAGE=3", "DEFAULT COMPANY=2", "USER NAME=abc"});
    Biblioteca::sincroniza(kHost);
    // The parameters come back without the "*BDE*" prefix and in the order they were written.
    EXPECT_EQ(db.Params, (QStringList{"LANGUAGE=3", "DEFAULT COMPANY=2", "USER NAME=abc"}));
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.nomeAtivo(), QStringLiteral("English"));
    // Synchronizing consumes the session rows, which is why the next call finds none.
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta.norta_session"), 0);

    Biblioteca::sincroniza(kHost); // no fresh rows: replaced, not merged
    EXPECT_TRUE(db.Params.isEmpty());
    // Without a LANGUAGE parameter the choice falls back to 1 and does not stay at the 3 set
    // above.
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.ActiveLanguage(), 1);

    // A LANGUAGE that is not a number also ends in language 1, and no error reaches the caller.
    escreveSessao({"LANGUAGE=x"});
    Biblioteca::sincroniza(kHost);
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.ActiveLanguage(), 1);
}

TEST_F(BibliotecaNoServidor, ConexaoDeOutraThreadEhRecusada)
{
    const QString nome = QStringLiteral("de_outra_thread");
    // Qt ties a database connection to the thread that created it, so it is created and opened
    // inside this one. The local handle is gone when the lambda returns, which lets the name be
    // removed later.
    QThread *outra = QThread::create([&] {
        QSqlDatabase c = BancoTeste::novaConexao(nome);
        c.open();
    });
    outra->start();
    // Waiting ensures that the connection is registered before it is offered to the library, and
    // that the thread has finished before it is deleted.
    outra->wait();
    try {
        Biblioteca::sincroniza(nome);
        FAIL() << "adopted a connection of another thread";
    } catch (const ErroBanco &erro) {
        EXPECT_TRUE(erro.mensagem().contains(QStringLiteral("outra thread"))) << erro.what();
    }
    delete outra;
    QSqlDatabase::removeDatabase(nome);
    Biblioteca::sincroniza(kHost);
}

struct CasoRelogio {
    // Positive when the local clock is ahead.
    qint64 segundos; // local clock minus server clock
    bool concordam;
};

class Relogios : public ::testing::TestWithParam<CasoRelogio> { };

// Exactly three hours apart still agrees, one second more does not: 10800 passes and 10801 fails,
// in both directions.
TEST_P(Relogios, LimitesEstritosDeTresHoras)
{
    const QDateTime servidor(QDate(2026, 12, 15), QTime(10, 0));
    EXPECT_EQ(Biblioteca::relogiosConcordam(servidor, servidor.addSecs(GetParam().segundos)), GetParam().concordam);
}

INSTANTIATE_TEST_SUITE_P(Casos, Relogios,
                         ::testing::Values(CasoRelogio{0, true}, CasoRelogio{3 * 3600, true},
                                           CasoRelogio{-3 * 3600, true}, CasoRelogio{3 * 3600 + 1, false},
                                           CasoRelogio{-3 * 3600 - 1, false}, CasoRelogio{86400, false}));

TEST_F(BibliotecaNoServidor, LoginModalSoComRelogiosProximos)
{
    // Stands in for the real login; the object name is what the checks below look for.
    Biblioteca::criaLogin = [] {
        auto *login = new QDialog;
        login->setObjectName(QStringLiteral("F_ImpressaoEtiquetasLogin"));
        return login;
    };
    // A day ahead is far beyond the three hours allowed, so the warning must appear and the login
    // must not.
    Biblioteca::relogioLocal = [] { return QDateTime::currentDateTime().addDays(1); };
    Biblioteca::abreLogin(true);
    // An assertion that stops the test here, since the next lines index the first message.
    ASSERT_EQ(operador.mensagens.size(), 1);
    EXPECT_EQ(operador.mensagens[0].texto,
              QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
    EXPECT_EQ(operador.mensagens[0].tipo, TipoMensagem::mtWarning);
    EXPECT_EQ(operador.mensagens[0].botoes, BotoesMensagem(mbOK));
    EXPECT_TRUE(operador.modaisExibidos.isEmpty());

    Biblioteca::relogioLocal = [] { return QDateTime::currentDateTime(); };
    Biblioteca::abreLogin(true);
    EXPECT_EQ(operador.modaisExibidos, QStringList{"F_ImpressaoEtiquetasLogin"});

    // Not modal: no clock check, the login just opens.
    Biblioteca::relogioLocal = [] { return QDateTime::currentDateTime().addDays(1); };
    Biblioteca::abreLogin(false);
    // Still the single warning from the first call: neither later opening added one.
    EXPECT_EQ(operador.mensagens.size(), 1);
    // A dialog that is not modal stays open after the call returns, so it is looked up by name
    // among the top-level widgets. The visibility test passes over a hidden dialog of the same
    // name.
    QDialog *aberto = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1StringView("F_ImpressaoEtiquetasLogin") && w->isVisible())
            aberto = qobject_cast<QDialog *>(w);
    ASSERT_NE(aberto, nullptr);
    // Nothing in the test has closed the dialog, so it is deleted here and does not stay open for
    // later tests.
    delete aberto;
}

TEST_F(BibliotecaNoServidor, TranslateMostraATraducaoEGuardaOTextoTecnico)
{
    const QString bruto = QStringLiteral("ERROR:  relation \"norta.x\" does not exist\nLINE 1: select * from norta.x");
    F_Erro->Translate(bruto);
    EXPECT_EQ(operador.modaisExibidos, QStringList{"F_Erro"});
    EXPECT_EQ(F_Erro->Memo1->toPlainText(), QStringLiteral("relation \"norta.x\" does not exist"));
    F_Erro->Copiarinformaestcnicas1Click();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("****** Mensagem Exibida ******\nrelation \"norta.x\" does not exist\n\n"
                             "****** Mensagem Técnica ******\n")
                  + bruto);

    operador.passosModais << [](QDialog &dialogo) { // the operator closes it with Enter (menu "Fechar")
        auto *fechar = dialogo.findChild<QAction *>(QStringLiteral("Fechar1"));
        fechar->trigger();
        return dialogo.result();
    };
    F_Erro->Translate(QStringLiteral("ERROR:  "));
    EXPECT_EQ(F_Erro->result(), static_cast<int>(mrOk));
    EXPECT_EQ(F_Erro->Memo1->toPlainText(), QString()); // an empty translation: an empty dialog
    EXPECT_EQ(F_Erro->mensagemTecnica(), QStringLiteral("ERROR:  "));
}

TEST_F(BibliotecaNoServidor, ExcecaoDeUmHandlerChegaAoDialogoEAbortNao)
{
    // Abort ends a handler silently: its exception is swallowed without a dialog.
    executaHandler([] { Abort(); });
    EXPECT_TRUE(operador.modaisExibidos.isEmpty());
    executaHandler([] { throw ErroBanco(QStringLiteral("ERROR:  falhou a gravação")); });
    EXPECT_EQ(operador.modaisExibidos, QStringList{"F_Erro"});
    EXPECT_EQ(F_Erro->Memo1->toPlainText(), QStringLiteral("falhou a gravação"));
}

// The report as the error dialog drives it, over the real inconsistency table.
class RelatorioDeTeste : public RelatorioInconsistencias {
public:
    explicit RelatorioDeTeste(QStringList &eventos_) : eventos(eventos_) { }
    // Logging the destruction lets the tests check that the report is released, and that this
    // comes after it was shown.
    ~RelatorioDeTeste() override { eventos << QStringLiteral("liberado"); }
    // The count changes only here, so "exibido 1" also shows that the list was reopened after the
    // inconsistency was recorded and before it was displayed.
    void reabreLista() override { linhas = conta("select count(*) from norta_fis.inconsistencia_contabilizacao"); }
    bool listaVazia() override { return linhas == 0; }
    void exibeModal() override
    {
        // Logged before the throw, so a failed display leaves its mark too.
        eventos << QStringLiteral("exibido %1").arg(linhas);
        if (falhar)
            throw ErroBanco(QStringLiteral("impressora indisponível"));
    }
    // Owned by the test, and must outlive the report, whose destructor still writes to it.
    QStringList &eventos;
    double linhas = 0;
    // Static because the report is created inside Translate, where the test has no instance to set
    // it on. It keeps its value between tests, so whoever sets it must put it back.
    static inline bool falhar = false;
};

TEST_F(BibliotecaNoServidor, InconsistenciaContabilGravaListaELimpa)
{
    QStringList eventos;
    TF_Erro::criaRelatorioInconsistencias = [&] { return std::make_unique<RelatorioDeTeste>(eventos); };
    // Inserts a pending row only. The report counts another table, so a count of 1 means that
    // Translate had the row recorded there first.
    auto pendencia = [] {
        BancoTeste::executa(QStringLiteral(
            "INSERT INTO norta_fis.inconsistencia_pendente (codigo_empresa, chave, especie, descricao_erro)"
            " VALUES (1, '10', 'NF', 'conta contábil inexistente')"));
    };
    pendencia();
    // The text "CTB_ONLINE" sends the error to the inconsistency report instead of the error
    // dialog.
    F_Erro->Translate(QStringLiteral("ORA-20001: CTB_ONLINE falha na contabilização"));
    EXPECT_TRUE(operador.modaisExibidos.isEmpty()); // no error dialog
    EXPECT_EQ(eventos, (QStringList{"exibido 1", "liberado"}));
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_fis.inconsistencia_contabilizacao"), 0);

    eventos.clear();
    F_Erro->Translate(QStringLiteral("ORA-20001: CTB_ONLINE sem pendências"));
    EXPECT_EQ(eventos, QStringList{"liberado"}); // nothing recorded: nothing shown

    // The clearing is guaranteed once the report exists.
    eventos.clear();
    pendencia();
    RelatorioDeTeste::falhar = true;
    EXPECT_THROW(F_Erro->Translate(QStringLiteral("CTB_ONLINE")), ErroBanco);
    // Reached even when the expectation above fails, since EXPECT_THROW does not stop the test.
    RelatorioDeTeste::falhar = false;
    EXPECT_EQ(eventos, (QStringList{"exibido 1", "liberado"}));
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_fis.inconsistencia_contabilizacao"), 0);

    // A failure of the clearing itself reaches the caller as an error, never ends the program.
    eventos.clear();
    // Renaming the procedure makes the clearing call fail. With no pending row nothing is shown,
    // so the release is the only event. The name is restored right after for later runs.
    BancoTeste::executa(QStringLiteral(
        "ALTER PROCEDURE norta_fis.\"pkg_inconsistencia_contabil.zera_inconsistencia\"() RENAME TO zera_fora"));
    EXPECT_THROW(F_Erro->Translate(QStringLiteral("CTB_ONLINE")), ErroBanco);
    BancoTeste::executa(QStringLiteral(
        "ALTER PROCEDURE norta_fis.zera_fora() RENAME TO \"pkg_inconsistencia_contabil.zera_inconsistencia\""));
    EXPECT_EQ(eventos, QStringList{"liberado"});

    eventos.clear();
    // The match is case-sensitive: in lower case the text is an ordinary error. The single
    // "F_Erro" below also confirms that no earlier call opened the dialog.
    F_Erro->Translate(QStringLiteral("ERROR:  ctb_online em minúsculas"));
    EXPECT_TRUE(eventos.isEmpty());
    EXPECT_EQ(operador.modaisExibidos, QStringList{"F_Erro"});
}

TEST_F(BibliotecaNoServidor, ConexaoPropriaHabilitaPapelNlsEEmpresa)
{
    Database &db = DataModule_Library->Database1;
    // Set before connecting, because the connection takes the session's company from these
    // parameters.
    db.Params = QStringList{"DEFAULT COMPANY=7"};
    db.conecta(BancoTeste::novaConexao(QStringLiteral("propria")));
    EXPECT_DOUBLE_EQ(conta("select NORTA.PKG_NORTA.Get_Empresa EMPRESA from dual"), 7);
    Query nls;
    // With true as second argument, current_setting gives null for an unset parameter instead of
    // an error, so a value that is not null shows that connecting has set it.
    nls.SQL << "select current_setting('norta.nls_parameters', true) from dual";
    nls.Open();
    EXPECT_FALSE(nls.Fields(0).IsNull());

    // A company that is not a number becomes 1, and the earlier 7 must not linger.
    db.Params = QStringList{"DEFAULT COMPANY=abc"};
    db.conecta(BancoTeste::novaConexao(QStringLiteral("propria")));
    EXPECT_DOUBLE_EQ(conta("select NORTA.PKG_NORTA.Get_Empresa EMPRESA from dual"), 1);
    db.fecha();
    Biblioteca::sincroniza(kHost);
}

// Runs last: it ends the library.
TEST_F(BibliotecaNoServidor, LibExitLimpaCadaReferenciaAntesDeDestruir)
{
    QStringList vistos;
    // The search dialogs go first, while the error dialog is still there.
    Biblioteca::destroiPesquisas = [&] { vistos << (F_Erro ? "pesquisas" : "pesquisas depois do F_Erro"); };
    // Qt emits destroyed from within the QObject destructor, so the lambda sees whether the global
    // pointer was cleared before the object went away.
    QObject::connect(F_Erro, &QObject::destroyed,
                     [&] { vistos << (F_Erro ? "F_Erro ainda definido" : "F_Erro limpo"); });
    QObject::connect(DataModule_Library, &QObject::destroyed,
                     [&] { vistos << (DataModule_Library ? "DataModule ainda definido" : "DataModule limpo"); });
    Biblioteca::encerra();
    EXPECT_EQ(vistos, (QStringList{"pesquisas", "F_Erro limpo", "DataModule limpo"}));
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(DataModule_Library, nullptr);

    // A new load creates them first of all, before the error dialog and the data module.
    vistos.clear();
    // Records the late text if either global is already set when the hook runs.
    Biblioteca::criaPesquisas = [&] { vistos << (F_Erro || DataModule_Library ? "pesquisas tarde" : "pesquisas"); };
    Biblioteca::carrega();
    EXPECT_EQ(vistos, QStringList{"pesquisas"});
    EXPECT_NE(F_Erro, nullptr);
    // TearDown does not reset these two hooks, and their lambdas refer to a local list, so they
    // are cleared here before the library ends again.
    Biblioteca::criaPesquisas = nullptr;
    Biblioteca::destroiPesquisas = nullptr;
    Biblioteca::encerra();
}

} // namespace
