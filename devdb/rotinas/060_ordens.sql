-- Order routines the terminal's statements call inside SQL.

-- Whether an order is shown on the current shift: the development plant has one shift, so every
-- order is visible.
CREATE OR REPLACE FUNCTION norta_pcp."pkg_linha_producao.visualizaopturno"(
  p_id_tabela_pcp numeric, p_id_linha_producao numeric, p_tipo text) RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT 1::numeric $$;

-- 'Iniciada' once the order has a running or stopped period, 'Não Iniciada' before.
CREATE OR REPLACE FUNCTION norta_pcp."pkg_historico_horas_tabela_pcp.situacao_tabela_pcp"(p_id_tabela_pcp numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM norta_pcp.historico_horas_tabela_pcp h
                            WHERE h.id_tabela_pcp = p_id_tabela_pcp)
              THEN 'Iniciada' ELSE 'Não Iniciada' END
$$;

-- The state of the order's latest period: 'A' running, 'S' stopped; null without one.
CREATE OR REPLACE FUNCTION norta_pcp."pkg_historico_horas_tabela_pcp.situacao_historico"(p_id_tabela_pcp numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT h.situacao::text FROM norta_pcp.historico_horas_tabela_pcp h
   WHERE h.id_tabela_pcp = p_id_tabela_pcp
   ORDER BY h.data_fim IS NULL DESC, h.data_inicio DESC NULLS LAST
   LIMIT 1
$$;

GRANT EXECUTE ON FUNCTION norta_pcp."pkg_linha_producao.visualizaopturno"(numeric, numeric, text),
  norta_pcp."pkg_historico_horas_tabela_pcp.situacao_tabela_pcp"(numeric),
  norta_pcp."pkg_historico_horas_tabela_pcp.situacao_historico"(numeric) TO "NORTA_USER";
