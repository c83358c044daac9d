/*
 * Turns environment variables, with defaults, into a Destino, and a Destino into a configured Qt
 * connection that the caller still has to open.
 */
#include "platform/db/conexaoambiente.h"

namespace {

QString ambiente(const char *variavel, const QString &padrao)
{
    // A variable that is set but empty counts as unset.
    const QString valor = qEnvironmentVariable(variavel);
    return valor.isEmpty() ? padrao : valor;
}

} // namespace

namespace ConexaoAmbiente {

QString diretorioSocket()
{
    return ambiente("SAIDA_PG_RAIZ", QStringLiteral("/tmp/saida-producao-pg")) + QStringLiteral("/sock");
}

Destino doAmbiente()
{
    Destino d;
    // A host beginning with "/" is taken by the PostgreSQL client library as a socket folder, so
    // the default needs no separate setting.
    d.host = ambiente("SAIDA_PG_HOST", diretorioSocket());
    // Text that is not a number gives port 0.
    d.porta = ambiente("SAIDA_PG_PORTA", QStringLiteral("55432")).toInt();
    d.banco = ambiente("SAIDA_PG_BANCO", QStringLiteral("erp"));
    d.usuario = ambiente("SAIDA_PG_USUARIO", QStringLiteral("NORTA"));
    d.senha = qEnvironmentVariable("SAIDA_PG_SENHA");
    return d;
}

QSqlDatabase cria(const QString &nome, const Destino &destino)
{
    // A connection already registered under this name is replaced.
    QSqlDatabase conexao = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
    conexao.setHostName(destino.host);
    conexao.setPort(destino.porta);
    conexao.setDatabaseName(destino.banco);
    conexao.setUserName(destino.usuario);
    conexao.setPassword(destino.senha);
    return conexao;
}

} // namespace ConexaoAmbiente
