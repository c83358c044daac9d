#pragma once
// Rewrites one Oracle statement for the development server, token by token.
#include "platform/db/catalogopostgres.h"
#include "platform/db/dialeto.h"
#include "platform/db/tokenizadorsql.h"

class TradutorPostgres {
public:
    TradutorPostgres(CatalogoPostgres &catalogo, QSqlDatabase &conexao, const TiposParametros &tipos);

    InstrucaoTraduzida traduz(const QString &sql);
    // A piece of an anonymous block: its binds are the block function's parameters, numbered by
    // first appearance in `binds` (which grows), already typed, so they get no cast.
    QString traduzTrecho(const QList<Token> &trecho, QStringList &binds);

private:
    void traduzTokens();
    void marcaTabelasDerivadas();
    void traduzToken(qsizetype i);
    void traduzBind(Token &t);
    qsizetype traduzNomeComposto(qsizetype i);
    void traduzPalavra(qsizetype i);
    qsizetype proximoSignificativo(qsizetype i) const;
    qsizetype anteriorSignificativo(qsizetype i) const;
    bool seguidoDeParentese(qsizetype i) const;
    bool juncaoAntiga(qsizetype i) const;
    qsizetype fechamento(qsizetype abertura) const;
    QList<QPair<qsizetype, qsizetype>> argumentos(qsizetype abertura) const;
    QString textoDe(qsizetype de, qsizetype ate) const;
    void converteArgumentos(qsizetype nome, const QString &esquema, const QString &rotina);
    void anotaNomeCitado(qsizetype i);
    void traduzDecodes();
    void traduzDecode(qsizetype i);
    void traduzRownums();
    void limitaPorRownum(qsizetype i);

    CatalogoPostgres &catalogo;
    QSqlDatabase &conexao;
    const TiposParametros &tipos;
    QList<Token> tokens;
    InstrucaoTraduzida resultado;
    bool emBloco = false;
};
