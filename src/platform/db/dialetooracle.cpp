#include "platform/db/dialetooracle.h"

#include "platform/db/errobanco.h"
#include "platform/db/tokenizadorsql.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

InstrucaoTraduzida DialetoOracle::traduz(const QString &sql, const TiposParametros &)
{
    InstrucaoTraduzida instrucao;
    instrucao.bindPorNome = true;
    QList<Token> tokens = tokenizaSql(sql);
    for (Token &t : tokens) {
        if (t.eSimbolo(QLatin1StringView("::")))
            t.texto = QStringLiteral(":"); // a doubled colon stands for a literal colon
        else if (t.tipo == TipoToken::Bind && !instrucao.binds.contains(t.nomeBind().toUpper()))
            instrucao.binds.append(t.nomeBind().toUpper());
    }
    instrucao.texto = juntaTokens(tokens);
    return instrucao;
}

QVariant DialetoOracle::valorBind(TipoParametro tipo, const QVariant &valor) const
{
    if (valor.isNull())
        return valor;
    switch (tipo) {
    case TipoParametro::Real: return valor.toDouble();
    case TipoParametro::Inteiro: return valor.toInt();
    case TipoParametro::Data: return QDateTime(valor.toDate(), QTime(0, 0));
    default: return valor;
    }
}

void DialetoOracle::preparaSessao(QSqlDatabase &) const
{
    // The host's session already carries the NLS settings, role and company.
}

bool DialetoOracle::emTransacao(QSqlDatabase &conexao) const
{
    QSqlQuery q(conexao);
    if (!q.exec(QStringLiteral("SELECT DBMS_TRANSACTION.LOCAL_TRANSACTION_ID FROM DUAL")) || !q.next())
        throw ErroBanco::de(q.lastError());
    return !q.value(0).isNull();
}

void DialetoOracle::habilitaPapel(QSqlDatabase &conexao, const QString &papel, const QString &senha)
{
    // SET ROLE takes no bind: the password is checked to be letters and digits only, so it can
    // change nothing else in the statement.
    static const QRegularExpression seguro(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!seguro.match(papel).hasMatch() || !seguro.match(senha).hasMatch())
        throw ErroBanco(QStringLiteral("Senha do papel %1 ausente ou inválida na configuração").arg(papel));
    QSqlQuery q(conexao);
    if (!q.exec(QStringLiteral("SET ROLE %1 IDENTIFIED BY %2").arg(papel, senha)))
        throw ErroBanco::de(q.lastError());
}
