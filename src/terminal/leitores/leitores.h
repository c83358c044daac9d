#pragma once
// The station's barcode reader on the terminal. A serial reader ("S") is a port whose bytes are cut
// into codes by the station's start and end texts; each code empties the product and is handed to
// product entry (an EAN-13 on a line that identifies products by barcode, else the product code).
// Any other reader types into the product field, where product entry reads it.
#include "peripherals/filapacotes.h"

#include <QMetaObject>
#include <QString>

class PacoteDados;
class PortaSerial;
class QObject;
class Terminal;
struct TParametrizacaoPeriferico;
class VisaoLeitores;

class Leitores {
public:
    Leitores(Terminal &terminal, VisaoLeitores &visao, QObject *dono);
    ~Leitores();
    Leitores(const Leitores &) = delete;
    Leitores &operator=(const Leitores &) = delete;

    PortaSerial *ComPortLeitor = nullptr;
    PacoteDados *DataPacketLeitor = nullptr;
    QString DadosEntrada; // the code being handled, trimmed

    void AbreLeitorSerial();
    void DataPacketLeitorPacket(const QString &pacote);
    void ProcessaLeituraCodigo();
    void fechaLeitor();
    // The serial reader let go for a dialog that reads the same device; true when it was open.
    bool emprestaLeitor();
    // The reader lent comes back when it was open before, or the station's scans would be lost
    // until production starts again; a port that does not open is reported and left closed.
    void devolveLeitor(bool estavaAberto);
    // The station's reader is a serial one.
    bool leitorSerial();

private:
    void trataPacote(const QString &pacote);
    void DescartaNulosLeitor();
    void LimpaLeitor();
    const TParametrizacaoPeriferico &parametros();

    Terminal &t;
    VisaoLeitores &visao;
    QMetaObject::Connection ligacao;
    FilaPacotes fila;
};
