// The connection: transactions read from the server, statement-level failure inside a
// transaction, worker connections from the pool, password checks over TCP.
#include "platform/db/database.h"
#include "platform/db/errobanco.h"
#include "platform/db/query.h"
#include "suporte/bancoteste.h"
#include "suporte/consulta.h"

#include <QScopeGuard>
#include <QSqlQuery>
#include <QThread>

#include <optional>

#include <gtest/gtest.h>

namespace {

void insere(const QString &tabela, double valor)
{
    Query q;
    q.SQL << "insert into " + tabela + " (id) values (:id)";
    q.ParamByName("id").setAsFloat(valor);
    q.ExecSQL();
}

class DatabaseNoServidor : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BancoTeste::executa(QStringLiteral("CREATE TABLE IF NOT EXISTS norta.t_transacao (id numeric)"));
    }
    void TearDown() override
    {
        if (BancoTeste::banco().InTransaction())
            BancoTeste::banco().Rollback();
        BancoTeste::executa(QStringLiteral("DELETE FROM norta.t_transacao"));
    }
};

// On the host's connection each statement sets and releases its savepoint; on a connection of
// the library's own the savepoint is released by the next statement and set with the BEGIN.
// Either way a failing statement undoes only itself: first after the BEGIN, after one that
// succeeded, twice in a row, in the preparation.
TEST_F(DatabaseNoServidor, FalhaDeUmaInstrucaoNaoDesfazATransacao)
{
    Database &host = BancoTeste::banco();
    for (const bool propria : {false, true}) {
        SCOPED_TRACE(propria ? "conexão própria" : "conexão do host");
        std::optional<ConexaoEmprestada> emprestada;
        std::optional<EscopoDatabase> escopo;
        if (propria) {
            emprestada.emplace(host.paraThread(QThread::currentThread()));
            escopo.emplace(emprestada->database());
        }
        Database &db = propria ? emprestada->database() : host;
        EXPECT_FALSE(db.InTransaction());
        db.StartTransaction();
        EXPECT_TRUE(db.InTransaction());
        EXPECT_THROW(conta("select count(*) from norta.nao_existe"), ErroBanco);
        insere("norta.t_transacao", 1);
        EXPECT_THROW(conta("select count(*) from norta.nao_existe"), ErroBanco);
        Query falhaNaPreparacao;
        falhaNaPreparacao.SQL << "select * from dual where";
        EXPECT_THROW(falhaNaPreparacao.Open(), ErroBanco);
        insere("norta.t_transacao", 2);
        insere("norta.t_transacao", 3);
        EXPECT_TRUE(db.InTransaction());
        db.Commit();
        EXPECT_FALSE(db.InTransaction());
        EXPECT_DOUBLE_EQ(conta("select count(*) from norta.t_transacao"), 3);
        // The next transaction starts clean: what it undoes is its own.
        db.StartTransaction();
        insere("norta.t_transacao", 4);
        EXPECT_THROW(conta("select count(*) from norta.nao_existe"), ErroBanco);
        db.Rollback();
        EXPECT_DOUBLE_EQ(conta("select count(*) from norta.t_transacao"), 3);
        BancoTeste::executa(QStringLiteral("DELETE FROM norta.t_transacao"));
    }
}

// The host may end its connection's transaction and begin another without us: our next
// statement there still runs, and a failure still undoes only itself.
TEST_F(DatabaseNoServidor, TransacaoTrocadaPeloHostNaoAtrapalhaAsInstrucoes)
{
    Database &db = BancoTeste::banco();
    db.StartTransaction();
    insere("norta.t_transacao", 1);
    ASSERT_TRUE(db.conexao().commit());
    ASSERT_TRUE(db.conexao().transaction());
    insere("norta.t_transacao", 2);
    EXPECT_THROW(conta("select count(*) from norta.nao_existe"), ErroBanco);
    insere("norta.t_transacao", 3);
    db.Commit();
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta.t_transacao"), 3);
}

TEST_F(DatabaseNoServidor, ErroDoServidorChegaComOTextoDoServidor)
{
    try {
        conta("select count(*) from norta.nao_existe");
        FAIL();
    } catch (const ErroBanco &erro) {
        EXPECT_TRUE(erro.mensagem().contains(QStringLiteral("nao_existe"))) << erro.what();
        EXPECT_EQ(erro.codigoNativo(), QStringLiteral("42P01"));
    }
}

TEST_F(DatabaseNoServidor, ConexaoDeThreadVemDoPoolECarregaOEstadoDaSessao)
{
    Database &db = BancoTeste::banco();
    int clonadas = 0;
    auto restaura = qScopeGuard([&] { db.AoClonar = nullptr; });
    db.AoClonar = [&](Database &, Database &clone) {
        ++clonadas;
        Query q(clone);
        q.SQL << "select set_config('saida.empresa', '7', false) from dual";
        q.Open();
    };
    QString conexaoUsada[2];
    QString empresaVista[2];
    for (int vez = 0; vez < 2; ++vez) {
        QThread trabalhador;
        ConexaoEmprestada emprestada = db.paraThread(&trabalhador);
        auto *lease = new ConexaoEmprestada(std::move(emprestada));
        QObject::connect(&trabalhador, &QThread::started, [&, lease, vez] {
            try {
                EscopoDatabase escopo(lease->database());
                Query q; // found by its database name, as the shared routines find it
                q.SQL << "select current_setting('saida.empresa') e from dual";
                q.Open();
                empresaVista[vez] = q.Fields(0).AsString();
                conexaoUsada[vez] = Database::porNome(QStringLiteral("data_base")).conexao().connectionName();
                insere("norta.t_transacao", vez);
            } catch (const std::exception &erro) {
                empresaVista[vez] = QString::fromUtf8(erro.what());
            }
            delete lease; // back to the pool, from the thread that holds it
            QThread::currentThread()->quit();
        });
        trabalhador.start();
        ASSERT_TRUE(trabalhador.wait(10000));
    }
    EXPECT_EQ(empresaVista[0], QStringLiteral("7"));
    EXPECT_EQ(empresaVista[1], QStringLiteral("7"));
    EXPECT_EQ(clonadas, 2); // the hook runs for a new clone and again for a reused one
    EXPECT_EQ(conexaoUsada[0], conexaoUsada[1]);
    EXPECT_NE(conexaoUsada[0], db.conexao().connectionName());
    EXPECT_EQ(Database::porNome(QStringLiteral("Data_Base")).conexao().connectionName(), db.conexao().connectionName());
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta.t_transacao"), 2); // the worker's writes are visible
}

// The server process behind a connection: equal for the same session, different otherwise.
double processo(Database &banco)
{
    Query q(banco);
    q.SQL << "select pg_backend_pid() from dual";
    q.Open();
    return q.Fields(0).AsFloat();
}

TEST_F(DatabaseNoServidor, EmprestimosSimultaneosTemConexoesDistintas)
{
    Database &db = BancoTeste::banco();
    ConexaoEmprestada primeira = db.paraThread(QThread::currentThread());
    ConexaoEmprestada segunda = db.paraThread(QThread::currentThread());
    const double principal = processo(db);
    EXPECT_NE(processo(primeira.database()), processo(segunda.database()));
    EXPECT_NE(processo(primeira.database()), principal);
    EXPECT_NE(processo(segunda.database()), principal);
}

TEST_F(DatabaseNoServidor, ConexaoDoPoolQueMorreuEhSubstituida)
{
    Database &db = BancoTeste::banco();
    double morto = 0;
    {
        ConexaoEmprestada emprestada = db.paraThread(QThread::currentThread());
        morto = processo(emprestada.database());
    } // back in the pool
    Query encerra(db); // and waits until it is gone
    encerra.SQL << "select pg_terminate_backend(cast(:pid as integer), 5000) from dual";
    encerra.ParamByName("pid").setAsFloat(morto);
    encerra.Open();
    ConexaoEmprestada nova = db.paraThread(QThread::currentThread());
    const double vivo = processo(nova.database());
    EXPECT_NE(vivo, morto);
}

// The process of the clone the next lend hands over, the clone back in the pool.
double processoDoProximoEmprestimo(Database &db)
{
    ConexaoEmprestada emprestada = db.paraThread(QThread::currentThread());
    return processo(emprestada.database());
}

void encerraProcesso(Database &db, double pid)
{
    Query encerra(db); // and waits until it is gone
    encerra.SQL << "select pg_terminate_backend(cast(:pid as integer), 5000) from dual";
    encerra.ParamByName("pid").setAsFloat(pid);
    encerra.Open();
}

TEST_F(DatabaseNoServidor, ConexaoAcordadaAntesDoEmprestimoChegaSemOutraIdaAoServidor)
{
    Database &db = BancoTeste::banco();
    const double pid = processoDoProximoEmprestimo(db);
    db.acordaProximoEmprestimo();
    db.acordaProximoEmprestimo(); // while the first wake-up is unanswered, nothing more is sent
    ConexaoEmprestada emprestada = db.paraThread(QThread::currentThread());
    // The lent session's last statement is the empty wake-up: it reached the server, and the lend
    // took its answer and asked nothing more.
    Query ultima(db);
    ultima.SQL << "select coalesce(query, '-') query from pg_stat_activity where pid = cast(:pid as integer)";
    ultima.ParamByName("pid").setAsFloat(pid);
    ultima.Open();
    ASSERT_FALSE(ultima.IsEmpty());
    EXPECT_EQ(ultima.Fields(0).AsString(), QString());
    EXPECT_EQ(processo(emprestada.database()), pid); // and its own statements run as before
}

TEST_F(DatabaseNoServidor, ConexaoAcordadaQueMorreuEhSubstituida)
{
    Database &db = BancoTeste::banco();
    for (const bool acordadaAntes : {true, false}) {
        const double morto = processoDoProximoEmprestimo(db);
        if (acordadaAntes)
            db.acordaProximoEmprestimo();
        encerraProcesso(db, morto);
        if (!acordadaAntes)
            db.acordaProximoEmprestimo();
        ConexaoEmprestada nova = db.paraThread(QThread::currentThread());
        EXPECT_NE(processo(nova.database()), morto) << "acordada antes do fim: " << acordadaAntes;
    }
}

TEST_F(DatabaseNoServidor, ConexaoPrincipalRecusadaEmOutraThread)
{
    QString erro;
    QThread *outra = QThread::create([&] {
        try {
            Query q; // without a connection of its own, a worker must not use the UI thread's
            q.SQL << "select 1 from dual";
            q.Open();
        } catch (const ErroBanco &e) {
            erro = e.mensagem();
        }
    });
    outra->start();
    outra->wait();
    delete outra;
    EXPECT_TRUE(erro.contains(QStringLiteral("fora da sua thread"))) << erro.toStdString();
}

TEST_F(DatabaseNoServidor, SenhaVerificadaPorConexaoTcp)
{
    Database &db = BancoTeste::banco();
    QString erro;
    EXPECT_FALSE(db.verificaSenha(QStringLiteral("NORTA"), QStringLiteral("errada"), &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("password authentication failed"))) << erro.toStdString();
    EXPECT_TRUE(db.verificaSenha(QStringLiteral("NORTA"), QStringLiteral("norta")));
}

// An empty password is never sent: the client library would take one from elsewhere (here the
// right one, from the environment) and the check would pass without the password being typed.
TEST_F(DatabaseNoServidor, SenhaVaziaNuncaEhAceita)
{
    Database &db = BancoTeste::banco();
    const QByteArray anterior = qgetenv("PGPASSWORD");
    qputenv("PGPASSWORD", "norta");
    EXPECT_FALSE(db.verificaSenha(QStringLiteral("NORTA"), QString()));
    EXPECT_FALSE(db.verificaSenha(QString(), QStringLiteral("norta")));
    EXPECT_THROW(db.conexaoTcpComo(QStringLiteral("NORTA"), QString()), ErroBanco);
    if (anterior.isNull())
        qunsetenv("PGPASSWORD");
    else
        qputenv("PGPASSWORD", anterior);
}

TEST_F(DatabaseNoServidor, ConexaoPropriaPreparaASessaoERodaOPosConexao)
{
    Database propria(QStringLiteral("Banco_Proprio"));
    QString usuarioNoPosConexao;
    propria.AfterConnect = [&](Database &db) {
        Query q(db);
        q.SQL << "select user as \"USER\" from dual";
        q.Open();
        usuarioNoPosConexao = q.FieldByName("USER").AsString();
    };
    propria.conecta(BancoTeste::novaConexao(QStringLiteral("propria")));
    EXPECT_EQ(usuarioNoPosConexao, QStringLiteral("NORTA"));
    {
        Query q(propria); // the session is set up: orafce's names come first
        q.SQL << "select substr('abc', 0, 2) s, sysdate d from dual";
        q.Open();
        EXPECT_EQ(q.FieldByName("S").AsString(), QStringLiteral("ab"));
    }
    propria.fecha();
    EXPECT_FALSE(propria.Connected());
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("propria")));
}

TEST_F(DatabaseNoServidor, FecharOBancoFechaSuasConsultasQueReabremNaNovaConexao)
{
    Database propria(QStringLiteral("Banco_Proprio"));
    propria.conecta(BancoTeste::novaConexao(QStringLiteral("propria")));
    Query q(propria);
    q.SQL << "select pg_backend_pid() from dual";
    q.Open();
    const double primeiro = q.Fields(0).AsFloat();
    propria.fecha(); // as DBSync does before adopting the host's handle
    EXPECT_FALSE(q.Active());
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("propria"))); // no statement kept it alive
    propria.conecta(BancoTeste::novaConexao(QStringLiteral("propria")));
    q.Open();
    EXPECT_NE(q.Fields(0).AsFloat(), primeiro);
}

TEST_F(DatabaseNoServidor, ParametrosDaConexaoPorNome)
{
    Database db(QStringLiteral("Outro_Banco"));
    db.Params = QStringList{"SERVER NAME=erp", "USER NAME=OPERADOR", "DEFAULT COMPANY=2"};
    EXPECT_EQ(db.parametro(QStringLiteral("user name")), QStringLiteral("OPERADOR"));
    EXPECT_EQ(db.parametro(QStringLiteral("LANGUAGE")), QString());
    EXPECT_EQ(&Database::porNome(QStringLiteral("OUTRO_BANCO")), &db);
    EXPECT_THROW(Database::porNome(QStringLiteral("nenhum")), ErroBanco);
}

// A query made for one lookup and dropped leaves its statement prepared for the next query of the
// same text on the connection: the server sees one preparation, each run gets its own values, and
// a statement whose table changed columns since is prepared again rather than failing.
TEST_F(DatabaseNoServidor, ConsultaDescartadaDeixaSuaInstrucaoPreparadaParaAProxima)
{
    Database &db = BancoTeste::banco();
    auto preparadasNoServidor = [&db] {
        Query q(db);
        q.SQL << "select count(*) from pg_prepared_statements";
        q.Open();
        return q.Fields(0).AsFloat();
    };
    preparadasNoServidor(); // its own statement is kept from here on
    const double antes = preparadasNoServidor();
    for (int i = 0; i < 5; ++i) {
        Query q(db);
        q.SQL << "select :n + 1 SOMA from dual";
        q.ParamByName("n").setAsFloat(i);
        q.Open();
        EXPECT_DOUBLE_EQ(q.FieldByName("SOMA").AsFloat(), i + 1);
    }
    EXPECT_DOUBLE_EQ(preparadasNoServidor(), antes + 1);

    BancoTeste::executa(QStringLiteral("DROP TABLE IF EXISTS norta.t_colunas; CREATE TABLE norta.t_colunas (a numeric)"));
    auto colunas = [&db] {
        Query q(db);
        q.SQL << "select * from norta.t_colunas";
        q.Open();
        return q.FieldCount();
    };
    EXPECT_EQ(colunas(), 1);
    BancoTeste::executa(QStringLiteral("ALTER TABLE norta.t_colunas ADD COLUMN b numeric"));
    EXPECT_EQ(colunas(), 2);
    BancoTeste::executa(QStringLiteral("DROP TABLE norta.t_colunas"));
}

// The server session of Database1 ends inside a transaction (restart, administrator): the failing
// statement says what the server said, and the next one runs on the same connection opened again,
// with the session's numeric characters; a connection of the library's own runs AfterConnect again.
struct ModoDeConexao {
    const char *nome;
    bool adotada;
};

class ConexaoPerdida : public DatabaseNoServidor, public ::testing::WithParamInterface<ModoDeConexao> { };

QVariant umValor(Database &db, const QString &sql)
{
    Query q(db);
    q.SQL << sql;
    q.Open();
    return q.Fields(0).Value();
}

TEST_P(ConexaoPerdida, ErroDoServidorEDepoisAMesmaConexaoReaberta)
{
    const QString nomeHost = QStringLiteral("host_que_cai");
    const bool adotada = GetParam().adotada;
    Database db(QStringLiteral("Banco_Que_Cai"));
    int posConexoes = 0;
    db.AfterConnect = [&](Database &d) {
        ++posConexoes;
        umValor(d, QStringLiteral("select set_config('nls.numeric_characters', ',.', false) from dual"));
    };
    {
        QSqlDatabase host = BancoTeste::novaConexao(nomeHost);
        if (adotada) {
            ASSERT_TRUE(host.open());
            QSqlQuery(host).exec(QStringLiteral("SELECT set_config('nls.numeric_characters', ',.', false)"));
            db.adota(nomeHost);
        } else {
            db.conecta(host);
        }
    }
    auto limpa = qScopeGuard([&] {
        db.fecha();
        QSqlDatabase::database(nomeHost, false).close();
        QSqlDatabase::removeDatabase(nomeHost);
    });
    const double antes = umValor(db, QStringLiteral("select pg_backend_pid() from dual")).toDouble();
    Query lida(db); // a dataset a screen shows, read before the session ends
    lida.SQL << "select 'linha' TEXTO, pg_backend_pid() PID from dual";
    lida.Open();
    db.StartTransaction();
    Query encerra; // from another session, as an administrator or a restart would
    encerra.SQL << "select pg_terminate_backend(cast(:pid as integer)) from dual";
    encerra.ParamByName("pid").setAsFloat(antes);
    encerra.Open();

    Query insere(db);
    insere.SQL << "insert into norta.t_transacao (id) values (1)";
    try {
        insere.ExecSQL();
        FAIL() << "the statement ran on a terminated session";
    } catch (const ErroBanco &erro) {
        EXPECT_TRUE(erro.mensagem().contains(QStringLiteral("terminating connection due to administrator command"))
                    || erro.mensagem().contains(QStringLiteral("server closed the connection")))
            << erro.what();
    }
    EXPECT_NE(umValor(db, QStringLiteral("select pg_backend_pid() from dual")).toDouble(), antes);
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(umValor(db, QStringLiteral("select to_char(1.5) from dual")).toString(), QStringLiteral("1,5"));
    EXPECT_EQ(posConexoes, adotada ? 0 : 2);
    insere.ExecSQL(); // the statement of the lost session runs again
    EXPECT_EQ(conta(QStringLiteral("select count(*) from norta.t_transacao")), 1);
    // The dataset keeps its rows across the new session, and reads the new session when opened again.
    ASSERT_TRUE(lida.Active());
    EXPECT_EQ(lida.FieldByName(QStringLiteral("TEXTO")).AsString(), QStringLiteral("linha"));
    EXPECT_DOUBLE_EQ(lida.FieldByName(QStringLiteral("PID")).AsFloat(), antes);
    lida.Close();
    lida.Open();
    EXPECT_NE(lida.FieldByName(QStringLiteral("PID")).AsFloat(), antes);
}

INSTANTIATE_TEST_SUITE_P(Modos, ConexaoPerdida,
                         ::testing::Values(ModoDeConexao{"AdotadaDoHost", true},
                                           ModoDeConexao{"PropriaDaBiblioteca", false}),
                         [](const ::testing::TestParamInfo<ModoDeConexao> &info) {
                             return std::string(info.param.nome);
                         });

} // namespace
