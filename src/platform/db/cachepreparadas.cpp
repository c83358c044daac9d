/*
 * Ownership moves out with toma and back with devolve, so a statement in use is not in the list
 * and cannot be lent twice. The same text may be held more than once.
 */
#include "platform/db/cachepreparadas.h"

#include <QSqlQuery>

CachePreparadas::CachePreparadas(std::size_t limite_) : limite(limite_) { }

CachePreparadas::~CachePreparadas() = default;

std::unique_ptr<QSqlQuery> CachePreparadas::toma(const QString &texto)
{
    for (auto it = ociosas.begin(); it != ociosas.end(); ++it)
        if (it->first == texto) {
            std::unique_ptr<QSqlQuery> instrucao = std::move(it->second);
            ociosas.erase(it);
            return instrucao;
        }
    return nullptr;
}

void CachePreparadas::devolve(const QString &texto, std::unique_ptr<QSqlQuery> instrucao)
{
    if (!instrucao || limite == 0)
        return;
    // Releases the result set but keeps the statement prepared for its next execution.
    instrucao->finish();
    ociosas.emplace_front(texto, std::move(instrucao));
    while (ociosas.size() > limite)
        ociosas.pop_back(); // deallocated on the server as it goes
}

void CachePreparadas::limpa()
{
    ociosas.clear();
}
