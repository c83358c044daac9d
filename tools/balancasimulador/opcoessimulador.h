#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The simulator's command line: balanca-simulador [--porta N] [--peso KG] [--instavel]
// [--intervalo MS] [--arquivo PATH] [--pty] [--sem-janela].
class OpcoesSimulador {
public:
    quint16 porta = 4001;
    double peso = 0.0;
    bool estavel = true;
    int intervalo = 200;
    bool semJanela = false;
    // The weight file to rewrite at each reading; empty: none.
    QString arquivo;
    // Also a pseudo-terminal, for the serial scale.
    bool pty = false;

    // The options of a command line (argumentos[0] is the program), or nothing with erro filled
    // when one is not understood or out of range. pesoMaximo is the largest weight the format sends.
    static std::optional<OpcoesSimulador> interpreta(const QStringList &argumentos, double pesoMaximo, QString &erro);
};
