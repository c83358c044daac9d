-- The operator: the login role "OPERADOR" (devdb/roles.sql, password in the README), the employee
-- behind it with its rights, and its reversal rights.

INSERT INTO norta_rh.funcionario
       (codigo_funcionario, nome, username,
        imprimir_etiqueta_desossa, imprimir_etiqueta_miudos, imprimir_etiqueta_tendal,
        imprimir_etiqueta_embutidos, imprimir_etiq_industrializado,
        utiliza_peso_padrao, permite_reimpressao_etiquetas, permite_alterar_lote_imp_eqta,
        solicita_senha_altera_lote, permite_impressao_2_via, permite_alterar_data_impressa)
VALUES (1, 'JOÃO CARLOS PEREIRA', 'OPERADOR',
        1, 0, 0,
        1, 0,
        1, 1, 1,
        0, 1, 1);

-- 'T': the operator may reverse any label.
INSERT INTO norta_pcp.parametro_usuario_estorno (codigo_empresa, usuario, tipo_permissao_estorno, forma_leitura)
VALUES (1, 'OPERADOR', 'T', 'L');
