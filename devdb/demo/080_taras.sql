-- Packaging and industrial containers. The beef cuts go in 0.8 kg boxes and the sausages in
-- 0.3 kg ones; the items of the orders carry their own packaging tare, which comes first.
-- Two products show the other tares: 1007 is hung on rods of 0.4 kg on an industrial container
-- (the operator chooses the container and types the rods), 1008 goes in a 0.05 kg plastic bag
-- inside a 0.8 kg box, so only the bag is subtracted and the box is added to the gross weight.
INSERT INTO norta_ven.embalagem (id_embalagem, descricao, peso, utiliza_embalagem_plastica, peso_embalagem_plastica)
VALUES (1, 'CAIXA PAPELÃO 20 KG', 0.800, 0, 0),
       (2, 'CAIXA PAPELÃO 5 KG', 0.300, 0, 0),
       (3, 'CAIXA PAPELÃO COM SACO PLÁSTICO', 0.800, 1, 0.050),
       (4, 'VARAS NO RECIPIENTE INDUSTRIAL', 0, 0, 0);

INSERT INTO norta_pcp.recipiente_industrial (id_recipiente_industrial, codigo, descricao, peso) VALUES
  (1, 1, 'CARRINHO INOX', 2.000),
  (2, 2, 'CAIXA PLÁSTICA 60 L', 1.500);

INSERT INTO norta_mat.material (codigo_material, descricao, codigo_almoxarifado, id_layout_exp) VALUES
  (11007, 'PALETA BOVINA EM VARAS', 20, 1),
  (11008, 'MÚSCULO BOVINO EM SACO PLÁSTICO', 20, 1);

INSERT INTO norta_ven.produto
       (sequencial_produto, codigo_produto, descricao, codigo_barra, codigo_material, id_linha,
        codigo_unidade_medida, id_embalagem, permite_peso_padrao, tipo_peso_padrao, quantidade_embalagem,
        embalagem_individual, embalagem_coletiva, especie_volume, peso_liquido, peso_bruto,
        dias_validade, calcula_validade_sobre, percentual_variacao_embalagem, exige_etiqueta_interna,
        utiliza_recipiente_industrial, tara_vara)
VALUES (107, '1007', 'PALETA BOVINA EM VARAS', '7891234510075', 11007, 1,
        'KG', 4, 0, NULL, 1, 0, 0, 'RECIPIENTE', 40.000, 43.200, 30, 'E', 30, 0, 1, 0.400),
       (108, '1008', 'MÚSCULO BOVINO EM SACO PLÁSTICO', '7891234510082', 11008, 1,
        'KG', 3, 0, NULL, 4, 0, 1, 'CAIXA', 15.000, 15.800, 60, 'E', 30, 0, 0, NULL);

INSERT INTO norta_ven.produto_ean (sequencial_produto, codigo_ean, codigo_empresa, padrao) VALUES
  (107, '7891234510075', 1, '13'),
  (108, '7891234510082', 1, '13');

-- Both on the deboning line's programmed order, without a packaging tare of their own, printed
-- with the demo's layout.
INSERT INTO norta_pcp.item_tabela_pcp
       (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, codigo_empresa, situacao, prioridade_producao,
        quantidade_produzir, quantidade_produzida, tolerancia, tipo_unidade_medida, id_parametro_lote,
        id_ordem_venda, id_processo, data_producao, dias_validade, limite_minimo_peso, limite_maximo_peso,
        imprime_validade, tara_embalagem, qtd_minima_pecas, qtd_maxima_pecas, id_layout_exp)
VALUES (10014, 1001, 107, 1, 'A', 4, 40, 0, 5, 'U', 1, 9001, NULL, CURRENT_DATE, 30, 10, 60, 1, NULL, 1, 1, 1),
       (10015, 1001, 108, 1, 'A', 5, 100, 0, 5, 'U', 1, 9001, NULL, CURRENT_DATE, 60, 12, 24, 1, NULL, 4, 4, 1);
