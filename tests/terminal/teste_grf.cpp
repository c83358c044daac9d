// "&Carregar GRF" on the terminal: the button shows once the product's order is known, and opens
// the graphics packages dialog over the layouts of the order's items, the package of a layout
// chosen from the start.
#include "janelaproducao.h"

#include "common/faixaferramentas.h"
#include "dialogs/tf_impressaoetiquetainternagrf.h"
#include "labels/tgeraetiquetatesteira.h"
#include "terminal/etiqueta/requisicaoetiqueta.h"
#include "terminal/grf/pacotesgrf.h"
#include "terminal/linha/configuracaolinha.h"

#include <QTableWidget>
#include <QToolButton>

namespace {

class CarregarGRF : public JanelaProducao {
protected:
    void SetUp() override
    {
        // Product 1041 labelled by layout 956, whose package 961 holds a logo; its secondary
        // layout 957 uses none.
        BancoTeste::executa(QStringLiteral(R"SQL(
DELETE FROM norta_pcp.item_tabela_pcp WHERE id_tabela_pcp = 930;
DELETE FROM norta_pcp.tabela_pcp WHERE id_tabela_pcp = 930;
INSERT INTO norta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
  possui_etapas_producao, permite_selecionar_op, codigo_fabrica, identifica_produto_produzir, localiza_op_said_prod_codbarra)
  VALUES (19, 1, 'Desossa Logotipos', 'D', 1, 0, 1, '09', 'D', 0) ON CONFLICT DO NOTHING;
INSERT INTO norta_pcp.usuario_linha_producao (usuario, id_linha_producao)
  SELECT 'NORTA', 19 WHERE NOT EXISTS (SELECT 1 FROM norta_pcp.usuario_linha_producao
                                        WHERE usuario = 'NORTA' AND id_linha_producao = 19);
INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout)
  VALUES (956, 'Caixa com logotipo', 1, 1), (957, 'Caixa secundária', 1, 1) ON CONFLICT DO NOTHING;
INSERT INTO norta_mat.material (codigo_material, codigo_almoxarifado, id_layout_exp) VALUES (41, 3, 956)
  ON CONFLICT DO NOTHING;
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_linha, peso_bruto,
  imprimir_etiqueta_producao, dias_validade)
  VALUES (41, '1041', 'FRALDINHA COM LOGOTIPO', 41, 1, 20, 1, 30) ON CONFLICT DO NOTHING;
DELETE FROM norta_ven.produto_ean WHERE sequencial_produto = 41;
INSERT INTO norta_ven.produto_ean (sequencial_produto, codigo_ean, codigo_empresa, padrao)
  VALUES (41, '7891234510419', 1, '13');
INSERT INTO norta_pcp.pacote_grf (id_pacote_grf, descricao) VALUES (960, 'OUTRO'), (961, 'LOGOTIPO')
  ON CONFLICT DO NOTHING;
INSERT INTO norta_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES (956, 961) ON CONFLICT DO NOTHING;
INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, prioridade, situacao, operacao)
  VALUES (930, 1, 19, 'Desossa com logotipo', 1, 'A', 'P');
INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
  prioridade_producao, id_layout_exp_secundario, limite_minimo_peso, limite_maximo_peso, quantidade_produzir)
  VALUES (9301, 930, 41, 'A', 1, 957, 0, 0, 1000);
)SQL"));
        // Runs after the inserts, so the window finds the line, the user's right to it and the
        // order already there.
        JanelaProducao::SetUp();
    }
};

TEST_F(CarregarGRF, ProdutoDaOrdemMostraOBotaoQueAbreOsPacotesDosLayouts)
{
    abreNaLinha(19);
    EXPECT_FALSE(botaoExibido(*terminal->btnCarregarGRF));
    digitaProduto(QStringLiteral("1041"));
    // Fatal, because the click below makes sense only with the button on show. On failure it
    // prints the dialogs' texts and the order the terminal had settled on.
    ASSERT_TRUE(botaoExibido(*terminal->btnCarregarGRF))
        << textosModais.join(QLatin1Char('|')).toStdString() << " ordem " << operacoes().produto.vIdTabelaPcP;

    QStringList escolhidos;
    // Put in front of the steps already queued, so this one meets the packages dialog first. It
    // collects the id of each ticked row while the dialog is open; if another dialog came up, the
    // cast gives null, the list stays empty and the last check fails.
    operador.passosModais.prepend([&](QDialog &dialogo) {
        auto *grf = qobject_cast<TF_ImpressaoEtiquetaInternaGRF *>(&dialogo);
        QTableWidget *pacotes = grf ? grf->grdGRF : nullptr;
        for (int linha = 0; pacotes && linha < pacotes->rowCount(); ++linha)
            if (pacotes->item(linha, 0)->checkState() == Qt::Checked)
                escolhidos << pacotes->item(linha, 1)->text();
        // 0 is QDialog::Rejected: the dialog is left without loading anything.
        return 0;
    });
    terminal->btnCarregarGRF->click();
    // The item's layout (its material's), its secondary one, the empty ones as 0, the company's pallet layout.
    const QStringList layouts = linhas(
        QStringLiteral("SELECT numero FROM norta.clausula_in WHERE chave = 99 AND numero <> 0 ORDER BY numero"));
    // Opening the dialog leaves the layouts it was given in the clause table under key 99. Without
    // the zeros, 956 comes from the product's material and 957 from the order item.
    EXPECT_EQ(layouts, (QStringList{QStringLiteral("956"), QStringLiteral("957")}));
    // Packages 960 and 961 both exist, but only 961 is linked to one of these layouts, so it alone
    // may be ticked.
    EXPECT_EQ(escolhidos, QStringList{QStringLiteral("961")});
}

TEST_F(CarregarGRF, TrocarDeLinhaEscondeOBotao)
{
    abreNaLinha(19);
    digitaProduto(QStringLiteral("1041"));
    ASSERT_TRUE(botaoExibido(*terminal->btnCarregarGRF));
    escolheLinha(10);
    operacoes().linha().DBLookupComboBox2CloseUp();
    EXPECT_FALSE(botaoExibido(*terminal->btnCarregarGRF));
}

} // namespace
