-- What the login reads: the employees' print rights, the lines linked to each database user, the
-- processes of lines with production stages, the reversal rights, the company's production
-- parameters, and the production places of each user.

-- Employees. username: the database user (upper case). The imprimir_* columns: 1 when the
-- employee may print labels of that process type.
CREATE TABLE norta_rh.funcionario (
  codigo_funcionario            numeric PRIMARY KEY,
  nome                          varchar(100),
  username                      varchar(30),
  imprimir_etiqueta_desossa     numeric,
  imprimir_etiqueta_miudos      numeric,
  imprimir_etiqueta_tendal      numeric,
  imprimir_etiqueta_embutidos   numeric,
  imprimir_etiq_industrializado numeric,
  utiliza_peso_padrao           numeric,
  permite_reimpressao_etiquetas numeric,
  permite_alterar_lote_imp_eqta numeric,
  solicita_senha_altera_lote    numeric,
  permite_impressao_2_via       numeric,
  permite_alterar_data_impressa numeric
);

-- The lines each database user may work on.
CREATE TABLE norta_pcp.usuario_linha_producao (
  usuario           varchar(30),
  id_linha_producao numeric REFERENCES norta_pcp.linha_producao,
  PRIMARY KEY (usuario, id_linha_producao)
);

CREATE TABLE norta_pcp.processo (
  id_processo numeric PRIMARY KEY,
  descricao   varchar(100)
);

-- Stages of a line. pesagem_entrada, pesagem_saida: 'A' automatic, 'M' manual weighing.
CREATE TABLE norta_pcp.linha_producao_processo (
  id_linha_producao_processo numeric PRIMARY KEY,
  id_linha_producao          numeric REFERENCES norta_pcp.linha_producao,
  id_processo                numeric REFERENCES norta_pcp.processo,
  sequencia                  numeric,
  pesagem_entrada            varchar(1),
  pesagem_saida              varchar(1),
  agrupar                    numeric,
  imprimir_etiqueta          numeric,
  codigo_almoxarifado        numeric
);

-- Label reversal rights: 'T' any label, 'U' only the last one.
CREATE TABLE norta_pcp.parametro_usuario_estorno (
  codigo_empresa         numeric,
  usuario                varchar(30),
  tipo_permissao_estorno varchar(1),
  forma_leitura          varchar(1),
  PRIMARY KEY (codigo_empresa, usuario)
);

-- Production parameters, one row per company. producao, reprocessamento, reclassificacao: the
-- movement types (norta_mat.tipo_movimentacao) of each kind of production; hora_inicio_dia: the
-- time of day the production day starts (its date part is meaningless).
CREATE TABLE norta_pcp.parametros (
  id_parametros                 numeric PRIMARY KEY,
  codigo_empresa                numeric UNIQUE,
  producao_por_local            numeric,
  producao                      varchar(10),
  reprocessamento               varchar(10),
  reclassificacao               varchar(10),
  miudos                        varchar(10),
  desossa                       varchar(10),
  tipo_mov_industrializado      varchar(10),
  atualiza_tara_embalagem       numeric,
  imprime_lote_abate_testeira   numeric,
  sql_carne_com_osso            varchar(4000),
  hora_inicio_dia               oracle.date,
  informar_layout_reprocesso    numeric,
  impressao_automatica_producao numeric,
  impressao_automatica_miudos   numeric,
  impressao_automatica_tendal   numeric,
  utiliza_estocagem_producao    numeric,
  utiliza_estocagem_miudos      numeric,
  tara_carretilha               numeric,
  tara_gancheira                numeric,
  desmontar_pallet_ler_etq_exp  numeric,
  utiliza_controle_paradas      numeric,
  id_motivo_estorno             numeric,
  limite_tempo_estorno_etiqueta numeric,
  utiliza_coleta_amostra_lote   numeric,
  quantidade_segunda_via        numeric,
  confirmar_produto_saida_prod  numeric,
  dias_limite_producao          numeric,
  utiliza_controle_producao     numeric,
  layout_pallet_homogeneo       numeric,
  id_tabela_pcp                 numeric,
  tempo_ocioso_ctrl_paradas     numeric,
  quantidade_max_etiq_multipla  numeric
);

-- Production places of a company, and the users of each.
CREATE TABLE norta_pcp.local_producao (
  id_local_producao numeric PRIMARY KEY,
  id_parametros     numeric REFERENCES norta_pcp.parametros,
  descricao         varchar(100)
);

CREATE TABLE norta_pcp.local_producao_usuario (
  id_local_producao numeric REFERENCES norta_pcp.local_producao,
  usuario           varchar(30),
  PRIMARY KEY (id_local_producao, usuario)
);

GRANT SELECT ON norta_rh.funcionario, norta_pcp.usuario_linha_producao, norta_pcp.processo,
  norta_pcp.linha_producao_processo, norta_pcp.parametro_usuario_estorno, norta_pcp.parametros,
  norta_pcp.local_producao, norta_pcp.local_producao_usuario TO "NORTA_USER";
