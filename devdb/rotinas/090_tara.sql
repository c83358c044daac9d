-- The ERP's gross packaging weight of a product for a number of pieces. The development plant
-- weighs the product's box and adds the extra tare given last; the pieces and the other
-- arguments are the ERP's and change nothing here.
CREATE OR REPLACE FUNCTION norta_ven.peso_bruto_produto(p_sequencial_produto numeric, p_2 numeric,
  p_quantidade_pecas numeric, p_4 numeric, p_tara_adicional numeric) RETURNS numeric
  LANGUAGE sql STABLE SECURITY DEFINER
AS $$
  SELECT COALESCE((SELECT e.peso FROM norta_ven.produto p JOIN norta_ven.embalagem e ON e.id_embalagem = p.id_embalagem
                    WHERE p.sequencial_produto = p_sequencial_produto), 0)
         + COALESCE(p_tara_adicional, 0)
$$;

GRANT EXECUTE ON FUNCTION norta_ven.peso_bruto_produto(numeric, numeric, numeric, numeric, numeric) TO "NORTA_USER";
