#pragma once
// The product being made and its production order: current and previous product, item and
// order, the order's kind, language and dates, the codes read for it.
#include "peripherals/leituracodigos.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

struct ProdutoAtual {
    double vIdTabelaPcP = 0;
    double generica = 1;
    double idioma = 0;
    double idioma_padrao = 0;
    QString codigo_produto_new, codigo_produto_old, id_item_tabela_pcp_new, id_item_tabela_pcp_old, id_tabela_pcp_old;
    QString codigo_produto_new_pecas, codigo_produto_old_pecas, id_tabela_pcp_new;
    bool data_etiqueta_informada_op = false;
    bool permite_alterar_data_impressa = false;
    bool v_imprime_data_abate_reprocesso = false;
    QVariant data_producao;
    double peso_minimo = 0, peso_maximo = 0;
    QString codigoEAN13Lido, codigoEAN13LidoOld;
    bool leituraEtiquetaPorcionado = false;
    TEtiquetaPorcionado etiquetaPorcionado;
    bool vProdutoExigeLeituraEtiqueta = false;
    double id_lote_anterior = 0; // the unit being reprocessed

    // What the terminal starts each showing with.
    void reinicia();
};
