#pragma once
// The weighing in progress: whether scale weights count, the readings, the weight to record, the
// multiple-labels run and the last key.
#include "peripherals/leiturabalanca.h"

#include <QDate>
#include <QString>

struct EstadoPesagem {
    bool pesagemAtiva = false;
    bool multiplas_etiquetas = false;
    int replicar = 0; // 1 while "Múltiplas Etiquetas" is checked
    bool ler_peso = false;
    int contador_botao = 0;
    bool verifica_tara = false;
    QString numero_caixa;
    bool utilizaControlePC = false, DataProducaoDataAbate = false, vUtilizaPrePesagem = false;
    double vPreEtiquetasID = 0, vPreEtiquetasQtdePecas = 0;
    QString vPreEtiquetasEtiqueta;
    bool AbortaProcesso = false;
    int teclaPressionada = 0; // the Qt key code of the last key

    // Nova_Pesagem, the last readings and their counters, kept between scale frames.
    MemoriaLeitura leituras;
    double Peso_Gravar = 0;
    double vPesoPadraoReal = 0; // the weight read when the standard weight replaced it
    double p_quantidade = 0;
    QDate p_data;
    QString clausula_in;

    // What the terminal starts each showing with.
    void reinicia();
};
