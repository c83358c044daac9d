#pragma once
// The serial reader's set-up: port, rate, data bits, stop bits, parity and flow control of the
// station's barcode reader, applied to its port when the operator confirms.
#include "common/tfilter5.h"

class PortaSerial;
class QComboBox;
class QLineEdit;

class TF_ConfiguraLeitor : public TFilter5 {
    Q_OBJECT
public:
    TF_ConfiguraLeitor(PortaSerial &porta, QWidget *parent = nullptr);

    QLineEdit *edtPorta = nullptr;
    QComboBox *cmbVelocidade = nullptr, *cmbBitsDados = nullptr, *cmbBitsParada = nullptr, *cmbParidade = nullptr,
              *cmbControleFluxo = nullptr;

public slots:
    void SpeedButton2Click() override;

private:
    void mostraPorta();

    PortaSerial &porta;
};
