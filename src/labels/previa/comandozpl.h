#pragma once
// One command of a ZPL stream as the printer reads it: its prefix (^ or ~), its name and what
// follows the name up to the next command, unsplit (field data keeps its commas).
#include <QByteArray>
#include <QList>

struct ComandoZPL {
    char prefixo = '^';
    // Two letters (FO, BC, XA...); ^A keeps the single letter "A" and its font stays in `texto`.
    QByteArray nome;
    QByteArray texto;
    // Where the command starts in the stream, for the author's list of what the preview lacks.
    qsizetype posicao = 0;

    // The text split at commas, each part trimmed; a missing part reads as empty.
    QList<QByteArray> parametros() const;
    QByteArray parametro(int indice) const;

    bool operator==(const ComandoZPL &outro) const = default;
};

// The commands of a stream in order. Line breaks between and inside commands are dropped, as the
// printer drops them; text before the first prefix is ignored.
QList<ComandoZPL> LeComandosZPL(const QByteArray &zpl);
