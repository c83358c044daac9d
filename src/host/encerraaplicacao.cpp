#include "host/encerraaplicacao.h"

#include "host/log.h"

#include <QCoreApplication>

void EncerraAplicacao()
{
    qCInfo(lcHost) << "logoff: a aplicação termina";
    // exit, not quit: a modal host runs no application loop of its own (only the forms' loops),
    // and quit would be ignored there.
    QCoreApplication::exit(0);
}
