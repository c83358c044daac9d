-- ERP routines of the reversal of a produced unit.

-- Reverses a unit: its estorno flag and its stock leaving the lot account. A unit is reversed
-- once: a second call for it (or for a unit that does not exist) fails and changes nothing.
CREATE OR REPLACE PROCEDURE norta_pcp."pkg_lote_entrada.estorna_lote_entrada"(p_lote numeric, p_motivo numeric)
  LANGUAGE plpgsql SECURITY DEFINER AS $$
DECLARE
  u norta_pcp.lote_entrada%ROWTYPE;
BEGIN
  UPDATE norta_pcp.lote_entrada SET estorno = 1
   WHERE id_lote_entrada = p_lote AND coalesce(estorno, 0) = 0
  RETURNING * INTO u;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'unidade % já estornada ou inexistente', p_lote;
  END IF;
  INSERT INTO norta_pcp.conta_corrente_lote (id_conta_corrente_lote, id_lote_entrada, sequencial_produto,
         codigo_almoxarifado, numero_caixa, data_producao, peso, tipo_movimento, especie_movimento,
         entrada_saida, data_criacao)
  VALUES (nextval('norta_pcp.sq_conta_corrente_lote'), u.id_lote_entrada, u.sequencial_produto,
          u.codigo_almoxarifado, u.numero_caixa, u.data_producao, u.peso, u.tipo_movimento, 'EST', 'S',
          oracle.sysdate());
END $$;

-- The unit's manufacturing-process records belong to the ERP; the development plant keeps none.
CREATE OR REPLACE PROCEDURE norta_pcp."pkg_lote_entrada.apagar_processos_fabricacao"(p_id_lote_entrada numeric)
  LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  NULL;
END $$;

GRANT EXECUTE ON PROCEDURE norta_pcp."pkg_lote_entrada.estorna_lote_entrada"(numeric, numeric),
  norta_pcp."pkg_lote_entrada.apagar_processos_fabricacao"(numeric) TO "NORTA_USER";
