#pragma once
// Production stoppage control: watches the application for inactivity and, after the plant's
// idle time, opens a stoppage record for the station and shows itself with a running clock; it
// closes only once the operator has picked a category and a reason, which closes the record. The
// operator may also stop by hand (the terminal's F12) and log off from here. One watcher owns the
// application-wide hooks at a time.
#include "common/tf_single_form5.h"

#include <QDateTime>
#include <QEvent>

class GradeBlocos;
class QLabel;
class QTimer;
class QToolButton;
class Query;
class UpdateSQL;
class VigiaAtividade;

enum class TPrograma { EntradaProducao, SaidaProducao };

class TF_ControleParadaProducao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ControleParadaProducao(QWidget *parent = nullptr);
    ~TF_ControleParadaProducao() override;

    // What a confirmed print posts so that printing counts as operator activity.
    static QEvent::Type eventoAtividade();

    void gerenciarParada(TPrograma programa, double linhaProducaoDefault);
    void ativaParadaProducao();
    void setIdTabelaPCP(double idTabelaPCP);
    void atualizaLinhaProducao(double novaLinha);

    double vUltimaCategoriaParadaSelecionada = 0;
    double vUltimoMotivoParadaSelecioado = 0;
    TPrograma programaAtivo = TPrograma::SaidaProducao;
    QString nomeTerminal;
    double vIdLinhaProducaoAtiva = 0;
    double vIdTabelaPCP = 0;
    QDateTime dataInicial;

    Query *Q_ControleParadaProducao;
    UpdateSQL *upd_ControleParadaProducao;
    Query *Q_CategoriaParada;
    Query *Q_CategoriaParadaMotivo;
    Query *Q_Parametros;
    Query *Q_PesquisaOPAtivaSaidaProducao;
    Query *Q_PesquisaOPAtivaEntradaProducao;

    QTimer *TimerOcioso;
    QTimer *cronoTimer;

    QToolButton *B_Logoff;
    QLabel *lblTitulo;
    QLabel *lblParadoDesde;
    QLabel *lblDataHoraInicio;
    QLabel *lblCronometro;
    GradeBlocos *DBCtrlGrid1; // categories
    GradeBlocos *DBCtrlGrid2; // reasons of the current category
    QLabel *lblLinhaProducao;
    QLabel *lblEstacaoTrabalho;
    QLabel *lblOperador;

public slots:
    void TimerOciosoTimer();
    void cronoTimerTimer();
    void lblDescricaoCategoriaParadaClick(int indice);
    void lblDescricaoMotivoClick(int indice);
    void B_LogoffClick();

protected:
    void antesDeMostrar() override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void criaConsultas();
    void montaTela();
    void FormShow();
    void FormCloseQuery(bool &CanClose);
    void FormDestroy();
    void Q_CategoriaParadaAfterOpen();
    void Q_CategoriaParadaAfterScroll();
    void Q_ControleParadaProducaoAfterInsert();
    void Q_ParametrosAfterOpen();
    void DBCtrlGrid1PaintPanel();
    void DBCtrlGrid2PaintPanel();
    void efeitoBotoes(QLabel &bloco, GradeBlocos &grade);

    void AbreParadaSaidaProducao(bool exibeMensagem);
    void AbreParadaEntradaProducao(bool exibeMensagem);
    void abreParada(Query &pesquisa, bool exibeMensagem);
    void MonitoraOcioso();
    void MonitoraMensagem(const QEvent &evento);
    void EncerraAplicacao();

    void gravaEdicaoPendente();
    void mostraParada();
    void exibeDadosParada();
    void preencheMotivos();
    QString campoParada(const char *nome) const;

    VigiaAtividade *vigia; // the application-wide hooks
};
