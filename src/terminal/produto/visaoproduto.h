#pragma once
// What product entry asks of the window.
#include <QString>

class VisaoProduto {
public:
    virtual ~VisaoProduto() = default;

    virtual QString textoProduto() const = 0;
    virtual bool entradaProdutoAberta() const = 0;
    virtual void focaProduto() = 0;
    virtual void abreSaldoProducao() = 0; // the production balance window, unless it shows
};
