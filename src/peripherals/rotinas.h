#pragma once
// The station's peripheral configuration and the routines that open, probe, close and re-point
// its serial ports and its network scale. The forms keep their own copy of the configuration and
// call these; none of them builds port settings itself.
#include "peripherals/tparametrizacaoperiferico.h"

#include <QString>

class QObject;
class ClienteSocket;
class PacoteDados;
class PortaSerial;

TParametrizacaoPeriferico CarregaParametrizacaoPeriferico(int codigoEmpresa, const QString &nomeEstacao,
                                                          int itemBalanca);
TParametrizacaoPeriferico CarregaParametrizacaoPerifericoPadrao(int codigoEmpresa, const QString &nomeEstacao);

// True only when a serial port was opened; a network scale is checked with ConexaoBalancaAtiva.
bool AbrirPortaBalanca(QObject *componente, const TParametrizacaoPeriferico &parametros);
bool AbrirPortaLeitor(QObject *porta, PacoteDados &pacote, const TParametrizacaoPeriferico &parametros);
void GravarConfiguracaoPorta(QObject *porta, const QString &pasta, const QString &arquivo);
void FecharPorta(QObject *componente);
// The steps around each code a serial reader sends: its port drops null characters while the code
// is handled; then both buffers are cleared and nulls are kept again. Errors are ignored: the
// reader's next code, or its next opening, tells of a port that went away.
void DescartaNulosPortaLeitor(QObject *componente);
void LimpaPortaLeitor(QObject *componente);
bool ConexaoBalancaAtiva(ClienteSocket &cliente);
void GravarPortaSerialBalanca(const TParametrizacaoPeriferico &parametros, const QString &porta);
QString LerPortaSerial(PortaSerial &porta, const QString &nomePorta);
void DetectarPortaBalanca(const TParametrizacaoPeriferico &parametros, PortaSerial &porta);
// The folder of the module's own temporary files (port settings, label files), created when missing.
QString DiretorioTemporario();
