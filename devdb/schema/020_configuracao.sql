-- Installation settings, companies, users, layouts and the sequences of production.

-- Settings of the installation: one row, read one column at a time (the demo inserts it).
CREATE TABLE norta.config_norta (
  arquivo_balanca               varchar(200),
  utiliza_rendimento            numeric,
  permite_data_abate_impres_etq numeric,
  utiliza_wf_producao           numeric
);

CREATE TABLE norta_fis.empresa (
  codigo_empresa numeric PRIMARY KEY,
  razao_social   varchar(100),
  sif            varchar(20)
);

-- Companies a user may work for. A user without rows may work for every company
-- (norta.permissao_empresa).
CREATE TABLE norta.usuario_empresa (
  usuario        varchar(30),
  codigo_empresa numeric,
  PRIMARY KEY (usuario, codigo_empresa)
);

GRANT SELECT ON norta.config_norta, norta_fis.empresa, norta.usuario_empresa TO "NORTA_USER";

-- Oracle's ALL_USERS: the roles that can log in. PostgreSQL keeps no creation date.
CREATE VIEW public.all_users AS
  SELECT rolname::varchar(128) AS username, oid::bigint::numeric AS user_id, NULL::oracle.date AS created
    FROM pg_catalog.pg_roles
   WHERE rolcanlogin;
GRANT SELECT ON public.all_users TO PUBLIC;

-- Accounting inconsistencies, private to each session (see 010_sessao.sql): the online accounting
-- routines leave them in inconsistencia_pendente; grava_inconsistencia moves them to
-- inconsistencia_contabilizacao, which the terminal lists and then empties.
CREATE TABLE norta_fis.inconsistencia_contabilizacao_linhas (
  sessao         text NOT NULL DEFAULT norta.chave_sessao(),
  codigo_empresa numeric,
  data           oracle.date,
  chave          varchar(100),
  especie        varchar(50),
  documento      varchar(100),
  descricao_erro varchar(4000)
);
CREATE TABLE norta_fis.inconsistencia_pendente_linhas
  (LIKE norta_fis.inconsistencia_contabilizacao_linhas INCLUDING DEFAULTS INCLUDING CONSTRAINTS);
CREATE INDEX inconsistencia_contabilizacao_linhas_sessao
  ON norta_fis.inconsistencia_contabilizacao_linhas (sessao);
CREATE INDEX inconsistencia_pendente_linhas_sessao ON norta_fis.inconsistencia_pendente_linhas (sessao);
CREATE TRIGGER limpa_sessoes_encerradas AFTER INSERT ON norta_fis.inconsistencia_contabilizacao_linhas
  FOR EACH STATEMENT
  WHEN (current_setting('norta.limpeza.inconsistencia_contabilizacao_linhas', true) IS DISTINCT FROM 'S')
  EXECUTE FUNCTION norta.limpa_sessoes_encerradas();
CREATE TRIGGER limpa_sessoes_encerradas AFTER INSERT ON norta_fis.inconsistencia_pendente_linhas
  FOR EACH STATEMENT
  WHEN (current_setting('norta.limpeza.inconsistencia_pendente_linhas', true) IS DISTINCT FROM 'S')
  EXECUTE FUNCTION norta.limpa_sessoes_encerradas();
CREATE VIEW norta_fis.inconsistencia_contabilizacao AS
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM norta_fis.inconsistencia_contabilizacao_linhas WHERE sessao = norta.chave_sessao();
CREATE VIEW norta_fis.inconsistencia_pendente AS
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM norta_fis.inconsistencia_pendente_linhas WHERE sessao = norta.chave_sessao();
GRANT SELECT, INSERT, UPDATE, DELETE
  ON norta_fis.inconsistencia_contabilizacao, norta_fis.inconsistencia_pendente TO "NORTA_USER";

-- Label and export layouts.
CREATE TABLE norta_ven.layout_exp (
  id_layout_exp   numeric PRIMARY KEY,
  descricao       varchar(100),
  data_utilizacao oracle.date,
  id_idioma       numeric,
  ativo           numeric DEFAULT 1
);
GRANT SELECT ON norta_ven.layout_exp TO "NORTA_USER";

CREATE SEQUENCE norta_pcp.sq_numero_caixa;
CREATE SEQUENCE norta_pcp.sq_pallet;
CREATE SEQUENCE norta_pcp.sq_lote_entrada;
CREATE SEQUENCE norta_pcp.sq_lote_entrada_lote_abate;
CREATE SEQUENCE norta_pcp.sq_producao_automatica;
CREATE SEQUENCE norta_pcp.sq_arquivos_grf_impressao;
CREATE SEQUENCE norta_pcp.sq_controle_parada_producao;
GRANT USAGE, SELECT ON SEQUENCE norta_pcp.sq_numero_caixa, norta_pcp.sq_pallet, norta_pcp.sq_lote_entrada,
  norta_pcp.sq_lote_entrada_lote_abate, norta_pcp.sq_producao_automatica,
  norta_pcp.sq_arquivos_grf_impressao, norta_pcp.sq_controle_parada_producao TO "NORTA_USER";
