#pragma once
// Every write a label run makes for one label: the produced unit and its dependent rows, the
// slaughter-lot links, the shelf slot, the second-copy marks, the carcass slaughter record, and
// the cancellation that takes the unit back when a later step of the same label fails. A failure
// that abandons the run tells the operator and then raises the silent abort.
//
// The unit, its dependent rows and its slaughter-lot links are one transaction of the run's
// connection, committed before the label's next step: a failure or a lost connection in the
// middle leaves nothing of the unit, and the operator's side never waits on a row the worker
// holds (the terminal's internal-label query is read before and reopened after it).
#include <QList>
#include <QString>

#include <optional>

class Database;
class ExecucaoEtiqueta;
class Query;
struct TEtiqueta;

class GravacaoEtiqueta {
public:
    explicit GravacaoEtiqueta(ExecucaoEtiqueta &execucao) : execucao(execucao) { }

    // What a label run records for one label: the unit (when asked) and the slaughter-lot links
    // (when asked), in one transaction.
    void GravaUnidade(bool loteEntrada, bool loteAbate);
    void GravaLoteEntrada() { GravaUnidade(true, false); }
    void GravaLoteAbate() { GravaUnidade(false, true); }
    bool GravaPrateleira();
    void CancelaEtiquetaGerada(const QString &motivo);
    void MarcaRegistroAbateImpresso(const TEtiqueta &etiqueta);
    // Before a second copy prints; and taking the mark back when its print failed.
    void MarcaSegundaVia();
    void DesmarcaSegundaVia();

    using EtiquetasInternas = std::optional<QList<double>>;
    // The ids of the terminal's internal labels read; none when its list is not open. On the
    // list's own thread.
    static EtiquetasInternas idsEtiquetasInternas(Query *etiquetas);

private:
    TEtiqueta &etq();
    void gravaLoteEntrada(const EtiquetasInternas &internas);
    void insereLoteEntrada();
    void reprocessaLoteAnterior();
    EtiquetasInternas leEtiquetasInternas();
    void vinculaEtiquetasInternas(const QList<double> &ids);
    void reabreEtiquetasInternas();
    void gravaProducaoAutomatica();
    void gravaLotesAbate();
    void gravaLoteAbate(double idLoteAbate, double quantidadePeca);
    void marcaSegundaVia(int valor);
    // A transaction the caller already holds is the caller's: the unit joins it.
    void iniciaTransacao();
    void confirmaTransacao();
    void desfazTransacao();
    // Runs one step of the recording; its failure undoes the transaction, then abandons the run.
    template <typename Passo>
    void passo(const QString &codigo, Passo &&executa);
    // Tells the operator, takes the unit back with the reason code and abandons the run.
    [[noreturn]] void abandona(const QString &codigo, const QString &erro);
    void cancela(const QString &motivo, bool desfazReprocessamento);

    ExecucaoEtiqueta &execucao;
    Database *transacao = nullptr; // ours, open
    // The earlier unit's reprocessing is written and not undone by a rollback: taking the unit
    // back must restore the earlier unit and drop its ledger entry of today.
    bool reprocessamentoGravado = false;
    bool reprocessamentoNaTransacao = false; // written in ours, not yet committed
};
