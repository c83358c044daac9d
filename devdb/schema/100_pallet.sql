-- Production pallets: the boxes a station labels are gathered on the open pallet of their order
-- item. situacao: 'I' open, 'C' closed, 'E' swapped out by a reopening (never offered again as the
-- previous pallet); origem 'P' for pallets assembled by the production floor.

CREATE TABLE IF NOT EXISTS norta_pcp.pallet (
  id_pallet            numeric PRIMARY KEY,
  sequencial_produto   numeric,
  data_abertura        timestamp(0),
  usuario_abertura     varchar(30),
  situacao             varchar(1),
  codigo_almoxarifado  numeric,
  codigo_cliente       numeric,
  id_camara            numeric,
  id_ordem_venda       numeric,
  desmontar_automatico numeric,
  id_destino_abate     numeric,
  tipo                 varchar(1),
  tara_pallet          numeric,
  tara_rack            numeric,
  tara_strech          numeric,
  tara_cantoneira      numeric,
  id_item_tabela_pcp   numeric,
  origem               varchar(1),
  nome_terminal        varchar(60),
  id_endereco_almoxarifado numeric -- where the automatic addressing placed it
);
CREATE INDEX IF NOT EXISTS pallet_item_aberto ON norta_pcp.pallet (id_item_tabela_pcp, situacao, origem);
CREATE INDEX IF NOT EXISTS lote_entrada_pallet ON norta_pcp.lote_entrada (id_pallet);

GRANT SELECT, INSERT, UPDATE ON norta_pcp.pallet TO "NORTA_USER";
