#pragma once
// The frames that reach the terminal — serial packets, network chunks, the weight file — read by
// the chosen scale's reader and shown: the weights, the confirmation lamp and button, and in
// automatic weighing the stable-weight trigger.
#include "peripherals/leiturabalanca.h"

#include <QByteArray>
#include <QString>

class Terminal;
class VisaoLeitura;

class LeituraQuadros {
public:
    LeituraQuadros(Terminal &terminal, VisaoLeitura &visao);

    void ComDataPacketBalancaPacket(const QString &pacote);
    void ssClientBalancaRead(const QByteArray &dados);
    // The scale-file switch.
    void Liga();
    void Desliga();
    // Every 500 ms while the switch is on: the weight file, read and deleted.
    void Timer2Timer();
    // A stable weight in automatic weighing prints it.
    void ConfirmaPesagemEstabilizada();

private:
    bool ignoraQuadros() const;
    ContextoLeitura contexto();
    void despacha(const QString &quadro);
    void aplica(const ResultadoLeitura &r);
    void leArquivo(const QString &caminho);

    Terminal &t;
    VisaoLeitura &visao;
};
