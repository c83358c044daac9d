#pragma once
// A serial port as the terminal configures it: a port name (COMn, LPTn or a device path), rate,
// data bits, stop bits, parity and flow control; open, close, clear buffers, and its settings
// kept in an INI file. Port names map to Linux devices through the settings table
// ("portas/COM3=/dev/ttyUSB0"); by default COMn is /dev/ttyS<n-1> and LPTn /dev/usb/lp<n-1>.
//
// A device that goes away while open (a USB adapter pulled) closes the port: Connected() turns
// false and conexaoPerdida says why, once. tentaAbrir() opens it again when the device is back;
// the caller retries it at its own pace, quietly while the device is still away.
#include <QObject>
#include <QSerialPort>
#include <QString>

enum class ParadaSerial { Um, UmEMeio, Dois };
enum class ParidadeSerial { Nenhuma, Par, Impar, Marca, Espaco };
enum class FluxoSerial { Nenhum, Hardware, Software };

class PortaSerial : public QObject {
    Q_OBJECT
public:
    explicit PortaSerial(QObject *parent = nullptr);
    ~PortaSerial() override;

    QString Port;
    int BaudRate = 9600;
    int DataBits = 8;
    ParadaSerial StopBits = ParadaSerial::Um;
    ParidadeSerial Parity = ParidadeSerial::Nenhuma;
    FluxoSerial FlowControl = FluxoSerial::Nenhum;
    // Null characters received are dropped while set: barcode readers send them around their scans.
    bool DescartaNulos = false;

    // Raises std::runtime_error with the system's reason when the device cannot be opened.
    void Open();
    // Open() that reports failure by its result instead, for callers that retry.
    bool tentaAbrir();
    void Close();
    bool Connected() const;
    void ClearBuffer(bool entrada, bool saida);
    // Up to `maximo` bytes already received, without waiting.
    QByteArray Read(int maximo);
    qint64 Write(const QByteArray &dados);

    void StoreSettings(const QString &arquivoIni) const;
    void LoadSettings(const QString &arquivoIni);

    // The Linux device of a port name.
    static QString dispositivo(const QString &nomePorta);

signals:
    void dadosRecebidos(const QByteArray &dados);
    // The device went away; the port is closed already.
    void conexaoPerdida(const QString &motivo);

private:
    void aplicaConfiguracao();
    void recebe();
    void verificaErro(QSerialPort::SerialPortError erro);
    bool dispositivoSumiu() const;
    void perde(const QString &motivo);
    QSerialPort serial;
    bool lendoDireto = false;
    // Counts the openings, so that a loss noticed for one opening never closes the next.
    quint64 abertura = 0;
    // This opening's loss is already on its way to the caller.
    bool perdaAnunciada = false;
};

// True when the port's device can be opened right now, exclusively; it is closed at once.
bool PortaDisponivel(const QString &nomePorta);
