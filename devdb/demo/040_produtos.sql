-- Products: deboning cuts (product line of origin 'P', the deboning line's) and sausages (origin
-- 'E', the sausage line's), each with its material and its EAN-13 code of the company.

INSERT INTO norta_ven.linha (id_linha, descricao, origem) VALUES
  (1, 'BOVINOS DESOSSADOS', 'P'),
  (2, 'EMBUTIDOS', 'E');

INSERT INTO norta_mat.material (codigo_material, descricao, codigo_almoxarifado, id_layout_exp) VALUES
  (11001, 'COSTELA BOVINA CONGELADA', 20, NULL),
  (11002, 'PICANHA BOVINA RESFRIADA', 20, NULL),
  (11003, 'ACÉM BOVINO CONGELADO', 20, NULL),
  (11004, 'CONTRAFILÉ BOVINO RESFRIADO', 20, NULL),
  (11005, 'PICANHA BOVINA PORCIONADA', 20, NULL),
  (11006, 'FRALDINHA BOVINA RESFRIADA', 20, NULL),
  (12001, 'LINGUIÇA TOSCANA CONGELADA 5 KG', 30, NULL),
  (12002, 'LINGUIÇA CALABRESA DEFUMADA 2,5 KG', 30, NULL);

-- Boxes of about 20 kg of beef cuts and of 5 or 2.5 kg of sausages; peso_bruto is the nominal
-- gross weight of a box, from which the weight limits are derived. 1005 arrives portioned: its
-- boxes are entered by the portioning machine's 32-character label (F, product, gross and net
-- grams, pieces, production date), e.g. F0000100500125000120000401122026. 1006 asks for the
-- internal labels of its pieces: a 22-digit label carries the order item in positions 1 to 10 and
-- the product in 11 to 18, e.g. 0000010013000010060001 (160_preetiqueta.sql). Every EAN-13 below
-- passes the check-digit rule.
INSERT INTO norta_ven.produto
       (sequencial_produto, codigo_produto, descricao, codigo_barra, codigo_material, id_linha,
        codigo_unidade_medida, id_embalagem, permite_peso_padrao, tipo_peso_padrao, quantidade_embalagem,
        embalagem_individual, embalagem_coletiva, especie_volume, peso_liquido, peso_bruto,
        dias_validade, calcula_validade_sobre, percentual_variacao_embalagem, exige_etiqueta_interna)
VALUES (101, '1001', 'COSTELA BOVINA CONGELADA', '7891234510013', 11001, 1,
        'KG', 1, 0, NULL, 4, 0, 1, 'CAIXA', 20.000, 21.000, 365, 'E', 30, 0),
       (102, '1002', 'PICANHA BOVINA RESFRIADA', '7891234510020', 11002, 1,
        'KG', 1, 0, NULL, 12, 0, 1, 'CAIXA', 18.000, 18.800, 60, 'E', 30, 0),
       (103, '1003', 'ACÉM BOVINO CONGELADO', '7891234510037', 11003, 1,
        'KG', 1, 0, NULL, 6, 0, 1, 'CAIXA', 25.000, 25.900, 365, 'E', 30, 0),
       (104, '1004', 'CONTRAFILÉ BOVINO RESFRIADO', '7891234510044', 11004, 1,
        'KG', 1, 0, NULL, 8, 0, 1, 'CAIXA', 20.000, 20.900, 60, 'E', 30, 0),
       (105, '1005', 'PICANHA BOVINA PORCIONADA 1,2 KG', '7891234510051', 11005, 1,
        'KG', 1, 0, NULL, 4, 0, 1, 'CAIXA', 1.200, 1.250, 60, 'E', 30, 0),
       (106, '1006', 'FRALDINHA BOVINA RESFRIADA COM ETIQUETA INTERNA', '7891234510068', 11006, 1,
        'KG', 1, 0, NULL, 1, 0, 1, 'CAIXA', 10.000, 10.500, 60, 'E', 30, 1),
       (201, '2001', 'LINGUIÇA TOSCANA CONGELADA 5 KG', '7891234520012', 12001, 2,
        'KG', 2, 1, 'A', 1, 1, 1, 'CAIXA', 5.000, 5.300, 180, 'E', 10, 0),
       (202, '2002', 'LINGUIÇA CALABRESA DEFUMADA 2,5 KG', '7891234520029', 12002, 2,
        'KG', 2, 1, 'A', 1, 1, 1, 'CAIXA', 2.500, 2.700, 120, 'E', 10, 0);

INSERT INTO norta_ven.produto_ean (sequencial_produto, codigo_ean, codigo_empresa, padrao)
SELECT sequencial_produto, codigo_barra, 1, '13' FROM norta_ven.produto;
