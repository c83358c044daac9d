#pragma once
// What the slaughter lots ask of the window: the lot panels, the piece quantity they fill, the
// lot fields of the grid, the weights panel locked while the lots are typed, and the confirmations.
#include <QString>

class VisaoLoteAbate {
public:
    enum class CampoLote { Nenhum, NumeroLote, QuantidadePecas };

    virtual ~VisaoLoteAbate() = default;

    // The lot panel and the summary's lot panel, shown or hidden together.
    virtual void exibePaineisLoteAbate(bool visivel) = 0;
    virtual bool painelLoteAbateVisivel() const = 0;
    // The piece quantity read-only (button face, shadow text) or editable (window, black text).
    virtual void pecasSomenteLeitura(bool somenteLeitura) = 0;
    virtual int pecasInformadas() const = 0;
    virtual void definePecas(int pecas) = 0;
    virtual void habilitaCamposLoteAbate() = 0;
    virtual CampoLote campoLoteFocado() const = 0;
    virtual void focaCampoLote(CampoLote campo, bool selecionaTexto = false) = 0;
    virtual QString textoCampoLote(CampoLote campo) const = 0;
    virtual void travaPesos(bool travados) = 0;
    virtual void habilitaConfirmaLote(bool habilitado) = 0;
    virtual void habilitaBotaoConfirma(bool habilitado) = 0;
    virtual void focaConfirmacao() = 0;
    virtual void focaProduto() = 0;
};
