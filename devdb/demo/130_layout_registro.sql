-- A record layout of the demo plant (1400): a fixed-width first line with the product and the box
-- number, and a free second line with the net weight and the production date. To try it, make it
-- an order item's secondary layout (norta_pcp.item_tabela_pcp.id_layout_exp_secundario = 1400).
-- And a graphics package (1400, a small logo) used by the box label, for "Carregar GRF".

INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao, ativo, tipo, novo_layout, sql)
VALUES (1400, 'ETIQUETA DE REGISTROS', 1, 'E', 0,
$sql$select p.codigo_produto CODIGO_PRODUTO,
       :NUMERO_CAIXA NUMERO_CAIXA,
       :PESO_LIQUIDO PESO_LIQUIDO,
       :DATA_PRODUCAO DATA_PRODUCAO
  from norta_ven.produto p
 where p.sequencial_produto = :SEQUENCIAL_PRODUTO$sql$);

INSERT INTO norta_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)
VALUES (1401, 1400, 1, 1), (1402, 1400, 2, 0);

INSERT INTO norta_ven.layout_exp_campo
       (id_layout_exp_campo, id_layout_exp_registro, ordem, nome, tipo, formato, tamanho, conteudo,
        elimina_espaco_vazio)
VALUES (1401, 1401, 1, 'ROTULO', 'C', NULL, 8, 'CAIXA', 0),
       (1402, 1401, 2, 'PRODUTO', 'V', NULL, 10, 'CODIGO_PRODUTO', 0),
       (1403, 1401, 3, 'NUMERO', 'V', NULL, 20, 'NUMERO_CAIXA', 0),
       (1404, 1402, 1, 'PESO', 'V', 'FM99990D000', NULL, 'PESO_LIQUIDO', 0),
       (1405, 1402, 2, 'UNIDADE', 'C', NULL, NULL, ' KG ', 0),
       (1406, 1402, 3, 'DATA', 'V', 'DD/MM/YYYY', NULL, 'DATA_PRODUCAO', 0);

INSERT INTO norta_pcp.pacote_grf (id_pacote_grf, descricao) VALUES (1400, 'LOGOTIPO DA PLANTA');
INSERT INTO norta_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo)
VALUES (1400, 1400, 'LOGO.GRF', '~DGR:LOGO.GRF,00008,001,' || chr(10) || 'FF818181818181FF');
INSERT INTO norta_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES (1, 1400);
