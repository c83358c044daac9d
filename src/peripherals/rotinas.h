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
bool ConexaoBalancaAtiva(ClienteSocket &cliente);
void GravarPortaSerialBalanca(const TParametrizacaoPeriferico &parametros, const QString &porta);
QString LerPortaSerial(PortaSerial &porta, const QString &nomePorta);
void DetectarPortaBalanca(const TParametrizacaoPeriferico &parametros, PortaSerial &porta);
// The folder of the module's own temporary files (port settings, label files), created when missing.
QString DiretorioTemporario();
