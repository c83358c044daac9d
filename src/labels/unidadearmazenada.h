#pragma once
// A produced unit as it was recorded, for a label printed again from it (a second copy, the
// station's last label): the request of such a print carries only the box number, its layouts
// and its language, and the label's facts come from the unit's row. Facts that a unit does not
// keep (the customer, the carcass badge, the traceability text...) stay empty on the copy.
#include <QVariantMap>

struct TEtiqueta;

class UnidadeArmazenada {
public:
    // Reads the unit (by `idLoteEntrada` when the request has one, else the newest unit with the
    // request's box number) on the calling thread's connection and fills the request from it;
    // false, and the request untouched, when there is no such unit.
    static bool preenche(TEtiqueta &etiqueta);

    // The request filled from one row of the unit (column names in upper case). The request's
    // own unit id and language, when given, are kept. The gross weight is the net weight plus the
    // recorded tare, as the label detail shows a recorded unit. What the unit reprocessed is left
    // out: a copy that fails to print must not give that unit back.
    static void aplica(TEtiqueta &etiqueta, const QVariantMap &unidade);
};
