#pragma once
// Inside an open transaction a failing statement would abort the whole transaction on the
// development server, where the production database undoes only that statement: each statement
// runs under a savepoint there.
//
// On a connection the library opened itself, whose transactions only the library begins and
// ends, the savepoint outlives its statement: the next statement's command releases it and sets
// its own in one round trip, the transaction's end releases the last, and the first is set with
// the BEGIN. On the host's connection the host may end a transaction behind our back, where
// releasing a savepoint that is gone would abort the host's next transaction: there each
// statement sets and releases its own.
class Database;
class Dialeto;

class ProtecaoInstrucao {
public:
    // The state of a connection's statement savepoint inside its transaction.
    enum class Ponto {
        Nenhum, // none set
        Livre, // set, nothing run under it yet
        Usado, // set, a statement that succeeded ran under it
    };

    // The command that begins a transaction together with its first statement's savepoint.
    static const char *inicioComPonto();

    ProtecaoInstrucao(Database &db, Dialeto &dialeto);
    ~ProtecaoInstrucao();
    ProtecaoInstrucao(const ProtecaoInstrucao &) = delete;
    ProtecaoInstrucao &operator=(const ProtecaoInstrucao &) = delete;

    // Undoes what the statement did so far; the savepoint stays for another try.
    void desfaz();
    void termina(bool ok);

private:
    void executa(const char *comando);
    bool tenta(const char *comando);
    Database &db;
    bool ativa = false;
    bool adiaLiberacao = false;
};
