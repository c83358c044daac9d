-- The demo plant: one company with its settings. scripts/devdb loads devdb/demo/*.sql into the
-- database erp, in name order, after the template, with the psql variable estacao set to the name
-- of the station that runs the load (see 040_balanca.sql).

INSERT INTO norta.config_norta (arquivo_balanca, utiliza_rendimento, permite_data_abate_impres_etq, utiliza_wf_producao)
VALUES (NULL, 0, 0, 0);  -- weights come from the network scale, not from a file

INSERT INTO norta_fis.empresa (codigo_empresa, razao_social, sif)
VALUES (1, 'Frigorífico Vale do Norte Ltda.', '4321');

-- Movement types; the codes are numbers kept as text, as the ERP keeps them.
INSERT INTO norta_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, codigo_especie) VALUES
  ('51', 'ENTRADA DE PRODUÇÃO', 'EPR'),
  ('52', 'ENTRADA DE REPROCESSAMENTO', 'ERP'),
  ('53', 'ENTRADA DE RECLASSIFICAÇÃO', 'ERC');

-- Production parameters. The production day starts at 06:00 (only the time of hora_inicio_dia
-- counts); orders must be started (an open period in historico_horas_tabela_pcp) to be offered.
INSERT INTO norta_pcp.parametros
       (id_parametros, codigo_empresa, producao_por_local, producao, reprocessamento, reclassificacao,
        hora_inicio_dia, informar_layout_reprocesso,
        impressao_automatica_producao, impressao_automatica_miudos, impressao_automatica_tendal,
        utiliza_estocagem_producao, utiliza_estocagem_miudos, tara_carretilha, tara_gancheira,
        desmontar_pallet_ler_etq_exp, utiliza_controle_paradas, limite_tempo_estorno_etiqueta,
        utiliza_coleta_amostra_lote, quantidade_segunda_via, confirmar_produto_saida_prod,
        dias_limite_producao, utiliza_controle_producao, quantidade_max_etiq_multipla)
VALUES (1, 1, 0, '51', '52', '53',
        CURRENT_DATE + time '06:00', 0,
        0, 0, 0,
        0, 0, 0, 0,
        0, 0, 5,
        0, 3, 0,
        3, 1, 10);

INSERT INTO norta_pec.parametros (codigo_empresa, habilitado_ue) VALUES (1, 0);

-- Box numbers carry the line's factory code.
INSERT INTO norta_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa)
VALUES (1, NULL, 1);

-- The market the plant's own production goes to.
INSERT INTO norta_pec.destino_abate
       (id_destino_abate, descricao, lote_abate_testeira, mercado_interno, tipo_destino,
        utiliza_controle_peca, data_producao_data_abate, exige_etiqueta_interna, modelo_rastreabilidade)
VALUES (1, 'MERCADO INTERNO', 0, 1, 'D', 0, 0, 0, 'N'),
       (2, 'EXPORTAÇÃO - ORIENTE MÉDIO', 0, 0, 'E', 0, 0, 0, 'N');

INSERT INTO norta_fin.cliente (codigo_cliente, razao_social) VALUES
  (501, 'Distribuidora de Carnes Serra Azul Ltda.'),
  (502, 'Comercial Atacadista Boa Mesa S.A.');

INSERT INTO norta_pcp.contrato (id_contrato, descricao) VALUES
  (71, 'CONTRATO DE FORNECIMENTO 2024/071 - SERRA AZUL'),
  (72, 'CONTRATO DE FORNECIMENTO 2024/072 - BOA MESA');

INSERT INTO norta_ven.ordem_venda (id_ordem_venda, id_destino_abate) VALUES (9001, 1);
