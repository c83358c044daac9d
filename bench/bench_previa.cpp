// One 4 x 6 inch box label drawn at 203 dpi, against the bare minimum of the same size: the
// picture with only the box number's barcode. Run: build/bench/bench_previa
#include "labels/previa/previazpl.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

// ^PW812 and ^LL1218 are 4 and 6 inches at 203 dots per inch, so they go together with the 203
// given to RenderizaZPL. ^CI28 declares the field data as UTF-8, which the accented captions need.
// The ^GB frame starts at 20,20 and measures 772 by 1178, so it ends at 792,1198 and leaves 20
// dots on each side.
const QByteArray kEtiqueta = QByteArrayLiteral("^XA^CI28^PW812^LL1218"
                                               "^FO30,30^A0N,40,40^FD1001 - COSTELA BOVINA^FS"
                                               "^FO30,95^A0N,30,30^FDPeso líquido: 19.350 kg^FS"
                                               "^FO30,135^A0N,30,30^FDPeso bruto: 20.000 kg^FS"
                                               "^FO30,175^A0N,30,30^FDProdução: 15/12/2026   Validade: 15/03/2027^FS"
                                               "^FO30,215^A0N,30,30^FDLote: 4711   SIF: 1234^FS"
                                               "^FO20,20^GB772,1178,4^FS"
                                               "^FO60,320^BY3^BCN,160,Y,N,N^FD2026121500042^FS"
                                               "^FO60,560^BY3^BEN,120^FD789123451020^FS"
                                               "^FO500,560^BQN,2,6^FDQA,2026121500042;19.350^FS^XZ");

void EtiquetaCompleta(benchmark::State &estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(RenderizaZPL(kEtiqueta, 203));
}
BENCHMARK(EtiquetaCompleta)->Unit(benchmark::kMillisecond);

// Same label size, barcode data and position as the full label, so the difference in time is the
// cost of the texts, the frame and the other two symbols.
void SoCodigoDeBarras(benchmark::State &estado)
{
    for (auto _ : estado)
        benchmark::DoNotOptimize(RenderizaZPL("^XA^PW812^LL1218^FO60,320^BY3^BCN,160,N^FD2026121500042^FS^XZ", 203));
}
BENCHMARK(SoCodigoDeBarras)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before QGuiApplication, which picks its platform plugin while it is constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
