#include "labels/tetiqueta.h"

#include <gtest/gtest.h>

// The request travels by value: the thread's copy keeps its slaughter lots when the terminal's
// own request is cleared for the next weighing.
TEST(TEtiqueta, CopiaLevaOsLotesDeAbate)
{
    TEtiqueta pedido;
    pedido.listaLoteAbate.append({QVariant(10.0), QVariant(3.0)});
    const TEtiqueta copia = pedido;
    pedido.listaLoteAbate.clear();
    ASSERT_EQ(copia.listaLoteAbate.size(), 1);
    EXPECT_EQ(copia.listaLoteAbate.first().quantidadePeca.toDouble(), 3.0);
}
