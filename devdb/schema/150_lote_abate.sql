-- Slaughter lots as the terminal reads them: the lot's number and the sequence number the operator
-- types, and the lots given to a production order as its raw material.
ALTER TABLE norta_pec.lote_abate
  ADD COLUMN IF NOT EXISTS numero_lote numeric,
  ADD COLUMN IF NOT EXISTS sequencia   numeric;

CREATE TABLE IF NOT EXISTS norta_pcp.ordem_producao_lote (
  id_ordem_producao_lote numeric PRIMARY KEY,
  id_ordem_producao      numeric REFERENCES norta_pcp.ordem_producao,
  id_lote_abate          numeric REFERENCES norta_pec.lote_abate
);

GRANT SELECT ON norta_pec.lote_abate, norta_pcp.ordem_producao, norta_pcp.ordem_producao_lote TO "NORTA_USER";
