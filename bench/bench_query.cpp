// The query layer against the bare minimum doing the same work on the same server, in one run:
// (a) a prepared one-row select with three binds, repeated; (b) a 1,000-row select read to the end.
// Run: build/bench/bench_query (needs scripts/devdb start).
#include "platform/db/query.h"
#include "suporte/bancoteste.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

// Later than every row: the last one starts 1,000 minutes after 2026-12-15 08:00, at 00:40 on the
// 16th. The date condition is therefore evaluated but rejects nothing.
const QDateTime kLimite(QDate(2030, 1, 1), QTime(0, 0));

// The ids run from 1 to 1000 and each motivo is "motivo " plus the id; the one-row benchmarks
// rebuild both values to hit exactly one row.
void preparaTabela()
{
    BancoTeste::executa(QStringLiteral(
        "CREATE TABLE norta.t_bench (id numeric primary key, motivo varchar(40), inicio oracle.date);"
        "INSERT INTO norta.t_bench SELECT g, 'motivo ' || g, timestamp '2026-12-15 08:00' + g * interval '1 minute'"
        " FROM generate_series(1, 1000) g"));
}

void QueryUmaLinha(benchmark::State &estado)
{
    Query q;
    // The text is set once, outside the timed loop; a pass pays only for closing, binding, opening
    // and reading.
    q.SQL << "select id, motivo, inicio from norta.t_bench where id = :id and motivo = :motivo and inicio < :inicio";
    int id = 0;
    for (auto _ : estado) {
        // Cycles through the ids that exist: 0 gives 1, 999 gives 1000, and 1000 wraps to 1.
        id = id % 1000 + 1;
        q.Close();
        q.ParamByName("id").setAsFloat(id);
        q.ParamByName("motivo").setAsString(QStringLiteral("motivo %1").arg(id));
        q.ParamByName("inicio").setAsDateTime(kLimite);
        q.Open();
        benchmark::DoNotOptimize(q.Fields(1).Value());
    }
}

// Binds the three values as text, hence the casts on the number and the date. Positions count from
// 0 while the placeholders count from $1, so position 0 fills $1.
void BrutoUmaLinha(benchmark::State &estado)
{
    QSqlQuery q(BancoTeste::banco().conexao());
    q.prepare(QStringLiteral("select id, motivo, inicio from norta.t_bench where id = CAST($1 AS numeric)"
                             " and motivo = $2 and inicio < CAST($3 AS timestamp(0))"));
    const QString limite = QStringLiteral("2030-01-01 00:00:00"); // kLimite as the server reads it
    int id = 0;
    for (auto _ : estado) {
        id = id % 1000 + 1;
        q.bindValue(0, QString::number(id));
        q.bindValue(1, QStringLiteral("motivo %1").arg(id));
        q.bindValue(2, limite);
        q.exec();
        q.next(); // the whole row, as the query buffers it
        benchmark::DoNotOptimize(q.value(0));
        benchmark::DoNotOptimize(q.value(1));
        benchmark::DoNotOptimize(q.value(2));
        // Releases the result but keeps the statement prepared for the next pass.
        q.finish();
    }
}

void QueryMilLinhas(benchmark::State &estado)
{
    Query q;
    q.SQL << "select id, motivo, inicio from norta.t_bench order by id";
    for (auto _ : estado) {
        // Closing and reopening inside the loop makes every pass run the select again, not just
        // walk rows already fetched.
        q.Close();
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            benchmark::DoNotOptimize(q.Fields(0).Value());
            benchmark::DoNotOptimize(q.Fields(1).Value());
            benchmark::DoNotOptimize(q.Fields(2).Value());
        }
    }
}

// Reads the same three columns of every row as QueryMilLinhas; the two must stay alike for their
// times to be comparable.
void BrutoMilLinhas(benchmark::State &estado)
{
    QSqlQuery q(BancoTeste::banco().conexao());
    q.prepare(QStringLiteral("select id, motivo, inicio from norta.t_bench order by id"));
    for (auto _ : estado) {
        q.exec();
        while (q.next()) {
            benchmark::DoNotOptimize(q.value(0));
            benchmark::DoNotOptimize(q.value(1));
            benchmark::DoNotOptimize(q.value(2));
        }
        q.finish();
    }
}

BENCHMARK(QueryUmaLinha);
BENCHMARK(BrutoUmaLinha);
BENCHMARK(QueryMilLinhas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BrutoMilLinhas)->Unit(benchmark::kMicrosecond);

} // namespace

// The test database must exist before its table is filled, and it is removed only after the runs,
// when the queries local to each benchmark are gone.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    BancoTeste::cria();
    preparaTabela();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BancoTeste::destroi();
    return 0;
}
