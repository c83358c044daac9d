-- Operators, conversions and functions that give the production statements the production
-- database's answers. They live in schema semantica_oracle, which every session the library opens
-- or adopts puts first on its search_path (DialetoPostgres), so each one here shadows the server's
-- own operator or function of the same argument types; nothing else changes.
--
-- Bodies are SQL-standard (RETURN / BEGIN ATOMIC): they are bound to the server's own operators
-- when created, whatever search_path calls them later, and stay inlinable.
--
-- The session's numeric characters (decimal, then group separator) are the setting
-- nls.numeric_characters, as NLS_NUMERIC_CHARACTERS is on the production database; '.,' when unset.

CREATE SCHEMA IF NOT EXISTS semantica_oracle AUTHORIZATION "NORTA";
GRANT USAGE ON SCHEMA semantica_oracle TO PUBLIC;

-- Numeric characters ------------------------------------------------------------------------

CREATE OR REPLACE FUNCTION semantica_oracle.nls_numericos() RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE
RETURN CASE WHEN length(current_setting('nls.numeric_characters', true)) = 2
            THEN current_setting('nls.numeric_characters', true) ELSE '.,' END;

-- The characters named by an 'NLS_NUMERIC_CHARACTERS = ''dg''' argument; the session's otherwise.
CREATE OR REPLACE FUNCTION semantica_oracle.nls_numericos(parametro text) RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE
RETURN coalesce((regexp_match(parametro, 'NLS_NUMERIC_CHARACTERS\s*=\s*''(..)''', 'i'))[1],
                semantica_oracle.nls_numericos());

-- A number as text with no format, as TO_CHAR(n) gives it: no trailing zeros, no zero before the
-- decimal character (.5), the session's decimal character.
CREATE OR REPLACE FUNCTION semantica_oracle.texto_numero(valor numeric) RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE
RETURN translate(regexp_replace(CAST(trim_scale(valor) AS text), '^(-?)0\.', '\1.'),
                 '.', substr(semantica_oracle.nls_numericos(), 1, 1));

-- Text as a number with no format: the session's decimal character, no group separator; blank
-- is NULL. Anything else fails as an invalid number.
CREATE OR REPLACE FUNCTION semantica_oracle.numero_texto(texto text) RETURNS numeric
  LANGUAGE sql STABLE PARALLEL SAFE
RETURN CAST(nullif(translate(btrim(texto), semantica_oracle.nls_numericos(), '.#'), '') AS numeric);

-- The output of the server's to_char (decimal '.', group ',' in this cluster's C locale) with the
-- decimal and group characters given. Only a format that uses D or G asks for them: '.' and ','
-- written in a format are fixed characters on both databases.
CREATE OR REPLACE FUNCTION semantica_oracle.com_nls(texto text, formato text, caracteres text) RETURNS text
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN CASE WHEN formato ~* '^[^"]*[DG]' THEN translate(texto, '.,', caracteres) ELSE texto END;

CREATE OR REPLACE FUNCTION semantica_oracle.to_char(valor numeric) RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE RETURN semantica_oracle.texto_numero(valor);
CREATE OR REPLACE FUNCTION semantica_oracle.to_char(valor numeric, formato text) RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE
RETURN semantica_oracle.com_nls(pg_catalog.to_char(valor, formato), formato, semantica_oracle.nls_numericos());
CREATE OR REPLACE FUNCTION semantica_oracle.to_char(valor numeric, formato text, nls text) RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE
RETURN semantica_oracle.com_nls(pg_catalog.to_char(valor, formato), formato, semantica_oracle.nls_numericos(nls));

-- The server's own integer and floating versions would be chosen first for those types.
DO $$
DECLARE
  tipo text;
BEGIN
  FOREACH tipo IN ARRAY ARRAY['smallint', 'integer', 'bigint', 'double precision', 'real'] LOOP
    EXECUTE format('CREATE OR REPLACE FUNCTION semantica_oracle.to_char(valor %s) RETURNS text'
                   ' LANGUAGE sql STABLE PARALLEL SAFE RETURN semantica_oracle.to_char(CAST(valor AS numeric))', tipo);
    EXECUTE format('CREATE OR REPLACE FUNCTION semantica_oracle.to_char(valor %s, formato text) RETURNS text'
                   ' LANGUAGE sql STABLE PARALLEL SAFE RETURN semantica_oracle.to_char(CAST(valor AS numeric), formato)', tipo);
    EXECUTE format('CREATE OR REPLACE FUNCTION semantica_oracle.to_char(valor %s, formato text, nls text) RETURNS text'
                   ' LANGUAGE sql STABLE PARALLEL SAFE RETURN semantica_oracle.to_char(CAST(valor AS numeric), formato, nls)', tipo);
  END LOOP;
END
$$;

CREATE OR REPLACE FUNCTION semantica_oracle.to_number(texto text) RETURNS numeric
  LANGUAGE sql STABLE PARALLEL SAFE RETURN semantica_oracle.numero_texto(texto);
-- With a format, D and G read the session's characters ('.' and ',' for the server's to_number).
CREATE OR REPLACE FUNCTION semantica_oracle.to_number(texto text, formato text) RETURNS numeric
  LANGUAGE sql STABLE PARALLEL SAFE
RETURN pg_catalog.to_number(CASE WHEN formato ~* '[DG]' THEN translate(texto, semantica_oracle.nls_numericos(), '.,') ELSE texto END,
                            formato);

-- Arithmetic --------------------------------------------------------------------------------

-- Division of integers is exact, as NUMBER division is: 5/2 is 2.5, 1/24 a fraction of a day.
DO $$
DECLARE
  esquerda text;
  direita text;
BEGIN
  FOREACH esquerda IN ARRAY ARRAY['smallint', 'integer', 'bigint'] LOOP
    FOREACH direita IN ARRAY ARRAY['smallint', 'integer', 'bigint'] LOOP
      EXECUTE format('CREATE OR REPLACE FUNCTION semantica_oracle.divide(a %1$s, b %2$s) RETURNS numeric'
                     ' LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE RETURN CAST(a AS numeric) / CAST(b AS numeric)',
                     esquerda, direita);
      IF NOT EXISTS (SELECT FROM pg_operator WHERE oprname = '/' AND oprleft = esquerda::regtype
                       AND oprright = direita::regtype AND oprnamespace = 'semantica_oracle'::regnamespace) THEN
        EXECUTE format('CREATE OPERATOR semantica_oracle./ (LEFTARG = %1$s, RIGHTARG = %2$s,'
                       ' FUNCTION = semantica_oracle.divide)', esquerda, direita);
      END IF;
    END LOOP;
  END LOOP;
END
$$;

-- A date minus a date is a number of days, fractional, whichever side is a column, a bind, TRUNC
-- or SYSDATE (orafce covers only its own date type on both sides).
CREATE OR REPLACE FUNCTION semantica_oracle.dias_entre(a timestamp, b timestamp) RETURNS numeric
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
RETURN extract(epoch FROM a - b) / 86400;
CREATE OPERATOR semantica_oracle.- (LEFTARG = timestamp, RIGHTARG = timestamp, FUNCTION = semantica_oracle.dias_entre);

-- A date plus or minus a number of days, fractions included, stays a date: whole seconds, as a
-- DATE holds. One operator per number type: orafce's own for its date type would make the choice
-- ambiguous otherwise.
CREATE OR REPLACE FUNCTION semantica_oracle.mais_dias(d timestamp, dias numeric) RETURNS timestamp
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
RETURN date_trunc('second', d + (dias * 86400 + 0.5) * interval '1 second');
DO $$
DECLARE
  tipo text;
BEGIN
  FOREACH tipo IN ARRAY ARRAY['smallint', 'integer', 'bigint', 'numeric'] LOOP
    IF tipo <> 'numeric' THEN
      EXECUTE format('CREATE OR REPLACE FUNCTION semantica_oracle.mais_dias(d timestamp, dias %s) RETURNS timestamp'
                     ' LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE RETURN semantica_oracle.mais_dias(d, CAST(dias AS numeric))', tipo);
    END IF;
    EXECUTE format('CREATE OR REPLACE FUNCTION semantica_oracle.menos_dias(d timestamp, dias %s) RETURNS timestamp'
                   ' LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE RETURN semantica_oracle.mais_dias(d, -CAST(dias AS numeric))', tipo);
    IF NOT EXISTS (SELECT FROM pg_operator WHERE oprname = '+' AND oprleft = 'timestamp'::regtype
                     AND oprright = tipo::regtype AND oprnamespace = 'semantica_oracle'::regnamespace) THEN
      EXECUTE format('CREATE OPERATOR semantica_oracle.+ (LEFTARG = timestamp, RIGHTARG = %s, FUNCTION = semantica_oracle.mais_dias)', tipo);
      EXECUTE format('CREATE OPERATOR semantica_oracle.- (LEFTARG = timestamp, RIGHTARG = %s, FUNCTION = semantica_oracle.menos_dias)', tipo);
    END IF;
  END LOOP;
END
$$;

-- Text ----------------------------------------------------------------------------------------

-- Concatenation takes NULL for empty text, and empty text is NULL.
CREATE OR REPLACE FUNCTION semantica_oracle.concatena(a text, b text) RETURNS text
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
RETURN nullif(concat(a, b), '');
CREATE OPERATOR semantica_oracle.|| (LEFTARG = text, RIGHTARG = text, FUNCTION = semantica_oracle.concatena);

-- Any other value joined to text: its own text (a number's as TO_CHAR(n) gives it), NULL as empty.
-- One polymorphic pair, as the server's own: overloads by type would make 'x' || 2 ambiguous.
CREATE OR REPLACE FUNCTION semantica_oracle.texto_valor(valor anynonarray) RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT CASE WHEN pg_catalog.pg_typeof(valor) IN ('smallint', 'integer', 'bigint', 'numeric', 'real', 'double precision')
              THEN semantica_oracle.texto_numero(CAST(CAST(valor AS text) AS numeric))
              ELSE CAST(valor AS text) END
$$;
CREATE OR REPLACE FUNCTION semantica_oracle.concatena_valor(a anynonarray, b text) RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE
AS $$ SELECT NULLIF(pg_catalog.concat(semantica_oracle.texto_valor(a), b), '') $$;
CREATE OR REPLACE FUNCTION semantica_oracle.concatena_valor(a text, b anynonarray) RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE
AS $$ SELECT NULLIF(pg_catalog.concat(a, semantica_oracle.texto_valor(b)), '') $$;
CREATE OPERATOR semantica_oracle.|| (LEFTARG = anynonarray, RIGHTARG = text, FUNCTION = semantica_oracle.concatena_valor);
CREATE OPERATOR semantica_oracle.|| (LEFTARG = text, RIGHTARG = anynonarray, FUNCTION = semantica_oracle.concatena_valor);

-- Text functions given a number read its text; a length given as a number is truncated.
CREATE OR REPLACE FUNCTION semantica_oracle.upper(valor numeric) RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE RETURN upper(semantica_oracle.texto_numero(valor));
CREATE OR REPLACE FUNCTION semantica_oracle.lower(valor numeric) RETURNS text
  LANGUAGE sql STABLE PARALLEL SAFE RETURN lower(semantica_oracle.texto_numero(valor));
CREATE OR REPLACE FUNCTION semantica_oracle.lpad(texto text, largura numeric) RETURNS text
  LANGUAGE sql IMMUTABLE PARALLEL SAFE RETURN nullif(lpad(texto, CAST(trunc(largura) AS integer)), '');
CREATE OR REPLACE FUNCTION semantica_oracle.lpad(texto text, largura numeric, preenchimento text) RETURNS text
  LANGUAGE sql IMMUTABLE PARALLEL SAFE RETURN nullif(lpad(texto, CAST(trunc(largura) AS integer), preenchimento), '');
CREATE OR REPLACE FUNCTION semantica_oracle.rpad(texto text, largura numeric) RETURNS text
  LANGUAGE sql IMMUTABLE PARALLEL SAFE RETURN nullif(rpad(texto, CAST(trunc(largura) AS integer)), '');
CREATE OR REPLACE FUNCTION semantica_oracle.rpad(texto text, largura numeric, preenchimento text) RETURNS text
  LANGUAGE sql IMMUTABLE PARALLEL SAFE RETURN nullif(rpad(texto, CAST(trunc(largura) AS integer), preenchimento), '');

-- Comparing text with a number compares numbers: the text is converted, as the production
-- database converts a character column compared with a number.
DO $$
DECLARE
  operador text;
BEGIN
  FOREACH operador IN ARRAY ARRAY['=', '<>', '<', '>', '<=', '>='] LOOP
    EXECUTE format('CREATE OR REPLACE FUNCTION semantica_oracle.%1$I(a text, b numeric) RETURNS boolean'
                   ' LANGUAGE sql STABLE PARALLEL SAFE RETURN semantica_oracle.numero_texto(a) %2$s b',
                   'compara_tn_' || md5(operador), operador);
    EXECUTE format('CREATE OR REPLACE FUNCTION semantica_oracle.%1$I(a numeric, b text) RETURNS boolean'
                   ' LANGUAGE sql STABLE PARALLEL SAFE RETURN a %2$s semantica_oracle.numero_texto(b)',
                   'compara_nt_' || md5(operador), operador);
    IF NOT EXISTS (SELECT FROM pg_operator WHERE oprname = operador AND oprleft = 'text'::regtype
                     AND oprright = 'numeric'::regtype AND oprnamespace = 'semantica_oracle'::regnamespace) THEN
      EXECUTE format('CREATE OPERATOR semantica_oracle.%1$s (LEFTARG = text, RIGHTARG = numeric, FUNCTION = semantica_oracle.%2$I)',
                     operador, 'compara_tn_' || md5(operador));
      EXECUTE format('CREATE OPERATOR semantica_oracle.%1$s (LEFTARG = numeric, RIGHTARG = text, FUNCTION = semantica_oracle.%2$I)',
                     operador, 'compara_nt_' || md5(operador));
    END IF;
  END LOOP;
END
$$;

-- A number matched with LIKE is matched through its text.
CREATE OR REPLACE FUNCTION semantica_oracle.parecido(a numeric, b text) RETURNS boolean
  LANGUAGE sql STABLE PARALLEL SAFE RETURN semantica_oracle.texto_numero(a) LIKE b;
CREATE OR REPLACE FUNCTION semantica_oracle.nao_parecido(a numeric, b text) RETURNS boolean
  LANGUAGE sql STABLE PARALLEL SAFE RETURN semantica_oracle.texto_numero(a) NOT LIKE b;
CREATE OPERATOR semantica_oracle.~~ (LEFTARG = numeric, RIGHTARG = text, FUNCTION = semantica_oracle.parecido);
CREATE OPERATOR semantica_oracle.!~~ (LEFTARG = numeric, RIGHTARG = text, FUNCTION = semantica_oracle.nao_parecido);

GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA semantica_oracle TO PUBLIC;
