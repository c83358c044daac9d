// Record layouts printed through the engine against the test database: the lines of the label file
// that reaches the port, the file's name, the direct mode, and the cancellation of the unit with
// its reason code whenever the label cannot be built or sent.
#include "execucaoteste.h"
#include "labels/impressaolayoutetiqueta.h"
#include "labels/impressaolayoutregistro.h"
#include "suporte/consulta.h"
#include "suportemotor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace motor;

namespace {

// Layouts 13001.. of this test; fields (record, order, fixo, tipo, formato, tamanho, conteudo, elimina).
void semeiaLayouts()
{
    // The layouts use fixed ids and stay in the database between tests, so they go in once per
    // process. The flag is raised before the inserts run, so a failed insert is not tried again by
    // the next test.
    static bool semeado = false;
    if (std::exchange(semeado, true))
        return;
    // Each query yields one row except 13003, with two, and 13007, whose condition 2 = :QUANTIDADE
    // fails because the request gives 1.
    BancoTeste::executa(QStringLiteral(R"SQL(INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql) VALUES
  (13001, 'UMA LINHA', 1, 0, 'select ''XY'' NOME from dual'),
  (13002, 'DOIS REGISTROS', 1, 0, 'select ''XY'' NOME, :PESO PESO from dual'),
  (13003, 'SEM CAMPOS', 1, 0, 'select 1 n from dual union all select 2 from dual'),
  (13004, 'SEM COLUNA', 1, 0, 'select ''XY'' NOME from dual'),
  (13005, 'DIRETO', 1, 0, 'select ''41004200'' HEX, ''-'' SEP from dual'),
  (13006, 'INATIVO', 0, 0, 'select ''XY'' NOME from dual'),
  (13007, 'SEM LINHAS', 1, 0, 'select ''XY'' NOME from dual where 2 = :QUANTIDADE'))SQL"));
    // Layout 13003 gets no record on purpose: its query returns rows, yet there is nothing to lay
    // out.
    BancoTeste::executa(QStringLiteral(R"SQL(INSERT INTO norta_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES
  (130011, 13001, 1, 1), (130021, 13002, 1, 0), (130022, 13002, 2, 1), (130041, 13004, 1, 0),
  (130051, 13005, 1, 0), (130061, 13006, 1, 0), (130071, 13007, 1, 0))SQL"));
    // A size pads a field on the right: 'ABC' at 5 takes two blanks before the next field. The
    // last flag trims the content, so 'L1 ' joins the following name as L1XY.
    BancoTeste::executa(QStringLiteral(R"SQL(INSERT INTO norta_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, nome, tipo, formato,
                                        tamanho, conteudo, elimina_espaco_vazio) VALUES
  (1300111, 130011, 1, 'A', 'C', NULL, 5, 'ABC', 0),
  (1300112, 130011, 2, 'B', 'V', NULL, 4, 'NOME', 0),
  (1300211, 130021, 1, 'L', 'C', NULL, NULL, 'L1 ', 1),
  (1300212, 130021, 2, 'N', 'V', NULL, NULL, 'NOME', 0),
  (1300221, 130022, 1, 'P', 'V', '9990D00', 9, 'PESO', 0),
  (1300222, 130022, 2, 'K', 'C', NULL, 3, 'KG', 0),
  (1300411, 130041, 1, 'X', 'V', NULL, NULL, 'NAO_HA', 0),
  (1300511, 130051, 1, 'H', 'U', NULL, NULL, 'HEX', 0),
  (1300512, 130051, 2, 'S', 'V', NULL, NULL, 'SEP', 0),
  (1300611, 130061, 1, 'N', 'V', NULL, NULL, 'NOME', 0),
  (1300711, 130071, 1, 'N', 'V', NULL, NULL, 'NOME', 0))SQL"));
}

class LayoutRegistro : public ::testing::Test {
protected:
    void SetUp() override
    {
        semeiaBanco();
        semeiaLayouts();
        preparaSessao();
        ASSERT_TRUE(temporaria.isValid());
        tmpAnterior = qgetenv("TMPDIR");
        // Qt takes its temporary folder from TMPDIR on Unix, so label files fall inside this
        // test's own folder, where arquivosNorta looks for them. This has to happen before
        // anything asks for the temporary path.
        qputenv("TMPDIR", temporaria.path().toLocal8Bit());
        execucao.etiqueta = pedidoImpressao(temporaria.filePath(QStringLiteral("porta.prn")));
        execucao.etiqueta.numeroCaixa = QStringLiteral("B1");
        execucao.etiqueta.pesoLiquido = 12.5;
        execucao.etiqueta.qtdPC = 1;
    }
    void TearDown() override { qputenv("TMPDIR", tmpAnterior); }

    // A unit recorded for this label, so that its cancellation leaves its reason behind.
    void unidadeGravada()
    {
        // The id is fixed and several cases record the same unit, so the old row must go before
        // the insert. Emptying the reasons table too keeps motivo from reading a reason left by an
        // earlier case.
        BancoTeste::executa(QStringLiteral("DELETE FROM norta_pcp.lote_entrada WHERE id_lote_entrada = 13900"));
        BancoTeste::executa(QStringLiteral("DELETE FROM norta_pcp.lote_entrada_nao_impresso"));
        BancoTeste::executa(QStringLiteral("INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, numero_caixa, "
                                           "id_linha_producao) VALUES (13900, 'B1', 810)"));
        execucao.etiqueta.geraLoteEntrada = true;
        execucao.etiqueta.idLoteEntradaGerado = 13900.0;
    }
    static QString motivo()
    {
        // The aggregate returns a row even when no reason was recorded; its null then reads as an
        // empty text, which fails the prefix check.
        return valorDe(QStringLiteral("select max(motivo) from norta_pcp.lote_entrada_nao_impresso "
                                      "where id_lote_entrada = 13900"))
            .toString();
    }
    bool imprime(double layout)
    {
        execucao.etiqueta.idLayoutImpressao = layout;
        // The printer is built anew for each call but works on the shared execucao, so messages
        // and flags can be read after it is gone.
        return ImpressaoLayoutEtiqueta(execucao, QStringLiteral("Data_Base")).ImprimeLayoutEtiqueta(false);
    }
    QByteArray porta() const
    {
        QFile f(execucao.etiqueta.portaImpressora);
        // A port file that was never created reads as empty, the same as one that received
        // nothing.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList arquivosNorta() const
    {
        // A folder that does not exist also lists as empty, so callers learn only that no label
        // file was left behind.
        return QDir(temporaria.filePath(QStringLiteral("NORTA"))).entryList(QDir::Files);
    }

    QTemporaryDir temporaria;
    QByteArray tmpAnterior;
    ExecucaoTeste execucao;
};

struct CasoArquivo {
    const char *nome;
    double layout;
    const char *conteudo;
};

class ArquivoLayoutRegistro : public LayoutRegistro, public ::testing::WithParamInterface<CasoArquivo> { };

TEST_P(ArquivoLayoutRegistro, LinhasChegamAPorta)
{
    try {
        EXPECT_TRUE(imprime(GetParam().layout));
    } catch (...) {
        // An exception becomes a test failure carrying the first captured message; value(0) gives
        // a blank one if none was captured. The checks below still run.
        ADD_FAILURE() << execucao.mensagens.value(0).texto.toStdString();
    }
    EXPECT_EQ(porta().toStdString(), std::string(GetParam().conteudo));
    EXPECT_TRUE(execucao.mensagens.isEmpty()) << execucao.mensagens.value(0).texto.toStdString();
    EXPECT_TRUE(arquivosNorta().isEmpty()) << arquivosNorta().join(',').toStdString();
}

// In 13002 both records end up on one line: L1 and XY, then 12.5 formatted as 12,50 and padded to
// 9 characters with four blanks, then KG. Blanks at the end of the line are dropped, so KG at size
// 3 is followed directly by the line break.
INSTANTIATE_TEST_SUITE_P(Casos, ArquivoLayoutRegistro,
                         ::testing::Values(CasoArquivo{"registroFixo", 13001, "ABC  XY\r\n"},
                                           CasoArquivo{"doisRegistros", 13002, "L1XY12,50    KG\r\n"},
                                           CasoArquivo{"semCampoUtil", 13003, ""}),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(LayoutRegistro, NomeOcupadoGanhaCarimboEOAntigoFica)
{
    const QString pasta = ImpressaoLayoutRegistro::PastaTemporaria();
    QFile antigo(pasta + QStringLiteral("etiqueta_B1"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("antigo");
    antigo.close();

    // The clock is passed in, so the stamp can be foreseen: 4 March 2026 at 05:06:07 becomes
    // 040326_05_06_07, day first.
    const QDateTime momento(QDate(2026, 3, 4), QTime(5, 6, 7));
    EXPECT_EQ(ImpressaoLayoutRegistro::NomeArquivoEtiqueta(pasta, QStringLiteral("B1"), [&] { return momento; }),
              pasta + QStringLiteral("etiqueta_B1040326_05_06_07"));
    EXPECT_TRUE(imprime(13001));
    EXPECT_EQ(porta(), QByteArray("ABC  XY\r\n"));
    // The printed label went through a stamped file that is gone after sending; only the occupied
    // name remains, its content untouched.
    EXPECT_EQ(arquivosNorta(), QStringList{QStringLiteral("etiqueta_B1")});
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    EXPECT_EQ(antigo.readAll(), QByteArray("antigo"));

    // Every time-stamped name taken as well: the layout is given up.
    QFile carimbado(pasta + QStringLiteral("etiqueta_B1040326_05_06_07"));
    ASSERT_TRUE(carimbado.open(QIODevice::WriteOnly));
    carimbado.close();
    // The frozen clock keeps giving the stamp that is now occupied, so no free name can be found.
    EXPECT_EQ(ImpressaoLayoutRegistro::NomeArquivoEtiqueta(pasta, QStringLiteral("B1"), [&] { return momento; }),
              std::nullopt);
}

TEST_F(LayoutRegistro, CampoUnicodeVaiDiretoAPortaSemArquivo)
{
    EXPECT_TRUE(imprime(13005));
    // The hex text 41004200 holds two bytes per character, low byte first: 41 00 is A and 42 00 is
    // B. The plain SEP field then adds the dash.
    EXPECT_EQ(QString::fromUtf8(porta()).trimmed(), QStringLiteral("AB-"));
    EXPECT_TRUE(arquivosNorta().isEmpty());
    EXPECT_FALSE(execucao.Impressaodll);
}

struct CasoCancelamento {
    const char *nome;
    double layout;
    const char *porta; // empty: the test's file
    const char *motivoInicio;
    // A negative value leaves the number of messages unchecked.
    int mensagens;
};

class CancelamentoLayoutRegistro : public LayoutRegistro, public ::testing::WithParamInterface<CasoCancelamento> { };

TEST_P(CancelamentoLayoutRegistro, UnidadeCanceladaComOMotivo)
{
    const CasoCancelamento caso = GetParam();
    unidadeGravada();
    // The path stays inside the test's folder, but its parent directories do not exist, so opening
    // the port fails.
    if (*caso.porta)
        execucao.etiqueta.portaImpressora = temporaria.filePath(QLatin1String(caso.porta));
    EXPECT_FALSE(imprime(caso.layout));
    EXPECT_FALSE(execucao.etiquetaImpressa);
    // Only the start is compared, so text after the expected prefix may vary.
    EXPECT_TRUE(motivo().startsWith(QString::fromUtf8(caso.motivoInicio))) << motivo().toStdString();
    if (caso.mensagens >= 0) {
        EXPECT_EQ(execucao.mensagens.size(), caso.mensagens);
    }
    EXPECT_TRUE(arquivosNorta().isEmpty()) << arquivosNorta().join(',').toStdString();
}

// The leading code tells the stage that failed: 02 when the query gives no rows, 03 when the
// layout cannot be built, 04 when the port refuses a good label.
INSTANTIATE_TEST_SUITE_P(
    Casos, CancelamentoLayoutRegistro,
    ::testing::Values(
        CasoCancelamento{"colunaInexistente", 13004, "",
                         "03-Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r13004 - SEM COLUNA!", 1},
        CasoCancelamento{
            "inativo", 13006, "",
            "03-Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r13006 - INATIVO!\r\rOperation aborted", 2},
        CasoCancelamento{"semLinhas", 13007, "",
                         "02-Etiqueta não impressa, faça a pesagem novamente.Layout (13007) ! Parametros: QUANTIDADE = "
                         "1\rTotal parametros: 1",
                         1},
        CasoCancelamento{"portaFalha", 13001, "nao/existe/porta.prn", "04-Falha na impressão", -1}),
    [](const auto &info) { return std::string(info.param.nome); });

} // namespace
