#pragma once
// Runs an anonymous PL/SQL block on the development server: the block becomes a temporary
// PL/pgSQL function whose parameters are the block's binds (a name used twice is one parameter),
// called by a prepared SELECT. Covers the PL/SQL the system sends and fails naming anything else.
#include "platform/db/catalogopostgres.h"
#include "platform/db/dialeto.h"
#include "platform/db/tokenizadorsql.h"
#include "platform/db/tradutorpostgres.h"

#include <QSet>

class TradutorBlocoPlsql {
public:
    TradutorBlocoPlsql(CatalogoPostgres &catalogo, QSqlDatabase &conexao, const TiposParametros &tipos);

    static bool eBloco(const QList<Token> &tokens);
    InstrucaoTraduzida traduz(const QString &bloco);

private:
    enum class Fase { Inicio, Declaracoes, Corpo, Excecoes, Fim };
    using Unidade = QList<Token>;

    static QList<Unidade> unidades(const QList<Token> &tokens);
    void substituiAtributos(QList<Token> &tokens);
    void traduzUnidade(const Unidade &unidade);
    void declara(const Unidade &unidade);
    void declaraCursor(const Unidade &unidade);
    void comanda(const Unidade &unidade, const QList<qsizetype> &sig);
    void chamaRotina(const Unidade &unidade, const QList<qsizetype> &sig);
    void atribui(const Unidade &unidade, const QList<qsizetype> &sig);
    void levantaErro(const Unidade &unidade, const QList<qsizetype> &sig);
    void converteAtribuicoes(Unidade &instrucao);
    QString trecho(const Unidade &unidade, qsizetype de = 0, qsizetype ate = -1);
    [[noreturn]] void recusa(const QString &construcao) const;
    QString tipoLocal(const Unidade &unidade, qsizetype de, qsizetype ate) const;
    QString criacaoDaFuncao(const QString &nome) const;

    CatalogoPostgres &catalogo;
    QSqlDatabase &conexao;
    const TiposParametros &tipos;
    TradutorPostgres sql;
    QStringList binds;
    QStringList declaracoes;
    QString corpo;
    QSet<QString> cursores;
    QSet<QString> declarados; // local names, lower case
    Fase fase = Fase::Inicio;
    int aninhamento = 0;              // open IF and LOOP statements
    QList<QPair<Fase, int>> externos; // phase and open controls of the blocks around a nested one
    bool commitVisto = false;
};
