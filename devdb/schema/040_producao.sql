-- Production planning: lines, production orders and their items, production lots, the produced
-- units (one row of lote_entrada per box), and the contract and client an order is made for.
-- Later work adds columns to these tables as its statements need them.

CREATE TABLE norta_fin.cliente (
  codigo_cliente numeric PRIMARY KEY,
  razao_social   varchar(100)
);

CREATE TABLE norta_pcp.contrato (
  id_contrato numeric PRIMARY KEY,
  descricao   varchar(100)
);

CREATE TABLE norta_pcp.linha_producao (
  id_linha_producao              numeric PRIMARY KEY,
  codigo_empresa                 numeric,
  descricao                      varchar(100),
  tipo_processo                  varchar(1),   -- D, E, M, I, T
  ativa                          numeric DEFAULT 1,
  codigo_almoxarifado_producao   numeric,
  codigo_fabrica                 varchar(20),
  desativar_controle_pc_produz   numeric,
  permite_selecionar_op          numeric,
  lote_abate_etiqueta_op_destino numeric,
  informar_qtde_pecas            numeric,
  possui_etapas_producao         numeric,
  localiza_op_said_prod_codbarra numeric,
  identifica_produto_produzir    varchar(1),
  permite_alt_dt_impres_sd_prd   numeric,
  id_layout_etq_entrada_desossa  numeric,
  utiliza_esteira_automatizada   numeric,
  obriga_ordem_recebimento_op    numeric,
  utiliza_pre_etq_quantidade     numeric
);

-- Production orders. data_programacao null: a generic (unprogrammed) order.
CREATE TABLE norta_pcp.tabela_pcp (
  id_tabela_pcp       numeric PRIMARY KEY,
  codigo_empresa      numeric,
  id_linha_producao   numeric REFERENCES norta_pcp.linha_producao,
  descricao           varchar(100),
  data_programacao    oracle.date,
  data_encerramento   oracle.date,
  prioridade          numeric,
  situacao            varchar(1) DEFAULT 'A',
  operacao            varchar(2),
  origem              varchar(1),
  id_ordem_venda      numeric,
  lote_abate_etiqueta numeric,
  id_contrato         numeric REFERENCES norta_pcp.contrato,
  codigo_cliente      numeric REFERENCES norta_fin.cliente
);

-- Running ('A') and stopped ('S') periods of an order; data_fim null: still open.
CREATE TABLE norta_pcp.historico_horas_tabela_pcp (
  id_historico_horas_tabela_pcp numeric PRIMARY KEY,
  id_tabela_pcp                 numeric REFERENCES norta_pcp.tabela_pcp,
  situacao                      varchar(1),
  data_inicio                   oracle.date,
  data_fim                      oracle.date
);

-- Production lots, offered to the users linked in parametro_lote_usuario.
CREATE TABLE norta_pcp.parametro_lote (
  id_parametro_lote numeric PRIMARY KEY,
  codigo_empresa    numeric,
  numero_lote       numeric,
  descricao         varchar(100),
  origem            varchar(1),
  operacao          varchar(2),
  valida_peso       numeric,
  amostra           numeric,
  valida_qtde_peca  numeric,
  sobra_producao    numeric
);

CREATE TABLE norta_pcp.parametro_lote_usuario (
  id_parametro_lote numeric REFERENCES norta_pcp.parametro_lote,
  usuario           varchar(30)
);

-- Items of an order. tipo_unidade_medida: 'U' counted in boxes, 'P' by weight.
CREATE TABLE norta_pcp.item_tabela_pcp (
  id_item_tabela_pcp  numeric PRIMARY KEY,
  id_tabela_pcp       numeric REFERENCES norta_pcp.tabela_pcp,
  sequencial_produto  numeric,
  codigo_empresa      numeric,
  situacao            varchar(1) DEFAULT 'A',
  prioridade_producao numeric,
  quantidade_produzir numeric,
  quantidade_produzida numeric,
  tolerancia          numeric,
  tipo_unidade_medida varchar(1),
  id_parametro_lote   numeric,
  id_ordem_venda      numeric,
  id_processo         numeric,          -- the stage the item is made at, on lines with stages
  data_producao       oracle.date,
  data_etiqueta       oracle.date,
  data_abate          oracle.date,
  imprimir_data_abate_reprocesso numeric,
  qtd_minima_pecas    numeric,
  qtd_maxima_pecas    numeric,
  dias_validade       numeric,
  limite_minimo_peso  numeric,
  limite_maximo_peso  numeric,
  imprime_validade    numeric,
  tara_embalagem      numeric,
  tara_embalagem_ordem numeric,
  tara_ordem_producao numeric,
  dias_congelamento   numeric,
  sexo                varchar(1),
  id_idioma           numeric,
  id_layout_exp       numeric,
  id_layout_exp_secundario numeric,
  id_layout_exp_reprocesso numeric,
  id_layout_etiqueta_pallet numeric,
  imprime_etiqueta_pallet numeric,
  quantidade_produzida_pallet numeric,
  unidade_produzida_pallet varchar(1), -- 'C' boxes
  pallet_distinto     numeric,
  enderecar_automaticamente numeric,
  id_endereco_almoxarifado numeric,
  fator_rastreabilidade_desossa numeric
);

-- Produced units (boxes).
CREATE TABLE norta_pcp.lote_entrada (
  id_lote_entrada    numeric PRIMARY KEY,
  numero_caixa       varchar(30),
  data_producao      oracle.date,
  data_etiqueta      oracle.date DEFAULT oracle.sysdate(),
  sequencial_produto numeric,
  peso               numeric,
  quantidade         numeric,
  producao           numeric,
  reprocessamento    numeric,
  cancelado          numeric,
  estorno            numeric,
  id_tabela_pcp      numeric,
  id_item_tabela_pcp numeric,
  id_parametro_lote  numeric,
  id_linha_producao  numeric,
  id_processo        numeric,
  nome_terminal      varchar(60),
  usuario_criacao    varchar(30) DEFAULT current_user
);
CREATE INDEX lote_entrada_ordem ON norta_pcp.lote_entrada (id_tabela_pcp, sequencial_produto);

GRANT SELECT ON norta_fin.cliente, norta_pcp.contrato, norta_pcp.linha_producao, norta_pcp.tabela_pcp,
  norta_pcp.historico_horas_tabela_pcp, norta_pcp.parametro_lote, norta_pcp.parametro_lote_usuario
  TO "NORTA_USER";
GRANT SELECT, UPDATE ON norta_pcp.item_tabela_pcp TO "NORTA_USER";
GRANT SELECT, INSERT, UPDATE, DELETE ON norta_pcp.lote_entrada TO "NORTA_USER";
