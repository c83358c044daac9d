// etiqueta-previa as a layout's maintainer runs it: a ZPL file in, a PNG of the label out, the
// commands the picture leaves out on the standard error.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Execucao {
    int codigo = -1;
    QString erros;
};

// ETIQUETA_PREVIA must expand to a string literal holding the program's path. A program that does
// not start or outlasts 30 seconds fails the test through EXPECT_TRUE, but the function still
// returns, and the exit code then means nothing.
Execucao executa(const QStringList &argumentos)
{
    QProcess programa;
    programa.start(QStringLiteral(ETIQUETA_PREVIA), argumentos);
    EXPECT_TRUE(programa.waitForFinished(30000));
    return {programa.exitCode(), QString::fromUtf8(programa.readAllStandardError())};
}

TEST(FerramentaPrevia, DesenhaOArquivoNaResolucaoPedida)
{
    QTemporaryDir pasta;
    const QString zpl = pasta.filePath(QStringLiteral("caixa.zpl"));
    const QString png = pasta.filePath(QStringLiteral("caixa.png"));
    QFile arquivo(zpl);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("^XA^MD10^PW1200^LL960^FO90,480^BY4^BCN,240,Y,N,N^FD123^FS^XZ");
    // Closed before the run so the buffered bytes are on disk when the other process reads them.
    arquivo.close();
    const Execucao execucao = executa({zpl, QStringLiteral("-o"), png, QStringLiteral("--dpi"), QStringLiteral("300")});
    EXPECT_EQ(execucao.codigo, 0) << execucao.erros.toStdString();
    EXPECT_TRUE(execucao.erros.contains(QStringLiteral("not drawn: ^MD"))) << execucao.erros.toStdString();
    const QImage imagem(png);
    EXPECT_EQ(imagem.size(), QSize(1200, 960));
    // PNG stores whole dots per metre: 300 / 0.0254 is 11811.02, kept as 11811, which comes back
    // as 299.9994. Hence the rounding.
    EXPECT_EQ(qRound(imagem.dotsPerMeterX() * 0.0254), 300);
}

TEST(FerramentaPrevia, RecusaUsoErradoEArquivoAusente)
{
    QTemporaryDir pasta;
    const QString png = pasta.filePath(QStringLiteral("x.png"));
    EXPECT_EQ(executa({pasta.filePath(QStringLiteral("x.zpl"))}).codigo, 2) << "no output";
    // a.zpl is not created here, so code 2 instead of the 1 expected below for an absent file
    // shows that the resolution is refused first.
    EXPECT_EQ(
        executa({QStringLiteral("a.zpl"), QStringLiteral("-o"), png, QStringLiteral("--dpi"), QStringLiteral("150")})
            .codigo,
        2);
    const Execucao ausente = executa({pasta.filePath(QStringLiteral("nao-existe.zpl")), QStringLiteral("-o"), png});
    EXPECT_EQ(ausente.codigo, 1);
    EXPECT_TRUE(ausente.erros.contains(QStringLiteral("cannot read")));
    EXPECT_FALSE(QFile::exists(png));
}

} // namespace
