#pragma once
// What product entry asks of the window: the product field and its description, the piece count,
// the weighing options, the print date, the order chosen and the production-order label field.
#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

class QWidget;

// The standard-weight, automatic-weighing and multiple-label check boxes for a product; an empty
// check state leaves the box as it is.
struct OpcoesPesoPadrao {
    std::optional<bool> pesoPadraoVisivel;
    bool pesoPadraoHabilitado = false;
    std::optional<bool> pesoPadraoMarcado;
    bool automaticaHabilitada = false;
    std::optional<bool> automaticaMarcada;
    bool multiplasHabilitada = false;
    std::optional<bool> multiplasMarcada;
    bool variavelVisivel = false, variavelHabilitado = false, variavelMarcado = false;
};

class VisaoProduto {
public:
    virtual ~VisaoProduto() = default;

    virtual QString textoProduto() const = 0;
    virtual void defineTextoProduto(const QString &codigo) = 0;
    virtual bool entradaProdutoAberta() const = 0;
    virtual void focaProduto() = 0;
    // Read-only in barcode mode with a serial reader or pre-weighing; the colour of barcode mode.
    virtual void produtoSomenteLeitura(bool somenteLeitura, bool porCodigoBarras) = 0;
    virtual void ligaLeitorUSB(bool ligado) = 0;
    virtual void abreSaldoProducao() = 0; // the production balance window, unless it shows
    virtual void habilitaSaldoProducao(bool habilitado) = 0;

    // The description in its font size; cleared with the lot captions on a refusal.
    virtual void mostraDescricao(const QString &descricao, int tamanhoFonte) = 0;
    virtual void limpaDescricao() = 0;
    virtual void limpaLegendasProduto() = 0; // the lot number and description
    virtual void mostraLimitesPeso(double minimo, double maximo) = 0;
    virtual void mostraLote(const QString &numero, const QString &descricao) = 0;

    // The piece count, typed (window colour) or read-only (greyed).
    virtual void definePecas(int pecas, bool editavel) = 0;
    virtual bool focaPecas() = 0; // false when the piece edit cannot take the focus
    virtual void zeraPecas() = 0;
    // The window that owns the conference dialog of the internal labels.
    virtual QWidget *donoDialogoProduto() = 0;

    virtual void aplicaOpcoesPesoPadrao(const OpcoesPesoPadrao &opcoes) = 0;
    virtual bool pesoPadraoMarcado() const = 0;
    virtual void desabilitaPesoPadrao() = 0;
    virtual bool pesagemAutomaticaMarcada() const = 0;
    virtual void ligaChaveBalanca() = 0;
    virtual void desligaConfirmacao() = 0;
    virtual void aguardaPesagem() = 0; // the Prix scale waits for the confirm button

    // The print date: permitted to change or not by the line (its check boxes shown or hidden),
    // the operator's permission, the date fixed.
    virtual void permiteAlterarDataPelaLinha(bool permite) = 0;
    virtual void habilitaAlteracaoData(bool habilitada) = 0;
    virtual bool dataFixa() const = 0;
    virtual void desmarcaDataFixa() = 0;
    virtual void fixaDataImpressao(const QDate &data) = 0; // date edit locked, "Fixar" checked
    virtual QDate dataImpressao() const = 0;
    virtual void defineDataImpressao(const QDate &data) = 0;
    virtual void exibeRastreabilidade(bool visivel) = 0;
    virtual bool rastreabilidadeVisivel() const = 0;

    virtual bool escolheOrdem(const QVariant &idOrdem) = 0;
    virtual bool nenhumaOrdemEscolhida() const = 0;
    virtual bool painelLoteAbateVisivel() const = 0;
    virtual void focaNumeroLote() = 0;

    virtual QString textoEtiquetaOP() const = 0;
    virtual void limpaEtiquetaOP() = 0;
};
