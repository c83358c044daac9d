#pragma once
// What the production lot asks of the window: the lot shown and its colours, the lot button's
// caption, the product field, and the owner of the lot dialog.
#include <QString>

class QWidget;

class VisaoLote {
public:
    virtual ~VisaoLote() = default;

    virtual void mostraLote(const QString &numero, const QString &descricao) = 0;
    virtual QString numeroLoteExibido() const = 0;
    virtual void limpaNumeroLote() = 0;
    // Red while the operator's own lot is in force, blue (the button navy) for the automatic lot.
    virtual void pintaLote(bool loteDoOperador) = 0;
    // The caption as written in the source; the window shows it in the operator's language.
    virtual void legendaBotaoLote(const char *legenda) = 0;
    virtual bool botaoLoteHabilitado() const = 0;
    virtual QString textoProduto() const = 0;
    virtual bool focaProdutoSePossivel() = 0;
    virtual QWidget *donoDialogoLote() = 0;
};
