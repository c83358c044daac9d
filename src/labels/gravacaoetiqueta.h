#pragma once
// Every write a label run makes for one label: the produced unit and its dependent rows, the
// slaughter-lot links, the shelf slot, the second-copy marks, the carcass slaughter record, and
// the cancellation that takes the unit back when a later step of the same label fails. A failure
// that abandons the run tells the operator and then raises the silent abort.
#include <QString>

class ExecucaoEtiqueta;
struct TEtiqueta;

class GravacaoEtiqueta {
public:
    explicit GravacaoEtiqueta(ExecucaoEtiqueta &execucao) : execucao(execucao) { }

    void GravaLoteEntrada();
    void GravaLoteAbate();
    bool GravaPrateleira();
    void CancelaEtiquetaGerada(const QString &motivo);
    void MarcaRegistroAbateImpresso(const TEtiqueta &etiqueta);
    // Before a second copy prints; and taking the mark back when its print failed.
    void MarcaSegundaVia();
    void DesmarcaSegundaVia();

private:
    TEtiqueta &etq();
    void insereLoteEntrada();
    void reprocessaLoteAnterior();
    void vinculaEtiquetasInternas();
    void gravaProducaoAutomatica();
    void gravaLoteAbate(double idLoteAbate, double quantidadePeca);
    void marcaSegundaVia(int valor);
    // Tells the operator, takes the unit back with the reason code and abandons the run.
    [[noreturn]] void abandona(const QString &codigo, const QString &erro);

    ExecucaoEtiqueta &execucao;
};
