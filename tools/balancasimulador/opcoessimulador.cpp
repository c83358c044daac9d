/*
 * Turns the argument list into a checked set of options. It declares the options, parses them,
 * then checks the values one by one and stops at the first bad one, leaving the reason in erro. An
 * option that is not given keeps the initial value of its member in the class. The model is
 * settled before the weight, because the weight's upper limit comes from the model's frame.
 */
#include "opcoessimulador.h"

#include "textopeso.h"

#include "modelosbalanca.h"
#include "textoescapado.h"

#include <QCommandLineParser>

#include <utility>

// The result is built in a local object and returned only when every check has passed, so the
// caller gets no half-filled options.
std::optional<OpcoesSimulador> OpcoesSimulador::interpreta(const QStringList &argumentos, QString &erro)
{
    QCommandLineParser leitor;
    leitor.setApplicationDescription(QStringLiteral("A scale that sends its frames over TCP on 127.0.0.1."));
    leitor.addHelpOption();
    // The names come from modelosBalanca(), so the help and the error below follow that list; a
    // new name must also be known to formatoDoModelo or it is refused.
    const QCommandLineOption modelo(QStringLiteral("modelo"),
                                    QStringLiteral("Scale model whose frames are sent: %1 (default GENERICA).")
                                        .arg(modelosBalanca().join(QStringLiteral(", "))),
                                    QStringLiteral("NOME"));
    // The defaults quoted in these help texts are plain words; the real ones are the initial
    // values in the class, so change both together.
    const QCommandLineOption porta(
        QStringLiteral("porta"), QStringLiteral("TCP port (default 4001; 0 takes a free one, printed when listening)."),
        QStringLiteral("N"));
    const QCommandLineOption peso(QStringLiteral("peso"), QStringLiteral("Initial weight in kg (default 0)."),
                                  QStringLiteral("KG"));
    const QCommandLineOption instavel(QStringLiteral("instavel"), QStringLiteral("Start with the weight moving."));
    const QCommandLineOption intervalo(QStringLiteral("intervalo"),
                                       QStringLiteral("Milliseconds between frames (default 200)."),
                                       QStringLiteral("MS"));
    const QCommandLineOption arquivo(
        QStringLiteral("arquivo"),
        QStringLiteral("Also write the weight's text to this file at each frame, as the model's file reader takes it."),
        QStringLiteral("PATH"));
    const QCommandLineOption pty(QStringLiteral("pty"),
                                 QStringLiteral("Also send the frames to a pseudo-terminal and print its device."));
    const QCommandLineOption roteiro(
        QStringLiteral("roteiro"),
        QStringLiteral("Play this script of readings, one step a line: weight in kg, E (stable) or I (moving), "
                       "milliseconds it holds (\"20.350 E 2000\"); after the last step it starts again."),
        QStringLiteral("ARQUIVO"));
    const QCommandLineOption comandoLeitura(
        QStringLiteral("comando-leitura"),
        QStringLiteral("Request/reply scale: send nothing by itself, answer one frame per received character of this "
                       "code (1-255, e.g. 5), on TCP and on the pseudo-terminal."),
        QStringLiteral("CODIGO"));
    const QCommandLineOption leitorPty(
        QStringLiteral("leitor-pty"),
        QStringLiteral("Also a serial barcode reader on a pseudo-terminal of its own (its device is printed): it sends "
                       "each line of standard input (without a window) or each code of the window's field."));
    const QCommandLineOption leitorInicio(
        QStringLiteral("leitor-inicio"),
        QStringLiteral("Text the reader sends before each code (default none); escapes \\r, \\n, \\t, \\\\ "
                       "and \\xHH."),
        QStringLiteral("TEXTO"));
    const QCommandLineOption leitorFim(
        QStringLiteral("leitor-fim"),
        QStringLiteral("Text the reader sends after each code (default \\r\\n), with the same escapes."),
        QStringLiteral("TEXTO"));
    const QCommandLineOption semJanela(QStringLiteral("sem-janela"), QStringLiteral("No window; runs until killed."));
    leitor.addOptions({modelo, porta, peso, instavel, intervalo, roteiro, comandoLeitura, arquivo, pty, leitorPty,
                       leitorInicio, leitorFim, semJanela});
    // parse() only reports a failure, whereas process() would print the message and end the
    // program itself, leaving the caller no say in it.
    if (!leitor.parse(argumentos)) {
        erro = leitor.errorText();
        return std::nullopt;
    }
    // Help takes the same way out as an error: no options, and the help text in erro for the
    // caller to print.
    if (leitor.isSet(QStringLiteral("help"))) {
        erro = leitor.helpText();
        return std::nullopt;
    }
    if (!leitor.positionalArguments().isEmpty()) {
        erro = QStringLiteral("unexpected argument: %1").arg(leitor.positionalArguments().first());
        return std::nullopt;
    }

    OpcoesSimulador opcoes;
    // Shared by the conversions below; each one overwrites it before it is tested.
    bool ok = true;
    if (leitor.isSet(modelo)) {
        // Stored trimmed and in upper case, so " toledo " is kept and later printed as "TOLEDO".
        opcoes.modelo = leitor.value(modelo).trimmed().toUpper();
        if (!formatoDoModelo(opcoes.modelo)) {
            erro = QStringLiteral("--modelo must be one of %1").arg(modelosBalanca().join(QStringLiteral(", ")));
            return std::nullopt;
        }
    }
    // Never null here: the name is either the default or one that has just passed the check above.
    const double pesoMaximo = formatoDoModelo(opcoes.modelo)->pesoMaximo();
    if (leitor.isSet(porta)) {
        const uint valor = leitor.value(porta).toUInt(&ok);
        // Checked before the cast to 16 bits, which would turn 65537 into port 1.
        if (!ok || valor > 65535) {
            erro = QStringLiteral("--porta must be a port from 0 to 65535");
            return std::nullopt;
        }
        opcoes.porta = static_cast<quint16>(valor);
    }
    if (leitor.isSet(peso)) {
        // A weight the scale cannot show is refused here rather than sent as another one.
        const auto lido = pesoDoTexto(leitor.value(peso));
        ok = lido.has_value();
        opcoes.peso = lido.value_or(0.0);
        // The limit depends on the model: 1000 kg is refused for GENERICA, which ends at 999.999,
        // but fits TOLEDO, which goes up to 9999.99.
        if (!ok || opcoes.peso < 0.0 || opcoes.peso > pesoMaximo) {
            erro = QStringLiteral("--peso must be a weight from 0 to %1 kg").arg(pesoMaximo, 0, 'f', 3);
            return std::nullopt;
        }
    }
    if (leitor.isSet(intervalo)) {
        opcoes.intervalo = leitor.value(intervalo).toInt(&ok);
        // Zero is refused as well as negative numbers, so the simulator gets an interval of at
        // least 1 ms.
        if (!ok || opcoes.intervalo < 1) {
            erro = QStringLiteral("--intervalo must be a positive number of milliseconds");
            return std::nullopt;
        }
    }
    if (leitor.isSet(comandoLeitura)) {
        // The value is a character's code, not the character itself: "5" means byte 5, not the
        // digit '5', which is code 53.
        const uint codigo = leitor.value(comandoLeitura).toUInt(&ok);
        if (!ok || codigo < 1 || codigo > 255) {
            erro = QStringLiteral("--comando-leitura must be a character code from 1 to 255");
            return std::nullopt;
        }
        opcoes.comandoLeitura = static_cast<char>(codigo);
    }
    opcoes.leitorPty = leitor.isSet(leitorPty);
    // Without a reader these texts would have no effect, so they are refused rather than silently
    // dropped.
    if ((leitor.isSet(leitorInicio) || leitor.isSet(leitorFim)) && !opcoes.leitorPty) {
        erro = QStringLiteral("--leitor-inicio and --leitor-fim need --leitor-pty");
        return std::nullopt;
    }
    // Pairs each option with the member it fills, so both texts go through the same decoding and
    // the same error message.
    for (const auto &[opcao, destino] :
         {std::pair{&leitorInicio, &opcoes.leitorInicio}, std::pair{&leitorFim, &opcoes.leitorFim}}) {
        // Skipping keeps the defaults: nothing before the code and "\r\n" after it. An option
        // given with an empty text does replace the default.
        if (!leitor.isSet(*opcao))
            continue;
        const auto bytes = textoDeEscapes(leitor.value(*opcao), erro);
        if (!bytes) {
            // Puts the option's name before the reason that textoDeEscapes left in erro, since
            // that function is not told which option it decodes.
            erro = QStringLiteral("--%1: %2").arg(opcao->names().first(), erro);
            return std::nullopt;
        }
        *destino = *bytes;
    }
    // value() gives an empty string for an option that was not set, which is how this class says
    // there is no script; the weight file's path below works the same way.
    opcoes.roteiro = leitor.value(roteiro);
    // The switch is the negative of the member: giving --instavel makes estavel false.
    opcoes.estavel = !leitor.isSet(instavel);
    opcoes.semJanela = leitor.isSet(semJanela);
    opcoes.arquivo = leitor.value(arquivo);
    opcoes.pty = leitor.isSet(pty);
    return opcoes;
}
