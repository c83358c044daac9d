#pragma once
// Cuts the bytes of a serial port into packets delimited by a start text and a stop text, one
// signal per packet. The scale's packets keep their delimiters; the readers' do not.
#include <QObject>
#include <QPointer>
#include <QString>

class PortaSerial;

class PacoteDados : public QObject {
    Q_OBJECT
public:
    explicit PacoteDados(QObject *parent = nullptr);

    void setComPort(PortaSerial *porta);
    PortaSerial *ComPort() const { return porta; }
    QString StartString;
    QString StopString;
    bool IncludeStrings = false;

    // Feeds received text (also used by tests and by sources other than a port).
    void recebe(const QString &texto);

signals:
    void Packet(const QString &pacote);

private:
    QPointer<PortaSerial> porta;
    QMetaObject::Connection ligacao;
    QString acumulado;
};
