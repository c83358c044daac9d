-- Pre-labels of the deboning line, to read with F9 while weighing (product code in 9 digits, then
-- the pre-label number in 10). The line also reads a piece-quantity label: after the pre-label the
-- dialog waits for the pieces (typed, or scanned), then "Confirmar".
--   0000010010000160001  COSTELA of the programmed order 1001, 4 pieces: weighed and printed, the
--                        box records its automatic production; read again, it is refused (ERROR_0005)
--   0000010020000160002  PICANHA without an order, 12 pieces: accepted for any order
--   0000010030000160003  ACÉM of the stock order 1002: refused while order 1001 is weighed
--   0000010010000169999  no such pre-label (ERROR_0004)
UPDATE norta_pcp.linha_producao SET utiliza_pre_etq_quantidade = 1 WHERE id_linha_producao = 10;

INSERT INTO norta_pcp.pre_etiqueta
       (id_pre_etiqueta, id_linha_producao, sequencial_produto, id_tabela_pcp, pecas, amostra, data_coleta_amostra)
VALUES (160001, 10, 101, 1001, 4, 'N', NULL),
       (160002, 10, 102, NULL, 12, 'N', NULL),
       (160003, 10, 103, 1002, 6, 'N', NULL);

-- Internal labels of the pieces of FRALDINHA (1006, item 10013 of order 1001): entering 1006 opens
-- the conference, where these are read (typed, or as a QR text "...=<code>&..."):
--   0000010013000010060001 to 0000010013000010060006
-- A code of another item (0000010099000010060001) or product, or one read twice, is refused.
INSERT INTO norta_pcp.etiqueta_interna (id_etiqueta_interna, id_lote_entrada, codigo_barra)
SELECT 160100 + n, NULL, '0000010013' || '00001006' || lpad(n::text, 4, '0')
  FROM generate_series(1, 6) n;
