-- Stoppage control at the demo station: after five minutes without a key, a click or a printed
-- box on an order the station is labelling, the stoppage screen asks why; F12 stops by hand.
UPDATE norta_pcp.parametros SET utiliza_controle_paradas = 1, tempo_ocioso_ctrl_paradas = 5 WHERE codigo_empresa = 1;
UPDATE norta_pcp.parametro_balanca SET nome_alias = 'MESA 1 - SAÍDA DA DESOSSA' WHERE id_parametro_balanca = 1;

INSERT INTO norta_pcp.categoria_parada (id_categoria_parada, descricao) VALUES
  (1301, 'EQUIPAMENTO'),
  (1302, 'MATÉRIA-PRIMA'),
  (1303, 'PESSOAL'),
  (1304, 'QUALIDADE'),
  (1305, 'LIMPEZA E HIGIENIZAÇÃO');

INSERT INTO norta_pcp.categoria_parada_motivo (id_categoria_parada_motivo, id_categoria_parada, descricao) VALUES
  (1311, 1301, 'BALANÇA COM DEFEITO'),
  (1312, 1301, 'IMPRESSORA SEM ETIQUETA'),
  (1313, 1301, 'ESTEIRA PARADA'),
  (1314, 1301, 'SERRA EM MANUTENÇÃO'),
  (1321, 1302, 'AGUARDANDO CARCAÇAS'),
  (1322, 1302, 'FALTA DE EMBALAGEM'),
  (1323, 1302, 'AGUARDANDO CÂMARA FRIA'),
  (1331, 1303, 'TROCA DE TURNO'),
  (1332, 1303, 'INTERVALO'),
  (1333, 1303, 'REUNIÃO'),
  (1341, 1304, 'INSPEÇÃO DO SIF'),
  (1342, 1304, 'PRODUTO RETIDO'),
  (1351, 1305, 'LIMPEZA PROGRAMADA'),
  (1352, 1305, 'HIGIENIZAÇÃO DE FACAS');
