#pragma once
// What the weighing asks of the window: the operator's input opened or locked for a weighing,
// and the print date.
#include <QDate>
#include <QString>

struct TEtiquetaPorcionado;

class VisaoPesagem {
public:
    virtual ~VisaoPesagem() = default;

    // Product, pieces (when the line asks for them), confirm, lot and last label.
    virtual void liberaEntrada(bool pecas, bool produtoPorCodigoBarras) = 0;
    // No product, nothing to type; the confirm button off too unless `mantemConfirmacao`.
    virtual void travaEntrada(bool mantemConfirmacao) = 0;
    virtual bool multiplasEtiquetasMarcada() const = 0;
    // The stoppage control is on the form.
    virtual bool pararVisivel() const = 0;
    // Production start: the product entry, confirm and reprint buttons open.
    virtual void abreEntradaProducao(bool pecas, bool produtoPorCodigoBarras) = 0;
    // Production started: the product field focused, F1 locked, the order-label field open.
    virtual void entraEmProducao() = 0;
    virtual bool producaoHabilitada() const = 0;
    virtual bool pesagemAutomaticaMarcada() const = 0;
    virtual bool pesoPadraoMarcado() const = 0;
    virtual QString textoProduto() const = 0;
    // The scale-file switch enabled and switched on.
    virtual void ligaChaveBalanca() = 0;
    virtual void aguardaPesagem() = 0;
    virtual QDate dataImpressao() const = 0;

    // The confirmation of a weighing.
    virtual bool confirmacaoHabilitada() const = 0;
    virtual void habilitaBotaoConfirma(bool habilitado) = 0;
    virtual void ligaConfirmacao() = 0; // the confirm button and its lamp
    virtual void desligaConfirmacao() = 0;
    virtual bool loteAbatePendente() const = 0; // slaughter lots still to be confirmed
    virtual bool pesoPadraoVariavelMarcado() const = 0;
    // The weight captions as numbers (0 when they hold none).
    virtual double pesoLiquidoMostrado() const = 0;
    virtual double taraMostrada() const = 0;
    virtual int pecasInformadas() const = 0;
    virtual void chaveBalanca(bool ligada) = 0;
    virtual void focaProduto() = 0;
    virtual void focaDataImpressao() = 0;
    virtual void focaPesoPadrao() = 0; // when the standard weight is checked and may be typed
    virtual void limpaProduto() = 0;
    // After a portioned label's box: the product, pieces, date and weights start over.
    virtual void reiniciaAposPorcionado() = 0;
    // The request/reply scale: the confirm button lit again after this pause.
    virtual void aguardaPesagemApos(int milissegundos) = 0;
    virtual void zeraPecas() = 0;
    virtual bool focaPecas() = 0; // false when the piece edit cannot take the focus
    // The standard weight on the captions: a portioned label's weights, or the typed one less the tare.
    virtual void mostraPesoPadrao(bool porcionado, const TEtiquetaPorcionado &etiqueta, double tara) = 0;
    virtual void defineDataImpressao(const QDate &data) = 0;
};
