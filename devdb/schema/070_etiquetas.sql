-- What the label engine reads to print: the layouts' data statements and ZPL templates (one per
-- printer resolution), the kind of each layout, and the resolution of each station's printer.

-- novo_layout = 1: ZPL templates in layout_etiqueta (203 dpi), layout_etiqueta_300dpi and
-- layout_etiqueta_600dpi, with "<<COLUMN>>" placeholders for the columns of the statement in sql;
-- otherwise a layout of records and fields.
ALTER TABLE norta_ven.layout_exp
  ADD COLUMN prefixo                varchar(20),
  ADD COLUMN extensao               varchar(10),
  ADD COLUMN tipo                   varchar(10),
  ADD COLUMN sql                    text,
  ADD COLUMN novo_layout            numeric,
  ADD COLUMN layout_etiqueta        text,
  ADD COLUMN layout_etiqueta_300dpi text,
  ADD COLUMN layout_etiqueta_600dpi text;

-- The station's label printer: '1' 203 dpi, '2' 300 dpi, '3' 600 dpi.
ALTER TABLE norta_pcp.parametro_balanca
  ADD COLUMN resolucao_impressora_zebra varchar(1);
