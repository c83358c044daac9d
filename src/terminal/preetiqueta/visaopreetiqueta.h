#pragma once
// What the pre-label reading asks of the window: its button, the product field and the piece
// count the pre-label fills and locks, and the window that owns its dialog.
#include <QString>

class QWidget;

class VisaoPreEtiqueta {
public:
    virtual ~VisaoPreEtiqueta() = default;

    virtual bool preEtiquetaVisivel() const = 0;
    virtual void habilitaPreEtiqueta(bool habilitado) = 0;
    // The piece count is the pre-label's: read-only.
    virtual void travaPecasPrePesagem() = 0;
    virtual void defineTextoProduto(const QString &codigo) = 0;
    // The keyboard reader's timer of the product field stops.
    virtual void paraLeitorUSB() = 0;
    virtual void definePecasPreEtiqueta(int pecas) = 0;
    virtual int pecasInformadas() const = 0;
    // The product and the piece count came from the pre-label: neither may be typed over.
    virtual void travaProdutoEPecas() = 0;
    virtual QWidget *donoDialogoPreEtiqueta() = 0;
};
