#pragma once
// The piece quantity of the box while a slaughter-lot row is posted: an edited row replaces its
// old pieces (never going below zero before the new ones are added); any other row adds its own.
#include <algorithm>

namespace PecasLote {

inline int antesDoPost(int pecasDaCaixa, int pecasAnteriores, int pecasDaLinha, bool linhaExistenteEditada)
{
    if (linhaExistenteEditada && pecasDaLinha != pecasAnteriores)
        return std::max(pecasDaCaixa - pecasAnteriores, 0) + pecasDaLinha;
    return pecasDaCaixa + pecasDaLinha;
}

} // namespace PecasLote
