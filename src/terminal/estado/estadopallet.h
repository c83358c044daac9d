#pragma once
// The open pallet and the shelf control of the order.
#include <QString>

struct EstadoPallet {
    double nId_Pallet = 0; // 0 when no pallet is open
    bool controla_prateleira = false;
    QString tipo_prateleira;
};
