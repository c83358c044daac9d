-- Slaughter lots. Product 1009 is made on its own deboning order, which asks for the slaughter
-- lots of each box: the operator types each lot's sequence number and its pieces in the "Lote
-- Abate (F3)" panel and confirms them (F5) before weighing. The order's raw material is the lots
-- of sequences 1 and 2; sequence 3 exists but is not the order's, so it is refused. F3 brings back
-- the lots of the product's last box.
INSERT INTO norta_mat.material (codigo_material, descricao, codigo_almoxarifado, id_layout_exp) VALUES
  (11009, 'LAGARTO BOVINO RASTREADO', 20, 1);

INSERT INTO norta_ven.produto
       (sequencial_produto, codigo_produto, descricao, codigo_barra, codigo_material, id_linha,
        codigo_unidade_medida, id_embalagem, permite_peso_padrao, tipo_peso_padrao, quantidade_embalagem,
        embalagem_individual, embalagem_coletiva, especie_volume, peso_liquido, peso_bruto,
        dias_validade, calcula_validade_sobre, percentual_variacao_embalagem, exige_etiqueta_interna)
VALUES (109, '1009', 'LAGARTO BOVINO RASTREADO', '7891234510099', 11009, 1,
        'KG', 1, 0, NULL, 6, 0, 1, 'CAIXA', 20.000, 20.800, 60, 'E', 30, 0);

INSERT INTO norta_ven.produto_ean (sequencial_produto, codigo_ean, codigo_empresa, padrao) VALUES
  (109, '7891234510099', 1, '13');

INSERT INTO norta_pcp.tabela_pcp
       (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao, data_encerramento,
        prioridade, situacao, operacao, origem, id_ordem_venda, lote_abate_etiqueta, id_contrato, codigo_cliente)
VALUES (1003, 1, 10, 'DESOSSA RASTREADA - LOTES DE ABATE', CURRENT_DATE, NULL,
        3, 'A', 'P', 'P', 9001, 1, 71, 501);

INSERT INTO norta_pcp.historico_horas_tabela_pcp
       (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio, data_fim)
VALUES (10031, 1003, 'A', CAST(LOCALTIMESTAMP(0) - INTERVAL '1 hour' AS timestamp(0)), NULL);

INSERT INTO norta_pcp.item_tabela_pcp
       (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, codigo_empresa, situacao, prioridade_producao,
        quantidade_produzir, quantidade_produzida, tolerancia, tipo_unidade_medida, id_parametro_lote,
        id_ordem_venda, id_processo, data_producao, dias_validade, limite_minimo_peso, limite_maximo_peso,
        imprime_validade, tara_embalagem, qtd_minima_pecas, qtd_maxima_pecas, id_layout_exp)
VALUES (10031, 1003, 109, 1, 'A', 1, 100, 0, 5, 'U', 1, 9001, NULL, CURRENT_DATE, 60, 10, 30, 1, 0.8, 1, 12, 1);

INSERT INTO norta_pec.lote_abate (id_lote_abate, numero_lote, sequencia) VALUES
  (5001, 261201, 1),
  (5002, 261202, 2),
  (5003, 261203, 3);

INSERT INTO norta_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, id_linha_producao) VALUES (1003, 1003, 10);
INSERT INTO norta_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, id_lote_abate) VALUES
  (1, 1003, 5001),
  (2, 1003, 5002);
