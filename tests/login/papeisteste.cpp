/*
 * Creates the test roles before the first test, drops them after the last, and opens connections
 * under them. The work hangs on a GoogleTest environment registered during static initialisation,
 * so no test has to call it. Names come from the process id, which lets creation, login and
 * removal agree without shared state.
 */
#include "papeisteste.h"

#include "suporte/bancoteste.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const char *const kPapeis[] = {"OPERADOR", "SEMDIREITO"};

// Roles are the superuser's business; the local socket trusts every user.
void comoSuperusuario(const QStringList &comandos)
{
    const QString nomeConexao = QStringLiteral("papeis");
    {
        // The inner block ends the lives of the query and the handle before removeDatabase, which
        // needs both gone.
        QSqlDatabase admin
            = BancoTeste::conexaoLocal(nomeConexao, QStringLiteral("postgres"), QStringLiteral("postgres"));
        if (!admin.open())
            throw std::runtime_error(admin.lastError().text().toStdString());
        QSqlQuery q(admin);
        for (const QString &comando : comandos)
            if (!q.exec(comando))
                throw std::runtime_error((comando + QStringLiteral(": ") + q.lastError().text()).toStdString());
        admin.close();
    }
    QSqlDatabase::removeDatabase(nomeConexao);
}

QStringList apaga()
{
    QStringList comandos;
    for (const char *papel : kPapeis)
        comandos << QStringLiteral("DROP ROLE IF EXISTS \"%1\"").arg(PapeisTeste::nome(QLatin1String(papel)));
    return comandos;
}

// Set up before the test database exists and torn down after it is dropped, so that no object
// of the database still depends on the roles.
class AmbientePapeis : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Dropping first clears roles left by an interrupted run that had the same process id;
        // CREATE ROLE would fail on them.
        QStringList comandos = apaga();
        for (const char *papel : kPapeis) {
            const QString nome = PapeisTeste::nome(QLatin1String(papel));
            comandos << QStringLiteral("CREATE ROLE \"%1\" LOGIN PASSWORD '%2'").arg(nome, PapeisTeste::senha())
                     << QStringLiteral("GRANT \"NORTA_USER\" TO \"%1\"").arg(nome);
        }
        comoSuperusuario(comandos);
    }
    void TearDown() override { comoSuperusuario(apaga()); }
};

// GoogleTest takes ownership of the environment; the pointer exists only so that the registration
// runs as an initialiser.
[[maybe_unused]] ::testing::Environment *const ambiente = ::testing::AddGlobalTestEnvironment(new AmbientePapeis);

} // namespace

QString PapeisTeste::nome(const QString &papel)
{
    // Process 4711 and OPERADOR give TL4711_OPERADOR.
    return QStringLiteral("TL%1_%2").arg(QCoreApplication::applicationPid()).arg(papel);
}

QString PapeisTeste::senha()
{
    return QStringLiteral("segredo");
}

void PapeisTeste::abreConexao(const QString &nomeConexao, const QString &papel)
{
    QSqlDatabase conexao = BancoTeste::novaConexao(nomeConexao, nome(papel));
    if (!conexao.open())
        throw std::runtime_error(conexao.lastError().text().toStdString());
}
