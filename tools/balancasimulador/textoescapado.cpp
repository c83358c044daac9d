/*
 * Decodes escaped text in one pass from left to right; each escape moves i past the characters it
 * used, and the first error discards the bytes gathered so far.
 */
#include "textoescapado.h"

std::optional<QByteArray> textoDeEscapes(const QString &texto, QString &erro)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c.unicode() > 0xFF) {
            erro = QStringLiteral("\"%1\" is not a Latin-1 character").arg(c);
            return std::nullopt;
        }
        if (c != QLatin1Char('\\')) {
            bytes.append(static_cast<char>(c.unicode()));
            continue;
        }
        // A backslash at the very end gives a null QChar, which matches no case and so ends in the
        // unknown escape error.
        const QChar escape = i + 1 < texto.size() ? texto.at(++i) : QChar();
        switch (escape.unicode()) {
        case 'r': bytes.append('\r'); break;
        case 'n': bytes.append('\n'); break;
        case 't': bytes.append('\t'); break;
        case '\\': bytes.append('\\'); break;
        case 'x': {
            bool ok = false;
            const uint valor = texto.mid(i + 1, 2).toUInt(&ok, 16);
            // A single digit also converts, so the length is checked too: a text ending in \x2 is
            // refused.
            if (!ok || texto.mid(i + 1, 2).size() != 2) {
                erro = QStringLiteral("\\x needs two hex digits in \"%1\"").arg(texto);
                return std::nullopt;
            }
            bytes.append(static_cast<char>(valor));
            // Leaves i on the second digit; the loop's ++i then steps past it.
            i += 2;
            break;
        }
        default:
            erro = QStringLiteral("unknown escape \\%1 in \"%2\" (\\r, \\n, \\t, \\\\ or \\xHH)").arg(escape, texto);
            return std::nullopt;
        }
    }
    return bytes;
}
