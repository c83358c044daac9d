#pragma once
// What the second copy, the last label's reprint and reprocessing ask of the window.
class QString;
class QWidget;

class VisaoSegundaVia {
public:
    virtual ~VisaoSegundaVia() = default;

    virtual bool segundaViaHabilitada() const = 0;
    virtual bool ultimaEtiquetaHabilitada() const = 0;
    virtual bool reprocessamentoHabilitado() const = 0;
    // The copy is over: the product field, its search and the pieces stay closed until F1;
    // `desligaConfirmacao` also turns the confirm button and its lamp off.
    virtual void fechaEntradaAposCopia(bool desligaConfirmacao) = 0;
    virtual void desabilitaConfirmacao() = 0;
    virtual void habilitaBotaoProducao() = 0;
    // A unit is read for reprocessing: no copy, reprint or reversal meanwhile.
    virtual void bloqueiaParaReprocessamento() = 0;
    // The reprocessed unit's product may be weighed.
    virtual void abreEntradaReprocessamento(bool pecas, bool produtoPorCodigoBarras) = 0;
    // The product field (shared with product entry).
    virtual void defineTextoProduto(const QString &codigo) = 0;
    virtual bool entradaProdutoAberta() const = 0;
    // The window that owns the dialogs of these operations.
    virtual QWidget *donoDialogoSegundaVia() = 0;
};
