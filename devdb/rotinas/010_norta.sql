-- Shared routines of the ERP that the terminal calls. Package routines are stored as
-- schema."package.routine"; session state lives in settings named after the package variable.

-- User-facing text of a raw database error: its first line without the "ERROR:"/"ERRO:" prefix.
CREATE OR REPLACE FUNCTION norta."pkg_erro.mensagem_erro"(p_mensagem text) RETURNS text
  LANGUAGE sql IMMUTABLE
RETURN nullif(btrim(regexp_replace(substring(p_mensagem FROM '^\s*([^\r\n]*)'), '^(ERROR|ERRO):', ''),
                    E' \t'), '');

-- Session language settings: the client sets its own formats, so this only records that it ran.
CREATE OR REPLACE PROCEDURE norta.set_nls_parameters()
  LANGUAGE sql
BEGIN ATOMIC
  SELECT set_config('norta.nls_parameters', 'S', false);
END;

-- Sets the company of the session (setting norta.pkg_norta.empresa).
CREATE OR REPLACE PROCEDURE norta."pkg_norta.set_empresa"(p_codigo_empresa numeric)
  LANGUAGE sql
BEGIN ATOMIC
  SELECT set_config('norta.pkg_norta.empresa', p_codigo_empresa::text, false);
END;

-- Company of the session, NULL while none was set.
CREATE OR REPLACE FUNCTION norta."pkg_norta.get_empresa"() RETURNS numeric
  LANGUAGE sql STABLE
RETURN nullif(current_setting('norta.pkg_norta.empresa', true), '')::numeric;

-- 1 when the company exists and the session user has a row for it in usuario_empresa or no row there at all, else 0.
CREATE OR REPLACE FUNCTION norta.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
  LANGUAGE sql STABLE
RETURN CASE WHEN EXISTS (SELECT FROM norta_fis.empresa e WHERE e.codigo_empresa = p_codigo_empresa)
             AND (EXISTS (SELECT FROM norta.usuario_empresa u
                           WHERE u.usuario = session_user AND u.codigo_empresa = p_codigo_empresa)
                  OR NOT EXISTS (SELECT FROM norta.usuario_empresa u WHERE u.usuario = session_user))
            THEN 1 ELSE 0 END;

-- Stamps the layout's last use with the server time; a row another transaction holds keeps that one's stamp, so printing never waits.
CREATE OR REPLACE PROCEDURE norta_ven."pkg_layout_exp.setar_data_utilizacao"(p_id_layout_exp numeric)
  LANGUAGE sql SECURITY DEFINER
BEGIN ATOMIC
  UPDATE norta_ven.layout_exp SET data_utilizacao = oracle.sysdate()
   WHERE id_layout_exp IN (SELECT id_layout_exp FROM norta_ven.layout_exp
                            WHERE id_layout_exp = p_id_layout_exp
                              AND data_utilizacao IS DISTINCT FROM oracle.sysdate()
                              FOR UPDATE SKIP LOCKED);
END;

-- Records the session's accounting inconsistencies: moves its pending rows into inconsistencia_contabilizacao.
CREATE OR REPLACE PROCEDURE norta_fis."pkg_inconsistencia_contabil.grava_inconsistencia"()
  LANGUAGE sql SECURITY DEFINER
BEGIN ATOMIC
  WITH movidas AS (
    DELETE FROM norta_fis.inconsistencia_pendente
    RETURNING codigo_empresa, data, chave, especie, documento, descricao_erro)
  INSERT INTO norta_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro FROM movidas;
END;

-- Clears the session's pending accounting inconsistencies.
CREATE OR REPLACE PROCEDURE norta_fis."pkg_inconsistencia_contabil.zera_inconsistencia"()
  LANGUAGE sql SECURITY DEFINER
BEGIN ATOMIC
  DELETE FROM norta_fis.inconsistencia_pendente;
END;
