-- Reversal in the demo plant: the reasons an operator gives, the company's default reason for the
-- last label's reversal (Alt+F11) and a time limit the scripted demo keeps within.

INSERT INTO norta_pcp.motivo_estorno_producao (id_motivo_estorno, descricao)
VALUES (1201, 'AVARIA NA EMBALAGEM'), (1202, 'ERRO DE PESAGEM'), (1203, 'PRODUTO TROCADO');

INSERT INTO norta_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao)
VALUES (1201, 'ETIQUETA DANIFICADA'), (1202, 'ETIQUETA NÃO IMPRESSA');

UPDATE norta_pcp.parametros SET id_motivo_estorno = 1201, limite_tempo_estorno_etiqueta = 30 WHERE codigo_empresa = 1;
