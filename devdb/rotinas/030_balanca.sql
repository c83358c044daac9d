-- Stores the serial port where the scale item's scale was found.
CREATE OR REPLACE PROCEDURE norta_pcp."pkg_parametro_balanca_item.setar_porta_serial_balanca"(
  p_id_parametro_balanca_item numeric, p_porta varchar)
  LANGUAGE sql SECURITY DEFINER
BEGIN ATOMIC
  UPDATE norta_pcp.parametro_balanca_item SET porta = p_porta
   WHERE id_parametro_balanca_item = p_id_parametro_balanca_item;
END;
