#pragma once
// The label detail dialog: the operator identifies one produced box, by scanning or typing its
// label number, by a pre-label number or by a product code, and sees its details before the
// terminal reverses it, prints its second copy or reprocesses it. It checks the reversal time
// limit, the closed order and the reason codes, and changes nothing in the database.
#include "common/tfilter5.h"
#include "peripherals/filapacotes.h"
#include "peripherals/leituracodigos.h"
#include "peripherals/tparametrizacaoperiferico.h"

#include <QDate>
#include <QVariant>

class PacoteDados;
class PortaSerial;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class Query;
class TerminalDetalhe;

class TF_ImpressaoEtiquetasDetalhe : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasDetalhe(TerminalDetalhe &terminal, QWidget *parent = nullptr);
    ~TF_ImpressaoEtiquetasDetalhe() override;

    bool cancelou = false;
    QString DadosEntrada;
    TParametrizacaoPeriferico parametroPeriferico;
    QString codigo_produto;
    QString codigo_almoxarifado;
    QString dia, mes, ano;
    QString origemChamada = QStringLiteral("NORMAL"); // "NORMAL" second copy, "ESTORNO_PRODUCAO" reversal
    int casas = 0;
    double sequencial_produto = 0;
    double peso = 0;
    QDate data_producao;
    QVariant empresaLinha;
    QString v_OrigemEstorno = QStringLiteral("ESTORNO"); // or "ULTIMA_ETIQUETA"

    QLineEdit *Edit1 = nullptr; // label number
    QCheckBox *CheckBox1 = nullptr;
    QFrame *pnlPreEtiqueta = nullptr;
    QLineEdit *Edit4 = nullptr; // pre-label number
    QCheckBox *CheckBox3 = nullptr;
    QLineEdit *Edit2 = nullptr; // product code
    QCheckBox *CheckBox2 = nullptr;
    QLabel *Label1 = nullptr;
    QToolButton *SpeedButton5 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr;
    QRadioButton *AdrockRadioButton1 = nullptr, *AdrockRadioButton2 = nullptr;
    QGroupBox *GroupBox1 = nullptr; // "Detalhes da Etiqueta"
    QLabel *Label4 = nullptr, *Label6 = nullptr, *Label8 = nullptr, *Label10 = nullptr, *Label14 = nullptr,
           *Label15 = nullptr, *Label16 = nullptr, *Label18 = nullptr, *Label20 = nullptr;
    QFrame *pnlIDPreEtiqueta = nullptr;
    QLabel *Label33 = nullptr;
    QLabel *cx_limpacache = nullptr;
    QFrame *pnlMotivoEstorno = nullptr;
    QLineEdit *edtMotivoEstorno = nullptr;
    QToolButton *btnMotivoEstorno = nullptr;
    QLabel *lblMotivoEstorno = nullptr;
    QFrame *pnlMotivoSegundaVia = nullptr;
    QLineEdit *Edit3 = nullptr;
    QToolButton *SpeedButton6 = nullptr;
    QLabel *Label21 = nullptr;
    QLabel *ComLed3 = nullptr;
    QToolButton *B_ConfigScanner = nullptr;
    QToolButton *B_ExecutaPesquisa = nullptr; // F9
    PortaSerial *ComPortLeitor = nullptr;
    PacoteDados *DataPacketLeitor = nullptr;

    Query *Q_Etiqueta = nullptr;
    Query *Q_Produto = nullptr;
    Query *Q_ParametoCodigoBarras = nullptr;
    Query *Q_EncontraProduto = nullptr;

    // The label lookup; the terminal also runs it without showing the dialog.
    void Edit1Exit();
    void DataPacketLeitorPacket(const QString &pacote);
    void LocalizaParametros(const QString &campo, const QVariant &chave);
    void B_ConfigScannerClick();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void AdrockRadioButton1Click();
    void AdrockRadioButton2Click();
    void Edit2Exit();
    void SpeedButton5Click();
    void edtMotivoEstornoExit();
    void btnMotivoEstornoClick();
    void Edit3Exit();
    void SpeedButton6Click();

public slots:
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;

protected:
    void antesDeMostrar() override;
    void closeEvent(QCloseEvent *evento) override;
    void done(int resultado) override;
    bool eventFilter(QObject *alvo, QEvent *evento) override;
    void FormKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;

private:
    void FormShow();
    void FormClose();
    void AbreLeitorSerial();
    void DescartaNulosLeitor();
    void InterpretaCodigoBarras();
    void LimpaLeitor();
    void SomLeituraOk();
    void interpretaCodigoEstrangeiro(const QList<LeituraCodigos::CampoCodigoBarras> &campos);
    QList<LeituraCodigos::CampoCodigoBarras> camposCodigoBarras();
    bool empresaImprimeCodigoFabrica();
    void abreEtiqueta(const QString &numero);
    void mostraDetalhes(Query &q);
    void limpaDetalhes();
    void recusaBusca(const QString &texto);
    bool verificaOrdemAberta();
    void verificaTempoLimite();
    void buscaProduto();
    void aplicaModoManual();
    void ligaOk(bool ligado);
    void mostraDescricao(QLabel *rotulo, const char *sql, const QString &codigo);
    void pesquisa(const char *sql, QLineEdit *campo);
    bool motivoValido(QLineEdit *campo, const char *sql, const QString &faltando, const QString &naoEncontrado);
    void acendeLed();
    void monta();
    QWidget *montaEntrada();
    QWidget *montaDetalhes();
    QWidget *montaMotivos();
    void ligaEventos();

    TerminalDetalhe &terminal;
    bool buscando = false; // the lookup is running: a message taking the focus does not run it again
    FilaPacotes fila{[this](const QString &pacote) { DataPacketLeitorPacket(pacote); }};
};
