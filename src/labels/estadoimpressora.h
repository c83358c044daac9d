#pragma once
// What a network label printer says of itself when asked with "~HS" (host status): three lines,
// each between STX and ETX and followed by CR LF. The first line's second and third fields are the
// paper-out and pause flags; the second line's third field is the head-up (open) flag.
#include <QByteArray>
#include <QString>

#include <optional>

struct EstadoImpressora {
    bool semPapel = false;
    bool pausada = false;
    bool cabecaAberta = false;
};

// True once the answer holds its three lines (a printer may send them in several pieces).
bool respostaEstadoCompleta(const QByteArray &resposta);
// The flags of a complete answer; nothing when the answer is incomplete or not a status answer.
std::optional<EstadoImpressora> lerRespostaEstado(const QByteArray &resposta);
// The operator's text for a printer that cannot print now, one line per problem; empty when it
// is ready.
QString problemaDaImpressora(const EstadoImpressora &estado);
