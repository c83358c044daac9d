-- Reversal of produced units and the label detail dialog: the reasons an operator gives for a
-- reversal or a second copy, the barcode layouts by length, the shipping and order-item marks of
-- a unit that take it out of reach, and the deboning weighing a unit may come from.

CREATE TABLE IF NOT EXISTS norta_pcp.motivo_estorno_producao (
  id_motivo_estorno numeric PRIMARY KEY,
  descricao         varchar(100)
);
CREATE TABLE IF NOT EXISTS norta_pcp.motivo_segunda_via (
  id_motivo_segunda_via numeric PRIMARY KEY,
  descricao             varchar(100)
);

-- A barcode layout per length (campo_chave) and where each field lies in it (posicao 1-based).
CREATE TABLE IF NOT EXISTS norta_pcp.parametro_codigo_barras (
  id_parametro_codigo_barras numeric PRIMARY KEY,
  campo_chave                numeric
);
CREATE TABLE IF NOT EXISTS norta_pcp.item_parametro_codigo_barras (
  id_item_parametro_codigo_barras numeric PRIMARY KEY,
  id_parametro_codigo_barras      numeric REFERENCES norta_pcp.parametro_codigo_barras,
  coluna_relacionada              varchar(30),
  posicao                         numeric,
  qtd_digitos                     numeric
);

ALTER TABLE norta_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS expedido            numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_item_pedido_lote numeric;

ALTER TABLE norta_pec.pesagem_desossa
  ADD COLUMN IF NOT EXISTS id_lote_entrada               numeric,
  ADD COLUMN IF NOT EXISTS pesagem_gerada_processo_autom numeric;

GRANT SELECT ON norta_pcp.motivo_estorno_producao, norta_pcp.motivo_segunda_via, norta_pcp.parametro_codigo_barras,
  norta_pcp.item_parametro_codigo_barras TO "NORTA_USER";

-- Two values of orafce's own date type subtract to a number of days as well: orafce's operator
-- for them fails on this server (its date_part over a numeric), and the reversal's time limit
-- subtracts a unit's label date from SYSDATE.
CREATE OR REPLACE FUNCTION semantica_oracle.dias_entre(a oracle.date, b oracle.date) RETURNS numeric
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
RETURN extract(epoch FROM a::timestamp - b::timestamp) / 86400;
DO $$
BEGIN
  CREATE OPERATOR semantica_oracle.- (LEFTARG = oracle.date, RIGHTARG = oracle.date,
                                      FUNCTION = semantica_oracle.dias_entre);
EXCEPTION WHEN duplicate_function THEN NULL;
END $$;
