/*
 * Answers questions about names by querying the PostgreSQL system catalogue over the connection
 * the caller passes in. Names are lowered before the lookup, as the server folds unquoted ones.
 * Answers about schemas and routines are kept in memory under one mutex, which stays locked
 * through the query; it is not recursive, so a method holding it must not call another that takes
 * it. Table and column lookups go to the server each time.
 */
#include "platform/db/catalogopostgres.h"

#include "platform/db/errobanco.h"

#include <QSqlError>
#include <QSqlQuery>

bool CatalogoPostgres::eEsquema(QSqlDatabase &conexao, const QString &nome)
{
    QMutexLocker trancado(&trava);
    if (!esquemasLidos) {
        QSqlQuery q(conexao);
        if (!q.exec(QStringLiteral("SELECT nspname FROM pg_catalog.pg_namespace")))
            throw ErroBanco::de(q.lastError());
        while (q.next())
            esquemas.insert(q.value(0).toString());
        // Set only once the whole list is in: a failed query throws before this point and the next
        // call reads again.
        esquemasLidos = true;
    }
    return esquemas.contains(nome.toLower());
}

bool CatalogoPostgres::rotinaSemArgumentos(QSqlDatabase &conexao, const QString &esquema, const QString &nome)
{
    const QString chave = esquema.toLower() + QLatin1Char('.') + nome.toLower();
    QMutexLocker trancado(&trava);
    const auto achado = rotinas.constFind(chave);
    if (achado != rotinas.constEnd())
        return *achado;
    QSqlQuery q(conexao);
    // pronargs counts input parameters. With 2 of them, both having defaults, 2 - 2 = 0 and the
    // routine qualifies; with a single default the result is 1 and it does not. One fitting
    // overload is enough.
    q.prepare(QStringLiteral(
        "SELECT count(*) FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace "
        "WHERE n.nspname = ? AND p.proname = ? AND p.pronargs - p.pronargdefaults = 0"));
    q.addBindValue(esquema.toLower());
    q.addBindValue(nome.toLower());
    if (!q.exec() || !q.next())
        throw ErroBanco::de(q.lastError());
    const bool existe = q.value(0).toInt() > 0;
    if (existe)
        rotinas.insert(chave, existe);
    return existe;
}

char CatalogoPostgres::tipoRotina(QSqlDatabase &conexao, const QString &esquema, const QString &nome)
{
    const QString chave = esquema.toLower() + QLatin1Char('.') + nome.toLower();
    QMutexLocker trancado(&trava);
    const auto achado = tipos.constFind(chave);
    if (achado != tipos.constEnd())
        return *achado;
    QSqlQuery q(conexao);
    // The aggregate returns a row even when nothing matches; its NULL then becomes the 0 result
    // below. If overloads mix functions and procedures, 'f' sorts before 'p' and wins.
    q.prepare(QStringLiteral(
        "SELECT min(p.prokind) FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace "
        "WHERE n.nspname = ? AND p.proname = ?"));
    q.addBindValue(esquema.toLower());
    q.addBindValue(nome.toLower());
    if (!q.exec() || !q.next())
        throw ErroBanco::de(q.lastError());
    const QString tipo = q.value(0).toString();
    const char resultado = tipo.isEmpty() ? 0 : tipo.at(0).toLatin1();
    if (resultado)
        tipos.insert(chave, resultado);
    return resultado;
}

bool CatalogoPostgres::eTabela(QSqlDatabase &conexao, const QString &esquema, const QString &nome)
{
    QSqlQuery q(conexao);
    // to_regclass yields NULL for a missing name instead of an error, which would abort an open
    // transaction. It accepts other relations too, such as views and sequences.
    q.prepare(QStringLiteral("SELECT to_regclass(quote_ident(?) || '.' || quote_ident(?)) IS NOT NULL"));
    q.addBindValue(esquema.toLower());
    q.addBindValue(nome.toLower());
    if (!q.exec() || !q.next())
        throw ErroBanco::de(q.lastError());
    return q.value(0).toBool();
}

QStringList CatalogoPostgres::tiposParametros(QSqlDatabase &conexao, const QString &esquema, const QString &nome)
{
    const QString chave = esquema.toLower() + QLatin1Char('.') + nome.toLower();
    QMutexLocker trancado(&trava);
    const auto achado = parametros.constFind(chave);
    if (achado != parametros.constEnd())
        return *achado;
    QSqlQuery q(conexao);
    q.prepare(QStringLiteral(
        "SELECT count(*), max(array_to_string(ARRAY(SELECT format_type(t, NULL) FROM unnest(p.proargtypes) t), ';')), "
        "bool_or(p.proallargtypes IS NOT NULL) "
        "FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace "
        "WHERE n.nspname = ? AND p.proname = ?"));
    q.addBindValue(esquema.toLower());
    q.addBindValue(nome.toLower());
    if (!q.exec() || !q.next())
        throw ErroBanco::de(q.lastError());
    QStringList tiposLidos;
    // proallargtypes is filled only when some parameter is not plain input. The empty text is
    // excluded because split would turn it into a list of one empty type. A single routine taking
    // (integer, text) arrives as "integer;text" and gives two entries.
    if (q.value(0).toInt() == 1 && !q.value(2).toBool() && !q.value(1).toString().isEmpty())
        tiposLidos = q.value(1).toString().split(QLatin1Char(';'));
    // An overloaded name is remembered with its empty list; a name without any routine is not
    // remembered.
    if (q.value(0).toInt() > 0)
        parametros.insert(chave, tiposLidos);
    return tiposLidos;
}

QString CatalogoPostgres::tipoColuna(QSqlDatabase &conexao, const QString &esquema, const QString &tabela,
                                     const QString &coluna)
{
    QMutexLocker trancado(&trava);
    QSqlQuery q(conexao);
    // The NULL modifier leaves out length and precision, so a numeric(10,2) column reads
    // "numeric". A missing table makes to_regclass NULL, which matches no row.
    q.prepare(QStringLiteral(
        "SELECT format_type(atttypid, NULL) FROM pg_catalog.pg_attribute "
        "WHERE attrelid = to_regclass(quote_ident(?) || '.' || quote_ident(?)) AND attname = ? AND NOT attisdropped"));
    q.addBindValue(esquema.toLower());
    q.addBindValue(tabela.toLower());
    q.addBindValue(coluna.toLower());
    if (!q.exec())
        throw ErroBanco::de(q.lastError());
    return q.next() ? q.value(0).toString() : QString();
}
