#include "suporte/bancoteste.h"

#include "platform/db/conexaoambiente.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>

namespace {

std::unique_ptr<Database> principal;
QString nomeBanco;

// Through libpq itself: a text of several statements that fails part-way is undone whole by the
// server, and the Qt driver would report it as done.
void executaEm(QSqlDatabase &conexao, const QString &sql)
{
    const QVariant alca = conexao.driver()->handle();
    if (!alca.isValid() || qstrcmp(alca.typeName(), "pg_conn*") != 0)
        throw std::runtime_error("not a PostgreSQL connection");
    PGconn *pg = *static_cast<PGconn *const *>(alca.constData());
    std::unique_ptr<PGresult, decltype(&PQclear)> resultado(PQexec(pg, sql.toUtf8().constData()), &PQclear);
    const ExecStatusType estado = PQresultStatus(resultado.get());
    if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK)
        throw std::runtime_error((sql + QStringLiteral(": ") + QString::fromUtf8(PQerrorMessage(pg))).toStdString());
}

// Administration runs on the maintenance database, since a database cannot drop itself.
// Dropping ends the sessions still on the database, the server's own autovacuum worker among them
// (after a test's bulk inserts), which only a superuser may end; the local socket trusts it.
const QString kSuperusuario = QStringLiteral("postgres");

void administra(const QString &sql, const QString &usuario = QStringLiteral("NORTA"))
{
    const QString nomeConexao = QStringLiteral("administracao");
    {
        QSqlDatabase admin = BancoTeste::conexaoLocal(nomeConexao, QStringLiteral("postgres"), usuario);
        if (!admin.open())
            throw std::runtime_error(
                ("development database not reachable (scripts/devdb start): " + admin.lastError().text())
                    .toStdString());
        executaEm(admin, sql);
        admin.close();
    }
    QSqlDatabase::removeDatabase(nomeConexao);
}

} // namespace

QString BancoTeste::diretorioSocket()
{
    return ConexaoAmbiente::diretorioSocket();
}

int BancoTeste::porta()
{
    return ConexaoAmbiente::doAmbiente().porta;
}

QString BancoTeste::nome()
{
    return nomeBanco;
}

QSqlDatabase BancoTeste::novaConexao(const QString &nomeConexao, const QString &usuario)
{
    return conexaoLocal(nomeConexao, nomeBanco, usuario);
}

// The local socket trusts every user.
QSqlDatabase BancoTeste::conexaoLocal(const QString &nomeConexao, const QString &banco, const QString &usuario)
{
    return ConexaoAmbiente::cria(nomeConexao, {diretorioSocket(), porta(), banco, usuario, QString()});
}

void BancoTeste::cria(bool adotar)
{
    const QString programa = QCoreApplication::applicationName().toLower().replace(QLatin1Char('-'), QLatin1Char('_'));
    nomeBanco = QStringLiteral("teste_%1_%2").arg(programa).arg(QCoreApplication::applicationPid());
    administra(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nomeBanco), kSuperusuario);
    administra(QStringLiteral("CREATE DATABASE %1 TEMPLATE erp_modelo").arg(nomeBanco));
    QSqlDatabase host = novaConexao(QLatin1String(kConexaoHost));
    if (!host.open())
        throw std::runtime_error(host.lastError().text().toStdString());
    if (!adotar)
        return;
    principal = std::make_unique<Database>();
    principal->adota(QLatin1String(kConexaoHost));
}

void BancoTeste::destroi()
{
    principal.reset();
    QSqlDatabase::database(QLatin1String(kConexaoHost), false).close();
    QSqlDatabase::removeDatabase(QLatin1String(kConexaoHost));
    if (!nomeBanco.isEmpty())
        administra(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nomeBanco), kSuperusuario);
}

Database &BancoTeste::banco()
{
    return *principal;
}

void BancoTeste::executa(const QString &sql)
{
    QSqlDatabase host = QSqlDatabase::database(QLatin1String(kConexaoHost), false);
    executaEm(host, sql);
}

void BancoTeste::executaComoAdministrador(const QString &sql)
{
    ::administra(sql, kSuperusuario);
}
