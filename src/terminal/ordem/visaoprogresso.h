#pragma once
// What the product progress of lines with stages asks of the window: its filter and order.
#include <QString>

enum class TOrdemProdutosProcesso { DESCRICAO, CODIGO_PRODUTO, MAIS_PRODUZIDO };

class VisaoProgresso {
public:
    virtual ~VisaoProgresso() = default;

    virtual bool filtroMinhaEstacao() const = 0;
    virtual TOrdemProdutosProcesso ordenacaoProdutos() const = 0;
    virtual bool entradaProdutoAberta() const = 0;
    virtual void defineTextoProduto(const QString &codigo) = 0;
};
