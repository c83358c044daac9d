-- What a label run reads to validate a label and writes for it: the produced unit's columns, its
-- slaughter-lot links, shelves and their slots, the second-copy log, internal labels, automatic
-- production of pre-labels, carcass slaughter records, the lot account, the receptions a unit
-- may be traced to, and what the checks read (stock horizon, product languages, yield set-up,
-- the heads that entered an order). Other work may create some of these tables too, so each is
-- created when missing and given the columns it lacks.

-- The produced unit, with every column the label engine inserts or reads.
ALTER TABLE norta_pcp.lote_entrada
  ADD COLUMN IF NOT EXISTS tipo_movimento            numeric,
  ADD COLUMN IF NOT EXISTS especie_movimento         varchar(10),
  ADD COLUMN IF NOT EXISTS data_validade             oracle.date,
  ADD COLUMN IF NOT EXISTS tipo_embalagem            numeric,
  ADD COLUMN IF NOT EXISTS tara_total                numeric,
  ADD COLUMN IF NOT EXISTS reimpressao               numeric,
  ADD COLUMN IF NOT EXISTS tara_embalagem            numeric,
  ADD COLUMN IF NOT EXISTS tara_caixa                numeric,
  ADD COLUMN IF NOT EXISTS id_idioma                 numeric,
  ADD COLUMN IF NOT EXISTS data_impressa             oracle.date,
  ADD COLUMN IF NOT EXISTS data_abate                oracle.date,
  ADD COLUMN IF NOT EXISTS id_lote_anterior          numeric,
  ADD COLUMN IF NOT EXISTS data_congelamento         oracle.date,
  ADD COLUMN IF NOT EXISTS sexo                      varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_sif                varchar(20),
  ADD COLUMN IF NOT EXISTS id_local_producao         numeric,
  ADD COLUMN IF NOT EXISTS id_ordem_venda            numeric,
  ADD COLUMN IF NOT EXISTS id_pallet                 numeric,
  ADD COLUMN IF NOT EXISTS peso_padrao_real          numeric,
  ADD COLUMN IF NOT EXISTS agruparprocesso           varchar(30),
  ADD COLUMN IF NOT EXISTS utiliza_processo_producao numeric,
  ADD COLUMN IF NOT EXISTS qtde_vara                 numeric,
  ADD COLUMN IF NOT EXISTS id_recipiente_industrial  numeric,
  ADD COLUMN IF NOT EXISTS tara_total_vara           numeric,
  ADD COLUMN IF NOT EXISTS peso_recipiente           numeric,
  ADD COLUMN IF NOT EXISTS id_recepcao_origem        numeric,
  ADD COLUMN IF NOT EXISTS id_rastreio_origem        numeric,
  ADD COLUMN IF NOT EXISTS segunda_via               numeric,
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado       numeric,
  ADD COLUMN IF NOT EXISTS id_item_recepcao_produto  numeric,
  ADD COLUMN IF NOT EXISTS id_item_lote_devolucao    numeric;
CREATE INDEX IF NOT EXISTS lote_entrada_caixa ON norta_pcp.lote_entrada (numero_caixa);

-- Slaughter lots of a unit: one row per (unit, lot), pieces added up.
CREATE TABLE IF NOT EXISTS norta_pcp.lote_entrada_lote_abate (
  id_lote_entrada_lote_abate numeric PRIMARY KEY,
  id_lote_entrada            numeric,
  id_lote_abate              numeric,
  quantidade_peca            numeric
);

-- Shelves (sequencial_produto null: a free shelf) and their slots (id_lote_entrada null: empty).
CREATE TABLE IF NOT EXISTS norta_pcp.prateleira (
  id_prateleira      numeric PRIMARY KEY,
  numero_prateleira  numeric,
  sequencial_produto numeric,
  corredor           numeric
);
CREATE TABLE IF NOT EXISTS norta_pcp.item_prateleira (
  id_item_prateleira numeric PRIMARY KEY,
  id_prateleira      numeric,
  ordem              numeric,
  id_lote_entrada    numeric
);

-- One row per second copy printed.
CREATE TABLE IF NOT EXISTS norta_pcp.segunda_via (
  id_lote_entrada       numeric,
  id_motivo_segunda_via numeric,
  estacao               varchar(60)
);

-- Internal labels, and the box each one was packed into.
CREATE TABLE IF NOT EXISTS norta_pcp.etiqueta_interna (
  id_etiqueta_interna numeric PRIMARY KEY,
  id_lote_entrada     numeric,
  codigo_barra        varchar(40)
);

-- Units produced from a pre-label read by the line's automation.
CREATE TABLE IF NOT EXISTS norta_pcp.producao_automatica (
  id_producao_automatica numeric PRIMARY KEY,
  id_linha_producao      numeric,
  id_pre_etiqueta        numeric,
  id_lote_entrada        numeric,
  data_producao          oracle.date,
  data_criacao           oracle.date,
  usuario_criacao        varchar(30),
  string_plc             varchar(200),
  mensagem_erro          varchar(4000),
  id_tabela_pcp          numeric,
  origem_automatica      numeric
);

-- Carcass slaughter records: printed once, then second copies. resultado_classificacao and the
-- key serve the count of heads that entered an order.
CREATE TABLE IF NOT EXISTS norta_pec.registro_abate (
  id_registro_abate numeric
);
ALTER TABLE norta_pec.registro_abate
  ADD COLUMN IF NOT EXISTS cracha                  varchar(20),
  ADD COLUMN IF NOT EXISTS data_abate              oracle.date,
  ADD COLUMN IF NOT EXISTS codigo_empresa          numeric,
  ADD COLUMN IF NOT EXISTS imprimiu                numeric,
  ADD COLUMN IF NOT EXISTS segunda_via             numeric,
  ADD COLUMN IF NOT EXISTS usuario_segunda_via     varchar(30),
  ADD COLUMN IF NOT EXISTS resultado_classificacao varchar(2);

-- Lot account: stock movements of units, written by pkg_conta_corrente_lote.incluir.
CREATE TABLE IF NOT EXISTS norta_pcp.conta_corrente_lote (
  id_conta_corrente_lote numeric PRIMARY KEY,
  id_lote_entrada        numeric,
  sequencial_produto     numeric,
  codigo_almoxarifado    numeric,
  numero_caixa           varchar(30),
  data_producao          oracle.date,
  peso                   numeric,
  id_lote_entrada_origem numeric,
  tipo_movimento         numeric,
  especie_movimento      varchar(10),
  entrada_saida          varchar(1),
  data_criacao           oracle.date DEFAULT oracle.sysdate()
);
CREATE SEQUENCE IF NOT EXISTS norta_pcp.sq_conta_corrente_lote;

-- Units the label engine deleted because their label could not be finished, with the reason:
-- what the ERP's delete trigger records while pkg_lote_entrada.v_cancelando_impressao is 1.
CREATE TABLE IF NOT EXISTS norta_pcp.lote_entrada_nao_impresso (
  id_lote_entrada numeric,
  numero_caixa    varchar(30),
  motivo          varchar(4000),
  usuario         varchar(30),
  data            oracle.date
);

-- Receptions of raw material and the traced items a unit may be produced from.
CREATE TABLE IF NOT EXISTS norta_ven.recepcao_produto (
  id_recepcao_produto   numeric PRIMARY KEY,
  data_recepcao         oracle.date,
  tipo_certificado      varchar(20),
  certificado_sanitario varchar(40)
);
CREATE TABLE IF NOT EXISTS norta_pcp.recepcao_item_rastreado (
  id_recepcao_item_rastreado numeric PRIMARY KEY,
  id_recepcao_produto        numeric,
  sequencial_produto         numeric,
  ignorar_recepcao           numeric,
  sif                        varchar(20),
  tipo                       varchar(20),
  documento                  varchar(40),
  data_producao              oracle.date,
  data_validade              oracle.date,
  lote                       varchar(30)
);

-- Stock horizon: how many days ahead of today a production date may lie, per company.
CREATE TABLE IF NOT EXISTS norta_mat.almoxarifado (
  codigo_almoxarifado numeric PRIMARY KEY,
  codigo_empresa      numeric
);
CREATE TABLE IF NOT EXISTS norta_mat.parametro_materiais (
  codigo_empresa       numeric PRIMARY KEY,
  dias_futuros_estoque numeric
);
ALTER TABLE norta_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric,
  ADD COLUMN IF NOT EXISTS id_grupo            numeric;

-- Product descriptions per label language.
CREATE TABLE IF NOT EXISTS norta_ven.produto_pcp (
  sequencial_produto numeric,
  id_idioma          numeric,
  descricao          varchar(200)
);

-- Product groups and families, the raw materials of a family (the yield set-up), the raw
-- materials of a group and the groups a product is composed of.
CREATE TABLE IF NOT EXISTS norta_pcp.familia (
  id_familia numeric PRIMARY KEY
);
CREATE TABLE IF NOT EXISTS norta_pcp.grupo (
  id_grupo   numeric PRIMARY KEY,
  id_familia numeric
);
CREATE TABLE IF NOT EXISTS norta_pcp.familia_materia_prima (
  id_familia      numeric,
  codigo_material numeric
);
CREATE TABLE IF NOT EXISTS norta_pcp.grupo_materia_prima (
  id_grupo           numeric,
  sequencial_produto numeric
);
CREATE TABLE IF NOT EXISTS norta_pcp.familia_composicao_produto (
  sequencial_produto numeric,
  id_grupo           numeric
);

-- Heads that entered an order: deboning weighings of its production orders, and carcass
-- weighings of the slaughter lots of cattle bought for its programming date.
CREATE TABLE IF NOT EXISTS norta_pcp.ordem_producao (
  id_ordem_producao numeric PRIMARY KEY
);
ALTER TABLE norta_pcp.ordem_producao
  ADD COLUMN IF NOT EXISTS id_tabela_pcp     numeric,
  ADD COLUMN IF NOT EXISTS id_linha_producao numeric;
CREATE TABLE IF NOT EXISTS norta_pec.pesagem_desossa (
  id_pesagem_desossa numeric PRIMARY KEY
);
ALTER TABLE norta_pec.pesagem_desossa
  ADD COLUMN IF NOT EXISTS id_ordem_producao  numeric,
  ADD COLUMN IF NOT EXISTS sequencial_produto numeric;
CREATE TABLE IF NOT EXISTS norta_pec.ordem_compra_gado (
  id_ordem_compra_gado numeric PRIMARY KEY,
  codigo_empresa       numeric,
  data_abate           oracle.date
);
CREATE TABLE IF NOT EXISTS norta_pec.lote_abate (
  id_lote_abate numeric PRIMARY KEY
);
ALTER TABLE norta_pec.lote_abate
  ADD COLUMN IF NOT EXISTS id_ordem_compra_gado numeric;
CREATE TABLE IF NOT EXISTS norta_pec.carcaca_pesagem (
  id_carcaca_pesagem numeric PRIMARY KEY,
  id_lote_abate      numeric,
  id_registro_abate  numeric,
  id_linha_producao  numeric
);

-- The server refuses what our code only avoids: a box number twice in a company, and a row that
-- points at a unit that does not exist. The unit's company comes from its line (the label run
-- writes the line, not the company); a trigger of devdb/rotinas fills it. "ISENTO" (any case)
-- marks boxes that carry no number and stays on every unit of a run; a unit without a company
-- (no line) has nothing to be unique in.
ALTER TABLE norta_pcp.lote_entrada ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
CREATE UNIQUE INDEX IF NOT EXISTS lote_entrada_caixa_empresa ON norta_pcp.lote_entrada (codigo_empresa, numero_caixa)
  WHERE numero_caixa IS NOT NULL AND upper(numero_caixa) <> 'ISENTO';

-- A cancelled unit is deleted: the shelf slot it took and the internal labels packed into it
-- become free again, and the pre-label reading keeps its row without the unit. Slaughter-lot
-- links and the second-copy log stay (the cancellation leaves them): the links are checked on
-- insert only (devdb/rotinas), the log not at all (a last-label reprint logs unit 0).
ALTER TABLE norta_pcp.item_prateleira DROP CONSTRAINT IF EXISTS item_prateleira_lote_entrada,
  ADD CONSTRAINT item_prateleira_lote_entrada FOREIGN KEY (id_lote_entrada)
    REFERENCES norta_pcp.lote_entrada (id_lote_entrada) ON DELETE SET NULL;
ALTER TABLE norta_pcp.etiqueta_interna DROP CONSTRAINT IF EXISTS etiqueta_interna_lote_entrada,
  ADD CONSTRAINT etiqueta_interna_lote_entrada FOREIGN KEY (id_lote_entrada)
    REFERENCES norta_pcp.lote_entrada (id_lote_entrada) ON DELETE SET NULL;
ALTER TABLE norta_pcp.producao_automatica DROP CONSTRAINT IF EXISTS producao_automatica_lote_entrada,
  ADD CONSTRAINT producao_automatica_lote_entrada FOREIGN KEY (id_lote_entrada)
    REFERENCES norta_pcp.lote_entrada (id_lote_entrada) ON DELETE SET NULL;

GRANT SELECT, INSERT, UPDATE, DELETE ON norta_pcp.lote_entrada_lote_abate, norta_pcp.item_prateleira,
  norta_pcp.segunda_via, norta_pcp.etiqueta_interna, norta_pcp.producao_automatica, norta_pec.registro_abate,
  norta_pcp.conta_corrente_lote TO "NORTA_USER";
GRANT SELECT ON norta_pcp.prateleira, norta_ven.recepcao_produto, norta_pcp.recepcao_item_rastreado,
  norta_mat.almoxarifado, norta_mat.parametro_materiais, norta_ven.produto_pcp, norta_pcp.familia, norta_pcp.grupo,
  norta_pcp.familia_materia_prima, norta_pcp.grupo_materia_prima, norta_pcp.familia_composicao_produto,
  norta_pcp.ordem_producao, norta_pec.pesagem_desossa, norta_pec.ordem_compra_gado, norta_pec.lote_abate,
  norta_pec.carcaca_pesagem TO "NORTA_USER";
