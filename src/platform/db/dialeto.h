#pragma once
// What differs between the production database and the development server: the statement text
// sent, how bind values travel, the session set-up and how results read back.
#include "platform/db/tipoparametro.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QVariant>

struct InstrucaoTraduzida {
    QString texto;
    // Parameter name (upper case) of each placeholder, in placeholder order.
    QStringList binds;
    // True: the text keeps ":name" placeholders and values are bound by name.
    bool bindPorNome = false;
    // Server object the statement needs (an anonymous block's function): its creation, run
    // unprepared once per connection, and its name.
    QString preparacao;
    QString objetoPreparado;
    // The block ended with COMMIT: the caller commits once the statement has run.
    bool commitAoFinal = false;
    // Names written in quotes in lower case ("abc"): a result column so named keeps its case.
    QStringList nomesCitados;
};

// The statement's parameters, one per name (upper case), in order of first appearance.
struct TipoBind {
    QString nome;
    TipoParametro tipo;
};
using TiposParametros = QList<TipoBind>;

inline TipoParametro tipoDe(const TiposParametros &tipos, const QString &nomeMaiusculo)
{
    for (const TipoBind &t : tipos)
        if (t.nome == nomeMaiusculo)
            return t.tipo;
    return TipoParametro::Desconhecido;
}

class Dialeto {
public:
    virtual ~Dialeto() = default;

    virtual InstrucaoTraduzida traduz(const QString &sql, const TiposParametros &tipos) = 0;
    virtual QVariant valorBind(TipoParametro tipo, const QVariant &valor) const = 0;
    // Runs on every connection adopted or opened.
    virtual void preparaSessao(QSqlDatabase &conexao) const = 0;
    virtual bool emTransacao(QSqlDatabase &conexao) const = 0;
    // True when the server session behind the connection is known to be gone (restart,
    // administrator): it must be opened again before the next statement.
    virtual bool conexaoPerdida(QSqlDatabase &) const { return false; }
    // True when an idle connection is known, without a trip to the server, to still have its
    // server session; false when only asking the server can tell.
    virtual bool sessaoOciosaIntacta(QSqlDatabase &) const { return false; }
    // Wakes an idle server session without waiting for its answer, so that a statement soon to
    // come does not pay for the wake-up; esperaSessaoAcordada takes the answer before the
    // connection is used again.
    virtual void acordaSessao(QSqlDatabase &) const { }
    virtual void esperaSessaoAcordada(QSqlDatabase &) const { }
    // True when a failing statement inside a transaction would abort the whole transaction,
    // so each statement must run under a savepoint to keep the work already done.
    virtual bool precisaSavepoint() const { return false; }
    virtual QString nomeColuna(const QString &nome) const { return nome; }
    // Enables the database role for a session the library opened itself. The password is a
    // secret: it is never logged.
    virtual void habilitaPapel(QSqlDatabase &conexao, const QString &papel, const QString &senha) = 0;
    // Creates the statement's server object on this connection unless it is already there.
    virtual void preparaObjetos(QSqlDatabase &, const InstrucaoTraduzida &) { }
    // True when the statement failed because its server object is gone (a temporary object
    // created inside a transaction that was rolled back); it will be created again.
    virtual bool objetoPerdido(const QSqlError &, const InstrucaoTraduzida &) { return false; }
    // True when a statement kept prepared no longer fits the tables it reads (their columns
    // changed); it will be prepared again.
    virtual bool preparacaoVencida(const QSqlError &) const { return false; }
    virtual QVariant valorLido(const QVariant &valor) const;
};
