#include "platform/db/dialetopostgres.h"

#include "platform/db/errobanco.h"
#include "platform/db/tradutorblocoplsql.h"
#include "platform/db/tradutorpostgres.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>

#include <libpq-fe.h>
#include <poll.h>

#include <optional>

namespace {

// "yyyy-MM-dd HH:mm:ss" without the cost of Qt's general date formatting.
QString textoDataHora(const QDate &data, const QTime &hora)
{
    QString texto(19, Qt::Uninitialized);
    QChar *p = texto.data();
    auto digitos = [&p](int valor, int largura) {
        for (int k = largura - 1; k >= 0; --k, valor /= 10)
            p[k] = QLatin1Char(char('0' + valor % 10));
        p += largura;
    };
    auto separa = [&p](char c) { *p++ = QLatin1Char(c); };
    digitos(data.year(), 4), separa('-'), digitos(data.month(), 2), separa('-'), digitos(data.day(), 2);
    separa(' '), digitos(hora.hour(), 2), separa(':'), digitos(hora.minute(), 2), separa(':'),
        digitos(hora.second(), 2);
    return texto;
}

// The local wall clock a bind value stands for. A date is a calendar date: never turned into a
// local midnight, which does not exist where daylight saving starts at midnight. A local date-time
// keeps the clock it was given even inside the hour that the change skips (Qt calls it invalid,
// yet keeps its date and time); a value in another zone is converted to local time.
std::optional<QDateTime> relogioDeParede(const QVariant &valor)
{
    if (valor.metaType().id() == QMetaType::QDate) {
        const QDate data = valor.toDate();
        return data.isValid() ? std::optional(QDateTime(data, QTime(0, 0), Qt::UTC)) : std::nullopt;
    }
    if (valor.metaType().id() == QMetaType::QString && valor.toString().trimmed().isEmpty())
        return std::nullopt;
    const QDateTime dataHora = valor.toDateTime();
    if (dataHora.timeSpec() == Qt::LocalTime && dataHora.date().isValid() && dataHora.time().isValid())
        return QDateTime(dataHora.date(), dataHora.time(), Qt::UTC); // UTC: a clock with no gaps
    if (!dataHora.isValid())
        return std::nullopt;
    const QDateTime local = dataHora.toLocalTime();
    return QDateTime(local.date(), local.time(), Qt::UTC);
}

} // namespace

DialetoPostgres::DialetoPostgres() : comum(std::make_shared<Compartilhado>()) { }

DialetoPostgres::DialetoPostgres(std::shared_ptr<Compartilhado> compartilhado) : comum(std::move(compartilhado)) { }

std::unique_ptr<DialetoPostgres> DialetoPostgres::irmao() const
{
    return std::unique_ptr<DialetoPostgres>(new DialetoPostgres(comum));
}

InstrucaoTraduzida DialetoPostgres::traduz(const QString &sql, const TiposParametros &tipos)
{
    QString chave = sql;
    chave += QChar(0x1f);
    for (const TipoBind &t : tipos)
        chave += t.nome + letraTipo(t.tipo);
    {
        QMutexLocker trancado(&comum->trava);
        if (const InstrucaoTraduzida *pronta = comum->traducoes.object(chave))
            return *pronta;
    }
    if (!conexaoCatalogo)
        throw ErroBanco(QStringLiteral("Tradução sem conexão com o banco de dados"));
    InstrucaoTraduzida traduzida = TradutorBlocoPlsql::eBloco(tokenizaSql(sql))
        ? TradutorBlocoPlsql(comum->catalogo, *conexaoCatalogo, tipos).traduz(sql)
        : TradutorPostgres(comum->catalogo, *conexaoCatalogo, tipos).traduz(sql);
    QMutexLocker trancado(&comum->trava);
    comum->traducoes.insert(chave, new InstrucaoTraduzida(traduzida));
    return traduzida;
}

QVariant DialetoPostgres::valorBind(TipoParametro tipo, const QVariant &valor) const
{
    const QVariant nulo(QMetaType::fromType<QString>());
    if (valor.isNull())
        return nulo;
    switch (tipo) {
    case TipoParametro::Real:
    case TipoParametro::Inteiro: {
        bool ok = false;
        const double numero = valor.toDouble(&ok);
        if (!ok)
            throw ErroBanco(QStringLiteral("'%1' is not a valid floating point value").arg(valor.toString()));
        return QString::number(numero, 'g', QLocale::FloatingPointShortest);
    }
    case TipoParametro::Data:
    case TipoParametro::DataHora: {
        const std::optional<QDateTime> relogio = relogioDeParede(valor);
        if (!relogio)
            return nulo; // an invalid or empty date is NULL, as the production client sends it
        return textoDataHora(relogio->date(), tipo == TipoParametro::Data ? QTime(0, 0) : relogio->time());
    }
    default: {
        const QString texto = valor.toString();
        return texto.isEmpty() ? nulo : QVariant(texto); // the empty string is NULL, as in production
    }
    }
}

void DialetoPostgres::preparaSessao(QSqlDatabase &conexao) const
{
    // A database cloned from a template does not inherit ALTER DATABASE ... SET: set it here.
    // semantica_oracle (devdb) comes first: its operators give the production database's answers
    // where the server's own of the same types differ.
    const QString zona = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    const QString comandos[] = {
        QStringLiteral("SET search_path = semantica_oracle, oracle, pg_catalog, \"$user\", public"),
        QStringLiteral("SET TimeZone = '%1'").arg(zona),
        QStringLiteral("SET orafce.timezone = '%1'").arg(zona),
        QStringLiteral("SET DateStyle = 'ISO, DMY'"),
    };
    QSqlQuery q(conexao);
    for (const QString &comando : comandos)
        if (!q.exec(comando))
            throw ErroBanco::de(q.lastError());
    preparaCaracteresNumericos(conexao);
}

// The numeric characters belong to the session that the host set up; the library's own clones of
// it get the same, so a label worker converts numbers as the main connection does.
void DialetoPostgres::preparaCaracteresNumericos(QSqlDatabase &conexao) const
{
    QSqlQuery q(conexao);
    if (!q.exec(QStringLiteral("SELECT current_setting('%1', true)").arg(QLatin1StringView(kCaracteresNumericos)))
        || !q.next())
        throw ErroBanco::de(q.lastError());
    const QString daSessao = q.value(0).toString();
    QMutexLocker trancado(&comum->trava);
    if (!daSessao.isEmpty() || comum->caracteresNumericos.isEmpty()) {
        comum->caracteresNumericos = daSessao;
        return;
    }
    const QString herdados = comum->caracteresNumericos;
    trancado.unlock();
    q.prepare(QStringLiteral("SELECT set_config('%1', ?, false)").arg(QLatin1StringView(kCaracteresNumericos)));
    q.addBindValue(herdados);
    if (!q.exec())
        throw ErroBanco::de(q.lastError());
}

namespace {

PGconn *conexaoLibpq(QSqlDatabase &conexao)
{
    const QVariant alca = conexao.driver()->handle();
    // Qt registers libpq's handle under the struct's own name.
    if (!alca.isValid() || (qstrcmp(alca.typeName(), "pg_conn*") != 0 && qstrcmp(alca.typeName(), "PGconn*") != 0))
        throw ErroBanco(QStringLiteral("O driver não expõe a conexão do servidor"));
    return *static_cast<PGconn *const *>(alca.data());
}

} // namespace

bool DialetoPostgres::emTransacao(QSqlDatabase &conexao) const
{
    const PGTransactionStatusType estado = PQtransactionStatus(conexaoLibpq(conexao));
    return estado == PQTRANS_INTRANS || estado == PQTRANS_INERROR;
}

// libpq marks the connection bad once a command found the server gone; asking costs no round trip.
bool DialetoPostgres::conexaoPerdida(QSqlDatabase &conexao) const
{
    PGconn *pg = conexaoLibpq(conexao);
    return pg && PQstatus(pg) == CONNECTION_BAD;
}

// The server writes nothing to a session waiting for its next statement, unless to end it (or a
// notice): a socket with nothing to read is a session still there.
bool DialetoPostgres::sessaoOciosaIntacta(QSqlDatabase &conexao) const
{
    PGconn *pg = conexaoLibpq(conexao);
    if (!pg || PQstatus(pg) != CONNECTION_OK || PQtransactionStatus(pg) != PQTRANS_IDLE)
        return false;
    pollfd leitura{PQsocket(pg), POLLIN, 0};
    return ::poll(&leitura, 1, 0) == 0;
}

// A session idle for a second answers its first statement several times slower than the next
// ones (its process asleep, its caches cold). An empty query costs the server nothing to answer.
void DialetoPostgres::acordaSessao(QSqlDatabase &conexao) const
{
    PGconn *pg = conexaoLibpq(conexao);
    if (pg && PQstatus(pg) == CONNECTION_OK && PQtransactionStatus(pg) == PQTRANS_IDLE)
        PQsendQuery(pg, "");
}

// Qt's driver knows nothing of the query sent above: its answer is taken here, whatever it is (a
// session that ended meanwhile leaves the connection bad, for the caller to find).
void DialetoPostgres::esperaSessaoAcordada(QSqlDatabase &conexao) const
{
    PGconn *pg = conexaoLibpq(conexao);
    if (!pg || PQtransactionStatus(pg) != PQTRANS_ACTIVE)
        return;
    while (PGresult *resposta = PQgetResult(pg))
        PQclear(resposta);
}

QString DialetoPostgres::nomeColuna(const QString &nome) const
{
    // The server folds unquoted names to lower case; the production database reports upper case.
    return nome == nome.toLower() ? nome.toUpper() : nome;
}

void DialetoPostgres::preparaObjetos(QSqlDatabase &conexao, const InstrucaoTraduzida &instrucao)
{
    if (instrucao.preparacao.isEmpty() || criados.contains(instrucao.objetoPreparado))
        return;
    QSqlQuery ddl(conexao);
    // Unprepared: Qt would take the ":x" of a function body for placeholders.
    if (!ddl.exec(instrucao.preparacao))
        throw ErroBanco::de(ddl.lastError());
    criados.insert(instrucao.objetoPreparado);
}

bool DialetoPostgres::objetoPerdido(const QSqlError &erro, const InstrucaoTraduzida &instrucao)
{
    const QString funcao = instrucao.objetoPreparado.section(QLatin1Char('.'), -1);
    const QString primeiraLinha = erro.databaseText().section(QLatin1Char('\n'), 0, 0);
    // The function alone is gone (42883), or the whole temporary schema when it was created in
    // that rolled-back transaction (3F000).
    const bool funcaoSumiu = erro.nativeErrorCode() == QLatin1StringView("42883") && primeiraLinha.contains(funcao);
    const bool esquemaSumiu
        = erro.nativeErrorCode() == QLatin1StringView("3F000") && primeiraLinha.contains(QLatin1StringView("pg_temp"));
    if (funcao.isEmpty() || !(funcaoSumiu || esquemaSumiu))
        return false;
    criados.remove(instrucao.objetoPreparado);
    return true;
}

// The server refuses to run a prepared statement whose result columns changed since it was prepared.
bool DialetoPostgres::preparacaoVencida(const QSqlError &erro) const
{
    return erro.nativeErrorCode() == QLatin1StringView("0A000")
        && erro.databaseText().contains(QLatin1StringView("cached plan must not change result type"));
}

// SET ROLE here would change USER, which the terminal compares with stored user names: the role
// is only checked to be granted to the session user.
void DialetoPostgres::habilitaPapel(QSqlDatabase &conexao, const QString &papel, const QString &)
{
    QSqlQuery q(conexao);
    q.prepare(QStringLiteral("SELECT pg_has_role(session_user, ?, 'MEMBER')"));
    q.addBindValue(papel);
    if (!q.exec() || !q.next())
        throw ErroBanco::de(q.lastError());
    if (!q.value(0).toBool())
        throw ErroBanco(QStringLiteral("O papel %1 não foi concedido ao usuário").arg(papel));
}
