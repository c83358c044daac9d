#pragma once
// What a code read by the station's serial reader asks of the window: the scale-file switch off,
// the product field, its description and the piece count emptied, whether product entry is open,
// and the keyboard reader's timer stopped.
#include <QString>

class VisaoLeitores {
public:
    virtual ~VisaoLeitores() = default;

    virtual void chaveBalanca(bool ligada) = 0;
    virtual void defineTextoProduto(const QString &codigo) = 0;
    virtual void limpaDescricao() = 0;
    virtual void zeraPecas() = 0;
    virtual bool entradaProdutoAberta() const = 0;
    virtual void ligaLeitorUSB(bool ligado) = 0;
};
