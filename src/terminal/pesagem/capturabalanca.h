#pragma once
// The station's scales: the scale items of the station, the chosen one's peripheral
// parameters, the connections to the station's scale ports and the weight-string processor.
// The frames themselves are read here when scale capture arrives.
#include "peripherals/tparametrizacaoperiferico.h"
#include "platform/db/query.h"

#include <QList>

#include <memory>

class ClienteSocket;
class PacoteDados;
class PortaSerial;
class QObject;
class TBalanca;
class Terminal;
class VisaoBalanca;

class CapturaBalanca {
public:
    // The ports are children of `dono`, named as the window's components.
    CapturaBalanca(Terminal &terminal, VisaoBalanca &visao, QObject *dono);
    ~CapturaBalanca();

    Query qryBalanca;
    TParametrizacaoPeriferico parametroPeriferico;
    bool parametrizado = false;
    QList<QObject *> FListaDeBalanca; // the station's scale connections (ports, socket clients)
    std::unique_ptr<TBalanca> objBalanca;
    PortaSerial *ComPortBalanca = nullptr;
    PacoteDados *ComDataPacketBalanca = nullptr;
    ClienteSocket *ssClientBalanca = nullptr;

    // The station's scale items for the line's company, the default chosen; the chosen item's
    // parameters; the reader and the scale connections opened.
    void carregaBalancas();
    double empresaDasBalancas() const { return empresa; }
    void limpaBuffersBalanca();
    void fechaConexoes();
    // The window is destroyed: every connection is closed and released.
    void liberaConexoes();

    void ExibeSelecaoBalanca();
    void MontaListaBalancas();

private:
    Terminal &t;
    VisaoBalanca &visao;
    double empresa = -1;
};
