// The data packet fed a scale's stream in small reads: the cost of a read must not grow with what
// is pending. A wrong stop character (a start, then nothing that ends a frame) is the worst case;
// a well-formed stream is the usual one.
#include "platform/devices/pacotedados.h"

#include <QLoggingCategory>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype LEITURA = 64;

void alimenta(benchmark::State &estado, const QString &fluxo, const QString &fim)
{
    const qsizetype total = estado.range(0);
    for (auto _ : estado) {
        PacoteDados pacote;
        pacote.StartString = QStringLiteral("\x02");
        pacote.StopString = fim;
        pacote.IncludeStrings = true;
        qsizetype pacotes = 0;
        QObject::connect(&pacote, &PacoteDados::Packet, [&](const QString &) { ++pacotes; });
        for (qsizetype lido = 0; lido < total; lido += LEITURA)
            pacote.recebe(fluxo.mid(lido % (fluxo.size() - LEITURA), LEITURA));
        benchmark::DoNotOptimize(pacotes);
    }
    estado.SetBytesProcessed(estado.iterations() * total);
}

// Bytes per second stay flat as the stream grows: each read is scanned once.
void BM_QuadroQueNuncaTermina(benchmark::State &estado)
{
    const QString fluxo = QStringLiteral("\x02") + QString(64 * 1024, QLatin1Char('7'));
    alimenta(estado, fluxo, QStringLiteral("\r"));
}
BENCHMARK(BM_QuadroQueNuncaTermina)->RangeMultiplier(8)->Range(64 * 1024, 4 * 1024 * 1024);

void BM_QuadrosBemFormados(benchmark::State &estado)
{
    const QString fluxo = QStringLiteral("\x02"
                                         "E020350\r")
                              .repeated(8 * 1024);
    alimenta(estado, fluxo, QStringLiteral("\r"));
}
BENCHMARK(BM_QuadrosBemFormados)->RangeMultiplier(8)->Range(64 * 1024, 4 * 1024 * 1024);

void BM_QuadrosSemCaractereDeFim(benchmark::State &estado)
{
    const QString fluxo = QStringLiteral("\x02"
                                         "E020350\r")
                              .repeated(8 * 1024);
    alimenta(estado, fluxo, QString());
}
BENCHMARK(BM_QuadrosSemCaractereDeFim)->RangeMultiplier(8)->Range(64 * 1024, 4 * 1024 * 1024);

} // namespace

int main(int argc, char **argv)
{
    // The dropped-noise warning comes once per packet object, that is once per iteration here.
    QLoggingCategory::setFilterRules(QStringLiteral("saida.dispositivos.warning=false"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
