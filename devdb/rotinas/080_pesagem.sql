-- Order routines the weighing cycle calls.

-- Closes the order once none of its items is still open; an order with an open item stays as it is.
CREATE OR REPLACE PROCEDURE norta_pcp."pkg_tabela_pcp.encerra_ordem_producao"(p_id_tabela_pcp numeric)
LANGUAGE sql SECURITY DEFINER
BEGIN ATOMIC
  UPDATE norta_pcp.tabela_pcp t
     SET situacao = 'C'
   WHERE t.id_tabela_pcp = p_id_tabela_pcp
     AND NOT EXISTS (SELECT 1 FROM norta_pcp.item_tabela_pcp i
                      WHERE i.id_tabela_pcp = t.id_tabela_pcp AND COALESCE(i.situacao, 'A') <> 'C');
END;
GRANT EXECUTE ON PROCEDURE norta_pcp."pkg_tabela_pcp.encerra_ordem_producao"(numeric) TO "NORTA_USER";
