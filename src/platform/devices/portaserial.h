#pragma once
// A serial port as the terminal configures it: a port name (COMn, LPTn or a device path), rate,
// data bits, stop bits, parity and flow control; open, close, clear buffers, and its settings
// kept in an INI file. Port names map to Linux devices through the settings table
// ("portas/COM3=/dev/ttyUSB0"); by default COMn is /dev/ttyS<n-1> and LPTn /dev/usb/lp<n-1>.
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

    // Raises std::runtime_error with the system's reason when the device cannot be opened.
    void Open();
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

private:
    void aplicaConfiguracao();
    QSerialPort serial;
    bool lendoDireto = false;
};

// True when the port's device can be opened right now, exclusively; it is closed at once.
bool PortaDisponivel(const QString &nomePorta);
