-- Pre-labels: the label the automated boxing gives each box before it is weighed, naming the
-- product, the line, the order (none when id_tabela_pcp is null or 0) and the pieces packed.
-- amostra 'S' marks a box drawn for sample collection; data_coleta_amostra is set once the
-- sample has been recorded.

CREATE TABLE norta_pcp.pre_etiqueta (
  id_pre_etiqueta     numeric PRIMARY KEY,
  id_linha_producao   numeric,
  sequencial_produto  numeric REFERENCES norta_ven.produto,
  id_tabela_pcp       numeric,
  pecas               numeric,
  amostra             varchar(1),
  data_coleta_amostra oracle.date
);

GRANT SELECT ON norta_pcp.pre_etiqueta TO "NORTA_USER";
