#pragma once
// The graphics packages of the production order's layouts: the order's items and their layouts
// (Q_GRF), whether any of those layouts uses a package (Q_CarregaGRF), and the "&Carregar GRF"
// button that opens the packages dialog over them.
#include "platform/db/query.h"

class Terminal;
class VisaoPacotesGRF;

class PacotesGRF {
public:
    PacotesGRF(Terminal &terminal, VisaoPacotesGRF &visao);

    Query Q_GRF;
    Query Q_CarregaGRF;

    // The product was entered: the order's layouts read again.
    void reabreGRF();
    void btnCarregarGRFClick();

private:
    void Q_GRFBeforeOpen();
    void Q_GRFAfterOpen();

    Terminal &t;
    VisaoPacotesGRF &visao;
};
