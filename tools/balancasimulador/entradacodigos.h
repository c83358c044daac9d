#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

// The codes to read, one a line of an input (standard input by default), each handed on as soon as
// its line ends; the line end (LF or CR LF) is not part of the code, and empty lines are skipped.
// At the end of the input nothing more comes, and the program goes on.
class EntradaCodigos : public QObject {
    Q_OBJECT
public:
    explicit EntradaCodigos(int descritor = 0, QObject *parent = nullptr);

signals:
    void codigo(const QByteArray &codigo);

private:
    void le();

    int m_descritor;
    QSocketNotifier *m_notificador;
    QByteArray m_pendente;
};
