#include "terminal/pallet/pallet.h"

Pallet::Pallet(Terminal &terminal) : t(terminal) { }

// Filled by pallet assembly.
void Pallet::habilitarPallet(bool) { }
void Pallet::ConcluirPallet(double) { }
void Pallet::ImprimeEtiquetaPallet(double) { }
void Pallet::atualizaPalletAberto() { }
