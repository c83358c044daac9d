#pragma once
// Cuts the bytes of a serial port into packets delimited by a start text and a stop text, one
// signal per packet. The scale's packets keep their delimiters; the readers' do not.
//
// Without a stop text a packet ends where the next start text begins, or after TamanhoFixo
// characters when that is set, never where a read happened to end: a frame that arrives in two
// reads is one packet, not two short ones. The pending text is bounded: what cannot become a
// packet within PENDENTE_MAXIMO characters (a wrong stop character, a line of noise) is dropped,
// and each read is scanned from where the previous one stopped, so a long pending text never makes
// the next read slower.
#include "platform/devices/portaserial.h"

#include <QObject>
#include <QPointer>
#include <QString>

class PacoteDados : public QObject {
    Q_OBJECT
public:
    // The longest packet, delimiters included; longer ones are dropped as noise.
    static constexpr qsizetype PENDENTE_MAXIMO = 4096;

    explicit PacoteDados(QObject *parent = nullptr);

    void setComPort(PortaSerial *porta);
    PortaSerial *ComPort() const { return porta; }
    QString StartString;
    QString StopString;
    bool IncludeStrings = false;
    // Without a stop text: the characters after the start text that make a packet (0: up to the
    // next start text). Unused when there is a stop text.
    qsizetype TamanhoFixo = 0;

    // Feeds received text (also used by tests and by sources other than a port).
    void recebe(const QString &texto);
    // Characters received and not yet part of a packet.
    qsizetype pendente() const { return acumulado.size(); }

signals:
    void Packet(const QString &pacote);

private:
    bool alinhaNoInicio();
    qsizetype procuraFim(qsizetype corpo);
    void entrega(qsizetype corpo, qsizetype fim);
    void descartaExcesso();
    void recomeca(qsizetype deixados);

    QPointer<PortaSerial> porta;
    QMetaObject::Connection ligacao;
    QString acumulado;
    // Where the search for the end of the pending packet resumes: the text before it was searched.
    qsizetype varrido = 0;
    // The noise was logged; quiet until a packet comes through again.
    bool excessoAvisado = false;
};
