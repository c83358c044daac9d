/*
 * Resets the codes read, idioma and generica; product and order stay.
 */
#include "terminal/estado/produtoatual.h"

void ProdutoAtual::reinicia()
{
    leituraEtiquetaPorcionado = false;
    idioma = 0;
    generica = 1;
    codigoEAN13LidoOld.clear();
    codigoEAN13Lido.clear();
}
