#pragma once
// The scans of the pre-label dialog, read as text: the pre-label (product code and pre-label
// number) and the piece quantity. No widget and no database.
#include <QString>

namespace LeituraPreEtiqueta {

// A pre-label: characters 1 to 9 the product code, 10 to 19 the pre-label number (the id of the
// pre-label). A shorter scan gives what its characters reach, blank or short fields included.
struct PreEtiqueta {
    QString produto;     // FProduto
    QString numeroCaixa; // FNumeroCaixa
    // Both fields hold something besides blanks: only then is the pre-label looked for.
    bool lida() const;
};
PreEtiqueta lePreEtiqueta(const QString &codigo);

// The text as a number for a bind or a comparison: anything that is not a number counts as 0,
// "inf" and "nan" included.
double numeroOuZero(const QString &texto);

// The piece quantity as the terminal's piece field takes it: the whole part of the number (0 for
// what is no number), held to what an int can carry.
int pecasOuZero(const QString &texto);

// The pre-label may be confirmed: a pre-label number, a product code above 0 and a piece
// quantity above 0.
bool podeConfirmar(const QString &numeroCaixa, const QString &produto, const QString &qtdePecas);

} // namespace LeituraPreEtiqueta
