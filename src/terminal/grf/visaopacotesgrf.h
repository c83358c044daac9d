#pragma once
// The window's side of the graphics packages: the "&Carregar GRF" button and the packages dialog.

class VisaoPacotesGRF {
public:
    virtual ~VisaoPacotesGRF() = default;
    virtual void exibeCarregarGRF() = 0;
    // The packages dialog, modal, over the layouts listed under key 99; destroyed when it closes.
    virtual void abreDialogoGRF() = 0;
};
