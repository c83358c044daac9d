#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The simulator's command line: balanca-simulador [--modelo NOME] [--porta N] [--peso KG]
// [--instavel] [--intervalo MS] [--roteiro ARQUIVO] [--comando-leitura CODIGO] [--arquivo PATH]
// [--pty] [--leitor-pty [--leitor-inicio TEXTO] [--leitor-fim TEXTO]] [--sem-janela].
class OpcoesSimulador {
public:
    // The scale model whose frames are sent (modelosBalanca()).
    QString modelo = QStringLiteral("GENERICA");
    quint16 porta = 4001;
    double peso = 0.0;
    bool estavel = true;
    int intervalo = 200;
    bool semJanela = false;
    // The weight file to rewrite at each reading; empty: none.
    QString arquivo;
    // Also a pseudo-terminal, for the serial scale.
    bool pty = false;
    // The script of readings to play; empty: the weight stays as set.
    QString roteiro;
    // A request/reply scale answering this character; none: the scale sends by itself.
    std::optional<char> comandoLeitura;
    // Also a serial barcode reader on a pseudo-terminal of its own, sending each code between
    // these texts (the station's start and end texts).
    bool leitorPty = false;
    QByteArray leitorInicio;
    QByteArray leitorFim = QByteArrayLiteral("\r\n");

    // The options of a command line (argumentos[0] is the program), or nothing with erro filled
    // when one is not understood or out of range (the weight against the model's largest).
    static std::optional<OpcoesSimulador> interpreta(const QStringList &argumentos, QString &erro);
};
