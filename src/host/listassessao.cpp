/*
 * Keeps a copy in memory of the list values written to the database and writes them again when a
 * session is reopened. The constructor registers that replay, so it takes effect from the first
 * call of instancia(). A mutex guards the map.
 */
#include "host/listassessao.h"

#include "host/log.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace {

QString chaveDoBanco(const Database &db)
{
    return db.DatabaseName().toUpper();
}

} // namespace

ListasSessao &ListasSessao::instancia()
{
    static ListasSessao listas;
    return listas;
}

ListasSessao::ListasSessao()
{
    Database::aoReabrirSessao([this](Database &db) { restaura(db); });
}

void ListasSessao::limpa(const Database &db, int chave)
{
    QMutexLocker trancado(&guarda);
    auto valores = porBanco.find(chaveDoBanco(db));
    if (valores != porBanco.end())
        valores->removeIf([chave](const Valor &v) { return v.chave == chave; });
}

void ListasSessao::acrescenta(const Database &db, int chave, const QString &coluna, const QString &texto)
{
    QMutexLocker trancado(&guarda);
    porBanco[chaveDoBanco(db)].append({chave, coluna, texto});
}

void ListasSessao::restaura(Database &db)
{
    QList<Valor> valores;
    {
        // The values are copied under the lock and written after its release, so the mutex is not
        // held during the inserts.
        QMutexLocker trancado(&guarda);
        valores = porBanco.value(chaveDoBanco(db));
    }
    if (valores.isEmpty())
        return;
    qCInfo(lcHost) << "listas da sessão de" << db.DatabaseName() << "escritas de novo:" << valores.size()
                   << "valor(es)";
    for (const Valor &v : std::as_const(valores)) {
        Query q(db);
        // Inserted directly, because going through InsereClausulaIn would append each value to the
        // copy a second time.
        q.SQL << QStringLiteral("insert into NORTA.CLAUSULA_IN (CHAVE, %1) values (:CHAVE, :DADOS)").arg(v.coluna);
        q.ParamByName(QStringLiteral("CHAVE")).setAsInteger(v.chave);
        q.ParamByName(QStringLiteral("DADOS")).setAsString(v.texto);
        q.ExecSQL();
    }
}
