-- What the label request and the weighing cycle read beyond the order and the product.

-- Whether the product's production prints a label at all.
ALTER TABLE norta_ven.produto ADD COLUMN IF NOT EXISTS imprimir_etiqueta_producao numeric DEFAULT 1;

-- The reception an order was opened for (lines that demand one).
ALTER TABLE norta_pcp.ordem_producao ADD COLUMN IF NOT EXISTS id_recepcao_produto numeric;
ALTER TABLE norta_pcp.ordem_producao ADD COLUMN IF NOT EXISTS id_recepcao_item_rastreado numeric;
GRANT SELECT ON norta_pcp.ordem_producao TO "NORTA_USER";

-- The slots' place on the shelf, which orders the free slots.
ALTER TABLE norta_pcp.item_prateleira ADD COLUMN IF NOT EXISTS nivel numeric;
ALTER TABLE norta_pcp.item_prateleira ADD COLUMN IF NOT EXISTS posicao numeric;
GRANT SELECT ON norta_pcp.prateleira TO "NORTA_USER";
GRANT SELECT, UPDATE ON norta_pcp.item_prateleira TO "NORTA_USER";
