#include "labels/validacaoetiqueta.h"

#include "labels/execucaoetiqueta.h"

void ValidacaoEtiqueta::ValidaEtiqueta() { }
