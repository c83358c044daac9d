/*
 * Declares the window class that stands between Qt and the terminal's operations. Control runs in
 * a circle: a component's event goes to the Terminal object held in operacoes, and the operations
 * answer by calling the view overrides, which read or change the same components. The component
 * pointers start null and are filled by the monta methods, so montaComponentes has to run before
 * an override, a slot or an event handler touches one. The widgets themselves hold most of the
 * visible state, such as the text typed, the boxes ticked and the panels shown; the few private
 * fields add the session, the models and two flags.
 */
#pragma once
// The terminal window ("Saída da Produção"): the screen on which the operator of a production
// line weighs boxes and prints their labels. The login opens it modally over the operator's
// session and owns it. The window holds the components, their layout, the function keys and
// the wiring of each event to the terminal's operations (terminal.h); what the operations ask
// of the screen they ask through the view interfaces it implements.
#include "common/tf_single_form5.h"
#include "terminal/visaoterminal.h"

#include <memory>

// These classes appear below only as pointers, references or template arguments, so their names
// are enough here. A source file that calls their methods, or converts a component to QWidget or
// QObject, must include the full header itself.
class ComboConsulta;
class ModeloQuery;
class QCheckBox;
class QDateEdit;
class QFrame;
class QKeyEvent;
class QGroupBox;
class QGridLayout;
class QHBoxLayout;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class QTimer;
class QToolButton;
class PainelPreviaEtiqueta;
class Sessao;
// Incomplete in this header although the window owns one through a unique_ptr. The code that
// destroys that pointer needs the full class, so it belongs in a source file that includes
// terminal.h.
class Terminal;
class TF_ImpressaoEtiquetaQuantidade;
class TF_ImpressaoEtiquetaSaldoProducao;
class TF_ImpressaoEtiquetasTara;
class TF_MensagemPadrao;
class TNumEdit;

// The form comes first among the bases because Qt's meta-object compiler requires the QObject side
// to lead. The second base is the screen as the operations see it. The overrides are protected
// here, so outside code cannot call them on the window type itself.
class TF_ImpressaoEtiquetas : public TF_Single_Form5, public VisaoTerminal {
    Q_OBJECT
public:
    // The session is taken by reference and never owned: it must outlive the window. Being
    // explicit, the constructor cannot turn a session into a window by an implicit conversion.
    explicit TF_ImpressaoEtiquetas(Sessao &sessao, QWidget *parent = nullptr);
    // Only declared here because destroying operacoes needs the complete Terminal class.
    // Defaulting it inside this header would not compile wherever Terminal is only forward
    // declared.
    ~TF_ImpressaoEtiquetas() override;

    // Dereferences operacoes without a check, so it may be called only once the constructor has
    // created the operations. The reference is good for as long as the window lives.
    Terminal &terminal() { return *operacoes; }

    // Operations' buttons.
    QFrame *ToolBar2 = nullptr;
    // These nine stand in ToolBar2 in the order in which they are created, five to a row.
    QToolButton *B_Producao = nullptr, *btnProduto = nullptr, *B_UltimaEtiqueta = nullptr, *B_SegundaVia = nullptr,
                *B_Estorno = nullptr, *b_EstornaUltimaEtiqueta = nullptr, *B_Tara = nullptr, *B_Lote = nullptr,
                *B_Reprocessamento = nullptr;
    // These four stand in the form's own Panel_ToolBar and not in ToolBar2, so hiding or laying
    // out ToolBar2 does not affect them.
    QToolButton *B_SaldoProducao = nullptr, *btnEtqPallet = nullptr, *btnCarregarGRF = nullptr,
                *btnLerPreEtiqueta = nullptr;

    QFrame *pnlSuperior = nullptr;
    // Chooses the production line; it stands beside the caption "Linha".
    ComboConsulta *DBLookupComboBox2 = nullptr;
    QFrame *pnlProcesso = nullptr;
    // Chooses the process, inside pnlProcesso, so hiding that panel hides the choice together with
    // its caption.
    ComboConsulta *cmbProcessoDetalhe = nullptr;
    QLabel *lblBalanca = nullptr;
    ComboConsulta *cmbBalanca = nullptr;
    // A small text-free label used as a lamp; it shows its state by how it is painted.
    QLabel *StatusBalanca = nullptr;
    ComboConsulta *cmbPrioridadeOP = nullptr;
    // The product code as typed. SpeedButton1 beside it opens the product search.
    QLineEdit *Edit2 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QLabel *Label5 = nullptr;         // the product's description
    QLabel *Label14 = nullptr;        // the database user
    QLabel *Label15 = nullptr;        // the line's origin
    QLabel *Label22 = nullptr;        // the lot number
    QLabel *Label16 = nullptr;        // the lot description
    QLabel *lblLimitesPeso = nullptr; // the product's minimum and maximum weight
    // The number of pieces, from 0 to 99999.
    QSpinBox *AdrockSpinEdit1 = nullptr;
    // The print date. It starts disabled, as does cbDataFixa, so the date cannot be typed until
    // other code enables it.
    QDateEdit *AdrockDateTimeEdit1 = nullptr;
    QCheckBox *Checkbox_Data = nullptr;
    QLabel *lblDataImpressao = nullptr;
    QCheckBox *cbDataFixa = nullptr;
    QLabel *lblFixar = nullptr;
    QFrame *pnlDataAbate = nullptr;
    QDateEdit *cxDataAbateRep = nullptr;
    // The gross, tare and net weights are labels, so what they hold is text. The operations read
    // the figures back through methods such as pesoBrutoMostrado and taraMostrada, which makes the
    // text shown part of the window's state.
    QLabel *lblPesoBruto = nullptr, *lblTara = nullptr, *lblPesoLiq = nullptr;
    // CheckBox5 is the standard weight option, and the other box is its variable form.
    QCheckBox *CheckBox5 = nullptr, *cbPesoPadraoVariavel = nullptr;
    // Shares its grid cell with lblPesoBruto, so only one of the two should be visible at a time.
    TNumEdit *ndtPesoPadrao = nullptr;
    // CheckBox2 turns automatic weighing on and CheckBox1 asks for multiple labels; their names
    // and order follow neither their captions nor their places on the screen.
    QCheckBox *CheckBox2 = nullptr, *CheckBox1 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QLabel *LedConfirma = nullptr;
    // A checkable button, so it stays down while it is on and its checked state is the switch
    // itself.
    QToolButton *b_Liga = nullptr;
    // Lies over the lamp and the confirm button in the same grid cells, and covers them while it
    // is shown.
    QFrame *pnlConfirmaPesagem = nullptr;
    QLabel *lblConfirmaPesagem = nullptr;
    QGroupBox *gbRastreabilidadePc = nullptr;
    // The tares of the product and, for products on industrial containers, the container panel.
    QGroupBox *GroupBox2 = nullptr;
    QLabel *lblEmbalagem = nullptr, *lblPlastico = nullptr, *lblIndividual = nullptr, *lblColetiva = nullptr;
    QLabel *lblCarretilha = nullptr, *lblGancheira = nullptr;
    QFrame *pnlTaraRecipienteIndustrial = nullptr;
    ComboConsulta *cmbRecipienteIndustrial = nullptr;
    TNumEdit *edtVaras = nullptr;
    QLabel *lblTaraRecipiente = nullptr, *lblTaraVara = nullptr;
    QFrame *pnlLoteAbate = nullptr;
    QGroupBox *GroupBox3 = nullptr; // the slaughter lots' group
    QTableView *DBCtrlGrid3 = nullptr;
    // The sequence number and the pieces of the lot being typed, up to nine digits each. Either
    // may be empty, so code that converts the text must expect that.
    QLineEdit *dbeNumeroLote = nullptr, *dbeQuantidadePecas = nullptr;
    QPushButton *b_confirmaLote = nullptr;
    QFrame *PnlPallet = nullptr;
    QPushButton *b_pallet = nullptr, *b_reabrirpallet = nullptr;
    QLabel *lb_Pallet = nullptr, *lb_Programado = nullptr, *lb_Produzido = nullptr, *lb_Saldo = nullptr;
    QLabel *lb_UndProgramado = nullptr, *lb_UndProduzido = nullptr, *lb_UndSaldo = nullptr;
    QFrame *pnlEtiqueta = nullptr;
    QLineEdit *edtEtiqueta = nullptr;
    QFrame *pnlParar = nullptr;
    QPushButton *b_parar = nullptr;
    QFrame *pnlProdutosProcessos = nullptr;
    QTableView *ctrlProdutos = nullptr;
    // Both lists are filled once with fixed entries, so a position in them has a fixed meaning: 0
    // and 1 in cmbItens, 0 to 2 in cmbClassificar.
    QComboBox *cmbItens = nullptr, *cmbClassificar = nullptr;
    QTableView *DBCtrlGrid1 = nullptr; // the station's last boxes
    QFrame *pnlResumoLote = nullptr;   // the slaughter lots of the unit chosen there
    QTableView *grdResumoLote = nullptr;
    QWidget *PnlPesos = nullptr; // the weights and their options
    // The last label printed, as a picture.
    PainelPreviaEtiqueta *pnlPreviaEtiqueta = nullptr;

    // Only Timer1 starts with the window, and only TimerLeitorUSB is single-shot; the other two,
    // once started, repeat until they are stopped.
    QTimer *Timer1 = nullptr, *Timer2 = nullptr, *TimerEtiquetaLida = nullptr, *TimerLeitorUSB = nullptr;

    // Companions, owned here.
    TF_ImpressaoEtiquetasTara *F_ImpressaoEtiquetasTara = nullptr;
    TF_ImpressaoEtiquetaSaldoProducao *F_ImpressaoEtiquetaSaldoProducao = nullptr;
    TF_ImpressaoEtiquetaQuantidade *F_ImpressaoEtiquetaQuantidade = nullptr;
    TF_MensagemPadrao *F_MensagemPadrao = nullptr;

public slots:
    void Checkbox_DataClick();
    void lblDataImpressaoClick();
    void lblFixarClick();

protected:
    // The key arrives by reference, here and in FormKeyPress, so a change made to it is seen by
    // the caller once the handler returns.
    void FormKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
    void FormKeyPress(QChar &Key) override;
    void antesDeMostrar() override;
    void closeEvent(QCloseEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    // Called only for objects on which this window was installed as a filter. Returning true stops
    // the event from reaching its target; for an event that is not handled, the base class's
    // answer should be passed on.
    bool eventFilter(QObject *alvo, QEvent *evento) override;

    // VisaoLinha
    void mostraOrigem(const char *nome) override;
    void defineLegendaProducao(const char *legenda) override;
    void habilitaProducao(bool habilitado) override;
    void habilitaReimpressoes() override;
    void habilitaEstornos(bool qualquerEtiqueta, bool ultimaEtiqueta) override;
    void travaPesoPadrao() override;
    void exibePesoPadrao(bool visivel) override;
    bool pesoPadraoMarcado() const override;
    void desligaPesoPadrao() override;
    void desmarcaPesoPadrao() override;
    void zeraPesos() override;
    void desligaConfirmacao() override;
    void travaLeituraEtiquetaOP() override;
    void exibeParar(bool visivel) override;
    bool pararVisivel() const override;
    void defineFiltroMinhaEstacao(bool minhaEstacao) override;
    void reiniciaConfirmacao() override;
    void reiniciaEntrada(const QDate &data, const QString &usuario) override;
    void limpaEntrada() override;
    void limpaLote() override;
    void limpaProduto() override;
    void habilitaSaldoProducao(bool habilitado) override;
    void definePecas(int pecas) override;
    void marcaPesagemAutomatica(bool marcada) override;
    void ocultaCarregarGRF() override;
    // VisaoPacotesGRF
    void exibeCarregarGRF() override;
    void abreDialogoGRF() override;
    void ajustaPaineisDaLinha(bool etapas, bool leituraEtiquetaOP) override;
    // VisaoBalanca, VisaoLeitura
    void escolheBalanca(const QVariant &idItem) override;
    void exibeSelecaoBalanca(bool visivel, bool habilitada) override;
    void exibeLiga(bool visivel) override;
    void acendeStatusBalanca(bool aceso) override;
    void aguardaPesagem() override;
    void mostraBalancaDesconectada() override;
    void zeraPesagem() override;
    void mostraPesos(double bruto, double liquido, bool formatoLider) override;
    void ligaConfirmacao() override;
    bool pesagemAutomaticaMarcada() const override;
    bool produtoEscolhido() const override;
    void chaveBalanca(bool ligada) override;
    void ligaChaveBalanca() override;
    void ligaTemporizadorArquivo(bool ligado) override;
    double taraMostrada() const override;
    // VisaoOrdem, VisaoProgresso, VisaoProduto
    QString textoProduto() const override;
    void defineTextoProduto(const QString &codigo) override;
    void mostraDescricaoProduto(const QString &descricao) override;
    void descartaProduto() override;
    QVariant ordemEscolhida() const override;
    bool escolheOrdem(const QVariant &idOrdem) override;
    bool listaOrdensHabilitada() const override;
    void habilitaListaOrdens(bool habilitada) override;
    bool nenhumaOrdemEscolhida() const override;
    QString textoOrdem() const override;
    void bloqueiaReimpressoesEEstornos() override;
    void exibeDataAbate(bool visivel) override;
    void defineDataAbate(const QDate &data) override;
    void exibeEtiquetaPallet(bool visivel) override;
    bool filtroMinhaEstacao() const override;
    TOrdemProdutosProcesso ordenacaoProdutos() const override;
    bool entradaProdutoAberta() const override;
    void focaProduto() override;
    void abreSaldoProducao() override;
    void produtoSomenteLeitura(bool somenteLeitura, bool porCodigoBarras) override;
    void ligaLeitorUSB(bool ligado) override;
    void mostraDescricao(const QString &descricao, int tamanhoFonte) override;
    void limpaDescricao() override;
    void limpaLegendasProduto() override;
    void mostraLimitesPeso(double minimo, double maximo) override;
    // An overload beside the one-argument definePecas above: the number of arguments decides which
    // runs, and only this one also says whether the operator may edit the field.
    void definePecas(int pecas, bool editavel) override;
    bool focaPecas() override;
    void aplicaOpcoesPesoPadrao(const OpcoesPesoPadrao &opcoes) override;
    void desabilitaPesoPadrao() override;
    void permiteAlterarDataPelaLinha(bool permite) override;
    void habilitaAlteracaoData(bool habilitada) override;
    bool dataFixa() const override;
    void desmarcaDataFixa() override;
    void fixaDataImpressao(const QDate &data) override;
    void exibeRastreabilidade(bool visivel) override;
    bool rastreabilidadeVisivel() const override;
    bool painelLoteAbateVisivel() const override;
    void focaNumeroLote() override;
    QString textoEtiquetaOP() const override;
    void limpaEtiquetaOP() override;
    // VisaoPesagem
    void liberaEntrada(bool pecas, bool produtoPorCodigoBarras) override;
    void abreEntradaProducao(bool pecas, bool produtoPorCodigoBarras) override;
    void entraEmProducao() override;
    bool producaoHabilitada() const override;
    void travaEntrada(bool mantemConfirmacao) override;
    bool multiplasEtiquetasMarcada() const override;
    QDate dataImpressao() const override;
    void defineDataImpressao(const QDate &data) override;
    bool confirmacaoHabilitada() const override;
    void habilitaBotaoConfirma(bool habilitado) override;
    bool loteAbatePendente() const override;
    bool pesoPadraoVariavelMarcado() const override;
    double pesoLiquidoMostrado() const override;
    int pecasInformadas() const override;
    void focaDataImpressao() override;
    void reiniciaAposPorcionado() override;
    void aguardaPesagemApos(int milissegundos) override;
    void zeraPecas() override;
    void mostraPesoPadrao(bool porcionado, const TEtiquetaPorcionado &etiqueta, double tara) override;
    // VisaoEtiqueta
    QString numeroLoteExibido() const override;
    bool painelRecipienteVisivel() const override;
    double varasInformadas() const override;
    QWidget *painelConfirmacao() override;
    QTimer *timerConfirmacao() override;
    QProgressBar *barraProgressaoMultiplas() override;
    QStatusBar *barraStatusMultiplas() override;
    void liberaProdutoPreEtiqueta() override;
    // VisaoPreEtiqueta
    bool preEtiquetaVisivel() const override;
    void habilitaPreEtiqueta(bool habilitado) override;
    void travaPecasPrePesagem() override;
    void paraLeitorUSB() override;
    void definePecasPreEtiqueta(int pecas) override;
    void travaProdutoEPecas() override;
    QWidget *donoDialogoPreEtiqueta() override;
    // VisaoMultiplasEtiquetas
    void suspendeBalanca() override;
    double pesoBrutoMostrado() const override;
    TF_ImpressaoEtiquetaQuantidade *dialogoQuantidade() override;
    void encerraMultiplas() override;
    void reiniciaChaveBalanca() override;
    QWidget *donoDialogoProduto() override;
    void apagaConfirmacao() override;
    bool janelaExibida() const override;
    void repeteReprocessamento() override;
    // VisaoLote, VisaoLoteAbate, VisaoTara
    void mostraLote(const QString &numero, const QString &descricao) override;
    void limpaNumeroLote() override;
    void pintaLote(bool loteDoOperador) override;
    void legendaBotaoLote(const char *legenda) override;
    bool botaoLoteHabilitado() const override;
    bool focaProdutoSePossivel() override;
    QWidget *donoDialogoLote() override;
    void exibePaineisLoteAbate(bool visivel) override;
    void pecasSomenteLeitura(bool somenteLeitura) override;
    void habilitaCamposLoteAbate() override;
    CampoLote campoLoteFocado() const override;
    void focaCampoLote(CampoLote campo, bool selecionaTexto) override;
    QString textoCampoLote(CampoLote campo) const override;
    void travaPesos(bool travados) override;
    void habilitaConfirmaLote(bool habilitado) override;
    void focaConfirmacao() override;
    void entraPesoPadrao() override;
    void focaPesoPadrao() override;
    void saiPesoPadrao(bool pesagemAutomaticaPermitida) override;
    void propoePesoPadrao(double bruto, double liquido, bool digitavel) override;
    double pesoPadraoDigitado() const override;
    // An empty result and zero are different answers: the spin box's range begins at 0, so 0 is a
    // figure the field can really hold.
    std::optional<int> pecasEditaveis() const override;
    // The packaging may be absent, so the optional must be tested before its weights are read.
    void mostraEmbalagens(const std::optional<Embalagens> &embalagens) override;
    void mostraTaras(double carretilha, double gancheira, double tara) override;
    void propoeTaraDialogo(double tara) override;
    void exibePainelRecipiente(bool visivel) override;
    void defineVaras(double varas) override;
    void escolheRecipiente(const QVariant &codigo) override;
    bool focaRecipiente() override;
    void mostraTaraRecipiente(double recipiente, double varas) override;
    // VisaoEstorno
    bool estornoHabilitado() const override;
    bool estornoUltimaHabilitado() const override;
    bool painelProcessoVisivel() const override;
    void fechaEntradaAposEstorno(bool desligaConfirmacao) override;
    QWidget *donoDialogoEstorno() override;
    // VisaoSegundaVia
    bool segundaViaHabilitada() const override;
    bool ultimaEtiquetaHabilitada() const override;
    bool reprocessamentoHabilitado() const override;
    void fechaEntradaAposCopia(bool desligaConfirmacao) override;
    void desabilitaConfirmacao() override;
    void habilitaBotaoProducao() override;
    void bloqueiaParaReprocessamento() override;
    void abreEntradaReprocessamento(bool pecas, bool produtoPorCodigoBarras) override;
    QWidget *donoDialogoSegundaVia() override;

    // VisaoPallet
    void exibePainelPallet(bool visivel) override;
    void mostraUnidadePallet(const QString &unidade) override;
    void mostraPallet(const QString &id) override;
    QString textoPallet() const override;
    void mostraProgramadoPallet(const QString &texto) override;
    QString textoProgramadoPallet() const override;
    void mostraProduzidoPallet(const QString &produzido, const QString &saldo) override;
    void exibeReabrirPallet(bool visivel, const QString &legenda) override;
    bool processoVisivel() const override;

private:
    bool podeFecharDuranteGeracao();
    void fechaAposGeracao();
    bool fechaAoFimDaGeracao = false; // the operator chose to close once the label run ends

    void FormCreate();
    void FormShow();
    void FormClose();
    void FormDestroy();
    void FormResize();
    void ajustaATela();

    // The components, part by part.
    void montaComponentes();
    void montaBotoesOperacoes();
    // The builders that return a widget leave it to the caller to place. Those that return nothing
    // store what they build in the members, from which montaComponentes or montaColunaLateral
    // places it later.
    QWidget *montaPainelSuperior();
    QWidget *montaPainelProduto();
    QWidget *montaPainelPesos();
    QWidget *montaPainelTaras(QWidget *pai);
    void montaPaineisInferiores();
    void montaProdutosProcessos();
    void montaTemporizadores();
    QWidget *montaColunaLateral();
    void ligaConsultas();
    void ligaEventos();
    void ligaEventosOrdem();
    void ligaEventosBalanca();
    void ligaEventosProduto();
    void ligaEventosTara();
    void ligaEventosEstorno();
    void ligaEventosSegundaVia();
    void ligaEventosPallet();
    void ligaEventosGRF();
    void ligaEventosLote();
    void montaPainelLoteAbate();
    void mostraLinhaLoteAbate();
    // Takes the same pair as QApplication::focusChanged, in which either pointer may be null, as
    // when the focus enters or leaves the application.
    void focoMudou(QWidget *antes, QWidget *agora);
    bool teclaNoLoteAbate(QKeyEvent *evento);
    // Fills rows 0 to 2 of the given grid and leaves row 3 to the caller's buttons. PnlPallet must
    // exist already, since it becomes the parent of the labels.
    void montaFigurasPallet(QGridLayout *pallet);
    // The product field's keys: each character through product entry, Enter spent there.
    bool teclaNoProduto(QKeyEvent *evento);
    void saiDoProduto();
    void travaEntradaProduto();
    void acendeLampadaConfirma(bool acesa);

    // Declared before operacoes, so it is already bound when the operations are constructed.
    Sessao &sessao;
    // Members are destroyed before the base class deletes its child widgets, so the operations go
    // first, while components that are still children of the window exist.
    std::unique_ptr<Terminal> operacoes;
    ModeloQuery *modeloProdutos = nullptr;
    ModeloQuery *modeloResumo = nullptr;
    ModeloQuery *modeloLoteAbate = nullptr;
    ModeloQuery *modeloResumoLote = nullptr;
    // A focus change made while the exit runs is delivered before that exit returns, so without
    // such a mark the exit could start again inside itself.
    bool saindoDoProduto = false; // the product field's exit is running
};
