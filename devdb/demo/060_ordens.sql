-- Production lots and active production orders of both lines: on each line one order programmed
-- for the load day and one generic order (no programming date), each started (an open 'A' period)
-- and with active items. Dates are relative to the load day.

-- Lots of production ('PR') by origin, and the deboning reprocessing lot; all the operator's.
INSERT INTO norta_pcp.parametro_lote
       (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao,
        valida_peso, amostra, valida_qtde_peca, sobra_producao)
VALUES (1, 1, 101, 'DESOSSA - PRODUÇÃO', 'P', 'PR', 1, 0, 0, 0),
       (2, 1, 102, 'DESOSSA - REPROCESSO', 'P', 'RP', 1, 0, 0, 0),
       (3, 1, 201, 'EMBUTIDOS - PRODUÇÃO', 'E', 'PR', 1, 0, 0, 0);

INSERT INTO norta_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES
  (1, 'OPERADOR'), (2, 'OPERADOR'), (3, 'OPERADOR');

INSERT INTO norta_pcp.tabela_pcp
       (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao, data_encerramento,
        prioridade, situacao, operacao, origem, id_ordem_venda, lote_abate_etiqueta, id_contrato, codigo_cliente)
VALUES (1001, 1, 10, 'DESOSSA DIANTEIRO - SERRA AZUL', CURRENT_DATE, NULL,
        1, 'A', 'P', 'P', 9001, 0, 71, 501),
       (1002, 1, 10, 'DESOSSA - ESTOQUE', NULL, NULL,
        2, 'A', 'P', 'P', NULL, 0, 72, 502),
       (2001, 1, 20, 'EMBUTIDOS - PROGRAMAÇÃO DO DIA', CURRENT_DATE, NULL,
        1, 'A', 'P', 'E', NULL, 0, 72, 502),
       (2002, 1, 20, 'EMBUTIDOS - ESTOQUE', NULL, NULL,
        2, 'A', 'P', 'E', NULL, 0, NULL, NULL);

-- Every order running since an hour before the load.
INSERT INTO norta_pcp.historico_horas_tabela_pcp
       (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio, data_fim)
SELECT id_tabela_pcp * 10 + 1, id_tabela_pcp, 'A', CAST(LOCALTIMESTAMP(0) - INTERVAL '1 hour' AS timestamp(0)), NULL
  FROM norta_pcp.tabela_pcp;

-- Items. tipo_unidade_medida: 'U' the quantity is in boxes, 'P' in kilograms. Items of the
-- programmed orders carry their lot; those of the generic orders take the operator's lot of the
-- origin. On the sausage line each item is made at a stage (id_processo).
INSERT INTO norta_pcp.item_tabela_pcp
       (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, codigo_empresa, situacao, prioridade_producao,
        quantidade_produzir, quantidade_produzida, tolerancia, tipo_unidade_medida, id_parametro_lote,
        id_ordem_venda, id_processo, data_producao, dias_validade, limite_minimo_peso, limite_maximo_peso,
        imprime_validade, tara_embalagem, qtd_minima_pecas, qtd_maxima_pecas)
VALUES (10011, 1001, 101, 1, 'A', 1, 150, 0, 5, 'U', 1, 9001, NULL, CURRENT_DATE, 365, 18, 24, 1, 0.8, 4, 4),
       (10012, 1001, 102, 1, 'A', 2, 1800, 0, 5, 'P', 1, 9001, NULL, CURRENT_DATE, 60, 16, 21, 1, 0.8, 10, 14),
       (10021, 1002, 103, 1, 'A', 1, 300, 0, 5, 'U', NULL, NULL, NULL, NULL, NULL, 22, 29, 1, 0.9, 6, 6),
       (10022, 1002, 104, 1, 'A', 2, 2000, 0, 5, 'P', NULL, NULL, NULL, NULL, NULL, 18, 23, 1, 0.8, 8, 8),
       (10023, 1002, 101, 1, 'A', 3, 100, 0, 5, 'U', NULL, NULL, NULL, NULL, NULL, 18, 24, 1, 0.8, 4, 4),
       (10024, 1002, 105, 1, 'A', 4, 200, 0, 5, 'U', NULL, NULL, NULL, NULL, NULL, 0, 0, 1, 0.1, 4, 4),
       (10013, 1001, 106, 1, 'A', 3, 100, 0, 5, 'U', 1, 9001, NULL, CURRENT_DATE, 60, 0, 0, 1, 0.5, 1, 1),
       (20011, 2001, 201, 1, 'A', 1, 800, 0, 2, 'P', 3, NULL, 2, CURRENT_DATE, 180, 4.9, 5.4, 1, 0.3, 1, 1),
       (20012, 2001, 202, 1, 'A', 2, 400, 0, 2, 'U', 3, NULL, 3, CURRENT_DATE, 120, 2.4, 2.8, 1, 0.2, 1, 1),
       (20021, 2002, 201, 1, 'A', 1, 200, 0, 2, 'U', NULL, NULL, 3, NULL, NULL, 4.9, 5.4, 1, 0.3, 1, 1),
       (20022, 2002, 202, 1, 'A', 2, 500, 0, 2, 'P', NULL, NULL, 2, NULL, NULL, 2.4, 2.8, 1, 0.2, 1, 1);
