#pragma once
// What the line's set-up asks of the window: the origin shown, the buttons the line's rights
// and parameters allow, and the fields that start over when the line or process changes.
#include <QDate>
#include <QString>

class VisaoLinha {
public:
    virtual ~VisaoLinha() = default;

    // Captions given by their Portuguese source (marked for translation), shown in the interface's
    // language and following its switches.
    virtual void mostraOrigem(const char *nome) = 0;
    virtual void defineLegendaProducao(const char *legenda) = 0;
    virtual void habilitaProducao(bool habilitado) = 0;
    virtual void habilitaReimpressoes() = 0; // second copy and last label
    virtual void habilitaEstornos(bool qualquerEtiqueta, bool ultimaEtiqueta) = 0;
    // The standard weight starts locked; the employee's setting decides whether it is offered.
    virtual void travaPesoPadrao() = 0;
    virtual void exibePesoPadrao(bool visivel) = 0;
    virtual bool pesoPadraoMarcado() const = 0;
    // Leaves the standard weight as a line change does: switch off, nothing to confirm, no weight.
    virtual void desligaPesoPadrao() = 0;
    virtual void desmarcaPesoPadrao() = 0;
    virtual void zeraPesos() = 0;
    virtual void desligaConfirmacao() = 0; // the confirm button and its lamp
    virtual void travaLeituraEtiquetaOP() = 0;
    virtual void exibeParar(bool visivel) = 0;
    virtual bool pararVisivel() const = 0;
    virtual void defineFiltroMinhaEstacao(bool minhaEstacao) = 0;
    virtual void reiniciaConfirmacao() = 0;
    // The print date, no product and the product entry locked; the database user shown.
    virtual void reiniciaEntrada(const QDate &data, const QString &usuario) = 0;
    virtual void limpaEntrada() = 0; // piece traceability, lot and product
    virtual void limpaLote() = 0;
    virtual void limpaProduto() = 0;
    virtual void habilitaSaldoProducao(bool habilitado) = 0;
    virtual void definePecas(int pecas) = 0;
    virtual void marcaPesagemAutomatica(bool marcada) = 0;
    virtual void ocultaCarregarGRF() = 0;
    // The panels of lines with stages and of the order-label reading, and the window's width.
    virtual void ajustaPaineisDaLinha(bool etapas, bool leituraEtiquetaOP) = 0;
};
