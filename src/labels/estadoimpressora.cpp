/*
 * Reads a printer's status answer and words its problems for the operator. The answer is cut into
 * the pieces framed by STX and ETX; respostaEstadoCompleta tells whether enough have arrived,
 * lerRespostaEstado extracts three flags from them, and problemaDaImpressora turns those into
 * messages.
 */
#include "labels/estadoimpressora.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

namespace {

constexpr char stx = '\x02';
constexpr char etx = '\x03';
constexpr qsizetype linhasDaResposta = 3;

// The text between each STX and the ETX that follows it, in order.
QList<QByteArray> linhasEntreStxEtx(const QByteArray &resposta)
{
    QList<QByteArray> linhas;
    qsizetype inicio = resposta.indexOf(stx);
    while (inicio >= 0) {
        const qsizetype fim = resposta.indexOf(etx, inicio + 1);
        // A piece whose ETX has not arrived is left out, so a partly received answer counts as
        // incomplete.
        if (fim < 0)
            break;
        linhas.append(resposta.mid(inicio + 1, fim - inicio - 1));
        // Searching on from the ETX skips whatever lies between pieces, such as line breaks.
        inicio = resposta.indexOf(stx, fim + 1);
    }
    return linhas;
}

// A flag field holds exactly "0" or "1"; anything else means the answer is not a status answer.
std::optional<bool> bandeira(const QList<QByteArray> &campos, qsizetype indice)
{
    if (indice >= campos.size())
        return std::nullopt;
    const QByteArray campo = campos.at(indice).trimmed();
    if (campo == "0")
        return false;
    if (campo == "1")
        return true;
    return std::nullopt;
}

} // namespace

bool respostaEstadoCompleta(const QByteArray &resposta)
{
    return linhasEntreStxEtx(resposta).size() >= linhasDaResposta;
}

std::optional<EstadoImpressora> lerRespostaEstado(const QByteArray &resposta)
{
    const QList<QByteArray> linhas = linhasEntreStxEtx(resposta);
    // The third piece must be present although its content is not used.
    if (linhas.size() < linhasDaResposta)
        return std::nullopt;
    const QList<QByteArray> primeira = linhas.at(0).split(',');
    const QList<QByteArray> segunda = linhas.at(1).split(',');
    // Positions count from 0: a first piece "030,1,0" means out of paper and not paused.
    const auto papel = bandeira(primeira, 1);
    const auto pausa = bandeira(primeira, 2);
    const auto cabeca = bandeira(segunda, 2);
    // These test whether each flag could be read, not its value; a readable "0" passes.
    if (!papel || !pausa || !cabeca)
        return std::nullopt;
    return EstadoImpressora{*papel, *pausa, *cabeca};
}

// Several problems can hold at once and are separated by carriage returns; an empty text means
// none of the three.
QString problemaDaImpressora(const EstadoImpressora &estado)
{
    QStringList problemas;
    if (estado.semPapel)
        problemas.append(QCoreApplication::translate("SaidaImpressora", "Impressora sem papel"));
    if (estado.cabecaAberta)
        problemas.append(QCoreApplication::translate("SaidaImpressora", "Cabeça da impressora aberta"));
    if (estado.pausada)
        problemas.append(QCoreApplication::translate("SaidaImpressora", "Impressora em pausa"));
    return problemas.join(QLatin1Char('\r'));
}
