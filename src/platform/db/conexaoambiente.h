#pragma once
// The database connection that the environment describes, read in one place by the reference
// host, the form capture tool and the tests: SAIDA_PG_HOST (a host name or a socket folder; by
// default the development server's socket folder under SAIDA_PG_RAIZ), SAIDA_PG_PORTA,
// SAIDA_PG_BANCO, SAIDA_PG_USUARIO and SAIDA_PG_SENHA. Defaults: the development server.
#include <QSqlDatabase>
#include <QString>

namespace ConexaoAmbiente {

struct Destino {
    QString host;
    int porta = 0;
    QString banco;
    QString usuario;
    QString senha;
};

Destino doAmbiente();
// The development server's socket folder (SAIDA_PG_RAIZ/sock), where local logins are trusted.
QString diretorioSocket();
// A Qt SQL connection named `nome` (PostgreSQL driver) to the destination, not yet opened.
QSqlDatabase cria(const QString &nome, const Destino &destino);

} // namespace ConexaoAmbiente
