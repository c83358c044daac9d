#pragma once
// Pre-label reading (F9). The pre-label dialog arrives here.
class Terminal;

class PreEtiqueta {
public:
    explicit PreEtiqueta(Terminal &terminal);

    void HabilitaLeituraPreEtiqueta();
    // F9: a pre-label read for the box being weighed; refused while no weighing is active.
    void btnLerPreEtiquetaClick();
    // The pre-label dialog, shown modally.
    void LeituraPreEtiqueta();

private:
    Terminal &t;
};
