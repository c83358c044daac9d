#include "terminal/preetiqueta/preetiqueta.h"

PreEtiqueta::PreEtiqueta(Terminal &terminal) : t(terminal) {}

// Filled by pre-label reading.
void PreEtiqueta::HabilitaLeituraPreEtiqueta() {}
