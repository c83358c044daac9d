-- ERP routines around produced units that the label engine relies on.

-- Records a movement of a unit in the lot account. The first five values after the unit and the
-- fifteenth are kept by the ERP for other movements; the development plant ignores them.
CREATE OR REPLACE PROCEDURE norta_pcp."pkg_conta_corrente_lote.incluir"(
  p_id_lote_entrada numeric, p_2 numeric, p_3 numeric, p_4 numeric, p_5 numeric, p_6 numeric,
  p_sequencial_produto numeric, p_codigo_almoxarifado numeric, p_numero_caixa varchar,
  p_data_producao timestamp, p_peso numeric, p_id_lote_entrada_origem numeric, p_tipo_movimento numeric,
  p_especie_movimento varchar, p_15 varchar, p_entrada_saida varchar, p_17 numeric)
  LANGUAGE sql SECURITY DEFINER
BEGIN ATOMIC
  INSERT INTO norta_pcp.conta_corrente_lote (id_conta_corrente_lote, id_lote_entrada, sequencial_produto,
         codigo_almoxarifado, numero_caixa, data_producao, peso, id_lote_entrada_origem, tipo_movimento,
         especie_movimento, entrada_saida, data_criacao)
  VALUES (nextval('norta_pcp.sq_conta_corrente_lote'), p_id_lote_entrada, p_sequencial_produto,
          p_codigo_almoxarifado, p_numero_caixa, p_data_producao, p_peso, p_id_lote_entrada_origem,
          p_tipo_movimento, p_especie_movimento, p_entrada_saida, oracle.sysdate());
END;

-- While the label engine deletes a unit whose label failed (package variable
-- pkg_lote_entrada.v_cancelando_impressao = 1), the deletion is logged as a print not made,
-- with the reason in v_motivo_nao_impressao.
CREATE OR REPLACE FUNCTION norta_pcp.lote_entrada_registra_nao_impresso() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  IF coalesce(current_setting('norta_pcp.pkg_lote_entrada.v_cancelando_impressao', true), '0') = '1' THEN
    INSERT INTO norta_pcp.lote_entrada_nao_impresso (id_lote_entrada, numero_caixa, motivo, usuario, data)
    VALUES (OLD.id_lote_entrada, OLD.numero_caixa,
            current_setting('norta_pcp.pkg_lote_entrada.v_motivo_nao_impressao', true), session_user,
            oracle.sysdate());
  END IF;
  RETURN OLD;
END $$;
CREATE OR REPLACE TRIGGER lote_entrada_nao_impresso BEFORE DELETE ON norta_pcp.lote_entrada
  FOR EACH ROW EXECUTE FUNCTION norta_pcp.lote_entrada_registra_nao_impresso();

-- A unit belongs to the company of its line.
CREATE OR REPLACE FUNCTION norta_pcp.lote_entrada_empresa_da_linha() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  IF TG_OP = 'INSERT' AND NEW.codigo_empresa IS NOT NULL THEN
    RETURN NEW;
  END IF;
  SELECT lp.codigo_empresa INTO NEW.codigo_empresa
    FROM norta_pcp.linha_producao lp
   WHERE lp.id_linha_producao = NEW.id_linha_producao;
  RETURN NEW;
END $$;
CREATE OR REPLACE TRIGGER lote_entrada_empresa BEFORE INSERT OR UPDATE OF id_linha_producao ON norta_pcp.lote_entrada
  FOR EACH ROW EXECUTE FUNCTION norta_pcp.lote_entrada_empresa_da_linha();

-- A slaughter-lot link is written only for a unit that exists; it outlives the unit's deletion.
-- The key-share lock holds the unit until the link's transaction ends, as a foreign key would.
CREATE OR REPLACE FUNCTION norta_pcp.lote_entrada_lote_abate_confere_unidade() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  IF NEW.id_lote_entrada IS NULL THEN
    RETURN NEW;
  END IF;
  PERFORM 1 FROM norta_pcp.lote_entrada WHERE id_lote_entrada = NEW.id_lote_entrada FOR KEY SHARE;
  IF NOT FOUND THEN
    RAISE EXCEPTION USING ERRCODE = 'foreign_key_violation',
      MESSAGE = format('lote de abate %s ligado à unidade %s, que não existe', NEW.id_lote_abate, NEW.id_lote_entrada);
  END IF;
  RETURN NEW;
END $$;
CREATE OR REPLACE TRIGGER lote_entrada_lote_abate_unidade
  BEFORE INSERT OR UPDATE OF id_lote_entrada ON norta_pcp.lote_entrada_lote_abate
  FOR EACH ROW EXECUTE FUNCTION norta_pcp.lote_entrada_lote_abate_confere_unidade();

GRANT EXECUTE ON PROCEDURE norta_pcp."pkg_conta_corrente_lote.incluir"(numeric, numeric, numeric, numeric,
  numeric, numeric, numeric, numeric, varchar, timestamp, numeric, numeric, numeric, varchar, varchar, varchar,
  numeric) TO "NORTA_USER";
