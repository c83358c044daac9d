// balanca-simulador: a scale that sends the frames of one scale model (--modelo; by default the
// demo's positional frames) to every client of a TCP port on 127.0.0.1 (and, with --pty, to a
// pseudo-terminal; with --arquivo, writes its weight to a file), for the demo and the end-to-end
// tests. With a window the operator sets the weight, stability and signal; with --roteiro a script
// plays them; with --comando-leitura it answers read commands instead of sending by itself; with
// --leitor-pty it is also a serial barcode reader on a pseudo-terminal of its own, reading the codes
// to send from standard input (without a window) or from its window; with --sem-janela it runs
// until it is killed.
#include "arquivopeso.h"
#include "entradacodigos.h"
#include "janelasimulador.h"
#include "modelosbalanca.h"
#include "opcoessimulador.h"
#include "reprodutorroteiro.h"
#include "roteirobalanca.h"
#include "servidorbalanca.h"
#include "simuladorbalanca.h"
#include "terminalbalanca.h"
#include "terminalleitor.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {
QStringList argumentosDe(int argc, char **argv)
{
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos.append(QString::fromLocal8Bit(argv[i]));
    return argumentos;
}

int executa(const OpcoesSimulador &opcoes, const std::optional<RoteiroBalanca> &roteiro)
{
    SimuladorBalanca simulador(formatoDoModelo(opcoes.modelo));
    simulador.definePeso(opcoes.peso);
    simulador.defineEstavel(opcoes.estavel);
    simulador.defineIntervalo(opcoes.intervalo);
    if (opcoes.comandoLeitura)
        simulador.defineComandoLeitura(*opcoes.comandoLeitura);

    ServidorBalanca servidor(simulador);
    if (!servidor.escuta(opcoes.porta)) {
        std::fprintf(stderr, "balanca-simulador: cannot listen on 127.0.0.1:%u: %s\n", opcoes.porta,
                     qPrintable(servidor.erro()));
        return 1;
    }
    // scripts/run waits for this line to know the scale is up.
    std::printf("balanca-simulador: listening on 127.0.0.1:%u\n", servidor.porta());
    std::printf("balanca-simulador: model %s%s\n", qPrintable(opcoes.modelo),
                opcoes.comandoLeitura
                    ? qPrintable(QStringLiteral(", answering read command %1").arg(int(*opcoes.comandoLeitura)))
                    : "");
    std::unique_ptr<ArquivoPeso> arquivo;
    if (!opcoes.arquivo.isEmpty()) {
        arquivo = std::make_unique<ArquivoPeso>(simulador, opcoes.arquivo, formatoArquivoDoModelo(opcoes.modelo));
        std::printf("balanca-simulador: writing the weight to %s\n", qPrintable(opcoes.arquivo));
    }
    std::unique_ptr<TerminalBalanca> terminal;
    if (opcoes.pty) {
        terminal = std::make_unique<TerminalBalanca>(simulador);
        if (!terminal->abre()) {
            std::fprintf(stderr, "balanca-simulador: no pseudo-terminal: %s\n", qPrintable(terminal->erro()));
            return 1;
        }
        std::printf("balanca-simulador: serial scale on %s\n", qPrintable(terminal->dispositivo()));
    }
    std::unique_ptr<TerminalLeitor> leitor;
    std::unique_ptr<EntradaCodigos> entrada;
    if (opcoes.leitorPty) {
        leitor = std::make_unique<TerminalLeitor>(opcoes.leitorInicio, opcoes.leitorFim);
        if (!leitor->abre()) {
            std::fprintf(stderr, "balanca-simulador: no pseudo-terminal for the reader: %s\n",
                         qPrintable(leitor->erro()));
            return 1;
        }
        std::printf("balanca-simulador: barcode reader on %s\n", qPrintable(leitor->dispositivo()));
        if (opcoes.semJanela) {
            entrada = std::make_unique<EntradaCodigos>();
            QObject::connect(entrada.get(), &EntradaCodigos::codigo, leitor.get(), [&leitor](const QByteArray &codigo) {
                if (!leitor->envia(codigo))
                    std::fprintf(stderr, "balanca-simulador: code not sent: %s\n", codigo.constData());
            });
        }
    }
    std::fflush(stdout);
    std::unique_ptr<ReprodutorRoteiro> reprodutor;
    if (roteiro) {
        reprodutor = std::make_unique<ReprodutorRoteiro>(simulador, *roteiro);
        reprodutor->inicia();
    }
    simulador.inicia();

    std::unique_ptr<JanelaSimulador> janela;
    if (!opcoes.semJanela) {
        janela = std::make_unique<JanelaSimulador>(simulador, servidor);
        if (leitor)
            janela->adicionaLeitor(*leitor);
        janela->mostraAoLado();
    }
    return QCoreApplication::exec();
}
} // namespace

int main(int argc, char **argv)
{
    const QStringList argumentos = argumentosDe(argc, argv);
    QString erro;
    const auto opcoes = OpcoesSimulador::interpreta(argumentos, erro);
    if (!opcoes) {
        std::fprintf(stderr, "balanca-simulador: %s\n", qPrintable(erro));
        return 2;
    }
    std::optional<RoteiroBalanca> roteiro;
    if (!opcoes->roteiro.isEmpty()) {
        roteiro = RoteiroBalanca::carrega(opcoes->roteiro, formatoDoModelo(opcoes->modelo)->pesoMaximo(), erro);
        if (!roteiro) {
            std::fprintf(stderr, "balanca-simulador: --roteiro %s\n", qPrintable(erro));
            return 2;
        }
    }
    // Without a window no display is needed, so scripts and tests run it anywhere.
    if (opcoes->semJanela) {
        QCoreApplication app(argc, argv);
        return executa(*opcoes, roteiro);
    }
    QApplication app(argc, argv);
    return executa(*opcoes, roteiro);
}
