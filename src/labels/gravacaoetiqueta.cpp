#include "labels/gravacaoetiqueta.h"

#include "labels/execucaoetiqueta.h"

void GravacaoEtiqueta::GravaLoteEntrada() { }
void GravacaoEtiqueta::GravaLoteAbate()
{
    execucao.etiqueta.listaLoteAbate.clear();
}
bool GravacaoEtiqueta::GravaPrateleira()
{
    return true;
}
void GravacaoEtiqueta::CancelaEtiquetaGerada(const QString &) { }
void GravacaoEtiqueta::MarcaRegistroAbateImpresso(const TEtiqueta &) { }
void GravacaoEtiqueta::MarcaSegundaVia() { }
void GravacaoEtiqueta::DesmarcaSegundaVia() { }
