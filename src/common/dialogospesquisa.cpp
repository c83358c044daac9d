#include "common/dialogospesquisa.h"

#include "common/tf_pesquisaglobal.h"
#include "common/tf_pesquisaglobal2.h"
#include "common/tf_pesquisaglobal5.h"
#include "common/tf_pesquisaglobal5report.h"

namespace {

template <typename T>
void cria(T *&referencia)
{
    if (!referencia)
        referencia = new T;
}

template <typename T>
void destroi(T *&referencia)
{
    T *instancia = referencia;
    referencia = nullptr; // a destructor that looks at the reference finds it empty
    delete instancia;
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
    destroi(F_PesquisaGlobal);
    destroi(F_PesquisaGlobal2);
    destroi(F_PesquisaGlobal5);
    destroi(F_PesquisaGlobal5Report);
}
