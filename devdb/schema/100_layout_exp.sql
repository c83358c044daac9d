-- Records and fields of the export layouts (the pallet label): each record a line, each field a
-- column of the layout's query (tipo 'V') or constant text, formatted and, in fixed records,
-- padded to its width.
CREATE TABLE IF NOT EXISTS norta_ven.layout_exp_registro (
  id_layout_exp_registro numeric PRIMARY KEY,
  id_layout_exp          numeric,
  ordem                  numeric,
  fixo                   numeric
);
ALTER TABLE norta_ven.layout_exp_registro
  ADD COLUMN IF NOT EXISTS id_layout_exp_registro numeric,
  ADD COLUMN IF NOT EXISTS id_layout_exp numeric,
  ADD COLUMN IF NOT EXISTS ordem numeric,
  ADD COLUMN IF NOT EXISTS fixo numeric;

CREATE TABLE IF NOT EXISTS norta_ven.layout_exp_campo (
  id_layout_exp_campo    numeric PRIMARY KEY,
  id_layout_exp_registro numeric,
  ordem                  numeric,
  tipo                   varchar(1),
  formato                varchar(60),
  tamanho                numeric,
  conteudo               varchar(4000),
  nome                   varchar(100)
);
ALTER TABLE norta_ven.layout_exp_campo
  ADD COLUMN IF NOT EXISTS id_layout_exp_campo numeric,
  ADD COLUMN IF NOT EXISTS id_layout_exp_registro numeric,
  ADD COLUMN IF NOT EXISTS ordem numeric,
  ADD COLUMN IF NOT EXISTS tipo varchar(1),
  ADD COLUMN IF NOT EXISTS formato varchar(60),
  ADD COLUMN IF NOT EXISTS tamanho numeric,
  ADD COLUMN IF NOT EXISTS conteudo varchar(4000),
  ADD COLUMN IF NOT EXISTS nome varchar(100);

GRANT SELECT ON norta_ven.layout_exp_registro, norta_ven.layout_exp_campo TO "NORTA_USER";

-- Where a pallet was placed by the automatic addressing.
CREATE TABLE IF NOT EXISTS norta_mat.endereco_almoxarifado (
  id_endereco_almoxarifado numeric PRIMARY KEY,
  id_camara                numeric
);
GRANT SELECT ON norta_mat.endereco_almoxarifado TO "NORTA_USER";
