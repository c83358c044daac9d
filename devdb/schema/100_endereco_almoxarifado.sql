-- The warehouse addresses where the automatic addressing places a closed pallet, with their chamber.
CREATE TABLE IF NOT EXISTS norta_mat.endereco_almoxarifado (
  id_endereco_almoxarifado numeric PRIMARY KEY,
  id_camara                numeric
);
GRANT SELECT ON norta_mat.endereco_almoxarifado TO "NORTA_USER";
