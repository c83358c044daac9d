/*
 * Reads each path from the settings at every call, with the second argument as the default, and
 * caches nothing here.
 */
#include "platform/ui/sons.h"

#include "platform/rtl/configuracao.h"

QString ArquivoSomOk()
{
    return Configuracao::valor(QStringLiteral("sons/ok"), QStringLiteral("C:\\Work\\Ok.wav")).toString();
}

QString ArquivoSomErro()
{
    return Configuracao::valor(QStringLiteral("sons/erro"), QStringLiteral("C:\\Work\\Erro.wav")).toString();
}
