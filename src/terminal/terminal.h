#pragma once
// The terminal's shared state: the fields the terminal's operations (order, lots, weighing,
// tares, reversal, pallets, product entry, label requests) read and set. The terminal form
// carries them as its own members; each field keeps its name so an operation reads as the
// operator's terminal does.
#include "peripherals/tparametrizacaoperiferico.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class QObject;

// The order of the product progress grid, as the sort choice lists it.
enum class TOrdemProdutosProcesso { DESCRICAO, CODIGO_PRODUTO, MAIS_PRODUZIDO };

struct TEtiquetaPorcionado {
    int codigoProduto = 0;
    double pesoBruto = 0;
    double pesoLiquido = 0;
    int quantidadePeca = 0;
    QDateTime dataProducao;
};

struct TEtiquetaInterna {
    double id = 0;
    double codigoProduto = 0;
    QString CODIGO_BARRA;
};

struct EstadoTerminal {
    // Operating mode: at most one is true.
    bool producao = false, reprocessa = false, reclassifica = false, segunda_via = false, ultima_etiqueta = false,
         Estorno = false;
    QString Operacao = QStringLiteral("PR"); // "PR" production, "RP" reprocessing
    QString Origem;                          // P, E, M, I, T
    bool pesagemAtiva = false;
    bool multiplas_etiquetas = false;
    int replicar = 0;
    double generica = 1;
    double idioma = 0;
    double tipo_movimento = 0;
    QString v_especieMovimento, v_especieReprocessamento, v_especieReclassificacao;
    bool vHabilitado_UE = false;
    QVariant utiliza_rendimento;
    bool v_permite_data_abate_impres_etq = false;
    QString vEmpresaEtiqueta;
    QString nomeTerminal;
    TParametrizacaoPeriferico parametroPeriferico;
    bool parametrizado = false;
    QList<QObject *> FListaDeBalanca; // the station's scale connections (ports, socket clients)
    QString sqlBuscaLote, sqlBuscaLoteOP;
    QString numero_caixa;
    double vIdTabelaPcP = 0;
    QString codigo_produto_new, codigo_produto_old, id_item_tabela_pcp_new, id_item_tabela_pcp_old, id_tabela_pcp_old;
    bool ler_peso = false;
    int contador_botao = 0;
    bool verifica_tara = false;
    bool utilizaControlePC = false, DataProducaoDataAbate = false, leituraEtiquetaPorcionado = false,
         vUtilizaPrePesagem = false;
    int qtdePecaLoteOld = 0;
    double p_tara = 0, p_pesoCarretilha = 0, p_pesoGancheira = 0;
    QString codigoEAN13Lido, codigoEAN13LidoOld;
    bool gerandoCaixaEmLoteEspecificadoPeloUsuario = false;
    double vPreEtiquetasID = 0, vPreEtiquetasQtdePecas = 0;
    QString vPreEtiquetasEtiqueta;
    bool AbortaProcesso = false;
    int teclaPressionada = 0; // the Qt key code of the last key

    // Shared between the operations, no start value of their own.
    bool Nova_Pesagem = false;
    double Peso_Gravar = 0;
    double p_quantidade = 0;
    QDate p_data;
    QVariant data_producao;
    QString clausula_in;
    int habilita_botao = 0;
    double nPeso1 = 0, nPeso2 = 0, nPeso3 = 0;
    double nId_Pallet = 0;
    double id_lote_anterior = 0;
    double idioma_padrao = 0;
    double parametro_lote = 0;
    QString operacao_lote;
    double valida_qtde_peca = 0;
    bool validaPesoMinimoMaximo = false;
    double loteSobra = 0;
    double peso_minimo = 0, peso_maximo = 0;
    QString codigoProtudoEtiquetaInterna, codigoProtudoEtiquetaInternaOLD;
    QList<TEtiquetaInterna> etiquetaInterna;
    TEtiquetaPorcionado etiquetaPorcionado;
    bool v_lerQRCODE = false, v_utilizaQRCODE = false;
    bool vProdutoExigeLeituraEtiqueta = false;
    QString codigo_produto_new_pecas, codigo_produto_old_pecas, id_tabela_pcp_new;
    bool permite_alterar_data_impressa = false;
    bool data_etiqueta_informada_op = false;
    bool v_imprime_data_abate_reprocesso = false;
    bool controla_prateleira = false;
    QString tipo_prateleira;
};
