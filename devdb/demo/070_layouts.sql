-- The box label of the demo plant: product, weights, dates, lot and the box number with its
-- Code 128 barcode, for printers of 203 dpi (8 dots/mm) and 300 dpi (12 dots/mm), on a label of
-- 100 x 80 mm. Every product finds it through its material and through the items of the orders;
-- the station's printer is a 203 dpi one.

INSERT INTO norta_ven.layout_exp
       (id_layout_exp, descricao, id_idioma, ativo, prefixo, extensao, tipo, novo_layout, sql,
        layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi)
VALUES (1, 'ETIQUETA DE CAIXA PADRÃO', NULL, 1, NULL, NULL, 'E', 1,
$sql$select p.codigo_produto CODIGO_PRODUTO,
       p.descricao DESCRICAO,
       to_char(:PESO_LIQUIDO, 'FM99990.000') PESO_LIQUIDO,
       to_char(:PESO_BRUTO, 'FM99990.000') PESO_BRUTO,
       to_char(:DATA_PRODUCAO, 'DD/MM/YYYY') DATA_PRODUCAO,
       to_char(:DATA_VALIDADE, 'DD/MM/YYYY') DATA_VALIDADE,
       to_char(:NUMERO_LOTE, 'FM9999999990') LOTE,
       :NUMERO_CAIXA NUMERO_CAIXA,
       e.sif SIF
  from norta_ven.produto p, norta_fis.empresa e
 where p.sequencial_produto = :SEQUENCIAL_PRODUTO
   and e.codigo_empresa = :CODIGO_EMPRESA$sql$,
$zpl$^XA
^CI28
^PW800
^LL640
^FO30,30^A0N,40,40^FD<<CODIGO_PRODUTO>> - <<DESCRICAO>>^FS
^FO30,95^A0N,30,30^FDPeso líquido: <<PESO_LIQUIDO>> kg^FS
^FO30,135^A0N,30,30^FDPeso bruto: <<PESO_BRUTO>> kg^FS
^FO30,175^A0N,30,30^FDProdução: <<DATA_PRODUCAO>>   Validade: <<DATA_VALIDADE>>^FS
^FO30,215^A0N,30,30^FDLote: <<LOTE>>   SIF: <<SIF>>^FS
^FO30,255^A0N,30,30^FDCaixa: <<NUMERO_CAIXA>>^FS
^FO60,320^BY3^BCN,160,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ$zpl$,
$zpl$^XA
^CI28
^PW1200
^LL960
^FO45,45^A0N,60,60^FD<<CODIGO_PRODUTO>> - <<DESCRICAO>>^FS
^FO45,142^A0N,45,45^FDPeso líquido: <<PESO_LIQUIDO>> kg^FS
^FO45,202^A0N,45,45^FDPeso bruto: <<PESO_BRUTO>> kg^FS
^FO45,262^A0N,45,45^FDProdução: <<DATA_PRODUCAO>>   Validade: <<DATA_VALIDADE>>^FS
^FO45,322^A0N,45,45^FDLote: <<LOTE>>   SIF: <<SIF>>^FS
^FO45,382^A0N,45,45^FDCaixa: <<NUMERO_CAIXA>>^FS
^FO90,480^BY4^BCN,240,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ$zpl$,
NULL);

-- The material's layout (when the order has none for the product) and the orders' own.
UPDATE norta_mat.material SET id_layout_exp = 1;
UPDATE norta_pcp.item_tabela_pcp SET id_layout_exp = 1;

UPDATE norta_pcp.parametro_balanca SET resolucao_impressora_zebra = '1' WHERE id_parametro_balanca = 1;
