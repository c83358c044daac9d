/*
 * Interprets the ZPL bytes, draws the resulting label and returns the picture with the unsupported
 * commands and failed fields.
 */
#include "labels/previa/previazpl.h"

#include "labels/previa/desenhozpl.h"
#include "labels/previa/interpretacaozpl.h"

PreviaZPL RenderizaZPL(const QByteArray &zpl, int dpi)
{
    const EtiquetaZPL etiqueta = InterpretaZPL(zpl, dpi);
    DesenhoZPL desenho = DesenhaEtiquetaZPL(etiqueta, dpi);
    return {std::move(desenho.imagem), etiqueta.naoSuportados, desenho.falhas};
}
