/*
 * Drives a serial device through QSerialPort: settings are copied into it at each opening, and
 * received bytes leave through dadosRecebidos or, on request, through Read(). Errors reported
 * while the port is open are checked for a lost device, whose closing is queued to the event loop
 * and tied to the opening that saw it. Failures to open go to the caller instead, as an exception
 * or a false result. Port names are resolved to device paths in one place, which the availability
 * check shares.
 */
#include "platform/devices/portaserial.h"

#include "platform/devices/log.h"
#include "platform/rtl/configuracao.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSettings>

#include <poll.h>

#include <stdexcept>

namespace {

// The default covers Dois and also any number outside the enum, which LoadSettings can cast from a
// file; paridadeQt and fluxoQt likewise fall back to none.
QSerialPort::StopBits paradaQt(ParadaSerial parada)
{
    switch (parada) {
    case ParadaSerial::Um: return QSerialPort::OneStop;
    case ParadaSerial::UmEMeio:
        // Linux has no 1.5 stop bits: the closest setting it has.
        qCInfo(lcDispositivos) << "1,5 bits de parada não existe neste sistema: usados 2";
        return QSerialPort::TwoStop;
    default: return QSerialPort::TwoStop;
    }
}

QSerialPort::Parity paridadeQt(ParidadeSerial paridade)
{
    switch (paridade) {
    case ParidadeSerial::Par: return QSerialPort::EvenParity;
    case ParidadeSerial::Impar: return QSerialPort::OddParity;
    case ParidadeSerial::Marca: return QSerialPort::MarkParity;
    case ParidadeSerial::Espaco: return QSerialPort::SpaceParity;
    default: return QSerialPort::NoParity;
    }
}

QSerialPort::FlowControl fluxoQt(FluxoSerial fluxo)
{
    switch (fluxo) {
    case FluxoSerial::Hardware: return QSerialPort::HardwareControl;
    case FluxoSerial::Software: return QSerialPort::SoftwareControl;
    default: return QSerialPort::NoFlowControl;
    }
}

} // namespace

PortaSerial::PortaSerial(QObject *parent) : QObject(parent)
{
    connect(&serial, &QSerialPort::readyRead, this, &PortaSerial::recebe);
    connect(&serial, &QSerialPort::errorOccurred, this, &PortaSerial::verificaErro);
}

void PortaSerial::recebe()
{
    if (lendoDireto)
        return; // Read() takes the bytes itself
    QByteArray dados = serial.readAll();
    // The length is given explicitly because the byte searched for is itself the string
    // terminator. A read made only of nulls ends up empty and emits nothing.
    if (DescartaNulos)
        dados.replace(QByteArrayView("\0", 1), QByteArrayView());
    if (!dados.isEmpty())
        emit dadosRecebidos(dados);
}

// A device that went away shows as a resource error, or as reads that fail or find the end of the
// file again and again while the port stays open; left so, the port would keep reading nothing.
void PortaSerial::verificaErro(QSerialPort::SerialPortError erro)
{
    // After the first report the flag silences the rest of this opening, so repeated read errors
    // queue a single loss. Open() clears it.
    if (!serial.isOpen() || perdaAnunciada)
        return;
    const bool falhaDeLeitura = erro == QSerialPort::ReadError || erro == QSerialPort::WriteError;
    // A resource error is enough by itself; a read or write error counts only if poll confirms the
    // hang-up. Other errors leave the port open.
    if (erro != QSerialPort::ResourceError && !(falhaDeLeitura && dispositivoSumiu()))
        return;
    // Closed from the event loop: the port reports while it is still inside its own read.
    perdaAnunciada = true;
    const quint64 desta = abertura;
    const bool desligado = dispositivoSumiu();
    // After a hang-up the system's last error text is about whatever failed last, not the line.
    const QString motivo = desligado ? QStringLiteral("dispositivo desconectado") : serial.errorString();
    qCDebug(lcDispositivos) << "Erro" << erro << "na porta" << Port << serial.errorString();
    QMetaObject::invokeMethod(
        this,
        [this, desta, motivo] {
            // If the loss was seen in opening 3 and the caller reopened before this ran,
            // `abertura` is 4 and the new connection is left alone. A port closed meanwhile
            // announces nothing.
            if (desta == abertura && serial.isOpen())
                perde(motivo);
        },
        Qt::QueuedConnection);
}

// The line was hung up: the device's other end is gone.
bool PortaSerial::dispositivoSumiu() const
{
    pollfd estado{static_cast<int>(serial.handle()), POLLIN, 0};
    // The zero timeout makes this a check without waiting. Waiting data also makes poll return 1,
    // so the result bits must be tested; the system sets the hang-up and error bits without their
    // being requested.
    return ::poll(&estado, 1, 0) > 0 && (estado.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// Closes before emitting, so a slot may reopen the port at once without that opening being closed
// here.
void PortaSerial::perde(const QString &motivo)
{
    serial.close();
    qCWarning(lcDispositivos).noquote() << QStringLiteral("Porta %1 (%2) perdida: %3; fechada até ser aberta de novo")
                                               .arg(Port, serial.portName(), motivo);
    emit conexaoPerdida(motivo);
}

PortaSerial::~PortaSerial() = default;

// Tries in order: a path as it stands, the settings table under the upper-case name, the COM/LPT
// rule, and last the name unchanged. For " com3 " the key is "portas/COM3"; without an entry, 3 -
// 1 gives /dev/ttyS2.
QString PortaSerial::dispositivo(const QString &nomePorta)
{
    const QString nome = nomePorta.trimmed();
    if (nome.startsWith(QLatin1Char('/')))
        return nome;
    const QString mapeado = Configuracao::valor(QStringLiteral("portas/") + nome.toUpper()).toString();
    if (!mapeado.isEmpty())
        return mapeado;
    static const QRegularExpression com(QStringLiteral("^(COM|LPT)(\\d+)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch achado = com.match(nome);
    if (!achado.hasMatch())
        return nome;
    const int numero = achado.captured(2).toInt() - 1;
    return achado.captured(1).compare(QLatin1StringView("COM"), Qt::CaseInsensitive) == 0
        ? QStringLiteral("/dev/ttyS%1").arg(numero)
        : QStringLiteral("/dev/usb/lp%1").arg(numero);
}

// The public fields reach the device only here, so a change made while the port is open waits for
// the next Open().
void PortaSerial::aplicaConfiguracao()
{
    serial.setPortName(dispositivo(Port));
    serial.setBaudRate(BaudRate);
    serial.setDataBits(static_cast<QSerialPort::DataBits>(DataBits));
    serial.setStopBits(paradaQt(StopBits));
    serial.setParity(paridadeQt(Parity));
    serial.setFlowControl(fluxoQt(FlowControl));
}

void PortaSerial::Open()
{
    if (serial.isOpen())
        serial.close();
    // Advanced before the attempt, so even a failed opening invalidates a loss still queued from
    // the previous one.
    ++abertura;
    perdaAnunciada = false;
    aplicaConfiguracao();
    if (!serial.open(QIODevice::ReadWrite))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(Port, serial.errorString()).toStdString());
}

bool PortaSerial::tentaAbrir()
{
    try {
        Open();
        return true;
    } catch (const std::runtime_error &erro) {
        // Retried every few seconds while the device is away: not a warning each time.
        qCDebug(lcDispositivos) << erro.what();
        return false;
    }
}

void PortaSerial::Close()
{
    if (serial.isOpen())
        serial.close();
}

bool PortaSerial::Connected() const
{
    return serial.isOpen();
}

void PortaSerial::ClearBuffer(bool entrada, bool saida)
{
    if (!serial.isOpen())
        return;
    if (entrada && saida)
        serial.clear(QSerialPort::AllDirections);
    else if (entrada)
        serial.clear(QSerialPort::Input);
    else if (saida)
        serial.clear(QSerialPort::Output);
    if (entrada)
        serial.readAll(); // what Qt had already taken from the device
}

QByteArray PortaSerial::Read(int maximo)
{
    // waitForReadyRead may emit readyRead, and recebe() would then empty the buffer into
    // dadosRecebidos; the flag keeps those bytes for the read below.
    lendoDireto = true;
    serial.waitForReadyRead(0);
    lendoDireto = false;
    return serial.read(maximo);
}

// Returns the bytes accepted for sending, or -1 on failure; flush pushes out what the device takes
// now, without waiting for the rest.
qint64 PortaSerial::Write(const QByteArray &dados)
{
    const qint64 escritos = serial.write(dados);
    serial.flush();
    return escritos;
}

void PortaSerial::StoreSettings(const QString &arquivoIni) const
{
    QSettings ini(arquivoIni, QSettings::IniFormat);
    // Ports without an object name share the "ComPort" group, so two of them in one file overwrite
    // each other.
    ini.beginGroup(objectName().isEmpty() ? QStringLiteral("ComPort") : objectName());
    ini.setValue(QStringLiteral("Port"), Port);
    ini.setValue(QStringLiteral("BaudRate"), BaudRate);
    ini.setValue(QStringLiteral("DataBits"), DataBits);
    // Enums are stored as their positions (Par is 1), so reordering the enumerators changes the
    // meaning of saved files.
    ini.setValue(QStringLiteral("StopBits"), static_cast<int>(StopBits));
    ini.setValue(QStringLiteral("Parity"), static_cast<int>(Parity));
    ini.setValue(QStringLiteral("FlowControl"), static_cast<int>(FlowControl));
    ini.endGroup();
    ini.sync();
}

void PortaSerial::LoadSettings(const QString &arquivoIni)
{
    QSettings ini(arquivoIni, QSettings::IniFormat);
    ini.beginGroup(objectName().isEmpty() ? QStringLiteral("ComPort") : objectName());
    // Each field's current value is the default, so a key absent from the file leaves that field
    // as it was.
    Port = ini.value(QStringLiteral("Port"), Port).toString();
    BaudRate = ini.value(QStringLiteral("BaudRate"), BaudRate).toInt();
    DataBits = ini.value(QStringLiteral("DataBits"), DataBits).toInt();
    StopBits = static_cast<ParadaSerial>(ini.value(QStringLiteral("StopBits"), static_cast<int>(StopBits)).toInt());
    Parity = static_cast<ParidadeSerial>(ini.value(QStringLiteral("Parity"), static_cast<int>(Parity)).toInt());
    FlowControl
        = static_cast<FluxoSerial>(ini.value(QStringLiteral("FlowControl"), static_cast<int>(FlowControl)).toInt());
    ini.endGroup();
}

// False does not tell why: a missing device, a refused permission and a port in use look alike.
bool PortaDisponivel(const QString &nomePorta)
{
    QSerialPort teste;
    teste.setPortName(PortaSerial::dispositivo(nomePorta));
    if (!teste.open(QIODevice::ReadWrite))
        return false;
    teste.close();
    return true;
}
