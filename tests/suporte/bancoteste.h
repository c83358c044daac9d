#pragma once
// A fresh database for one test program, cloned from the development template (schemas and
// routines, no demo data) and dropped at the end. The program's host connection is open on it,
// adopted by the "Data_Base" database, as the host hands it over in production.
#include "platform/db/database.h"

#include <QSqlDatabase>
#include <QString>

class BancoTeste {
public:
    // Name of the host connection (as the host would pass it to the library).
    static constexpr const char *kConexaoHost = "host";

    // adotar: the program's "Data_Base" adopts the host connection (programs that build the
    // library's own data module leave that to it).
    static void cria(bool adotar = true);
    static void destroi();

    static Database &banco();
    static QString nome();
    // Connection settings of the development cluster, from scripts/devdb.conf's variables.
    static QString diretorioSocket();
    static int porta();
    // A connection (not opened) to a database of the development server over its local socket.
    static QSqlDatabase conexaoLocal(const QString &nomeConexao, const QString &banco, const QString &usuario);
    // A new, configured (not yet open) connection to the test database over the local socket.
    static QSqlDatabase novaConexao(const QString &nomeConexao, const QString &usuario = QStringLiteral("NORTA"));
    // Runs administrative SQL (unprepared, so $$ bodies pass untouched) on the test database.
    static void executa(const QString &sql);
    // Runs SQL on the maintenance database as the server's superuser: what a database cannot do
    // to itself (refuse connections, end every session on it).
    static void executaComoAdministrador(const QString &sql);
};
