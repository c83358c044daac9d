#pragma once
// Pre-label reading (F9). The pre-label dialog arrives here.
class Terminal;

class PreEtiqueta {
public:
    explicit PreEtiqueta(Terminal &terminal);

    void HabilitaLeituraPreEtiqueta();

private:
    [[maybe_unused]] Terminal &t; // the operation reaches the others through it
};
