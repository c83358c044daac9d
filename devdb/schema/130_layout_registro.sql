-- Record layouts: a label layout whose novo_layout is not 1 is an ordered list of records (fixo = 1:
-- fixed-width, values padded to tamanho), each an ordered list of fields. tipo 'V' names a column of
-- the layout's statement, 'U' a column holding hexadecimal UTF-16 text (sent straight to the port),
-- anything else is the constant in conteudo. elimina_espaco_vazio = 1 trims instead of padding.

ALTER TABLE norta_ven.layout_exp
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS ativo     numeric DEFAULT 1,
  ADD COLUMN IF NOT EXISTS sql       text;

CREATE TABLE IF NOT EXISTS norta_ven.layout_exp_registro (
  id_layout_exp_registro numeric PRIMARY KEY,
  id_layout_exp          numeric NOT NULL,
  ordem                  numeric,
  fixo                   numeric
);
CREATE INDEX IF NOT EXISTS layout_exp_registro_layout ON norta_ven.layout_exp_registro (id_layout_exp, ordem);

CREATE TABLE IF NOT EXISTS norta_ven.layout_exp_campo (
  id_layout_exp_campo    numeric PRIMARY KEY,
  id_layout_exp_registro numeric NOT NULL,
  ordem                  numeric,
  nome                   varchar(60),
  tipo                   varchar(1),
  formato                varchar(60),
  tamanho                numeric,
  conteudo               varchar(4000),
  elimina_espaco_vazio   numeric
);
CREATE INDEX IF NOT EXISTS layout_exp_campo_registro ON norta_ven.layout_exp_campo (id_layout_exp_registro, ordem);

GRANT SELECT ON norta_ven.layout_exp_registro, norta_ven.layout_exp_campo TO "NORTA_USER";
