#pragma once
// Record layouts (records and fields turned into a label file). Not printed by this version:
// the operator is told so and the label counts as not printed.
#include "labels/cabecalholayout.h"

class ExecucaoEtiqueta;

class ImpressaoLayoutRegistro {
public:
    explicit ImpressaoLayoutRegistro(ExecucaoEtiqueta &execucao) : execucao(execucao) { }
    bool ImprimeLayoutRegistro(const CabecalhoLayout &layout);

private:
    ExecucaoEtiqueta &execucao;
};
