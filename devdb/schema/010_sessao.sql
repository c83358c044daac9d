-- Tables whose rows belong to one database session: each connection sees, changes and deletes only
-- its own rows, which stay across commits until it deletes them or disconnects. Temporary tables
-- would need every session to create them before its first statement (the host writes
-- norta.norta_session before the library runs anything), so the rows live in shared tables
-- (*_linhas) tagged with the session's key, and the names the programs use are views that show and
-- write only the current session's rows. The views run with their owner's rights on the tables:
-- operators are granted the views only.

-- Key of a session: backend pid and backend start time (pids are reused), e.g. '4711:1734230000123456'.
-- Read from the statistics once per session and cached in the setting norta.chave_sessao. Runs as
-- "NORTA" (member of pg_read_all_stats): after SET ROLE the session's start time is hidden from it.
CREATE OR REPLACE FUNCTION norta.calcula_chave_sessao() RETURNS text
  LANGUAGE sql STABLE SECURITY DEFINER
BEGIN ATOMIC
  SELECT set_config('norta.chave_sessao',
                    format('%s:%s', a.pid, (extract(epoch FROM a.backend_start) * 1000000)::bigint), false)
    FROM pg_stat_get_activity(pg_backend_pid()) a;
END;

-- The current session's key. Inlined into the views' conditions; the cached value counts only when
-- it carries this backend's pid, so a setting changed by hand cannot reach a live session's rows.
CREATE OR REPLACE FUNCTION norta.chave_sessao() RETURNS text
  LANGUAGE sql STABLE
RETURN CASE WHEN starts_with(current_setting('norta.chave_sessao', true), pg_backend_pid() || ':')
            THEN current_setting('norta.chave_sessao', true)
            ELSE norta.calcula_chave_sessao() END;

-- Trigger: deletes from its table the rows of sessions whose backend no longer exists. Runs on the
-- first insert of each session into the table (setting norta.limpeza.<table>), and skips rows that
-- another transaction holds, so it never waits. A reused pid keeps its old rows (invisible to the
-- new session) until it ends too.
CREATE OR REPLACE FUNCTION norta.limpa_sessoes_encerradas() RETURNS trigger
  LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  PERFORM set_config('norta.limpeza.' || TG_TABLE_NAME, 'S', false);
  EXECUTE format($sql$
    DELETE FROM %1$I.%2$I WHERE ctid IN (
      SELECT ctid FROM %1$I.%2$I
       WHERE split_part(sessao, ':', 1) NOT IN (SELECT pid::text FROM pg_stat_get_activity(NULL))
         FOR UPDATE SKIP LOCKED)$sql$, TG_TABLE_SCHEMA, TG_TABLE_NAME);
  RETURN NULL;
END
$$;

-- Connection parameters the host leaves for the library (rows named '*BDE*...').
CREATE TABLE norta.norta_session_linhas (
  sessao  text NOT NULL DEFAULT norta.chave_sessao(),
  name    varchar(200),
  c_value varchar(4000),
  n_value numeric
);
CREATE INDEX norta_session_linhas_sessao ON norta.norta_session_linhas (sessao);
CREATE TRIGGER limpa_sessoes_encerradas AFTER INSERT ON norta.norta_session_linhas FOR EACH STATEMENT
  WHEN (current_setting('norta.limpeza.norta_session_linhas', true) IS DISTINCT FROM 'S')
  EXECUTE FUNCTION norta.limpa_sessoes_encerradas();
CREATE VIEW norta.norta_session AS
  SELECT name, c_value, n_value FROM norta.norta_session_linhas WHERE sessao = norta.chave_sessao();

-- Value lists read by later statements through sub-selects; each user of the table has its own key.
CREATE TABLE norta.clausula_in_linhas (
  sessao   text NOT NULL DEFAULT norta.chave_sessao(),
  chave    numeric,
  numero   numeric,
  data     oracle.date,
  caracter varchar(4000)
);
CREATE INDEX clausula_in_linhas_sessao ON norta.clausula_in_linhas (sessao, chave);
CREATE TRIGGER limpa_sessoes_encerradas AFTER INSERT ON norta.clausula_in_linhas FOR EACH STATEMENT
  WHEN (current_setting('norta.limpeza.clausula_in_linhas', true) IS DISTINCT FROM 'S')
  EXECUTE FUNCTION norta.limpa_sessoes_encerradas();
CREATE VIEW norta.clausula_in AS
  SELECT chave, numero, data, caracter FROM norta.clausula_in_linhas WHERE sessao = norta.chave_sessao();

GRANT SELECT, INSERT, UPDATE, DELETE ON norta.norta_session, norta.clausula_in TO "NORTA_USER";
