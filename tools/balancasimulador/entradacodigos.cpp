/*
 * Gathers a descriptor's bytes as the event loop reports them, and signals each complete line from
 * the buffer kept between reads.
 */
#include "entradacodigos.h"

#include <QSocketNotifier>

#include <unistd.h>

EntradaCodigos::EntradaCodigos(int descritor, QObject *parent)
    : QObject(parent),
      m_descritor(descritor),
      m_notificador(new QSocketNotifier(descritor, QSocketNotifier::Read, this))
{
    connect(m_notificador, &QSocketNotifier::activated, this, &EntradaCodigos::le);
}

void EntradaCodigos::le()
{
    char buffer[4096];
    const ssize_t lidos = ::read(m_descritor, buffer, sizeof buffer);
    // At its end an input still counts as readable, so a notifier left enabled would keep firing.
    if (lidos <= 0) {
        // The end of the input (or an input that cannot be read): no more codes come.
        m_notificador->setEnabled(false);
        return;
    }
    // A read may stop mid-line: "12" followed by "3\r\n45" emits "123" and keeps "45" for the next
    // read.
    m_pendente.append(buffer, lidos);
    qsizetype fim;
    while ((fim = m_pendente.indexOf('\n')) >= 0) {
        QByteArray linha = m_pendente.left(fim);
        m_pendente.remove(0, fim + 1);
        if (linha.endsWith('\r'))
            linha.chop(1);
        if (!linha.isEmpty())
            emit codigo(linha);
    }
}
