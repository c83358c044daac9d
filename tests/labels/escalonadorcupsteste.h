#pragma once
// A private print scheduler (cupsd) for the spooler tests: its own configuration, spool, cache
// and log folders in a temporary folder, listening on a free loopback port, no web interface,
// run in the foreground as a child of the test and killed by its id at the end. With a queue, the
// queue "teste" is a raw queue and the default one; its device is a one-line backend that copies
// each job's bytes into saida.prn (the scheduler itself writes a file device only through
// filters, and a raw queue has none).
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class EscalonadorCupsTeste {
public:
    enum class Filas { Nenhuma, Teste };
    explicit EscalonadorCupsTeste(Filas filas);
    ~EscalonadorCupsTeste();

    // False, with the reason, when cupsd or lpadmin is not installed or the scheduler did not start.
    bool pronto() const { return motivo_.isEmpty(); }
    bool instalado() const { return instalado_; }
    QString motivo() const { return motivo_; }
    // "127.0.0.1:port"
    QString servidor() const;
    // Points libcups of the calling thread, and of every thread started later, at this scheduler.
    void usa() const;
    // Waits (bounded) until the queue has no job left to print; true when the latest one completed.
    bool aguardaConclusao() const;
    QByteArray saida() const;

private:
    bool escreveConfiguracao();
    bool inicia();
    bool criaFila();
    bool lpadmin(const QStringList &argumentos, QString *erro = nullptr) const;

    QTemporaryDir pasta;
    QProcess cupsd;
    quint16 porta = 0;
    QString motivo_;
    bool instalado_ = false;
};
