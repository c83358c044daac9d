#pragma once
// The IN-lists (NORTA.CLAUSULA_IN) this program wrote in each connection's server session, as it
// wrote them. The server keeps them per session, so a lost session takes them away; the session
// opened in its place gets them back before any statement reads them, and the order list of a
// terminal still shows its orders after a database restart.
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

class Database;

class ListasSessao {
public:
    static ListasSessao &instancia();

    void limpa(const Database &db, int chave);
    // `coluna` is NUMERO, DATA or CARACTER; `texto` the value as it was bound.
    void acrescenta(const Database &db, int chave, const QString &coluna, const QString &texto);
    // Writes the lists of `db` again in its new session.
    void restaura(Database &db);

private:
    ListasSessao();

    struct Valor {
        int chave;
        QString coluna;
        QString texto;
    };
    QMutex guarda;
    QHash<QString, QList<Valor>> porBanco; // by database name, upper case
};
