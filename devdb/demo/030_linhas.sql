-- The lines: a deboning line, and a sausage line with production stages whose output is weighed
-- by hand at the stuffing and packing stages. Both are the operator's.

INSERT INTO norta_pcp.linha_producao
       (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
        codigo_almoxarifado_producao, codigo_fabrica, desativar_controle_pc_produz, permite_selecionar_op,
        lote_abate_etiqueta_op_destino, informar_qtde_pecas, possui_etapas_producao,
        localiza_op_said_prod_codbarra, identifica_produto_produzir, permite_alt_dt_impres_sd_prd,
        utiliza_esteira_automatizada, obriga_ordem_recebimento_op, utiliza_pre_etq_quantidade)
VALUES (10, 1, 'DESOSSA BOVINA', 'D', 1,
        20, '01', 1, 1,
        0, 1, 0,
        0, 'D', 1,
        0, 0, 0),
       (20, 1, 'EMBUTIDOS', 'E', 1,
        30, '02', 1, 0,
        0, 0, 1,
        0, 'D', 1,
        0, 0, 0);

INSERT INTO norta_pcp.usuario_linha_producao (usuario, id_linha_producao) VALUES ('OPERADOR', 10), ('OPERADOR', 20);

INSERT INTO norta_pcp.processo (id_processo, descricao) VALUES
  (1, 'MOAGEM'),
  (2, 'EMBUTIMENTO'),
  (3, 'EMBALAGEM');

-- Grinding is weighed by the mixer's own scale ('A'); stuffing and packing by the operator ('M').
INSERT INTO norta_pcp.linha_producao_processo
       (id_linha_producao_processo, id_linha_producao, id_processo, sequencia, pesagem_entrada, pesagem_saida,
        agrupar, imprimir_etiqueta, codigo_almoxarifado)
VALUES (21, 20, 1, 1, 'M', 'A', 0, 0, 30),
       (22, 20, 2, 2, 'A', 'M', 0, 1, 30),
       (23, 20, 3, 3, 'M', 'M', 0, 1, 30);
