#pragma once
// Statements prepared on one connection and idle, kept for the next query of the same text. A
// query made for one lookup and dropped would otherwise cost the server three round trips (prepare,
// execute, deallocate) where a kept one costs one; the terminal makes several such lookups for
// every box. The oldest idle statements go beyond a bound. Used by the thread holding the connection.
#include <QString>

#include <list>
#include <memory>

class QSqlQuery;

class CachePreparadas {
public:
    explicit CachePreparadas(std::size_t limite = 128);
    ~CachePreparadas();
    CachePreparadas(const CachePreparadas &) = delete;
    CachePreparadas &operator=(const CachePreparadas &) = delete;

    // An idle statement of this text, taken out of the cache; null when none is kept.
    std::unique_ptr<QSqlQuery> toma(const QString &texto);
    // Keeps a statement prepared with this text, whose last execution went through.
    void devolve(const QString &texto, std::unique_ptr<QSqlQuery> instrucao);
    // Lets every kept statement go (the connection closes, or its server session was lost).
    void limpa();

private:
    std::size_t limite;
    std::list<std::pair<QString, std::unique_ptr<QSqlQuery>>> ociosas; // the most recent first
};
