-- Places a closed pallet at a warehouse address and its chamber.
CREATE OR REPLACE PROCEDURE norta_pcp."pkg_pallet.alocar_pallet"(p_id_pallet numeric, p_id_endereco numeric,
                                                                 p_id_camara numeric)
LANGUAGE plpgsql SECURITY DEFINER AS $$
BEGIN
  UPDATE norta_pcp.pallet SET id_endereco_almoxarifado = p_id_endereco, id_camara = p_id_camara
   WHERE id_pallet = p_id_pallet;
END $$;
GRANT EXECUTE ON PROCEDURE norta_pcp."pkg_pallet.alocar_pallet"(numeric, numeric, numeric) TO "NORTA_USER";
