// Multiple labels of one weighing on the test database, printed to a network printer on loopback:
// a run of five cancelled while its second label is made ends with two boxes recorded and two
// labels printed, and the terminal leaves multiple-label mode.
#include "labels/impressoraredeteste.h"
#include "terminal/producaoteste.h"

#include "common/tnumedit.h"
#include "dialogs/tf_impressaoetiquetaquantidade.h"
#include "labels/tgeraetiquetatesteira.h"
#include "terminal/etiqueta/requisicaoetiqueta.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolButton>

#include <memory>

namespace {

class Multiplas : public Producao {
protected:
    void SetUp() override
    {
        BancoTeste::executa(QStringLiteral("DELETE FROM norta_pcp.lote_entrada WHERE id_item_tabela_pcp = 9002"));
        Producao::SetUp();
        // A product of fixed standard weight: the only kind that may print multiple labels.
        BancoTeste::executa(QStringLiteral(R"SQL(
UPDATE norta_rh.funcionario SET utiliza_peso_padrao = 1 WHERE username = 'NORTA';
UPDATE norta_pcp.parametros SET quantidade_max_etiq_multipla = 0 WHERE codigo_empresa = 1;
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_linha, peso_bruto,
  id_embalagem, imprimir_etiqueta_producao, dias_validade, permite_peso_padrao, tipo_peso_padrao, peso_liquido)
  VALUES (22, '1022', 'PICANHA 5 KG', 9, 1, 5, 1, 1, 30, 1, 'A', 5.0) ON CONFLICT DO NOTHING;
DELETE FROM norta_ven.produto_ean WHERE sequencial_produto = 22;
INSERT INTO norta_ven.produto_ean (sequencial_produto, codigo_ean, codigo_empresa, padrao)
  VALUES (22, '7891234510228', 1, '13');
INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
  prioridade_producao, id_layout_exp, limite_minimo_peso, limite_maximo_peso, quantidade_produzir, id_parametro_lote)
  VALUES (9002, 900, 22, 'A', 3, 950, 0, 0, 1000, 9500);
)SQL"));
        impressora = std::make_unique<ImpressoraRedeTeste>(ImpressoraRedeTeste::Estado::Pronta);
        arquivoEtiquetas = QStringLiteral("tcp://127.0.0.1:%1").arg(impressora->porta());
    }

    // The box numbers of the labels the printer received.
    QStringList numerosImpressos() const
    {
        QStringList numeros;
        static const QRegularExpression numero(QStringLiteral("\\^FD(\\S+) [0-9.]+ kg"));
        for (auto achado = numero.globalMatch(QString::fromLatin1(impressora->recebido())); achado.hasNext();)
            numeros << achado.next().captured(1);
        return numeros;
    }

    QStringList numerosGravados(int item = 9002)
    {
        return linhas(QStringLiteral("SELECT numero_caixa FROM norta_pcp.lote_entrada WHERE id_item_tabela_pcp = %1 "
                                     "ORDER BY id_lote_entrada")
                          .arg(item));
    }

    std::unique_ptr<ImpressoraRedeTeste> impressora;
};

TEST_F(Multiplas, CincoCanceladasNaSegundaGravamEImprimemDuas)
{
    produzindo(QStringLiteral("1022"));
    ASSERT_TRUE(terminal->CheckBox5->isChecked()) << mostrado();
    ASSERT_TRUE(terminal->CheckBox1->isEnabled()) << mostrado();
    terminal->CheckBox1->click();
    // The standard weight typed and left: the weighing is confirmed.
    terminal->ndtPesoPadrao->setFocus(Qt::TabFocusReason);
    QTest::keyClick(terminal->ndtPesoPadrao, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(terminal->ndtPesoPadrao, QStringLiteral("5.000"));
    terminal->Edit2->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(espera([&] { return confirmada(); })) << mostrado();

    QString durante, aoCancelar, statusFinal;
    int progressoFinal = -1;
    bool modoMultiplo = false;
    operador.passosModais.prepend([&](QDialog &janela) {
        auto *dialogo = qobject_cast<TF_ImpressaoEtiquetaQuantidade *>(&janela);
        if (!dialogo)
            return int(mrCancel);
        modoMultiplo = operacoes().dadosPesagem.multiplas_etiquetas;
        dialogo->nedQtdEtq->setText(QStringLiteral("5"));
        dialogo->SpeedButton2->click();
        durante = dialogo->Label2->text();
        // The second box recorded: its label is on its way, the third not begun.
        espera([&] { return numerosGravados().size() >= 2; }, 20000);
        dialogo->SpeedButton1->click();
        aoCancelar = dialogo->Label2->text();
        espera([&] { return !operacoes().requisicao().geracaoEmAndamento(); }, 20000);
        progressoFinal = dialogo->Gauge1->value();
        statusFinal = dialogo->BarEtiquetas->currentMessage();
        dialogo->B_Sair->click();
        return dialogo->result();
    });
    terminal->BitBtn3->click();

    EXPECT_TRUE(modoMultiplo);
    EXPECT_EQ(durante, QStringLiteral("Processando Impressão de Etiquetas..."));
    EXPECT_EQ(aoCancelar, QStringLiteral("Processo Cancelado"));
    const QStringList gravados = numerosGravados();
    ASSERT_EQ(gravados.size(), 2) << mostrado();
    EXPECT_NE(gravados[0], gravados[1]);
    EXPECT_EQ(numerosImpressos(), gravados) << "one label for each box, and none for a box not recorded";
    EXPECT_EQ(progressoFinal, 2);
    EXPECT_EQ(statusFinal, QStringLiteral("Etiquetas Impressas: 2 de 5"));
    EXPECT_FALSE(terminal->CheckBox1->isChecked());
    EXPECT_EQ(operacoes().dadosPesagem.replicar, 0);
    EXPECT_FALSE(operacoes().dadosPesagem.multiplas_etiquetas);
    EXPECT_TRUE(operacoes().dadosPesagem.clausula_in.isEmpty());
}

} // namespace
