// etiqueta-previa: draws a ZPL label file as the printer would print it, into a PNG picture, for
// the layouts' maintainers. Commands the preview does not draw are listed on the standard error,
// so the author knows what the picture leaves out.
//
//   etiqueta-previa FILE.zpl -o FILE.png [--dpi 203|300|600]
#include "labels/previa/previazpl.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool resolucaoValida(int dpi)
{
    return dpi == 203 || dpi == 300 || dpi == 600;
}

} // namespace

int main(int argc, char **argv)
{
    // A picture needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(QStringLiteral("Draws a ZPL label as the printer would print it."));
    opcoes.addHelpOption();
    opcoes.addPositionalArgument(QStringLiteral("FILE.zpl"), QStringLiteral("the label's ZPL"));
    const QCommandLineOption saida({QStringLiteral("o"), QStringLiteral("output")},
                                   QStringLiteral("the PNG picture to write"), QStringLiteral("FILE.png"));
    const QCommandLineOption dpi(QStringLiteral("dpi"), QStringLiteral("the printer's resolution: 203, 300 or 600"),
                                 QStringLiteral("N"), QStringLiteral("203"));
    opcoes.addOption(saida);
    opcoes.addOption(dpi);
    opcoes.process(aplicacao);

    const int resolucao = opcoes.value(dpi).toInt();
    if (opcoes.positionalArguments().size() != 1 || !opcoes.isSet(saida) || !resolucaoValida(resolucao)) {
        std::fprintf(stderr, "usage: etiqueta-previa FILE.zpl -o FILE.png [--dpi 203|300|600]\n");
        return 2;
    }
    const QString entrada = opcoes.positionalArguments().constFirst();
    QFile arquivo(entrada);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "etiqueta-previa: cannot read %s: %s\n", qPrintable(entrada),
                     qPrintable(arquivo.errorString()));
        return 1;
    }
    const PreviaZPL previa = RenderizaZPL(arquivo.readAll(), resolucao);
    for (const QString &comando : previa.naoSuportados)
        std::fprintf(stderr, "etiqueta-previa: not drawn: %s\n", qPrintable(comando));
    for (const QString &falha : previa.falhas)
        std::fprintf(stderr, "etiqueta-previa: barcode not encoded: %s\n", qPrintable(falha));
    if (!previa.imagem.save(opcoes.value(saida), "PNG")) {
        std::fprintf(stderr, "etiqueta-previa: cannot write %s\n", qPrintable(opcoes.value(saida)));
        return 1;
    }
    return 0;
}
