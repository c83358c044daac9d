#pragma once
// The connection every statement runs on, known by its database name ("Data_Base"). Normally it
// adopts the host's open Qt SQL connection; a worker thread borrows a clone of its own, since a Qt
// SQL connection may only be used by the thread that owns it.
#include "platform/db/cachepreparadas.h"
#include "platform/db/dialeto.h"
#include "platform/db/protecaoinstrucao.h"

#include <QSqlDatabase>
#include <QStringList>

#include <functional>
#include <memory>

class ConexaoEmprestada;
class Query;

class Database {
public:
    explicit Database(const QString &databaseName = QStringLiteral("Data_Base"));
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    const QString &DatabaseName() const { return nome; }

    // "name=value" lines: the host's connection parameters, replaced as a whole.
    QStringList Params;
    QString parametro(const QString &nomeParametro) const;

    // Adopts the host's connection, open in this thread, by its Qt SQL connection name.
    // AfterConnect does not run: the host's session already has its role, NLS and company.
    void adota(const QString &nomeConexaoHost);
    // Opens a connection of the library's own (configured, not yet open), then runs AfterConnect.
    void conecta(QSqlDatabase conexaoNova);
    void fecha();
    bool Connected() const;

    // The open connection; raises when used from a thread other than the one holding it.
    QSqlDatabase &conexao();
    Dialeto &dialeto();
    // Identifies the server session itself: it changes when the connection is opened again.
    const void *identidadeConexao();

    // Read from the server connection itself, never tracked by hand.
    bool InTransaction();
    void StartTransaction();
    void Commit();
    void Rollback();

    std::function<void(Database &)> AfterConnect;
    // Runs, for every connection, after its lost session was opened again (the host's or our
    // own): what the program keeps in its server session is written there again.
    static void aoReabrirSessao(std::function<void(Database &)> passo);
    // Gives a worker's fresh clone the session state of this one (the session company).
    std::function<void(Database &principal, Database &clone)> AoClonar;

    // A clone from the pool, already handed over to the thread `destino`; it returns to the pool
    // when the lease ends. Opening a connection costs tens of milliseconds, too much per label.
    ConexaoEmprestada paraThread(QThread *destino);
    // A lend is near (a label is about to be requested): the idle clone it will hand over is woken
    // now, while the caller still works, rather than on the label's path. Never raises.
    void acordaProximoEmprestimo();

    // True exactly when the server accepts this user and password on a new TCP connection
    // (the local socket may trust every user). The password is never logged or kept.
    bool verificaSenha(const QString &usuario, const QString &senha, QString *erro = nullptr) const;
    // A new connection (configured, not open) to this one's server and database over TCP, as
    // this user with this password: what a password check opens and keeps. Its name is unique.
    QSqlDatabase conexaoTcpComo(const QString &usuario, const QString &senha) const;

    // The database with this name (without regard to case) for the calling thread: the clone a
    // worker is using (EscopoDatabase), else the registered one. Raises when none exists.
    static Database &porNome(const QString &databaseName);

private:
    // What closing the connection or losing its session ends; `fechaConsultas` false keeps the
    // queries' rows (a lost session).
    void largaSessao(bool fechaConsultas = true);
    friend class ConexaoEmprestada;
    friend class Query;
    friend class ProtecaoInstrucao;
    // Only the library begins and ends this connection's transactions: a statement's savepoint
    // may outlive it (ProtecaoInstrucao).
    bool guardaPontoEntreInstrucoes();
    ProtecaoInstrucao::Ponto pontoInstrucao = ProtecaoInstrucao::Ponto::Nenhum;
    // Queries holding a statement prepared on this connection: closing the connection closes
    // them and drops their statements.
    QList<Query *> consultas;
    // Statements of dropped queries, kept prepared for the next query of the same text.
    CachePreparadas preparadas;
    void guardaPreparada(const QString &texto, const void *sessao, std::unique_ptr<QSqlQuery> instrucao);
    const void *sessaoDoDriver() const; // as identidadeConexao, without reopening a lost session
    friend class EscopoDatabase;
    struct Pool;
    Database(const QString &databaseName, bool registrar);
    void instala(QSqlDatabase conexaoAberta);
    void reabre();
    std::unique_ptr<Database> novoClone();
    static bool viva(Database &clone);

    QString nome;
    bool registrado;
    QSqlDatabase banco;
    bool propria = false; // opened here (removed on close) rather than adopted
    std::unique_ptr<Dialeto> dialetoAtual;
    std::shared_ptr<Pool> pool;
};

// A worker's connection; move-only. Destroy it in the thread it was handed to.
class ConexaoEmprestada {
public:
    ConexaoEmprestada(ConexaoEmprestada &&) noexcept;
    ConexaoEmprestada &operator=(ConexaoEmprestada &&) = delete;
    ~ConexaoEmprestada();
    Database &database() { return *clone; }

private:
    friend class Database;
    ConexaoEmprestada(std::shared_ptr<Database::Pool> pool, std::unique_ptr<Database> clone, int geracao);
    std::shared_ptr<Database::Pool> pool;
    std::unique_ptr<Database> clone;
    int geracao;
};

// While it lives, statements of the calling thread that name db's database name run on db.
class EscopoDatabase {
public:
    explicit EscopoDatabase(Database &db);
    ~EscopoDatabase();
    EscopoDatabase(const EscopoDatabase &) = delete;
    EscopoDatabase &operator=(const EscopoDatabase &) = delete;

private:
    Database *anterior;
};
