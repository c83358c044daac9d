// The graphics packages dialog, headless, through the handlers of its buttons on the test database:
// the order's packages chosen from the start, the selection buttons, sending to the port of the
// port file with its log, and the messages that keep the dialog open.
#include "dialogs/selecaopacotesgrf.h"
#include "dialogs/tf_impressaoetiquetainternagrf.h"
#include "platform/ui/interacao.h"
#include "suporte/bancoteste.h"
#include "suporte/consulta.h"
#include "suporte/interacaoroteirizada.h"

#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Drives the dialog by calling its button handlers directly, then looks at the checked rows of the
// grid, the bytes written to the port, the log table and the messages gathered by operador. SetUp
// sets the order's layout before a test builds its dialog, since the packages checked at the start
// come from that layout. The port is an ordinary file in a temporary folder, so what was sent can
// be read back. The refusal cases share this fixture and expect neither an accepted dialog nor a
// log row.
class DialogoGRF : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This SetUp also serves the derived RecusaDialogoGRF suite, so a per-suite hook would
        // insert the same ids twice. exchange returns the old value, which lets the insert run on
        // the first call alone.
        static bool semeado = false;
        if (!std::exchange(semeado, true))
            BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_pcp.pacote_grf (id_pacote_grf, descricao) VALUES (13301, 'LOGO'), (13302, 'VAZIO');
INSERT INTO norta_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) VALUES
  (13311, 13301, 'LOGO.GRF', '~DGLOGO');
INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao, ativo) VALUES (13350, 'CAIXA GRF', 1);
INSERT INTO norta_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES (13350, 13301))SQL"));
        BancoTeste::executa(QStringLiteral("DELETE FROM norta_pcp.arquivos_grf_impressao"));
        ListaLayoutsGRF({13350.0});
        arquivoPorta = pasta.filePath(QStringLiteral("PORT.INI"));
        porta = pasta.filePath(QStringLiteral("LPT1"));
    }
    // A test that skips this call runs with no port file.
    void escolhePorta(const QString &nome)
    {
        QFile f(arquivoPorta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[PORTA] " + nome).toLocal8Bit());
    }
    static QStringList marcados(const TF_ImpressaoEtiquetaInternaGRF &dialogo)
    {
        QStringList ids;
        for (int i = 0; i < dialogo.grdGRF->rowCount(); ++i) {
            const QString id = dialogo.grdGRF->item(i, 1)->text();
            // Column 0 holds the check box and column 1 the id. The 133 prefix leaves out packages
            // that other tests may have put in the same database.
            if (id.startsWith(QStringLiteral("133")) && dialogo.grdGRF->item(i, 0)->checkState() == Qt::Checked)
                ids << id;
        }
        return ids;
    }
    static QString registrados()
    {
        // string_agg over no rows gives NULL, which becomes an empty string: that is how a test
        // sees that nothing was logged.
        return valorDe(QStringLiteral("select string_agg(nome_arquivo, ',') from norta_pcp.arquivos_grf_impressao"))
            .toString();
    }

    QTemporaryDir pasta;
    QString arquivoPorta, porta;
    InteracaoRoteirizada operador;
};

TEST_F(DialogoGRF, PacoteDoLayoutMarcadoEEnviado)
{
    escolhePorta(porta);
    TF_ImpressaoEtiquetaInternaGRF dialogo(nullptr, arquivoPorta);
    EXPECT_EQ(marcados(dialogo), QStringList{QStringLiteral("13301")});
    EXPECT_TRUE(dialogo.btnConfirmar->isEnabled());

    dialogo.btnConfirmarClick();

    QFile enviado(porta);
    ASSERT_TRUE(enviado.open(QIODevice::ReadOnly));
    EXPECT_EQ(enviado.readAll(), QByteArray("~DGLOGO\r\n"));
    EXPECT_EQ(registrados(), QStringLiteral("LOGO.GRF"));
    // The outcome is the second of two messages, here and in the refusals.
    ASSERT_EQ(operador.mensagens.size(), 2);
    EXPECT_EQ(operador.mensagens[1].texto, QStringLiteral("Registros Enviados com Sucesso!"));
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}

TEST_F(DialogoGRF, BotoesDeSelecao)
{
    TF_ImpressaoEtiquetaInternaGRF dialogo(nullptr, arquivoPorta);
    // 13301 starts checked through layout 13350 and 13302 unchecked, so inverting swaps them.
    dialogo.b_InverterSelecaoClick();
    EXPECT_EQ(marcados(dialogo), QStringList{QStringLiteral("13302")});
    dialogo.b_SelecionarTodosClick();
    EXPECT_EQ(marcados(dialogo), (QStringList{QStringLiteral("13301"), QStringLiteral("13302")}));
    dialogo.b_DesmarcarTodosClick();
    EXPECT_TRUE(marcados(dialogo).isEmpty());
}

// In porta the word "arquivo" stands for the fixture's own port path, which is not known yet when
// the table of cases is built; other text goes into the port file as it stands.
struct CasoRecusa {
    const char *nome;
    const char *porta; // nullptr: no port file
    bool soVazio;      // only the empty package chosen
    const char *mensagem;
};

class RecusaDialogoGRF : public DialogoGRF, public ::testing::WithParamInterface<CasoRecusa> { };

TEST_P(RecusaDialogoGRF, DialogoFicaAbertoSemRegistro)
{
    const CasoRecusa caso = GetParam();
    if (caso.porta)
        escolhePorta(QString::fromLatin1(caso.porta) == QLatin1String("arquivo") ? porta
                                                                                 : QString::fromLatin1(caso.porta));
    TF_ImpressaoEtiquetaInternaGRF dialogo(nullptr, arquivoPorta);
    if (caso.soVazio) {
        // 13302 has no row in arquivos_grf, so a package is checked and yet there is no file to
        // send.
        dialogo.b_DesmarcarTodosClick();
        for (int i = 0; i < dialogo.grdGRF->rowCount(); ++i)
            if (dialogo.grdGRF->item(i, 1)->text() == QLatin1String("13302"))
                dialogo.grdGRF->item(i, 0)->setCheckState(Qt::Checked);
    }
    dialogo.btnConfirmarClick();
    ASSERT_EQ(operador.mensagens.size(), 2);
    EXPECT_TRUE(operador.mensagens[1].texto.startsWith(QString::fromUtf8(caso.mensagem)))
        << operador.mensagens[1].texto.toStdString();
    EXPECT_NE(dialogo.result(), QDialog::Accepted);
    EXPECT_TRUE(registrados().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaDialogoGRF,
    ::testing::Values(CasoRecusa{"semArquivoDePorta", nullptr, false, "A porta de impressão não foi selecionada!"},
                      CasoRecusa{"pacoteVazio", "arquivo", true, "É Necessário selecionar ao menos um arquivo!"},
                      CasoRecusa{"portaPrn", "PRN", false, "A porta PRN não envia pacotes GRF"}),
    [](const auto &info) { return std::string(info.param.nome); });

} // namespace
