#pragma once
// Pallet assembly: the open pallet of the order item. The pallet panel arrives here.
#include "terminal/estado/estadopallet.h"

class Terminal;

class Pallet {
public:
    explicit Pallet(Terminal &terminal);

    EstadoPallet estado;

    void habilitarPallet(bool ligar);
    void ConcluirPallet(double nId_Pallet);
    void ImprimeEtiquetaPallet(double id_pallet);
    // Reopens the open pallet's query (Q_BuscaPallet): its figures, and the full pallet closed.
    void atualizaPalletAberto();

private:
    [[maybe_unused]] Terminal &t; // the operation reaches the others through it
};
