#pragma once
// The station's barcode readers: the serial reader's port and packets. Reading arrives with
// the barcode readers.
class PacoteDados;
class PortaSerial;
class QObject;
class Terminal;

class Leitores {
public:
    Leitores(Terminal &terminal, QObject *dono);

    PortaSerial *ComPortLeitor = nullptr;
    PacoteDados *DataPacketLeitor = nullptr;

    void AbreLeitorSerial();
    void fechaLeitor();
    // The station's reader is a serial one.
    bool leitorSerial();

private:
    Terminal &t;
};
