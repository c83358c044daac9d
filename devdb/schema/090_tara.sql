-- What the tare of a box reads: the packaging of a product (its box and plastic bag), the
-- industrial containers that some products are packed on with rods, and the product's use of
-- them. Other work may create some of these too, so each is created when missing and given the
-- columns it lacks.

CREATE TABLE IF NOT EXISTS norta_ven.embalagem (
  id_embalagem               numeric PRIMARY KEY,
  descricao                  varchar(100),
  peso                       numeric,       -- the box
  utiliza_embalagem_plastica numeric,       -- 1: the product goes in a plastic bag inside the box
  peso_embalagem_plastica    numeric
);
ALTER TABLE norta_ven.embalagem
  ADD COLUMN IF NOT EXISTS peso                       numeric,
  ADD COLUMN IF NOT EXISTS utiliza_embalagem_plastica numeric,
  ADD COLUMN IF NOT EXISTS peso_embalagem_plastica    numeric;

CREATE TABLE IF NOT EXISTS norta_pcp.recipiente_industrial (
  id_recipiente_industrial numeric PRIMARY KEY,
  codigo                   numeric,
  descricao                varchar(100),
  peso                     numeric
);

-- utiliza_recipiente_industrial = 1: the product is packed on a container with rods of tara_vara
-- kg each. Bone-in products are classified 'CCO'.
ALTER TABLE norta_ven.produto
  ADD COLUMN IF NOT EXISTS utiliza_recipiente_industrial numeric,
  ADD COLUMN IF NOT EXISTS tara_vara                     numeric,
  ALTER COLUMN tipo_classificacao TYPE varchar(3);

GRANT SELECT ON norta_ven.embalagem, norta_pcp.recipiente_industrial TO "NORTA_USER";
