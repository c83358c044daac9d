-- What the terminal reads to open and to find production orders: the movement types, the
-- label-number parameters, the products with their lines, materials and EAN codes, the sales
-- orders and slaughter destinations of orders, and the products each output terminal makes.

CREATE TABLE norta_mat.tipo_movimentacao (
  codigo_tipo_movimentacao varchar(10) PRIMARY KEY,
  descricao                varchar(100),
  codigo_especie           varchar(10)
);

-- Livestock parameters of a company; habilitado_ue = 1: enabled for the European market.
CREATE TABLE norta_pec.parametros (
  codigo_empresa numeric PRIMARY KEY,
  habilitado_ue  numeric
);

-- How box numbers are printed; imprime_empresa = 1: the line's factory code goes on the label.
CREATE TABLE norta_pcp.parametro_numero_etiqueta (
  codigo_empresa       numeric PRIMARY KEY,
  formato_numero_caixa varchar(30),
  imprime_empresa      numeric
);

CREATE TABLE norta_mat.material (
  codigo_material     numeric PRIMARY KEY,
  descricao           varchar(100),
  codigo_almoxarifado numeric,
  id_layout_exp       numeric
);

-- Product lines; origem is the process type of the products of the line (P, E, M, I, T).
CREATE TABLE norta_ven.linha (
  id_linha  numeric PRIMARY KEY,
  descricao varchar(100),
  origem    varchar(1)
);

CREATE TABLE norta_ven.produto (
  sequencial_produto            numeric PRIMARY KEY,
  codigo_produto                varchar(20) UNIQUE,
  descricao                     varchar(100),
  codigo_barra                  varchar(20),
  codigo_material               numeric REFERENCES norta_mat.material,
  id_linha                      numeric REFERENCES norta_ven.linha,
  codigo_unidade_medida         varchar(5),
  id_embalagem                  numeric,
  permite_peso_padrao           numeric,
  tipo_peso_padrao              varchar(1),
  quantidade_embalagem          numeric,
  embalagem_individual          numeric,
  embalagem_coletiva            numeric,
  especie_volume                varchar(20),
  peso_liquido                  numeric,
  peso_bruto                    numeric,
  tipo_classificacao            varchar(1),
  utiliza_gancheira             numeric,
  tara_gancheira                numeric,
  tara_carretilha               numeric,
  valida_producao_peso_padrao   numeric,
  variacao_peso_padrao_minimo   numeric,
  variacao_peso_padrao_maximo   numeric,
  dias_validade                 numeric,
  calcula_validade_sobre        varchar(1),  -- 'E' from the label date (or empty), else the slaughter date
  percentual_variacao_embalagem numeric,
  exige_etiqueta_interna        numeric
);

-- EAN codes of a product (padrao '13': an EAN-13).
CREATE TABLE norta_ven.produto_ean (
  sequencial_produto numeric REFERENCES norta_ven.produto,
  codigo_ean         varchar(20),
  codigo_empresa     numeric,
  padrao             varchar(2)
);

-- Slaughter destinations (markets) and the sales orders that name one.
CREATE TABLE norta_pec.destino_abate (
  id_destino_abate         numeric PRIMARY KEY,
  descricao                varchar(100),
  lote_abate_testeira      numeric,
  mercado_interno          numeric,
  tipo_destino             varchar(1),
  utiliza_controle_peca    numeric,
  data_producao_data_abate numeric,
  exige_etiqueta_interna   numeric,
  modelo_rastreabilidade   varchar(1)
);

CREATE TABLE norta_ven.ordem_venda (
  id_ordem_venda   numeric PRIMARY KEY,
  id_destino_abate numeric REFERENCES norta_pec.destino_abate
);

-- Output (tipo 'S') and entry terminals of the stages of a line, each a station's scale
-- parameters, and the products each terminal makes.
CREATE TABLE norta_pcp.linha_producao_proc_terminal (
  id_linha_producao_proc_terminal numeric PRIMARY KEY,
  id_linha_producao_processo      numeric REFERENCES norta_pcp.linha_producao_processo,
  id_parametro_balanca            numeric REFERENCES norta_pcp.parametro_balanca,
  tipo                            varchar(1)
);

CREATE TABLE norta_pcp.linha_proc_terminal_produto (
  id_linha_proc_terminal_produto  numeric PRIMARY KEY,
  id_linha_producao_proc_terminal numeric REFERENCES norta_pcp.linha_producao_proc_terminal,
  sequencial_produto              numeric REFERENCES norta_ven.produto
);

GRANT SELECT ON norta_mat.tipo_movimentacao, norta_pec.parametros, norta_pcp.parametro_numero_etiqueta,
  norta_mat.material, norta_ven.linha, norta_ven.produto, norta_ven.produto_ean, norta_pec.destino_abate,
  norta_ven.ordem_venda, norta_pcp.linha_producao_proc_terminal, norta_pcp.linha_proc_terminal_produto
  TO "NORTA_USER";
