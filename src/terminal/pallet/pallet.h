#pragma once
// Pallet assembly: the open pallet of the palletised order item (one per station when the item
// asks for distinct pallets), its panel, the full pallet closed and labelled, the operator's
// closing (F4) and the reopening of the previous pallet (F6).
#include "platform/db/query.h"
#include "terminal/estado/estadopallet.h"

class Terminal;
class VisaoPallet;

class Pallet {
public:
    Pallet(Terminal &terminal, VisaoPallet &visao);

    EstadoPallet estado;
    Query Q_BuscaPallet;
    Query Q_BuscaPalletAnterior;
    Query Q_LayoutPallet;
    double nId_PalletAnterior = 0;

    // true shows and refreshes the panel (a pallet is opened when none is); false hides it.
    void habilitarPallet(bool ligar);
    void ConcluirPallet(double nId_Pallet);
    void ImprimeEtiquetaPallet(double id_pallet);
    // Reopens the open pallet's query (Q_BuscaPallet): its figures, and the full pallet closed.
    void atualizaPalletAberto();
    // The confirmation's step before a box is printed: a full open pallet is closed and labelled
    // and the next one opened, so the box goes onto the new pallet.
    void concluiPalletCheio();

    void b_palletClick();
    void b_reabrirpalletClick();

private:
    void Q_BuscaPalletAfterOpen();
    double CriaPallet(const QString &produto, const QVariant &almoxarifado, double idItem);
    QVariant almoxarifadoNovoPallet();
    void abreBuscaPallet();
    // The previous pallet of `idPallet`, with the item's unit and station rule; false when none.
    bool buscaAnterior(double idPallet);
    // Closes the pallet when it is still open; true when this station closed it.
    bool encerra(double idPallet);
    void fechaCheio(double idPallet);
    QVariant item(const char *coluna);
    QString unidade();

    Terminal &t;
    VisaoPallet &visao;
    bool fechandoCheio = false;
    int atualizacoes = 0; // refreshes started, so that an outer one sees a nested one ran
};
