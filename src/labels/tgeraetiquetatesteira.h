#pragma once
// The generation of a label request on a worker thread of its own: for each label the box
// number, the validations, the recording of the produced unit, the printing of its layouts and
// the refresh of the terminal's grids, status bar and confirmation panel. Everything that
// touches the terminal runs on the user-interface thread while the worker waits; every statement
// of the worker runs on a connection of its own. A run that writes straight to a printer port
// holds the process-wide printing lock from before its first label to after its last.
//
// The caller keeps only the guarded pointer that CriarEtq returns: the object frees itself when
// the run ends, after `finished` (QThread's) was emitted, and the pointer then reads null.
#include "labels/execucaoetiqueta.h"
#include "labels/passosincronizado.h"
#include "platform/db/database.h"

#include <QPointer>
#include <QThread>

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>

class QProgressBar;
class QStatusBar;
class Query;
class QWidget;

class TGeraEtiquetaTesteira : public QThread, public ExecucaoEtiqueta {
    Q_OBJECT
    Q_PROPERTY(bool processoTerminado READ processoTerminado WRITE setProcessoTerminado)

public:
    // Starts the run of a copy of the request and returns at once (call it on the user-interface
    // thread). The slaughter lots of the request belong to the run from here on.
    static QPointer<TGeraEtiquetaTesteira> CriarEtq(const TEtiqueta &etq);
    // A request is about to come (a weighing pass has begun): the connection its run will borrow
    // is woken meanwhile. Call it on the user-interface thread; it never raises.
    static void AntecipaConexao(const QString &dataBaseName = QString());

    bool processoTerminado() const { return FprocessoTerminado; }
    void setProcessoTerminado(bool terminado) { FprocessoTerminado = terminado; }
    // Asks the run to stop before its next label; the label under way is finished.
    void Terminate() { requestInterruption(); }

    // Held by every run that writes straight to a printer port, for its whole run.
    static std::mutex &travaImpressao();

    void MostraMensagemSincronizada(const QString &texto, int tamanhoFonte, bool somErro) override;
    void sincronizado(const std::function<void()> &passo) override;

protected:
    void run() override;

    QString dataBaseNameThread;
    std::atomic<bool> FprocessoTerminado{false};

private:
    explicit TGeraEtiquetaTesteira(const TEtiqueta &etq);

    void Execute();
    void IniciaProcessamento();
    void geraEtiqueta();
    void imprimeLayouts();
    void atualizaTerminal();
    void confirmaPesagem();
    QString GeraNumeroCaixa();
    void recusaCaixaSemNumero();
    void avisaGeracaoInterrompida(const QString &erro);
    void leCodigoFabrica();
    bool ImprimeLayoutEtiqueta(bool secundario);
    void assumeEmpresaDaSessao(int empresa);
    // Borrows the worker's connection and reads the company of the terminal's session (on the
    // user-interface thread); a failure is kept for the run to report.
    void emprestaConexao();

    // Synchronised steps: each does nothing when its control or dataset is absent (or gone).
    void IniciaBarraStatus();
    void IniciaBarraProgressao();
    void AvancaBarraProgressao();
    void AtualizaBarraStatus();
    void AtualizaRastreabilidade();
    void AtualizaResumo();
    void AtualizaPallet();
    void AtualizaSaldoProducao();
    void MostraConfirmacaoPesagem();
    void OcultaConfirmacaoPesagem();

    // The terminal's controls and datasets, watched: one destroyed while the run goes on (a
    // dialog closed) counts as absent instead of being touched.
    QPointer<QProgressBar> barraProgressao;
    QPointer<QStatusBar> barraStatus;
    QPointer<Query> qRastreabilidade;
    QPointer<Query> qResumo;
    QPointer<Query> qBuscaPallet;
    QPointer<Query> qSaldoProducao;
    QPointer<QWidget> pnlConfirmaPesagem;

    // Which of them the request named, fixed before the run starts: a step whose control or
    // dataset was never named needs no trip to the user-interface thread.
    bool comBarras = false;
    bool comAtualizacoes = false;

    // Runs the synchronised steps on the user-interface thread.
    PassoSincronizado passos;

    // Lent before the run starts when the request is made on the user-interface thread, so that
    // the run begins without waiting for that thread; given back from the worker as it ends.
    std::optional<ConexaoEmprestada> conexao;
    int empresaSessao = 0;
    std::exception_ptr erroConexao;

    // The box of the label under way once it is recorded, until its label is printed or its
    // failure told.
    QString caixaSemEtiqueta;
};
