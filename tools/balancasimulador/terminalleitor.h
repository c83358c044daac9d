#pragma once

#include "pseudoterminalbruto.h"

#include <QByteArray>
#include <QObject>
#include <QString>

// The serial barcode reader: a pseudo-terminal whose device (/dev/pts/N) the terminal opens as its
// reader port; each code read goes out between the station's start and end texts, as one write.
// Codes sent while nobody has the device open wait in it; the terminal clears them when it opens.
class TerminalLeitor : public QObject {
    Q_OBJECT
public:
    TerminalLeitor(QByteArray inicio, QByteArray fim, QObject *parent = nullptr);
    ~TerminalLeitor() override;
    TerminalLeitor(const TerminalLeitor &) = delete;
    TerminalLeitor &operator=(const TerminalLeitor &) = delete;

    // False, with erro(), when the system gave no pseudo-terminal.
    bool abre();
    QString dispositivo() const { return m_pty.dispositivo; }
    QString erro() const { return m_erro; }

    // The bytes of one code as the reader sends them.
    QByteArray quadro(const QByteArray &codigo) const { return m_inicio + codigo + m_fim; }
    // Sends one code; false when the device did not take it whole (not open, or full).
    bool envia(const QByteArray &codigo);

signals:
    void enviado(const QByteArray &codigo);

private:
    QByteArray m_inicio;
    QByteArray m_fim;
    PseudoTerminalBruto m_pty;
    QString m_erro;
};
