-- Production stoppages: the categories and reasons an operator picks from, and one row per
-- stoppage of a station (data_hora_final null while the stoppage is open). origem_parada: 0
-- production entry, 1 production exit.

CREATE TABLE norta_pcp.categoria_parada (
  id_categoria_parada numeric PRIMARY KEY,
  descricao           varchar(100)
);

CREATE TABLE norta_pcp.categoria_parada_motivo (
  id_categoria_parada_motivo numeric PRIMARY KEY,
  id_categoria_parada        numeric REFERENCES norta_pcp.categoria_parada,
  descricao                  varchar(100)
);

CREATE TABLE norta_pcp.controle_parada_producao (
  id_controle_parada_producao numeric PRIMARY KEY,
  id_linha_producao           numeric,
  id_tabela_pcp               numeric,
  estacao_trabalho            varchar(60),
  data_hora_inicio            oracle.date,
  operador                    varchar(30),
  origem_parada               numeric,
  data_hora_final             oracle.date,
  id_categoria_parada_motivo  numeric REFERENCES norta_pcp.categoria_parada_motivo
);
CREATE INDEX controle_parada_estacao_aberta ON norta_pcp.controle_parada_producao (estacao_trabalho)
  WHERE data_hora_final IS NULL;

-- The name the plant gives a station, shown on the stoppage screen.
ALTER TABLE norta_pcp.parametro_balanca ADD COLUMN IF NOT EXISTS nome_alias varchar(60);

-- The deboning weighings of a station (production entry) and when they were made.
ALTER TABLE norta_pec.pesagem_desossa
  ADD COLUMN IF NOT EXISTS nome_terminal  varchar(60),
  ADD COLUMN IF NOT EXISTS data_movimento oracle.date;

GRANT SELECT ON norta_pcp.categoria_parada, norta_pcp.categoria_parada_motivo TO "NORTA_USER";
GRANT SELECT, INSERT, UPDATE ON norta_pcp.controle_parada_producao TO "NORTA_USER";
