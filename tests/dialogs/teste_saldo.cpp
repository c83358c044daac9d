// The production balance window: what the order asks for, what was produced (boxes for items
// counted in units, kilograms for weighed ones) and what is left, refreshed while shown.
#include "dialogs/tf_impressaoetiquetasaldoproducao.h"
#include "platform/db/query.h"
#include "suporte/bancoteste.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Checks the six labels of the balance window against rows seeded once for the whole suite. Each
// test points the window at a one-row query through produto(), then has it refresh, either by
// calling the timer handler directly or by showing the window and waiting. exibido() reads the
// labels back together. The second test adds a box that nothing here removes, so the 3 boxes
// counted in the first test depend on it running earlier.
class Saldo : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Lots 1 and 2 give 10.5 + 12.25 = 22.75 for the 'P' item; lot 3 has producao 0, so its 99
        // must stay out of the sum. Lots 4 to 6 are three boxes of the 'U' item, whose weights of
        // 20 must not be added up. Order 901 has neither contract nor client.
        BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_fin.cliente VALUES (77, 'Frigorífico Cliente');
INSERT INTO norta_pcp.contrato VALUES (5, 'Contrato anual');
INSERT INTO norta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES (1, 1, 'Desossa', 'D');
INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, id_contrato, codigo_cliente)
  VALUES (900, 1, 1, 5, 77), (901, 1, 1, NULL, NULL);
INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, quantidade_produzir, tipo_unidade_medida)
  VALUES (9001, 900, 100, 1000, 'P'), (9002, 901, 200, 10, 'U'), (9003, 901, 300, 5, NULL);
INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, id_item_tabela_pcp, sequencial_produto, peso, producao) VALUES
  (1, 900, 9001, 100, 10.5, 1), (2, 900, 9001, 100, 12.25, 1), (3, 900, 9001, 100, 99, 0),
  (4, 901, 9002, 200, 20, 1), (5, 901, 9002, 200, 20, 1), (6, 901, 9002, 200, 20, 1),
  (8, 901, 9003, 300, 15, 1);
)SQL"));
    }

    void produto(int ordem, int sequencial)
    {
        detalhes.Close();
        detalhes.setSQL(
            QStringLiteral("SELECT %1 ID_TABELA_PCP, %2 SEQUENCIAL_PRODUTO FROM DUAL").arg(ordem).arg(sequencial));
        detalhes.Open();
        janela.Q_DetalhesProduto = &detalhes;
    }

    QStringList exibido() const
    {
        return {janela.lblOrdemProducao->text(),      janela.lblContrato->text(),  janela.lblCliente->text(),
                janela.lblQuantidadeEstimada->text(), janela.lblProduzida->text(), janela.lblFaltaProduzir->text()};
    }

    // Declared before the window, which is given a pointer to it, so that it is destroyed after
    // the window.
    Query detalhes;
    TF_ImpressaoEtiquetaSaldoProducao janela;
};

TEST_F(Saldo, PesoSomaOsPesosProduzidosEUnidadeContaAsCaixas)
{
    produto(900, 100);
    janela.TimerSaldoTimer();
    EXPECT_EQ(exibido(),
              (QStringList{"900", "5 - Contrato anual", "77 - Frigorífico Cliente", "1.000,000", "22,750", "977,250"}));
    produto(901, 200);
    janela.TimerSaldoTimer();
    EXPECT_EQ(exibido(), (QStringList{"901", " - ", " - ", "10,000", "3,000", "7,000"}));
    produto(901, 300); // an item measured neither in units nor by weight counts nothing produced
    janela.TimerSaldoTimer();
    EXPECT_EQ(exibido().mid(3), (QStringList{"5,000", "0,000", "5,000"}));

    detalhes.Close(); // no product any more: nothing of the last one stays
    janela.TimerSaldoTimer();
    EXPECT_EQ(exibido(), QStringList(6, QString()));
}

TEST_F(Saldo, AtualizaACada2SegundosSoEnquantoAberta)
{
    produto(901, 200);
    EXPECT_EQ(janela.TimerSaldo->interval(), 2000);
    EXPECT_FALSE(janela.TimerSaldo->isActive());
    janela.show();
    EXPECT_TRUE(janela.TimerSaldo->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return janela.lblProduzida->text() == QStringLiteral("3,000"); }, 5000));

    // A fourth box for item 9002. The handler is not called here, so 4,000 has to come from the
    // window's own refresh; 5 seconds leave room for two ticks of 2.
    BancoTeste::executa(
        QStringLiteral("INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, "
                       "id_item_tabela_pcp, sequencial_produto, peso, producao) VALUES (7, 901, 9002, 200, 20, 1)"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return janela.lblProduzida->text() == QStringLiteral("4,000"); }, 5000));
    janela.close();
    EXPECT_FALSE(janela.TimerSaldo->isActive());
}

} // namespace
