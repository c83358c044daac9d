#include "platform/devices/pacotedados.h"

#include "platform/devices/log.h"
#include "platform/devices/portaserial.h"

#include <algorithm>

PacoteDados::PacoteDados(QObject *parent) : QObject(parent) { }

void PacoteDados::setComPort(PortaSerial *nova)
{
    disconnect(ligacao);
    porta = nova;
    recomeca(acumulado.size());
    if (porta)
        ligacao = connect(porta, &PortaSerial::dadosRecebidos, this,
                          [this](const QByteArray &dados) { recebe(QString::fromLatin1(dados)); });
}

void PacoteDados::recebe(const QString &texto)
{
    acumulado += texto;
    // Neither delimiter nor size: nothing tells where a packet ends but the read itself.
    if (StartString.isEmpty() && StopString.isEmpty() && TamanhoFixo <= 0) {
        if (!acumulado.isEmpty())
            entrega(0, acumulado.size());
        return;
    }
    while (alinhaNoInicio()) {
        const qsizetype corpo = StartString.size();
        const qsizetype fim = procuraFim(corpo);
        if (fim < 0)
            break;
        entrega(corpo, fim);
    }
    if (acumulado.size() > PENDENTE_MAXIMO)
        descartaExcesso();
}

// Drops what comes before the start text; false when the text holds no whole start text yet. What
// is kept without a start is shorter than the start text, so this only ever scans new text.
bool PacoteDados::alinhaNoInicio()
{
    if (StartString.isEmpty() || acumulado.startsWith(StartString))
        return !acumulado.isEmpty();
    const qsizetype inicio = acumulado.indexOf(StartString);
    if (inicio < 0) {
        // Only what could still be the beginning of a start text.
        recomeca(acumulado.size() - (StartString.size() - 1));
        return false;
    }
    recomeca(inicio);
    return true;
}

// Where the packet that starts the text ends (its stop text, the next start text, or its fixed
// size), or -1 while it has not ended; the next search resumes where this one stopped.
qsizetype PacoteDados::procuraFim(qsizetype corpo)
{
    if (StopString.isEmpty() && TamanhoFixo > 0)
        return acumulado.size() >= corpo + TamanhoFixo ? corpo + TamanhoFixo : -1;
    const QString &marca = StopString.isEmpty() ? StartString : StopString;
    const qsizetype fim = acumulado.indexOf(marca, std::max(corpo, varrido));
    if (fim < 0)
        varrido = std::max(corpo, acumulado.size() - (marca.size() - 1));
    return fim;
}

// Emits the packet that begins the text and ends at `fim`, and removes it.
void PacoteDados::entrega(qsizetype corpo, qsizetype fim)
{
    const qsizetype alemDoFim = fim + StopString.size();
    const QString pacote = IncludeStrings ? acumulado.left(alemDoFim) : acumulado.mid(corpo, fim - corpo);
    // Without a stop text the next packet's start text stays for it.
    recomeca(alemDoFim);
    excessoAvisado = false;
    emit Packet(pacote);
}

// Nothing ended a packet within the bound. Only a start text near the end can still begin one:
// the text is kept from the last start text when that leaves a possible packet, else it is dropped.
void PacoteDados::descartaExcesso()
{
    if (!excessoAvisado) {
        qCWarning(lcDispositivos).noquote()
            << QStringLiteral("Pacote sem fim em %1 caracteres descartado (caractere de fim configurado errado?)")
                   .arg(acumulado.size());
        excessoAvisado = true;
    }
    const qsizetype ultimoInicio = StartString.isEmpty() ? -1 : acumulado.lastIndexOf(StartString);
    if (ultimoInicio > 0 && acumulado.size() - ultimoInicio <= PENDENTE_MAXIMO) {
        recomeca(ultimoInicio);
        return;
    }
    const QString &marca = StartString.isEmpty() ? StopString : StartString;
    recomeca(acumulado.size() - std::max<qsizetype>(marca.size() - 1, 0));
}

// Removes the first `deixados` characters; the search for an end starts over.
void PacoteDados::recomeca(qsizetype deixados)
{
    acumulado.remove(0, std::clamp<qsizetype>(deixados, 0, acumulado.size()));
    varrido = 0;
}
