#pragma once
// What the development server's catalogue says about names the translator cannot decide alone:
// is "x" a schema, is "schema.name" a routine that can be called with no argument. What exists is
// remembered; what does not is asked again, since a later script may create it.
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>

class CatalogoPostgres {
public:
    bool eEsquema(QSqlDatabase &conexao, const QString &nome);
    // nome as stored: "pkg.routine" for a package routine.
    bool rotinaSemArgumentos(QSqlDatabase &conexao, const QString &esquema, const QString &nome);
    bool eTabela(QSqlDatabase &conexao, const QString &esquema, const QString &nome);
    // 'p' for a procedure, 'f' for a function, 0 when no routine has that name.
    char tipoRotina(QSqlDatabase &conexao, const QString &esquema, const QString &nome);
    // Types of the parameters of the one routine of that name, all of them input parameters;
    // empty when there are several, or output parameters, or none.
    // Type of a table's column as the server writes it; empty when there is no such column.
    QString tipoColuna(QSqlDatabase &conexao, const QString &esquema, const QString &tabela, const QString &coluna);
    QStringList tiposParametros(QSqlDatabase &conexao, const QString &esquema, const QString &nome);

private:
    QMutex trava;
    QSet<QString> esquemas;
    bool esquemasLidos = false;
    QHash<QString, bool> rotinas;
    QHash<QString, char> tipos;
    QHash<QString, QStringList> parametros;
};
