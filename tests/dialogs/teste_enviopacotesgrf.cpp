// Graphics packages sent to a port on the test database: the files of the chosen packages in order,
// one log row each; an empty package sends nothing; a port that would print nothing is refused
// before anything is logged; a port failure stops at that file.
#include "dialogs/enviopacotesgrf.h"
#include "suporte/bancoteste.h"
#include "suporte/consulta.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives EnvioPacotesGRF::Envia with writers passed in as lambdas, or with files in a temporary
// folder standing for ports, and compares the bytes written with the log rows. The packages are
// inserted once for the whole run, while SetUp empties the log table, so registros() sees the rows
// of the current test alone. It joins them in id order into one string, which lets a single
// comparison check content, order and count.
class EnvioGRF : public ::testing::Test {
protected:
    void SetUp() override
    {
        // std::exchange returns the old value, so the insert runs on the first SetUp alone; a
        // repeat would insert the same ids again.
        static bool semeado = false;
        if (!std::exchange(semeado, true))
            BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_pcp.pacote_grf (id_pacote_grf, descricao) VALUES (13101, 'LOGO'), (13102, 'SELO'), (13103, 'VAZIO');
INSERT INTO norta_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) VALUES
  (13111, 13101, ' LOGO.GRF ', '~DGLOGO'), (13112, 13101, 'MARCA.GRF', '~DGMARCA'), (13121, 13102, 'SELO.GRF', '~DGSELÓ'))SQL"));
        BancoTeste::executa(QStringLiteral("DELETE FROM norta_pcp.arquivos_grf_impressao"));
        ASSERT_TRUE(pasta.isValid());
    }
    static QString registros()
    {
        // string_agg over no rows gives NULL, which becomes an empty string; the isEmpty() checks
        // depend on that.
        return valorDe(QStringLiteral("select string_agg(nome_arquivo || '/' || descricao_pacote || '/' || "
                                      "id_arquivos_grf || '/' || porta_impressao, ',' order by "
                                      "id_arquivos_grf_impressao) from norta_pcp.arquivos_grf_impressao"))
            .toString();
    }
    QTemporaryDir pasta;
};

TEST_F(EnvioGRF, ArquivosDosPacotesEscolhidosEmOrdemERegistrados)
{
    QList<QByteArray> escritos;
    const auto grava = [&](const QByteArray &conteudo, const QString &) { escritos << conteudo; };
    const QString porta = pasta.filePath(QStringLiteral("LPT1"));

    // The ids are passed as 13102, 13101, yet LOGO's files are expected first: the output does not
    // follow the caller's order.
    EXPECT_EQ(EnvioPacotesGRF::Envia({13102, 13101}, porta, grava), 3);

    // Contents gain a CR LF, and the Ó of SELO must leave as the single Latin-1 byte D3, not as
    // two UTF-8 bytes.
    EXPECT_EQ(escritos, (QList<QByteArray>{"~DGLOGO\r\n", "~DGMARCA\r\n", "~DGSEL\xd3\r\n"}));
    EXPECT_EQ(registros(),
              QStringLiteral("LOGO.GRF/LOGO/13111/%1,MARCA.GRF/LOGO/13112/%1,SELO.GRF/SELO/13121/%1").arg(porta));
}

TEST_F(EnvioGRF, PacoteVazioNadaEnvia)
{
    EXPECT_EQ(EnvioPacotesGRF::Envia({13103}, pasta.filePath(QStringLiteral("LPT1"))), 0);
    EXPECT_TRUE(registros().isEmpty());
}

TEST_F(EnvioGRF, PortaQueNaoImprimeRecusadaSemRegistro)
{
    // "prn " checks that case and a trailing space do not get round the refusal.
    for (const char *porta : {"PRN", "prn ", "TSPRN"}) {
        EXPECT_THROW(EnvioPacotesGRF::Envia({13101}, QString::fromLatin1(porta)), PortaRecusadaGRF) << porta;
    }
    EXPECT_TRUE(registros().isEmpty());
}

// With the station's default printer behind them, "PRN" and "TSPRN" print there and are logged;
// the port's file is never written.
TEST_F(EnvioGRF, PrnETsprnVaoParaAImpressoraDoSistema)
{
    for (const char *porta : {"PRN", "TSPRN"}) {
        BancoTeste::executa(QStringLiteral("DELETE FROM norta_pcp.arquivos_grf_impressao"));
        QStringList impressos;
        // FAIL() returns from the function it is in, so this lambda has to return void.
        const auto naPorta = [](const QByteArray &, const QString &) { FAIL() << "written to a port"; };
        const auto noSistema = [&](const QByteArray &conteudo, const QString &nome) {
            impressos << nome + QLatin1Char(':') + QString::fromLatin1(conteudo.left(4));
        };
        EXPECT_EQ(EnvioPacotesGRF::Envia({13101}, QString::fromLatin1(porta), naPorta, noSistema), 2) << porta;
        EXPECT_EQ(impressos.size(), 2) << porta;
        EXPECT_TRUE(registros().contains(QString::fromLatin1(porta))) << porta;
    }
}

TEST_F(EnvioGRF, FalhaDaPortaParaNoArquivoEOsAnterioresFicamRegistrados)
{
    // The first write succeeds and is logged; the second throws, so MARCA.GRF must leave no row.
    int escritas = 0;
    const auto falhaNaSegunda = [&](const QByteArray &, const QString &) {
        if (++escritas == 2)
            throw std::runtime_error("porta fechada");
    };
    EXPECT_THROW(EnvioPacotesGRF::Envia({13101}, QStringLiteral("LPT2"), falhaNaSegunda), std::runtime_error);
    EXPECT_EQ(registros(), QStringLiteral("LOGO.GRF/LOGO/13111/LPT2"));
}

TEST_F(EnvioGRF, PortaComoArquivo)
{
    // No writer is passed here, so the default one creates and fills the file.
    const QString porta = pasta.filePath(QStringLiteral("COM1"));
    EXPECT_EQ(EnvioPacotesGRF::Envia({13102}, porta), 1);
    QFile f(porta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("~DGSEL\xd3\r\n"));
    // The folder "nao" does not exist, so the port cannot be opened.
    EXPECT_THROW(EnvioPacotesGRF::EscreveNaPorta("x", pasta.filePath(QStringLiteral("nao/existe"))),
                 std::runtime_error);
}

} // namespace
