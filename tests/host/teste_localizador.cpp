// The component localizer's file: its languages counted in the order the file lists them (the
// second one is the one the library selects), texts read whole, in UTF-8 or the Windows code page.
#include "host/localizadorcomponentes.h"
#include "host/tdatamodule_library.h"
#include "platform/ui/interacaoqt.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CasoLocalizador {
    const char *nome;
    QByteArray conteudo;
    QString esperado; // the text of key "BotaoSim" in language 1
};

void PrintTo(const CasoLocalizador &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

class Localizador : public ::testing::TestWithParam<CasoLocalizador> { };

TEST_P(Localizador, SegundoIdiomaDoArquivoNaOrdemEmQueEleOsLista)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath(QStringLiteral("traducaodevexpress.ini"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(GetParam().conteudo);
    f.close();

    LocalizadorComponentes localizador;
    ASSERT_TRUE(localizador.carrega(arquivo));
    localizador.LanguageIndex = 1;
    EXPECT_EQ(localizador.texto(QStringLiteral("BotaoSim"), QStringLiteral("padrão")), QStringLiteral("padrão"))
        << "inactive, the built-in text";
    localizador.Active = true;
    EXPECT_EQ(localizador.texto(QStringLiteral("BotaoSim"), QStringLiteral("padrão")), GetParam().esperado);
    EXPECT_EQ(localizador.texto(QStringLiteral("Ausente"), QStringLiteral("padrão")), QStringLiteral("padrão"));
}

INSTANTIATE_TEST_SUITE_P(
    Arquivos, Localizador,
    ::testing::Values(
        CasoLocalizador{"fora da ordem alfabetica",
                        "[Portugues]\r\nBotaoSim=Sim\r\n[English]\r\nBotaoSim=Yes\r\n[Espanol]\r\nBotaoSim=Si\r\n",
                        QStringLiteral("Yes")},
        CasoLocalizador{"texto com virgulas e comentarios",
                        "; gerado pelo instalador\n[Zulu]\nBotaoSim=Yebo\n\n[Alfa]\nBotaoSim = Sim, gravar\n",
                        QStringLiteral("Sim, gravar")},
        CasoLocalizador{"pagina de codigo do Windows",
                        "[Portugues]\nBotaoSim=N\xe3o\n[Espanol]\nBotaoSim=S\xed, se\xf1or\n",
                        QStringLiteral("Sí, señor")}));

TEST(Localizador, ArquivoQueNaoAbreNaoCarrega)
{
    LocalizadorComponentes localizador;
    EXPECT_FALSE(localizador.carrega(QStringLiteral("/nao/existe/traducaodevexpress.ini")));
}

// The file beside the program, read by the data module as the library starts: the message boxes'
// buttons show its second language, other buttons keep the interface's own; the module gone, so
// are its texts.
TEST(Localizador, TextosDoArquivoChegamAosBotoesDasMensagens)
{
    const QString arquivo = TDataModule_Library::arquivoTraducaoComponentes();
    ASSERT_FALSE(QFile::exists(arquivo)) << "a file of the installation is in the way: " << arquivo.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Portugues]\nBotaoSim=Sim\n[Planta]\nBotaoSim=Confirmar\nBotaoCancelar=Voltar\n");
    f.close();
    const auto remove = qScopeGuard([&] { QFile::remove(arquivo); });
    {
        TDataModule_Library modulo;
        EXPECT_EQ(textoBotao(mbYes), QStringLiteral("Confirmar"));
        EXPECT_EQ(textoBotao(mbCancel), QStringLiteral("Voltar"));
        EXPECT_EQ(textoBotao(mbNo), QCoreApplication::translate("Interacao", "&Não"));
    }
    EXPECT_EQ(textoBotao(mbYes), QCoreApplication::translate("Interacao", "&Sim"));
}

} // namespace
