// Frames per second through the weight-string processor, against the bare minimum that reads
// the same weight from the same frame, in one run. Run: build/bench/bench_balanca
#include "peripherals/tbalanca.h"
#include "platform/rtl/formatsettings.h"

#include <QStringView>

#include <algorithm>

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

// The bare minimum doing the processor's work on the same frame: the line breaks removed, the
// process's decimal separator read, the digits checked, the weight read and the stability
// counter kept (three equal readings), so the ratio to QuadroPosicional is an honest one.
struct Estabilidade {
    double anterior = -1;
    int iguais = 0;
    bool conta(double peso)
    {
        iguais = peso == anterior ? iguais + 1 : 0;
        anterior = peso;
        return iguais >= 3;
    }
};

bool soDigitos(QStringView texto)
{
    return !texto.isEmpty() && std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
}

void MinimoPosicional(benchmark::State &estado)
{
    pontoDecimal();
    Estabilidade estabilidade;
    for (auto _ : estado) {
        QString quadro = kPosicional;
        quadro.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        const QChar decimal = FormatSettings::atual()->DecimalSeparator;
        const QStringView digitos = QStringView(quadro).mid(2, 6);
        bool ok = soDigitos(digitos);
        const double peso = ok ? digitos.toDouble(&ok) / 1000 : 0;
        benchmark::DoNotOptimize(decimal);
        benchmark::DoNotOptimize(peso);
        benchmark::DoNotOptimize(estabilidade.conta(peso));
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
    pontoDecimal();
    Estabilidade estabilidade;
    for (auto _ : estado) {
        QString quadro = kProtocolo;
        quadro.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        const QChar decimal = FormatSettings::atual()->DecimalSeparator;
        const QStringView valor = QStringView(quadro).trimmed().mid(1, quadro.size() - 2);
        bool ok = false;
        const double peso = valor.toString().replace(decimal, QLatin1Char('.')).toDouble(&ok);
        benchmark::DoNotOptimize(peso);
        benchmark::DoNotOptimize(estabilidade.conta(peso));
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
    const QString pedacos[] = {QStringLiteral("\x02"
                                              "E 0"),
                               QStringLiteral("012"), QStringLiteral("50")};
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
