#include "platform/devices/pacotedados.h"

#include "platform/devices/portaserial.h"

PacoteDados::PacoteDados(QObject *parent) : QObject(parent) {}

void PacoteDados::setComPort(PortaSerial *nova)
{
    disconnect(ligacao);
    porta = nova;
    acumulado.clear();
    if (porta)
        ligacao = connect(porta, &PortaSerial::dadosRecebidos, this,
                          [this](const QByteArray &dados) { recebe(QString::fromLatin1(dados)); });
}

void PacoteDados::recebe(const QString &texto)
{
    acumulado += texto;
    for (;;) {
        qsizetype inicio = 0;
        if (!StartString.isEmpty()) {
            inicio = acumulado.indexOf(StartString);
            if (inicio < 0) {
                // Keep only what could still be the beginning of a start text.
                acumulado = acumulado.right(StartString.size() - 1);
                return;
            }
        }
        const qsizetype corpo = inicio + StartString.size();
        qsizetype fim = corpo;
        if (!StopString.isEmpty()) {
            fim = acumulado.indexOf(StopString, corpo);
            if (fim < 0) {
                acumulado.remove(0, inicio);
                return;
            }
        } else {
            fim = acumulado.size();
            if (fim == corpo)
                return;
        }
        const QString pacote = IncludeStrings ? acumulado.mid(inicio, fim + StopString.size() - inicio)
                                              : acumulado.mid(corpo, fim - corpo);
        acumulado.remove(0, fim + StopString.size());
        emit Packet(pacote);
    }
}
