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
  imprimir_etiq_industrializado numeric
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

-- Production parameters, one row per company. Later work adds the columns its statements read.
CREATE TABLE norta_pcp.parametros (
  id_parametros      numeric PRIMARY KEY,
  codigo_empresa     numeric UNIQUE,
  producao_por_local numeric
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
