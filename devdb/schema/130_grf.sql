-- Graphics packages: GRF files (logos, seals) grouped in packages that label layouts use, stored in
-- the printer before the labels that refer to them; one log row per file sent to a printer port.

CREATE TABLE IF NOT EXISTS norta_pcp.pacote_grf (
  id_pacote_grf numeric PRIMARY KEY,
  descricao     varchar(100)
);

CREATE TABLE IF NOT EXISTS norta_pcp.arquivos_grf (
  id_arquivos_grf numeric PRIMARY KEY,
  id_pacote_grf   numeric NOT NULL,
  nome_arquivo    varchar(100),
  arquivo         text
);
CREATE INDEX IF NOT EXISTS arquivos_grf_pacote ON norta_pcp.arquivos_grf (id_pacote_grf);

CREATE TABLE IF NOT EXISTS norta_ven.layout_exp_grf (
  id_layout_exp numeric NOT NULL,
  id_pacote_grf numeric NOT NULL,
  PRIMARY KEY (id_layout_exp, id_pacote_grf)
);

CREATE SEQUENCE IF NOT EXISTS norta_pcp.sq_arquivos_grf_impressao;
CREATE TABLE IF NOT EXISTS norta_pcp.arquivos_grf_impressao (
  id_arquivos_grf_impressao numeric PRIMARY KEY,
  id_arquivos_grf           numeric,
  descricao_pacote          varchar(100),
  nome_arquivo              varchar(100),
  data_impressao            timestamp(0),
  usuario_impressao         varchar(30),
  estacao_trabalho          varchar(60),
  porta_impressao           varchar(100)
);

GRANT SELECT ON norta_pcp.pacote_grf, norta_pcp.arquivos_grf, norta_ven.layout_exp_grf TO "NORTA_USER";
GRANT SELECT, INSERT ON norta_pcp.arquivos_grf_impressao TO "NORTA_USER";
GRANT USAGE, SELECT ON SEQUENCE norta_pcp.sq_arquivos_grf_impressao TO "NORTA_USER";
