#pragma once
// Pallet assembly: the open pallet of the order item. The pallet panel arrives here.
#include "terminal/estado/estadopallet.h"

class Terminal;

class Pallet {
public:
    explicit Pallet(Terminal &terminal);

    EstadoPallet estado;

    void habilitarPallet(bool ligar);

private:
    [[maybe_unused]] Terminal &t; // the operation reaches the others through it
};
