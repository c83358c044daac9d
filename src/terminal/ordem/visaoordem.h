#pragma once
// What the production order asks of the window: the product typed, the order list's choice,
// the order's messages and what an inactive order locks.
#include <QDate>
#include <QString>
#include <QVariant>

class VisaoOrdem {
public:
    virtual ~VisaoOrdem() = default;

    virtual QString textoProduto() const = 0;
    virtual void defineTextoProduto(const QString &codigo) = 0;
    virtual void mostraDescricaoProduto(const QString &descricao) = 0;
    // A product that is no longer made: no product, pieces or weights, and the product field focused.
    virtual void descartaProduto() = 0;
    virtual void desligaConfirmacao() = 0;
    virtual QVariant ordemEscolhida() const = 0;
    virtual bool escolheOrdem(const QVariant &idOrdem) = 0;
    virtual bool listaOrdensHabilitada() const = 0;
    virtual void habilitaListaOrdens(bool habilitada) = 0;
    virtual bool nenhumaOrdemEscolhida() const = 0;
    virtual QString textoOrdem() const = 0;
    virtual void bloqueiaReimpressoesEEstornos() = 0;
    virtual void exibeDataAbate(bool visivel) = 0;
    virtual void defineDataAbate(const QDate &data) = 0;
    virtual void exibeEtiquetaPallet(bool visivel) = 0;
};
