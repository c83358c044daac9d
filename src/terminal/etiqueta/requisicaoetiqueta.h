#pragma once
// The label request: an accepted weighing turned into a TEtiqueta from the terminal's state, the
// product record, the line and the lot, handed to a generation run of its own; the layouts the
// product prints with, whether it prints at all, the shelf control of the product.
#include "labels/tetiqueta.h"
#include "platform/db/query.h"

#include <QPointer>

class TGeraEtiquetaTesteira;
class Terminal;
class VisaoEtiqueta;

class RequisicaoEtiqueta {
public:
    RequisicaoEtiqueta(Terminal &terminal, VisaoEtiqueta &visao);

    Query Q_Layout_Ordem;
    Query Q_Layout;
    Query Q_Layout_Secundario;
    Query Q_ParametroLote;
    Query Q_VerificaPrateleira;
    Query Q_PrateleiraProduto;
    Query Q_Processo; // the login's process at the line: whether it prints, its grouping

    // The last run started; it frees itself when it ends, and the pointer then reads null.
    QPointer<TGeraEtiquetaTesteira> v_gera_etiqueta;
    // The request last handed over, as it left (the run works on its own copy).
    TEtiqueta ultimaEtiqueta;

    // A run started here is still producing labels (it may not be ended half-way).
    bool geracaoEmAndamento() const;

    // Hands qtdEtq labels over to a new run; returns the box number used (empty: nothing ran).
    QString ImprimeEtiqueta(int qtdEtq, const QString &numeroCaixa, bool somenteImpressao);
    // The pass may end in a request: the run's connection is made ready while the checks run.
    void antecipaGeracao();
    bool ImprimirEtiqueta(const QString &codigo_produto);
    double buscaLayoutImpressao();
    double buscaLayoutImpressaoSecundario();
    void VerificaPrateleira();

private:
    TEtiqueta montaEtiqueta(int qtdEtq, const QString &numeroCaixa, bool somenteImpressao);
    QString proximoNumeroCaixa();
    void abreParametroNumeroEtiqueta();
    void preencheProduto(TEtiqueta &etq);
    void preencheLote(TEtiqueta &etq);
    void preencheMovimento(TEtiqueta &etq);
    void preencheDatas(TEtiqueta &etq);
    void preencheDestinos(TEtiqueta &etq);
    void preencheProcesso(TEtiqueta &etq);
    void reabreProcesso();
    void preencheOrigemRecepcao(TEtiqueta &etq);
    void aposEntrega(const QString &numeroCaixa);
    void mostraCaixaNoResumo(const QString &numeroCaixa);
    bool usaPrateleira() const;

    Terminal &t;
    VisaoEtiqueta &visao;
};
