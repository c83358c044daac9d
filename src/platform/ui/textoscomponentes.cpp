/*
 * Holds one replaceable lookup function. Once installed, it must itself return padrao for a key it
 * lacks.
 */
#include "platform/ui/textoscomponentes.h"

namespace TextosComponentes {

namespace {
Fonte &fonteAtual()
{
    static Fonte fonte;
    return fonte;
}
} // namespace

void instala(Fonte fonte)
{
    fonteAtual() = std::move(fonte);
}

QString texto(const QString &chave, const QString &padrao)
{
    const Fonte &fonte = fonteAtual();
    return fonte ? fonte(chave, padrao) : padrao;
}

} // namespace TextosComponentes
