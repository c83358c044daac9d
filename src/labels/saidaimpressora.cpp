#include "labels/saidaimpressora.h"

#include "labels/execucaoetiqueta.h"

int EnviaArquivoPorta(const QString &, const QString &, ExecucaoEtiqueta &execucao)
{
    execucao.disparaSomErro = true;
    return 1;
}

int EnviaArquivoSpool(const QString &, const QString &, ExecucaoEtiqueta &)
{
    return 1;
}

void EnviaTextoPorta(const QString &, const QString &) { }
