-- Boxes of product 1001 on the programmed deboning order go onto pallets of 5 boxes, labelled by
-- the pallet layout 1100: the pallet, its product, boxes and weight, and its barcode, as ZPL lines.
INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao, id_idioma, ativo, tipo, novo_layout, sql)
VALUES (1100, 'ETIQUETA DE PALLET', NULL, 1, 'P', 0,
$sql$select p.id_pallet ID_PALLET, pr.codigo_produto CODIGO_PRODUTO, pr.descricao DESCRICAO,
       p.data_abertura DATA_ABERTURA,
       (select count(*) from norta_pcp.lote_entrada l where l.id_pallet = p.id_pallet) CAIXAS,
       (select nvl(sum(l.peso), 0) from norta_pcp.lote_entrada l where l.id_pallet = p.id_pallet) PESO
  from norta_pcp.pallet p
  join norta_ven.produto pr on pr.sequencial_produto = p.sequencial_produto
 where p.id_pallet = :id_pallet$sql$);

INSERT INTO norta_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES
  (1101, 1100, 1, 0), (1102, 1100, 2, 0), (1103, 1100, 3, 0), (1104, 1100, 4, 0),
  (1105, 1100, 5, 0), (1106, 1100, 6, 0), (1107, 1100, 7, 0);

INSERT INTO norta_ven.layout_exp_campo
       (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo, nome) VALUES
  (1110, 1101, 1, 'C', NULL, NULL, '^XA^CI28^PW800^LL640', 'INICIO'),
  (1111, 1102, 1, 'C', NULL, NULL, '^FO30,30^A0N,50,50^FDPALLET ', 'TITULO'),
  (1112, 1102, 2, 'V', 'FM9999999990', NULL, 'ID_PALLET', 'PALLET'),
  (1113, 1102, 3, 'C', NULL, NULL, '^FS', 'FIM'),
  (1114, 1103, 1, 'C', NULL, NULL, '^FO30,100^A0N,35,35^FD', 'INICIO'),
  (1115, 1103, 2, 'V', NULL, NULL, 'CODIGO_PRODUTO', 'PRODUTO'),
  (1116, 1103, 3, 'C', NULL, NULL, ' - ', 'SEPARADOR'),
  (1117, 1103, 4, 'V', NULL, NULL, 'DESCRICAO', 'DESCRICAO'),
  (1118, 1103, 5, 'C', NULL, NULL, '^FS', 'FIM'),
  (1119, 1104, 1, 'C', NULL, NULL, '^FO30,150^A0N,35,35^FDCaixas: ', 'INICIO'),
  (1120, 1104, 2, 'V', 'FM9990', NULL, 'CAIXAS', 'CAIXAS'),
  (1121, 1104, 3, 'C', NULL, NULL, '   Peso: ', 'ROTULO'),
  (1122, 1104, 4, 'V', 'FM999G990D000', NULL, 'PESO', 'PESO'),
  (1123, 1104, 5, 'C', NULL, NULL, ' kg^FS', 'FIM'),
  (1124, 1105, 1, 'C', NULL, NULL, '^FO30,200^A0N,35,35^FDAbertura: ', 'INICIO'),
  (1125, 1105, 2, 'V', 'DD/MM/YYYY HH24:MI', NULL, 'DATA_ABERTURA', 'ABERTURA'),
  (1126, 1105, 3, 'C', NULL, NULL, '^FS', 'FIM'),
  (1127, 1106, 1, 'C', NULL, NULL, '^FO60,280^BY3^BCN,160,Y,N,N^FD', 'INICIO'),
  (1128, 1106, 2, 'V', 'FM9999999990', NULL, 'ID_PALLET', 'CODIGO'),
  (1129, 1106, 3, 'C', NULL, NULL, '^FS', 'FIM'),
  (1130, 1107, 1, 'C', NULL, NULL, '^XZ', 'FIM');

UPDATE norta_pcp.item_tabela_pcp
   SET imprime_etiqueta_pallet = 1, id_layout_etiqueta_pallet = 1100, quantidade_produzida_pallet = 5,
       unidade_produzida_pallet = 'C', pallet_distinto = 0, enderecar_automaticamente = 0
 WHERE id_item_tabela_pcp = 10011;
