#pragma once
// A traced reception item of raw material and how much of it was received and already produced.
#include <QDateTime>
#include <QString>

struct TRastreioOrigem {
    double idOrdemRecebimento = 0;
    QDateTime dataRecebimento;
    double idRastreioOrigem = 0;
    double pesoRecepcionado = 0;
    double pesoProduzido = 0;
    double saldoProduzir = 0;
    QString unidadeMedida;
};

// Fills the record for the traced reception item on "Data_Base". An item that is ignored, unknown
// or without units raises, as does any database error.
void CarregaRastreioOrigem(TRastreioOrigem &rastreio, double idRastreioOrigem);
