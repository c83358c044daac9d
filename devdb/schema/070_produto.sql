-- What product entry reads besides the product record: whether a product is pre-weighed, its
-- technical sheet (the raw materials of the products, by material), and the blocking history of
-- materials (the latest row of a material decides: 'B' blocked).

ALTER TABLE norta_ven.produto
  ADD COLUMN utiliza_pre_pesagem numeric,
  ADD COLUMN id_ficha_tecnica    numeric;

-- Items of the technical sheets; especie 'M': the material is a raw material of the sheet.
CREATE TABLE norta_pcp.ficha_tecnica_item (
  id_ficha_tecnica_item numeric PRIMARY KEY,
  id_ficha_tecnica      numeric,
  codigo_material       numeric REFERENCES norta_mat.material,
  especie               varchar(1)
);

CREATE TABLE norta_mat.historico_bloqueio_material (
  id_historico_bloqueio_material numeric PRIMARY KEY,
  codigo_material                numeric REFERENCES norta_mat.material,
  tipo                           varchar(1)   -- 'B' blocked, 'L' released
);

GRANT SELECT ON norta_pcp.ficha_tecnica_item, norta_mat.historico_bloqueio_material TO "NORTA_USER";
