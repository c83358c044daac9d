#pragma once
// The station's scales: the scale items of the station, the chosen one's peripheral
// parameters, the connections to the station's scale ports, the connection lamp and the
// request/reply command. The frames that arrive are read by LeituraQuadros.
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
    Query Q_ListaBalanca;
    TParametrizacaoPeriferico parametroPeriferico;
    bool parametrizado = false;
    QList<QObject *> FListaDeBalanca; // one connection per distinct port of the station
    std::unique_ptr<TBalanca> objBalanca;
    PortaSerial *ComPortBalanca = nullptr;
    PacoteDados *ComDataPacketBalanca = nullptr;
    ClienteSocket *ssClientBalanca = nullptr;

    // The station's scale items for the line's company, the default chosen; the chosen item's
    // parameters; the reader and the list of scale connections.
    void carregaBalancas();
    double empresaDasBalancas() const { return empresa; }
    // The scale steps of production start: the chosen scale connected, weighing armed.
    void iniciaCaptura();
    void limpaBuffersBalanca();
    void fechaConexoes();
    // The window is destroyed: every connection is closed and released.
    void liberaConexoes();
    // The model of the chosen item, upper case ("TOLEDO", "LIDER"...).
    QString modeloBalanca();

    void MontaListaBalancas();
    PortaSerial *PortaBalancaPorIndice(int indice) const;
    void ExibeSelecaoBalanca();
    void ConfiguraObjBalanca();
    void ConectaBalanca(TParametrizacaoPeriferico p);
    void cmbBalancaClick();
    // Every 500 ms: the connection lamp, and a dropped network scale connected again.
    void Timer1Timer();
    // A request/reply scale is asked for one frame when the operator confirms.
    void solicitaLeitura();

private:
    void carregaParametrosDoItem();
    void reconectaRede();
    void esqueceLeituras();

    Terminal &t;
    VisaoBalanca &visao;
    QObject *dono; // of the port list's connections
    double empresa = -1;
    bool listaMontada = false;
    int tiquesSemRede = 0;
    bool balancaAcesa = false; // the lamp as the last tick left it
};
