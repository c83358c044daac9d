#include "platform/db/protecaoinstrucao.h"

#include "platform/db/database.h"
#include "platform/db/errobanco.h"
#include "platform/db/log.h"

#include <QSqlError>
#include <QSqlQuery>

const char *ProtecaoInstrucao::inicioComPonto()
{
    return "BEGIN; SAVEPOINT saida_instrucao";
}

ProtecaoInstrucao::ProtecaoInstrucao(Database &db_, Dialeto &dialeto) : db(db_)
{
    ativa = dialeto.precisaSavepoint() && db.InTransaction();
    if (!ativa)
        return;
    adiaLiberacao = db.guardaPontoEntreInstrucoes();
    const Ponto ponto = adiaLiberacao ? db.pontoInstrucao : Ponto::Nenhum;
    db.pontoInstrucao = Ponto::Nenhum; // until the savepoint is known to be set
    if (ponto == Ponto::Usado)
        executa("RELEASE SAVEPOINT saida_instrucao; SAVEPOINT saida_instrucao");
    else if (ponto == Ponto::Nenhum)
        executa("SAVEPOINT saida_instrucao");
}

ProtecaoInstrucao::~ProtecaoInstrucao()
{
    termina(false);
}

void ProtecaoInstrucao::desfaz()
{
    if (ativa)
        tenta("ROLLBACK TO SAVEPOINT saida_instrucao");
}

// A failure here leaves the transaction aborted; its next statement or its end tells.
void ProtecaoInstrucao::termina(bool ok)
{
    if (!ativa)
        return;
    ativa = false;
    if (!adiaLiberacao) {
        tenta(ok ? "RELEASE SAVEPOINT saida_instrucao"
                 : "ROLLBACK TO SAVEPOINT saida_instrucao; RELEASE SAVEPOINT saida_instrucao");
        return;
    }
    // Rolled back to, the savepoint is set again with nothing under it.
    if (ok)
        db.pontoInstrucao = Ponto::Usado;
    else if (tenta("ROLLBACK TO SAVEPOINT saida_instrucao"))
        db.pontoInstrucao = Ponto::Livre;
}

// What failed here is the connection or the transaction: the server says which.
void ProtecaoInstrucao::executa(const char *comando)
{
    QSqlQuery q(db.conexao());
    if (!q.exec(QLatin1String(comando)))
        throw ErroBanco::de(q.lastError());
}

bool ProtecaoInstrucao::tenta(const char *comando)
{
    QSqlQuery q(db.conexao());
    if (q.exec(QLatin1String(comando)))
        return true;
    qCWarning(lcDb) << "ponto de salvamento:" << comando << q.lastError().text();
    return false;
}
