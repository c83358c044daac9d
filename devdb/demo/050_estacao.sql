-- This station: the scale parameters of the machine that loads the demo, keyed by its station name
-- (the psql variable estacao, computed by scripts/devdb as the library computes it: the host name
-- up to its first dot, at most 15 characters, upper case). scripts/devdb reloads the demo when the
-- name changes, so another machine gets rows of its own.

-- Scale models; the generic one is read by position with the frame parameters below.
INSERT INTO norta_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso,
                               posicao_inicio_seq_pesagem, tamanho_seq_pesagem) VALUES
  (1, 'GENERICA', 'G', 0, NULL, NULL),
  (2, 'TOLEDO', 'T', 0, NULL, NULL),
  (3, 'LIDER', 'L', 0, NULL, NULL),
  (4, 'LIBRATEK', 'B', 0, NULL, NULL),
  (5, 'DIGITRON', 'D', 0, NULL, NULL);

-- The station. Labels go to a file (the demo has no label printer); the barcode reader is a
-- keyboard reader; the serial settings are the plant's usual ones, unused by a network scale.
INSERT INTO norta_pcp.parametro_balanca
       (id_parametro_balanca, codigo_empresa, estacao, balanca,
        bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo,
        utiliza_estabilizacao_balancao, tipo_leitor, terminal_sem_porta_serial, utiliza_rfid,
        trocar_prod_balanca_zerada, porta_impressora_1, porta_impressora_2, terminal_dif,
        usa_spool_impressao_etiqueta, ativa_leitor_2, utiliza_leitor_ph, equip_clas_utiliza)
VALUES (1, 1, :'estacao', 'GENERICA',
        9600, 8, 1, 'NENHUM', 'NENHUM',
        1, 'T', 0, 0,
        0, '/tmp/saida-producao-demo/etiquetas.prn', NULL, 0,
        0, 0, 0, 0);

-- The default scale: a network scale on 127.0.0.1:4001. Each frame is STX (2), then the
-- stability character ('E' stable, 'I' moving), six digits of weight with three implied decimals
-- and CR (13): STX "E020350" CR is 20.350 kg, stable. After the STX a frame has 8 characters.
INSERT INTO norta_pcp.parametro_balanca_item
       (id_parametro_balanca_item, id_parametro_balanca, id_balanca, padrao, descricao_balanca,
        comunicacao, ip, ip_porta, porta, detectar_porta_serial,
        inicio_string, fim_string, tamanho_buffer, posicoes_estab, caracter_estab, caracter_zerada,
        posicoes_peso, tamanho_string, numero_decimais,
        utiliza_estabilizacao_balanca, quantidade_verificacao_peso, variacao_verificacao_peso,
        sleep, intervalo_peso, armazena_buffer, protocolo_captura_peso, forma_envio_peso, indice)
VALUES (1, 1, 1, 1, 'BALANÇA DA MESA 1 (REDE)',
        'I', '127.0.0.1', 4001, NULL, 0,
        2, 13, 8, 1, 'E', 'I',
        2, 6, 3,
        1, 3, 0,
        0, 0, 0, 0, 0, 0);

-- The output terminals of the sausage line's hand-weighed stages are this station, with the
-- products each one makes.
INSERT INTO norta_pcp.linha_producao_proc_terminal
       (id_linha_producao_proc_terminal, id_linha_producao_processo, id_parametro_balanca, tipo)
VALUES (1, 22, 1, 'S'),
       (2, 23, 1, 'S');

INSERT INTO norta_pcp.linha_proc_terminal_produto
       (id_linha_proc_terminal_produto, id_linha_producao_proc_terminal, sequencial_produto)
VALUES (1, 1, 201),
       (2, 1, 202),
       (3, 2, 201),
       (4, 2, 202);
