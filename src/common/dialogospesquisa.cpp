/*
 * Creates and frees the four search dialogs through their shared pointers. A pointer already set
 * is left alone, so a second creation keeps the existing dialog, and one cleared by destruction
 * can be filled again.
 */
#include "common/dialogospesquisa.h"

#include "common/tf_pesquisaglobal.h"
#include "common/tf_pesquisaglobal2.h"
#include "common/tf_pesquisaglobal5.h"
#include "common/tf_pesquisaglobal5report.h"
#include "platform/rtl/freeandnil.h"

namespace {

template <typename T>
void cria(T *&referencia)
{
    if (!referencia)
        referencia = new T;
}

} // namespace

void criaDialogosPesquisa()
{
    cria(F_PesquisaGlobal);
    cria(F_PesquisaGlobal2);
    cria(F_PesquisaGlobal5);
    cria(F_PesquisaGlobal5Report);
}

void destroiDialogosPesquisa()
{
    FreeAndNil(F_PesquisaGlobal);
    FreeAndNil(F_PesquisaGlobal2);
    FreeAndNil(F_PesquisaGlobal5);
    FreeAndNil(F_PesquisaGlobal5Report);
}
