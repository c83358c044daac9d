#include "terminal/leitores/leitores.h"

#include "peripherals/rotinas.h"
#include "platform/devices/pacotedados.h"
#include "platform/devices/portaserial.h"
#include "terminal/pesagem/capturabalanca.h"
#include "terminal/terminal.h"

Leitores::Leitores(Terminal &terminal, QObject *dono) : t(terminal)
{
    ComPortLeitor = new PortaSerial(dono);
    ComPortLeitor->setObjectName(QStringLiteral("ComPortLeitor"));
    DataPacketLeitor = new PacoteDados(dono);
    DataPacketLeitor->setObjectName(QStringLiteral("DataPacketLeitor"));
}

// Filled by the barcode readers.
void Leitores::AbreLeitorSerial() { }

void Leitores::fechaLeitor()
{
    FecharPorta(ComPortLeitor);
}

bool Leitores::leitorSerial()
{
    return t.balanca().parametroPeriferico.TipoLeitor == QLatin1String("S");
}
