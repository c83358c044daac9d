#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The bytes of a text given on the command line with escapes for control characters: \r, \n, \t,
// \\ and \xHH (two hex digits, e.g. \x02 for STX); any other character stands for itself, as its
// Latin-1 byte. Nothing, with erro filled, for an unknown or cut escape or a character beyond Latin-1.
std::optional<QByteArray> textoDeEscapes(const QString &texto, QString &erro);
