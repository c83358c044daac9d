/*
 * Prepares an order that can be weighed, confirmed and printed, and gives suites the operator's
 * gestures and the results to check. SetUp rebuilds the order in the database and then lets the
 * base fixtures open the login; a test starts a scale if it needs one, calls produzindo, and reads
 * the outcome from the unit rows or the printer file. The order's items and material 9 use layout
 * 950, so a test that wants 951 must assign it itself.
 */
#pragma once
// The deboning line 16 producing on the test database: its order 900 with the products 1020 and
// 1021, the box layouts 950 (number and net weight) and 951 (every column of the unit), a file
// printer and the network scale simulator. Suites that weigh real boxes derive from it.
#include "janelaproducao.h"

#include "common/tnumedit.h"

class Producao : public JanelaProducao {
protected:
    void SetUp() override
    {
        // The order, its items and their units are deleted, children first, and the order is
        // inserted again, so each test starts with no boxes made. Item 9002 is in the list because
        // produtoDePesoPadraoFixo may have added it, and utiliza_peso_padrao goes back to NULL for
        // the same reason. Rows with ON CONFLICT DO NOTHING survive from test to test: one that
        // changes them must restore them. The text runs as one transaction, so a failing statement
        // undoes the deletes too.
        BancoTeste::executa(QStringLiteral(R"SQL(
DELETE FROM norta_pcp.lote_entrada WHERE id_item_tabela_pcp IN (9000, 9001, 9002);
DELETE FROM norta_pcp.item_tabela_pcp WHERE id_tabela_pcp = 900;
DELETE FROM norta_pcp.tabela_pcp WHERE id_tabela_pcp = 900;
INSERT INTO norta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
  possui_etapas_producao, permite_selecionar_op, codigo_fabrica, identifica_produto_produzir, localiza_op_said_prod_codbarra)
  VALUES (16, 1, 'Desossa Etiquetas', 'D', 1, 0, 1, '07', 'D', 0) ON CONFLICT DO NOTHING;
INSERT INTO norta_pcp.usuario_linha_producao (usuario, id_linha_producao)
  SELECT 'NORTA', 16 WHERE NOT EXISTS (SELECT 1 FROM norta_pcp.usuario_linha_producao
                                        WHERE usuario = 'NORTA' AND id_linha_producao = 16);
UPDATE norta_pcp.parametros SET dias_limite_producao = 3, confirmar_produto_saida_prod = 0 WHERE codigo_empresa = 1;
DELETE FROM norta_pcp.parametro_numero_etiqueta WHERE codigo_empresa = 1;
INSERT INTO norta_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa) VALUES (1, NULL, 1);
UPDATE norta_pcp.parametro_balanca SET resolucao_impressora_zebra = '1' WHERE id_parametro_balanca = 7;
INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta)
  VALUES (950, 'Caixa', 1, 1,
          'select :NUMERO_CAIXA NUMERO_CAIXA, to_char(:PESO_LIQUIDO, ''FM990.000'') PESO_LIQUIDO from dual',
          '^XA^FO20,20^FD<<NUMERO_CAIXA>> <<PESO_LIQUIDO>> kg^FS^XZ')
  ON CONFLICT DO NOTHING;
INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta)
  VALUES (951, 'Caixa completa', 1, 1,
          'select :CODIGO_PRODUTO CODIGO_PRODUTO, :NUMERO_CAIXA NUMERO_CAIXA,
                  to_char(:PESO_LIQUIDO, ''FM990.000'') PESO_LIQUIDO, to_char(:PESO_BRUTO, ''FM990.000'') PESO_BRUTO,
                  to_char(:TARA_CAIXA, ''FM990.000'') TARA_CAIXA, to_char(:DATA_PRODUCAO, ''YYYY-MM-DD'') DATA_PRODUCAO,
                  to_char(:DATA_VALIDADE, ''YYYY-MM-DD'') DATA_VALIDADE from dual',
          '^XA^FD<<CODIGO_PRODUTO>>|<<NUMERO_CAIXA>>|<<PESO_LIQUIDO>>|<<PESO_BRUTO>>|<<TARA_CAIXA>>|<<DATA_PRODUCAO>>|<<DATA_VALIDADE>>^FS^XZ')
  ON CONFLICT DO NOTHING;
INSERT INTO norta_mat.material (codigo_material, codigo_almoxarifado, id_layout_exp) VALUES (9, 3, 950)
  ON CONFLICT DO NOTHING;
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_linha, peso_bruto,
  id_embalagem, imprimir_etiqueta_producao, dias_validade)
  VALUES (20, '1020', 'CUPIM', 9, 1, 20, 1, 1, 30) ON CONFLICT DO NOTHING;
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_linha, peso_bruto,
  id_embalagem, imprimir_etiqueta_producao, dias_validade, permite_peso_padrao, tipo_peso_padrao, peso_liquido,
  variacao_peso_padrao_minimo, variacao_peso_padrao_maximo)
  VALUES (21, '1021', 'FRALDINHA', 9, 1, 20, 1, 1, 30, 1, 'V', 10, 0.5, 0.5) ON CONFLICT DO NOTHING;
UPDATE norta_rh.funcionario SET utiliza_peso_padrao = NULL WHERE codigo_funcionario = 1;
DELETE FROM norta_ven.produto_ean WHERE sequencial_produto IN (20, 21);
INSERT INTO norta_ven.produto_ean (sequencial_produto, codigo_ean, codigo_empresa, padrao)
  VALUES (20, '7891234510204', 1, '13'), (21, '7891234510211', 1, '13');
INSERT INTO norta_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao,
  valida_peso, valida_qtde_peca) VALUES (9500, 1, 95, 'Lote da desossa', 'D', 'PR', 0, 0) ON CONFLICT DO NOTHING;
INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, prioridade, situacao, operacao)
  VALUES (900, 1, 16, 'Desossa com etiquetas', 1, 'A', 'P');
INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
  prioridade_producao, id_layout_exp, limite_minimo_peso, limite_maximo_peso, quantidade_produzir, id_parametro_lote)
  VALUES (9000, 900, 20, 'A', 1, 950, 0, 0, 1000, 9500), (9001, 900, 21, 'A', 2, 950, 0, 0, 1000, 9500);
)SQL"));
        JanelaProducao::SetUp();
    }

    // Login on the line with the printer port, F1, the product typed and Enter.
    void produzindo(const QString &produto)
    {
        abreNaLinha(16);
        digitaProduto(produto);
    }

    // The units of the order's item, in the order they were made: box number and weight.
    QStringList unidades(int item = 9000)
    {
        // linhas returns just the first column, so the three values are joined into one text: box
        // 7 of 12.5 with producao 1 reads "7 12.500 1". Sorting by id_lote_entrada gives the order
        // of creation.
        return linhas(QStringLiteral("SELECT numero_caixa || ' ' || to_char(peso, 'FM990.000') || ' ' || producao "
                                     "FROM norta_pcp.lote_entrada WHERE id_item_tabela_pcp = %1 "
                                     "ORDER BY id_lote_entrada")
                          .arg(item));
    }

    // The product 1022 of the order (item 9002), of fixed standard weight: the only kind that may
    // print multiple labels. No maximum of multiple labels.
    void produtoDePesoPadraoFixo()
    {
        // Needs the order that SetUp inserted, and can run once per test: the insert of item 9002
        // has no conflict clause. Unlike 1021, which has type 'V' and a variation of 0.5 each way,
        // this product has type 'A' and no variation. The employee's flag is switched on here and
        // cleared by the next SetUp.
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
    }

    // The standard weight typed and left for the product field: the weighing is confirmed.
    void digitaPesoPadrao(const QString &peso)
    {
        terminal->ndtPesoPadrao->setFocus(Qt::TabFocusReason);
        // Selecting everything first makes the typed digits replace the current value instead of
        // joining it. Moving the focus away is what ends the entry, and it needs the active window
        // that abreTerminal sets up.
        QTest::keyClick(terminal->ndtPesoPadrao, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(terminal->ndtPesoPadrao, peso);
        terminal->Edit2->setFocus(Qt::TabFocusReason);
    }

    // Counts label starts: each seeded layout holds one ^XA, so the count equals the labels
    // written while that stays true. It is 0 when the printer file cannot be opened, as before the
    // first print.
    int etiquetasNoArquivo() const { return int(etiquetasImpressas().count(QStringLiteral("^XA"))); }

    // A confirmation without the scale: the net weight caption as the operator sees it.
    void confirmaComPeso(const QString &liquido)
    {
        // Gross and net get the same text, as for a box without tare. The button is enabled by
        // hand because click() does nothing on a disabled button, and no scale reading has enabled
        // it.
        terminal->lblPesoBruto->setText(liquido);
        terminal->lblPesoLiq->setText(liquido);
        terminal->BitBtn3->setEnabled(true);
        terminal->BitBtn3->click();
    }
};
