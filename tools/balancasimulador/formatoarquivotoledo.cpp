#include "formatoarquivotoledo.h"

#include "formatotoledo.h"

QByteArray FormatoArquivoToledo::monta(double pesoKg, bool estavel) const
{
    QByteArray texto = FormatoToledo().monta(pesoKg, estavel);
    if (texto.isEmpty())
        return {};
    // Without the STX in front and with a line end in place of the CR.
    texto.remove(0, 1);
    texto.back() = '\n';
    return texto;
}

double FormatoArquivoToledo::pesoMaximo() const
{
    return FormatoToledo().pesoMaximo();
}
