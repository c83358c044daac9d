#pragma once
// Product entry: the product typed, searched or scanned (EAN-13, internal label, portioned label,
// QR code, production-order label), the product record that the weighing and the label engine
// read, the piece count, weight limits, lot and print date it sets, and the internal labels read
// for the box.
#include "dialogs/terminalconferencia.h"
#include "platform/db/query.h"
#include "terminal/estado/etiquetasinternas.h"

#include <QChar>

class Terminal;
class VisaoProduto;

class ProdutoTerminal : public TerminalConferencia {
public:
    ProdutoTerminal(Terminal &terminal, VisaoProduto &visao);

    Query Q_DetalhesProduto;
    Query qEtq; // the internal labels read for the box, in memory
    Query Q_BuscaOP;
    EtiquetasInternas internas;

    // Reopens the product record for an order, item and product at the line's origin.
    void reabreDetalhesProduto(double ordemProducao, const QString &idItem, const QString &codigoProduto);

    // The events of the product field.
    void Edit2Enter();
    void Edit2Change();
    void Edit2KeyDown(int tecla);
    // One character typed or scanned; false when it is dropped (it does not reach the field).
    bool Edit2KeyPress(QChar tecla);
    void Edit2Exit();
    void SpeedButton1Click();
    void TimerLeitorUSBTimer();
    // The production-order label field.
    void edtEtiquetaKeyPress();
    void edtEtiquetaExit();

    // The line identifies the product by its EAN-13 barcode; sets the field read-only accordingly.
    bool ProdutoPorCodigoBarras();
    void LocalizaProdutoEAN13(const QString &codigo);
    void ConfiguraPesoPadrao(bool produtoInformado);
    bool LoteSobraPesoPadraoAutomatico();
    void ConfiguraDataImpressao();
    void DefineDataImpressao();
    void AtualizaRastreabilidadePecas(const QString &codigoProduto, const QString &idItemTabelaPcp);
    bool LeEtiquetasInternas(bool solicitar);

    void btnProdutoClick();
    void B_SaldoProducaoClick();
    void AdrockSpinEdit1Enter();
    // The piece count changed: the weighing waits and the product record is read again.
    void AdrockSpinEdit1Change();

    // TerminalConferencia: the labels read for the box, the line's company, the piece count and
    // the internal-label digits of the product field.
    Query &etiquetasLidas() override;
    QVariant empresaLinha() const override;
    void zeraPecas() override;
    void limpaEtiquetaInternaLida() override;

    // The description's font size by its length: up to 30 characters 24, up to 40 21, else 18.
    static int tamanhoFonteDescricao(int caracteres);
    // Weight limits of the product: the order item's, else derived from the gross weight.
    struct LimitesPeso {
        double minimo = 0, maximo = 0;
    };
    static LimitesPeso limitesPeso(bool tendal, double pesoBruto, double limiteMinimo, double limiteMaximo);

private:
    // Steps of the field's exit.
    bool confirmaCancelarEtiquetasLidas(const QString &codigo);
    bool localizaOrdemDoProduto(const QString &codigo);
    bool produtoMudou(const QString &codigo);
    void preparaProdutoNovo();
    bool lePorcionado(const QString &codigo);
    bool verificaEanEPrePesagem();
    bool verificaBloqueio();
    void carregaDetalhes();
    void aplicaDetalhes();
    void aplicaDetalhesProducao();
    void aplicaDetalhesTendal();
    void definePecasDoProduto();
    void aplicaLoteDaOrdem();
    void produtoForaDaOrdem();
    void leDestinoAbate();
    void finalizaEntrada();

    // A refusal: the weighing timer off, the message, the captions cleared, the field focused.
    void recusa(const QString &mensagem, int tamanhoFonte);
    void desliga();
    void reabreEtiquetasLidas();
    QString campo(const QString &nome);
    bool exigeEtiquetaInterna();

    Terminal &t;
    VisaoProduto &visao;
    bool mudouNestaEntrada = false; // the product or item changed in the exit running now
};
