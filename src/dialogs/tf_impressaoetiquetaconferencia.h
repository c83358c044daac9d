#pragma once
// The label conference: the operator scans the internal labels of the pieces that go into one box
// before it is weighed. Each 22-digit code must belong to the order item, the product of the
// labels already read and the internal-label table, must not be packed in a box yet and must not
// be read twice; accepted codes join the terminal's list. Nothing is written to the database.
#include "common/tfilter5.h"
#include "peripherals/filapacotes.h"
#include "peripherals/leituraetiquetainterna.h"
#include "peripherals/tparametrizacaoperiferico.h"

#include <functional>

class ModeloQuery;
class PacoteDados;
class PortaSerial;
class QLabel;
class QLineEdit;
class QTableView;
class QTimer;
class Query;
class TerminalConferencia;

class TF_ImpressaoEtiquetaConferencia : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetaConferencia(TerminalConferencia &terminal, QWidget *parent = nullptr);
    ~TF_ImpressaoEtiquetaConferencia() override;

    TParametrizacaoPeriferico parametroPeriferico;
    bool v_lerQRCODE() const { return leitura.v_lerQRCODE; }
    QString v_QRCODE() const { return leitura.v_QRCODE; }
    int qtd_registros = 0;
    double vIdItemTabelaPCP = 0; // the order item every label must belong to
    bool vConfirmado = false;

    QLineEdit *edtCodBarManual = nullptr;
    QTableView *grdEtq = nullptr;
    QLabel *Label1 = nullptr; // "Lidas"
    QLabel *lblLidas = nullptr;
    QTimer *TimerLeitorUSB = nullptr;
    Query *Q_EtiquetaInterna = nullptr;
    // The station's serial reader, lent by the terminal while the dialog shows.
    PortaSerial *ComPortLeitor = nullptr;
    PacoteDados *DataPacketLeitor = nullptr;

    // The check of the code in the field (leaving it, Enter, a reader's packet).
    void edtCodBarManualExit();
    // One key typed into the code field; false when it is swallowed.
    bool edtCodBarManualKeyPress(QChar tecla);
    void DataPacketLeitorPacket(const QString &pacote);
    void TimerLeitorUSBTimer();
    void AtualizaResumoEtiquetas();
    void qEtqAfterPost();

public slots:
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;

protected:
    void antesDeMostrar() override;
    void FormKeyDown(int &Key, Qt::KeyboardModifiers Shift) override;
    bool eventFilter(QObject *alvo, QEvent *evento) override;
    void done(int resultado) override;

private:
    void FormShow();
    void AbreLeitorSerial();
    void DescartaNulosLeitor();
    void LimpaLeitor();
    void SomLeituraOk();
    bool leitorSerial() const;
    // The checks of one code, in order; false (after its message) at the first refusal.
    bool aceitaCodigo(const QString &codigo);
    static void recusa(const QString &texto);
    void monta();

    TerminalConferencia &terminal;
    Query &qEtq;
    ModeloQuery *modelo = nullptr;
    LeituraEtiquetaInterna::LeituraQR leitura;
    std::function<void(Query &)> afterPostAnterior;
    bool verificando = false; // the check runs: a message taking the focus does not start another
    bool encerrado = false;
    FilaPacotes fila{[this](const QString &pacote) { DataPacketLeitorPacket(pacote); }};
};
