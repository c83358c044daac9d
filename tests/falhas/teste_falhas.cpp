// Faults a production floor meets, each injected while the terminal weighs and prints on the
// development database: the printer file gone, the network printer refusing, the label run's
// server session ended between recording a box and printing it, every session of the station
// ended with the server refusing new ones for a while (what a restart does to a station), and the
// scale switched off during a weighing. Whatever happens, every box is recorded and printed,
// recorded with a message telling the operator to print its label again, or not recorded at all,
// and a label never stands for a box that was not recorded.
#include "labels/impressoraredeteste.h"
#include "terminal/producaoteste.h"

#include "dialogs/tf_impressaoetiquetaquantidade.h"
#include "labels/tgeraetiquetatesteira.h"
#include "suporte/bancoteste.h"
#include "terminal/etiqueta/requisicaoetiqueta.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QStatusBar>
#include <QToolButton>

#include <memory>

namespace {

class Falhas : public Producao {
protected:
    void SetUp() override
    {
        BancoTeste::executa(QStringLiteral(R"SQL(
CREATE SEQUENCE IF NOT EXISTS norta_pcp.falhas_vez;
-- The label's data statement ends its own server session on the chosen call, once the box is recorded.
CREATE OR REPLACE FUNCTION norta_pcp.encerra_sessao_na_vez(vez numeric) RETURNS numeric LANGUAGE plpgsql AS $$
BEGIN
  IF nextval('norta_pcp.falhas_vez') = vez THEN
    PERFORM pg_terminate_backend(pg_backend_pid());
  END IF;
  RETURN 0;
END $$;
SELECT setval('norta_pcp.falhas_vez', 1, false);
INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta)
  VALUES (952, 'Caixa que derruba a sessao', 1, 1,
          'select :NUMERO_CAIXA NUMERO_CAIXA, to_char(:PESO_LIQUIDO, ''FM990.000'') PESO_LIQUIDO from dual
            where norta_pcp.encerra_sessao_na_vez(2) = 0',
          '^XA^FO20,20^FD<<NUMERO_CAIXA>> <<PESO_LIQUIDO>> kg^FS^XZ')
  ON CONFLICT DO NOTHING;
)SQL"));
        Producao::SetUp();
    }

    void TearDown() override
    {
        BancoTeste::executaComoAdministrador(
            QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS true").arg(BancoTeste::nome()));
        Producao::TearDown();
    }

    static QString nomeDoBanco() { return BancoTeste::nome(); }

    // One box confirmed with `liquido` on the scale, and its label run waited for.
    void caixa(const QString &liquido)
    {
        confirmaComPeso(liquido);
        ASSERT_TRUE(espera([&] { return !operacoes().requisicao().v_gera_etiqueta; }, 15000)) << mostrado();
    }

    QStringList numerosGravados(int item = 9000) const
    {
        return linhas(QStringLiteral("SELECT numero_caixa FROM norta_pcp.lote_entrada "
                                     "WHERE id_item_tabela_pcp = %1 ORDER BY id_lote_entrada")
                          .arg(item));
    }

    // The box numbers the printer received, from every label it holds.
    static QStringList numerosImpressos(const QString &impresso)
    {
        QStringList numeros;
        static const QRegularExpression numero(QStringLiteral("\\^FD(\\S+) [0-9.]+ kg"));
        for (auto achado = numero.globalMatch(impresso); achado.hasNext();)
            numeros << achado.next().captured(1);
        return numeros;
    }

    bool mostrouReimpressao(const QString &caixa) const
    {
        const QString visto = QString::fromStdString(mostrado());
        return visto.contains(caixa) && visto.contains(QStringLiteral("Imprima a etiqueta novamente"));
    }

    // The error dialogs the fault brought: expected here, so the fixture does not count them.
    QStringList errosDaFalha() { return std::exchange(erros, {}); }
};

// The printer's file cannot be written (its place taken by a folder): the box stays recorded, the
// operator is told to print its label again, and the next box prints once the file is back.
TEST_F(Falhas, ArquivoDaImpressoraIndisponivel)
{
    produzindo(QStringLiteral("1020"));
    caixa(QStringLiteral("8.200"));
    ASSERT_EQ(numerosGravados().size(), 1) << mostrado();
    const QStringList primeira = numerosImpressos(etiquetasImpressas());
    ASSERT_EQ(primeira, numerosGravados());

    ASSERT_TRUE(QFile::remove(arquivoEtiquetas));
    ASSERT_TRUE(QDir().mkdir(arquivoEtiquetas));
    caixa(QStringLiteral("9.100"));
    const QStringList gravados = numerosGravados();
    ASSERT_EQ(gravados.size(), 2) << mostrado();
    EXPECT_TRUE(mostrouReimpressao(gravados[1])) << mostrado();

    ASSERT_TRUE(QDir().rmdir(arquivoEtiquetas));
    caixa(QStringLiteral("7.000"));
    ASSERT_EQ(numerosGravados().size(), 3) << mostrado();
    EXPECT_EQ(numerosImpressos(etiquetasImpressas()), QStringList{numerosGravados()[2]});
}

// The network printer accepts the first label and then refuses connections (switched off).
TEST_F(Falhas, ImpressoraDeRedeRecusaNoMeioDaProducao)
{
    auto impressora = std::make_unique<ImpressoraRedeTeste>(ImpressoraRedeTeste::Estado::Pronta);
    const quint16 porta = impressora->porta();
    arquivoEtiquetas = QStringLiteral("tcp://127.0.0.1:%1").arg(porta);
    produzindo(QStringLiteral("1020"));
    caixa(QStringLiteral("8.200"));
    const QStringList impressos = numerosImpressos(QString::fromLatin1(impressora->recebido()));
    ASSERT_EQ(impressos, numerosGravados()) << mostrado();

    impressora.reset(); // nothing listens on its port any more
    caixa(QStringLiteral("9.100"));
    const QStringList gravados = numerosGravados();
    ASSERT_EQ(gravados.size(), 2) << mostrado();
    EXPECT_TRUE(mostrouReimpressao(gravados[1])) << mostrado();
    errosDaFalha();
}

// The label run's server session ends after the box is recorded and before its label is printed:
// the box is recorded, its label missing and the operator told; the next box gets a new session
// and its label, without restarting the terminal.
TEST_F(Falhas, SessaoDaGeracaoEncerradaEntreGravarEImprimir)
{
    BancoTeste::executa(
        QStringLiteral("UPDATE norta_pcp.item_tabela_pcp SET id_layout_exp = 952 WHERE id_item_tabela_pcp = 9000"));
    produzindo(QStringLiteral("1020"));
    caixa(QStringLiteral("8.200")); // the first call of the data statement
    ASSERT_EQ(numerosImpressos(etiquetasImpressas()), numerosGravados()) << mostrado();

    caixa(QStringLiteral("9.100")); // the second ends its session
    const QStringList gravados = numerosGravados();
    ASSERT_EQ(gravados.size(), 2) << mostrado();
    EXPECT_TRUE(mostrouReimpressao(gravados[1])) << mostrado();
    EXPECT_FALSE(numerosImpressos(etiquetasImpressas()).contains(gravados[1]));

    caixa(QStringLiteral("7.000"));
    ASSERT_EQ(numerosGravados().size(), 3) << mostrado();
    EXPECT_EQ(numerosImpressos(etiquetasImpressas()), QStringList{numerosGravados()[2]}) << mostrado();
    errosDaFalha();
}

// Every server session of the station ends between two labels, the server staying up (a database
// administrator ending them, a connection pooler restarting): the next box meets the ended session,
// is not recorded and the operator is told; the session is opened again by itself, and the box
// after is recorded and printed once.
TEST_F(Falhas, SessoesEncerradasEntreDuasEtiquetas)
{
    produzindo(QStringLiteral("1020"));
    caixa(QStringLiteral("8.200"));
    ASSERT_EQ(numerosImpressos(etiquetasImpressas()), numerosGravados()) << mostrado();

    BancoTeste::executaComoAdministrador(
        QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '%1'")
            .arg(nomeDoBanco()));
    const QString antes = etiquetasImpressas();
    caixa(QStringLiteral("9.100"));
    const QStringList avisos = errosDaFalha();
    EXPECT_EQ(numerosGravados().size(), 1) << mostrado();
    EXPECT_EQ(etiquetasImpressas(), antes) << "no label for a box that was not recorded";
    ASSERT_EQ(avisos.size(), 1) << mostrado();
    EXPECT_TRUE(avisos[0].contains(QStringLiteral("terminat"), Qt::CaseInsensitive)) << avisos[0].toStdString();

    caixa(QStringLiteral("7.000"));
    const QStringList gravados = numerosGravados();
    ASSERT_EQ(gravados.size(), 2) << mostrado() << errosDaFalha().join('\n').toStdString();
    EXPECT_EQ(numerosImpressos(etiquetasImpressas()), QStringList{gravados[1]}) << mostrado();
    EXPECT_TRUE(errosDaFalha().isEmpty());
}

// Every session on the station's database ends and the server refuses new ones, as while it
// restarts: a box confirmed then is neither recorded nor printed and the operator sees why; once
// the server is back, the next box is recorded and printed by the same terminal.
TEST_F(Falhas, ServidorForaDoArEVoltando)
{
    produzindo(QStringLiteral("1020"));
    caixa(QStringLiteral("8.200"));
    ASSERT_EQ(numerosGravados().size(), 1) << mostrado();

    const QString banco = nomeDoBanco();
    BancoTeste::executaComoAdministrador(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS false").arg(banco));
    BancoTeste::executaComoAdministrador(
        QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '%1'").arg(banco));
    const QString antes = etiquetasImpressas();
    const std::string vistoAntes = mostrado();
    confirmaComPeso(QStringLiteral("9.100"));
    ASSERT_TRUE(espera([&] { return !operacoes().requisicao().v_gera_etiqueta; }, 15000)) << mostrado();
    const QStringList avisos = errosDaFalha();
    EXPECT_TRUE(mostrado() != vistoAntes || !avisos.isEmpty()) << "the operator is told";
    EXPECT_EQ(etiquetasImpressas(), antes) << "no label for a box the server never recorded";

    BancoTeste::executaComoAdministrador(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS true").arg(banco));
    ASSERT_TRUE(espera([&] {
        try {
            return numerosGravados().size() == 1;
        } catch (...) {
            return false;
        }
    })) << "the box confirmed while the server was away was not recorded";
    caixa(QStringLiteral("7.000"));
    const QStringList gravados = numerosGravados();
    ASSERT_EQ(gravados.size(), 2) << mostrado() << errosDaFalha().join('\n').toStdString();
    EXPECT_EQ(numerosImpressos(etiquetasImpressas()), QStringList{gravados[1]}) << mostrado();
    errosDaFalha();
}

// Every session of the station ends between two labels of one multiple-labels run: the sessions
// are opened again and the run ends; whatever the labels after it meet, no label stands for a box
// that was not recorded, none is printed twice, and every box recorded has its label or the
// operator is told to print it again.
TEST_F(Falhas, SessoesEncerradasEntreDuasEtiquetasDeUmaTiragem)
{
    produtoDePesoPadraoFixo();
    ImpressoraRedeTeste impressora(ImpressoraRedeTeste::Estado::Pronta);
    arquivoEtiquetas = QStringLiteral("tcp://127.0.0.1:%1").arg(impressora.porta());
    produzindo(QStringLiteral("1022"));
    terminal->CheckBox1->click();
    digitaPesoPadrao(QStringLiteral("5.000"));
    ASSERT_TRUE(espera([&] { return confirmada(); })) << mostrado();
    bool terminou = false;
    operador.passosModais.prepend([&](QDialog &janela) {
        auto *dialogo = qobject_cast<TF_ImpressaoEtiquetaQuantidade *>(&janela);
        if (!dialogo)
            return int(mrCancel);
        dialogo->nedQtdEtq->setText(QStringLiteral("3"));
        dialogo->SpeedButton2->click();
        // The first label out: the run shows its confirmation before it starts the second.
        espera([&] { return !numerosImpressos(QString::fromLatin1(impressora.recebido())).isEmpty(); }, 15000);
        BancoTeste::executaComoAdministrador(
            QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '%1'")
                .arg(nomeDoBanco()));
        terminou = espera([&] { return !operacoes().requisicao().geracaoEmAndamento(); }, 30000);
        dialogo->B_Sair->click();
        return dialogo->result();
    });
    terminal->BitBtn3->click();
    ASSERT_TRUE(terminou) << mostrado();

    const QStringList gravados = numerosGravados(9002),
                      impressos = numerosImpressos(QString::fromLatin1(impressora.recebido()));
    errosDaFalha();
    ASSERT_FALSE(gravados.isEmpty());
    ASSERT_FALSE(impressos.isEmpty());
    EXPECT_EQ(impressos.first(), gravados.first());
    EXPECT_EQ(QSet<QString>(impressos.cbegin(), impressos.cend()).size(), impressos.size()) << "a label printed twice";
    for (const QString &impresso : impressos)
        EXPECT_TRUE(gravados.contains(impresso)) << "a label without its box: " << impresso.toStdString();
    for (const QString &gravado : gravados)
        EXPECT_TRUE(impressos.contains(gravado) || mostrouReimpressao(gravado))
            << "box " << gravado.toStdString() << " recorded without a label, and nobody told\n"
            << mostrado();
}

// The scale switched off with a stable box on it, before the operator confirmed: the weight is no
// longer offered for confirmation and the operator sees the scale is gone.
TEST_F(Falhas, BalancaDesligadaDuranteAPesagem)
{
    balancaPesando(QStringLiteral("12.345"));
    produzindo(QStringLiteral("1020"));
    ASSERT_TRUE(espera([&] { return confirmada(); })) << mostrado();
    simulador->encerra();
    ASSERT_TRUE(espera([&] { return !terminal->StatusBalanca->property("acesa").toBool(); }));
    EXPECT_FALSE(terminal->BitBtn3->isEnabled()) << "a weight the scale no longer sends is not confirmed";
    EXPECT_TRUE(numerosGravados().isEmpty());
    EXPECT_TRUE(etiquetasImpressas().isEmpty());
}

} // namespace
