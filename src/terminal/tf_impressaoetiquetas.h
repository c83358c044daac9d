#pragma once
// The terminal window ("Saída da Produção"): the screen on which the operator of a production
// line weighs boxes and prints their labels. The login opens it modally and owns it. It holds
// the terminal's shared state (terminal.h), the company's production parameters, the function
// keys and the enabling of the operator's input; the production order of the product entered
// and the product progress of lines with stages are kept here too.
#include "common/tf_single_form5.h"
#include "dialogs/terminallote.h"
#include "platform/db/query.h"
#include "terminal/terminal.h"

#include <memory>

class ClienteSocket;
class ComboConsulta;
class ModeloQuery;
class PacoteDados;
class PortaSerial;
class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class QTimer;
class QToolBar;
class QToolButton;
class TBalanca;
class TF_ImpressaoEtiquetaSaldoProducao;
class TF_ImpressaoEtiquetasMensagem;
class TF_ImpressaoEtiquetasTara;
class TF_MensagemPadrao;
class TF_ImpressaoEtiquetasLogin;
class TNumEdit;

class TF_ImpressaoEtiquetas : public TF_Single_Form5, public EstadoTerminal, public TerminalLote {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetas(QWidget *parent = nullptr);
    ~TF_ImpressaoEtiquetas() override;

    // Operations' buttons.
    QFrame *ToolBar2 = nullptr;
    QToolButton *B_Producao, *btnProduto, *B_UltimaEtiqueta, *B_SegundaVia, *B_Estorno, *b_EstornaUltimaEtiqueta,
        *B_Tara, *B_Lote, *B_Reprocessamento;
    QToolButton *B_SaldoProducao = nullptr, *btnEtqPallet = nullptr, *btnCarregarGRF = nullptr, *btnLerPreEtiqueta = nullptr;

    QFrame *pnlSuperior = nullptr;
    ComboConsulta *DBLookupComboBox2 = nullptr;
    QFrame *pnlProcesso = nullptr;
    ComboConsulta *cmbProcessoDetalhe = nullptr;
    QLabel *lblBalanca = nullptr;
    ComboConsulta *cmbBalanca = nullptr;
    QLabel *StatusBalanca = nullptr;
    ComboConsulta *cmbPrioridadeOP = nullptr;
    QLineEdit *Edit2 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QLabel *Label5;  // the product's description
    QLabel *Label14; // the database user
    QLabel *Label15; // the line's origin
    QLabel *Label22; // the lot number
    QLabel *Label16; // the lot description
    QSpinBox *AdrockSpinEdit1 = nullptr;
    QDateEdit *AdrockDateTimeEdit1 = nullptr;
    QCheckBox *Checkbox_Data = nullptr;
    QLabel *lblDataImpressao = nullptr;
    QCheckBox *cbDataFixa = nullptr;
    QLabel *lblFixar = nullptr;
    QFrame *pnlDataAbate = nullptr;
    QDateEdit *cxDataAbateRep = nullptr;
    QLabel *lblPesoBruto = nullptr, *lblTara = nullptr, *lblPesoLiq = nullptr;
    QCheckBox *CheckBox5 = nullptr, *cbPesoPadraoVariavel = nullptr;
    TNumEdit *ndtPesoPadrao = nullptr;
    QCheckBox *CheckBox2 = nullptr, *CheckBox1 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QLabel *LedConfirma = nullptr;
    QToolButton *b_Liga = nullptr;
    QFrame *pnlConfirmaPesagem = nullptr;
    QLabel *lblConfirmaPesagem = nullptr;
    QGroupBox *gbRastreabilidadePc = nullptr;
    QFrame *pnlLoteAbate = nullptr;
    QTableView *DBCtrlGrid3 = nullptr;
    QLineEdit *dbeNumeroLote = nullptr, *dbeQuantidadePecas = nullptr;
    QPushButton *b_confirmaLote = nullptr;
    QFrame *PnlPallet = nullptr;
    QPushButton *b_pallet = nullptr, *b_reabrirpallet = nullptr;
    QFrame *pnlEtiqueta = nullptr;
    QLineEdit *edtEtiqueta = nullptr;
    QFrame *pnlParar = nullptr;
    QPushButton *b_parar = nullptr;
    QFrame *pnlProdutosProcessos = nullptr;
    QTableView *ctrlProdutos = nullptr;
    QComboBox *cmbItens = nullptr, *cmbClassificar = nullptr;
    QTableView *DBCtrlGrid1; // the station's last boxes

    QTimer *Timer1 = nullptr, *Timer2 = nullptr, *TimerEtiquetaLida = nullptr, *TimerLeitorUSB = nullptr;
    PortaSerial *ComPortBalanca = nullptr;
    PacoteDados *ComDataPacketBalanca = nullptr;
    ClienteSocket *ssClientBalanca = nullptr;
    PortaSerial *ComPortLeitor = nullptr;
    PacoteDados *DataPacketLeitor = nullptr;

    Query Q_Parametros;
    Query qryBalanca;
    Query Q_ParametroNumeroEtiqueta;
    Query Q_OrdemProducao;
    Query Q_OrdemProducaoDefault;
    Query Q_Prioridade_OP;
    Query Q_CodigoBarra;
    Query Q_SaldoProducao; // product progress of lines with stages
    Query Q_Resumo;
    Query Q_DetalhesProduto;

    // Companions, owned here.
    TF_ImpressaoEtiquetasTara *F_ImpressaoEtiquetasTara = nullptr;
    TF_ImpressaoEtiquetaSaldoProducao *F_ImpressaoEtiquetaSaldoProducao = nullptr;
    TF_MensagemPadrao *F_MensagemPadrao = nullptr;
    std::unique_ptr<TBalanca> objBalanca;

    // Unlocks (true) or locks (false) the operator's input for a weighing.
    void Habilita_Desabilita_Botoes(bool situacao);
    // Scale frames are read with "." as the decimal and "," as the thousands separator.
    static void AjustaSeparadorDecimal();
    // The text between the last pair of a one-character start mark and the next end mark.
    static QString RetornaValor(const QString &inicio, const QString &fim, const QString &texto);
    // Whether the text converts to a number with the process format settings.
    static bool TestaReal(const QString &texto);
    // The production day for the server's date and time of day ("HH24:MI") and the day's start.
    static QDate diaDeProducao(const QDate &servidor, const QString &horaTransacao, const QString &horaInicioDia);

    // Production order of a product (product entry calls it with the product code).
    void LocalizaOrdemProducao(const QString &codigo_produto);
    void LocalizaProximaOrdem();
    void BuscaResumoProducao(const QString &NomeUser, double vIdOp);
    void atualizarGridProdutosProcessos(double idTabelaPcp, double idProcessoProducao, double filtraMinhaEstacao,
                                        const QString &vNomeTerminal, TOrdemProdutosProcesso ordenacao);
    // Reopens the product details for an order, item, product and origin.
    void reabreDetalhesProduto(double ordemProducao, const QString &idItem, const QString &codigoProduto);

    // TerminalLote: what the lot dialog reads and sets.
    QString origemLote() const override { return Origem; }
    QString operacaoLote() const override { return Operacao; }
    TF_ImpressaoEtiquetasMensagem &mensagemEtiquetas() override;
    void aplicaLote(double parametroLote, double validaQtdePeca, bool validaPeso, const QString &numeroLote,
                    const QString &descricao) override;

    // Steps of the weighing, lots, tares, readers, pallets and stoppages that start-up and the
    // order choice call; each operation gives them their content.
    virtual void ExibeSelecaoBalanca();
    virtual void MontaListaBalancas();
    virtual void AbreLeitorSerial();
    virtual void ConfiguraPainelLoteAbate();
    virtual void CarregaLotesAbateOrdem(double idTabelaPcp);
    virtual void ConfiguraRecipienteIndustrial();
    virtual void RecuperaUltimoRecipiente();
    virtual void CalculaTaraRecipiente();
    virtual void HabilitaLeituraPreEtiqueta();
    virtual void IniciaControleParada();
    virtual void AlteraLinhaControleParada();
    virtual void Atualiza_Tara();
    virtual void AtualizaPesoPadrao();
    virtual void habilitarPallet(bool ligar);
    virtual void Edit2Enter();
    virtual void Edit2Exit();
    virtual void ConfiguraDataImpressao();
    virtual bool LeEtiquetasInternas(bool solicitar);
    virtual void RecuperaUltimosLotesAbate();
    virtual void ndtPesoPadraoExit();

public slots:
    void B_ProducaoClick();
    void btnProdutoClick();
    void B_SaldoProducaoClick();
    void CheckBox1Click();
    void CheckBox5Click();
    void Checkbox_DataClick();
    void lblDataImpressaoClick();
    void lblFixarClick();
    void AdrockDateTimeEdit1PropertiesChange();
    void AdrockDateTimeEdit1Exit();
    void AdrockSpinEdit1Change();
    void AdrockSpinEdit1Enter();
    void DBLookupComboBox2Enter();
    void DBLookupComboBox2CloseUp();
    void cmbProcessoDetalheEnter();
    void cmbProcessoDetalheCloseUp();
    void cmbPrioridadeOPEnter();
    void cmbPrioridadeOPClick();
    void cmbPrioridadeOPCloseUp();
    void cmbItensCloseUp();
    void cmbClassificarCloseUp();
    void ctrlProdutosClick();

protected:
    void FormKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar &Key) override;
    void antesDeMostrar() override;
    void closeEvent(QCloseEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormDestroy();
    void FormResize();
    void Q_ParametrosAfterOpen();
    void Q_OrdemProducaoAfterOpen();
    void Q_OrdemProducaoAfterScroll();

    // Start-up steps.
    void montaComponentes();
    void montaConsultas();
    void montaConsultasOrdem();
    void ligaEventos();
    void reiniciaSessao();
    void abreParametros(double codigoEmpresa);
    void carregaBalancas();
    void ajustaOrigem(bool aoTrocarLinha);
    void ajustaEstornos();
    void ajustaPesoPadraoPermitido();
    void verificaCodigoFabrica();
    void reiniciaModoOperacao();
    void travaEntradaProduto();
    void limpaBuffersBalanca();
    void marcaPesagemAutomaticaDaOrigem();
    void reabreOrdens();
    QDate diaProducao();
    void aplicaOrdemEncontrada(Query &origem);
    void reconstroiListaOrdens(Query &usada);
    void verificaSituacaoOrdem(const QString &codigo_produto);
    void reiniciaComoNaAbertura();
    bool estacaoTemTerminalDeSaida();
    void atualizaGradeProdutos();
    void abrePrioridade(const QString &codigoProduto);
    double idOrdemAtual() const;
    bool layoutPalletHomogeneoAtivo();
    void esvaziaListaOrdens();
    void acendeLampadaConfirma(bool acesa);
    void pintaFundoBotao(QWidget &campo);

    TF_ImpressaoEtiquetasLogin &login() const;
    Query &linha() const;
    double empresaDaLinha() const;
    bool pesoDeArquivo() const;
    double idProcessoAtual() const;

    ModeloQuery *modeloProdutos = nullptr;
    ModeloQuery *modeloResumo = nullptr;
    bool usaPesoPadraoPermitido = false;
    double empresaDasBalancas = -1;
};

// Cleared by the login when it destroys the terminal.
extern TF_ImpressaoEtiquetas *F_ImpressaoEtiquetas;
