// Frames per second through the weight-string processor, against the bare minimum that reads
// the same weight from the same frame, in one run. Run: build/bench/bench_balanca
#include "peripherals/tbalanca.h"
#include "platform/rtl/formatsettings.h"

#include <QStringView>

#include <benchmark/benchmark.h>

namespace {

const QString kPosicional = QStringLiteral("E 001250\r\n");
const QString kProtocolo = QStringLiteral("[1.250]\r\n");

// The terminal forces "." before it interprets packets.
void pontoDecimal()
{
    FormatSettings fs = *FormatSettings::atual();
    fs.DecimalSeparator = QLatin1Char('.');
    fs.ThousandSeparator = QLatin1Char(',');
    FormatSettings::publica(fs);
}

void QuadroPosicional(benchmark::State &estado)
{
    pontoDecimal();
    TBalanca balanca;
    balanca.setPosicaoInicioPeso(3);
    balanca.setTamanhoPeso(6);
    balanca.setCasasDecimaisPeso(3);
    balanca.setUtilizaEstabilizacaoBalanca(0);
    balanca.setQuantidadeVerificacoesPeso(3);
    for (auto _ : estado) {
        balanca.processarString(kPosicional);
        benchmark::DoNotOptimize(balanca.Peso());
    }
    estado.SetItemsProcessed(estado.iterations());
}

void MinimoPosicional(benchmark::State &estado)
{
    for (auto _ : estado) {
        bool ok = false;
        const double peso = QStringView(kPosicional).mid(2, 6).toDouble(&ok) / 1000;
        benchmark::DoNotOptimize(peso);
        benchmark::DoNotOptimize(ok);
    }
    estado.SetItemsProcessed(estado.iterations());
}

void QuadroProtocolo(benchmark::State &estado)
{
    pontoDecimal();
    TBalanca balanca;
    balanca.setProtocoloCapturaPeso(2);
    balanca.setUtilizaEstabilizacaoBalanca(1);
    for (auto _ : estado) {
        balanca.processarString(kProtocolo);
        benchmark::DoNotOptimize(balanca.Peso());
    }
    estado.SetItemsProcessed(estado.iterations());
}

void MinimoProtocolo(benchmark::State &estado)
{
    for (auto _ : estado) {
        const QStringView quadro = QStringView(kProtocolo).trimmed();
        bool ok = false;
        const double peso = quadro.mid(1, quadro.size() - 2).toDouble(&ok);
        benchmark::DoNotOptimize(peso);
        benchmark::DoNotOptimize(ok);
    }
    estado.SetItemsProcessed(estado.iterations());
}

// A network scale's stream in small chunks: assembly and processing of each frame.
void MontagemEQuadroPosicional(benchmark::State &estado)
{
    pontoDecimal();
    TBalanca balanca;
    balanca.setCaracterInicioString(2);
    balanca.setTamanhoBuffer(8);
    balanca.setPosicaoInicioPeso(3);
    balanca.setTamanhoPeso(6);
    balanca.setCasasDecimaisPeso(3);
    const QString pedacos[] = {QStringLiteral("\x02" "E 0"), QStringLiteral("012"), QStringLiteral("50")};
    for (auto _ : estado) {
        for (const QString &pedaco : pedacos) {
            const QString quadro = balanca.geraStringLeitura(pedaco);
            if (!quadro.isEmpty())
                balanca.processarString(quadro);
        }
        benchmark::DoNotOptimize(balanca.Peso());
    }
    estado.SetItemsProcessed(estado.iterations());
}

BENCHMARK(QuadroPosicional);
BENCHMARK(MinimoPosicional);
BENCHMARK(QuadroProtocolo);
BENCHMARK(MinimoProtocolo);
BENCHMARK(MontagemEQuadroPosicional);

} // namespace

BENCHMARK_MAIN();
