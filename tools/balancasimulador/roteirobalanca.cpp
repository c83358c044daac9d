/*
 * Turns script text into a list of checked steps, or into one error message. carrega() reads the
 * file and hands its text to interpreta(), which strips comments, skips blank lines and gives the
 * fields of the others to passoDaLinha(). The first bad line ends the parse, so a caller gets a
 * whole script or none. The message grows on its way out: the reason, then the line number, then
 * the path if a file was read.
 */
#include "roteirobalanca.h"

#include "textopeso.h"

#include <QFile>
#include <QRegularExpression>

namespace {

std::optional<PassoRoteiro> passoDaLinha(const QStringList &campos, double pesoMaximo, QString &erro)
{
    if (campos.size() != 3) {
        erro = QStringLiteral("expected: weight, E or I, pause in ms");
        return std::nullopt;
    }
    PassoRoteiro passo;
    bool ok = false;
    const auto peso = pesoDoTexto(campos[0]);
    passo.peso = peso.value_or(-1.0);
    if (!peso || passo.peso < 0.0 || passo.peso > pesoMaximo) {
        erro = QStringLiteral("weight must be from 0 to %1 kg").arg(pesoMaximo, 0, 'f', 3);
        return std::nullopt;
    }
    // Matched exactly, so a lowercase e is refused.
    if (campos[1] != QLatin1StringView("E") && campos[1] != QLatin1StringView("I")) {
        erro = QStringLiteral("stability must be E (stable) or I (moving)");
        return std::nullopt;
    }
    passo.estavel = campos[1] == QLatin1StringView("E");
    passo.pausa = campos[2].toInt(&ok);
    // A step of no time would never reach a frame, and a script of such steps would spin.
    if (!ok || passo.pausa < 1) {
        erro = QStringLiteral("pause must be a positive number of milliseconds");
        return std::nullopt;
    }
    return passo;
}

} // namespace

std::optional<RoteiroBalanca> RoteiroBalanca::interpreta(const QString &texto, double pesoMaximo, QString &erro)
{
    static const QRegularExpression espacos(QStringLiteral("\\s+"));
    RoteiroBalanca roteiro;
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        // "12.480 I 300  # moving" becomes "12.480 I 300", and a line of comment alone becomes
        // empty. Without the trim, a space at either end would give split() an extra empty field,
        // and the count of three would fail.
        const QString linha = linhas[i].section(QLatin1Char('#'), 0, 0).trimmed();
        if (linha.isEmpty())
            continue;
        QString motivo;
        const auto passo = passoDaLinha(linha.split(espacos), pesoMaximo, motivo);
        if (!passo) {
            // Skipped lines count too, so the number is the one an editor shows.
            erro = QStringLiteral("line %1: %2").arg(i + 1).arg(motivo);
            return std::nullopt;
        }
        roteiro.m_passos.append(*passo);
    }
    if (roteiro.m_passos.isEmpty()) {
        erro = QStringLiteral("the script has no step");
        return std::nullopt;
    }
    return roteiro;
}

std::optional<RoteiroBalanca> RoteiroBalanca::carrega(const QString &caminho, double pesoMaximo, QString &erro)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly | QIODevice::Text)) {
        erro = QStringLiteral("%1: %2").arg(caminho, arquivo.errorString());
        return std::nullopt;
    }
    const auto roteiro = interpreta(QString::fromUtf8(arquivo.readAll()), pesoMaximo, erro);
    if (!roteiro)
        erro = QStringLiteral("%1: %2").arg(caminho, erro);
    return roteiro;
}
