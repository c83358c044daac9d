/*
 * Cuts a statement into tokens in one pass from left to right, and joins them back. The reader
 * holds one position: proximo looks at the character there, moves the position past the token it
 * recognises and returns its type, and tokens takes the text between the old and the new position.
 * As the pieces are cut with no gap or overlap, joining an unchanged list gives back the exact
 * input.
 */
#include "platform/db/tokenizadorsql.h"

namespace {

bool inicioPalavra(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}
// A $ or # may continue a word but not start one. Binds use this test too, right after the colon,
// so :1 is accepted although a word can't begin with a digit.
bool continuaPalavra(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

class Leitor {
public:
    explicit Leitor(const QString &sql) : s(sql), n(sql.size()) { }

    QList<Token> tokens()
    {
        QList<Token> lista;
        while (i < n) {
            const qsizetype inicio = i;
            const TipoToken tipo = proximo();
            lista.append({tipo, s.mid(inicio, i - inicio)});
        }
        return lista;
    }

private:
    // Past the end this gives a null character, which matches none of the tests, so the look-ahead
    // needs no bounds checks.
    QChar em(qsizetype k) const { return k < n ? s.at(k) : QChar(); }

    TipoToken proximo()
    {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            while (i < n && s.at(i).isSpace())
                ++i;
            return TipoToken::Espaco;
        }
        if (c == QLatin1Char('-') && em(i + 1) == QLatin1Char('-')) {
            while (i < n && s.at(i) != QLatin1Char('\n'))
                ++i;
            return TipoToken::Comentario;
        }
        if (c == QLatin1Char('/') && em(i + 1) == QLatin1Char('*')) {
            const qsizetype fim = s.indexOf(QLatin1String("*/"), i + 2);
            i = fim < 0 ? n : fim + 2;
            return TipoToken::Comentario;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            citado(c);
            return c == QLatin1Char('\'') ? TipoToken::Literal : TipoToken::IdentificadorCitado;
        }
        if (inicioPalavra(c)) {
            while (i < n && continuaPalavra(s.at(i)))
                ++i;
            return TipoToken::Palavra;
        }
        if (c.isDigit() || (c == QLatin1Char('.') && em(i + 1).isDigit())) {
            numero();
            return TipoToken::Numero;
        }
        // Both two-character forms are tested before the bind: in x::text the second colon would
        // otherwise start a bind named text. A colon followed by neither falls through and becomes
        // a one-character symbol.
        if (c == QLatin1Char(':')) {
            const QChar d = em(i + 1);
            if (d == QLatin1Char('=') || d == QLatin1Char(':')) {
                i += 2;
                return TipoToken::Simbolo;
            }
            if (continuaPalavra(d)) {
                ++i;
                while (i < n && continuaPalavra(s.at(i)))
                    ++i;
                return TipoToken::Bind;
            }
        }
        static const QLatin1StringView duplos[]
            = {QLatin1StringView("||"), QLatin1StringView("<="), QLatin1StringView(">="),
               QLatin1StringView("<>"), QLatin1StringView("!="), QLatin1StringView("=>"),
               QLatin1StringView("**"), QLatin1StringView(".."), QLatin1StringView("^=")};
        for (QLatin1StringView d : duplos) {
            if (QStringView(s).mid(i, 2) == d) {
                i += 2;
                return TipoToken::Simbolo;
            }
        }
        ++i;
        return TipoToken::Simbolo;
    }

    // A doubled quote inside stands for one quote; an unterminated one runs to the end.
    void citado(QChar aspa)
    {
        ++i;
        while (i < n) {
            if (s.at(i) == aspa) {
                if (em(i + 1) == aspa) {
                    i += 2;
                    continue;
                }
                ++i;
                return;
            }
            ++i;
        }
    }

    void numero()
    {
        while (i < n && s.at(i).isDigit())
            ++i;
        // A dot followed by another dot is a range, not a decimal point: 1..10 gives 1, then ..,
        // then 10.
        if (em(i) == QLatin1Char('.') && em(i + 1) != QLatin1Char('.')) {
            ++i;
            while (i < n && s.at(i).isDigit())
                ++i;
        }
        // An e is an exponent only when a digit follows, with or without a sign: 2e-3 is one
        // number, while 2else gives 2 and the word else.
        if ((em(i) == QLatin1Char('e') || em(i) == QLatin1Char('E'))
            && (em(i + 1).isDigit()
                || ((em(i + 1) == QLatin1Char('+') || em(i + 1) == QLatin1Char('-')) && em(i + 2).isDigit()))) {
            i += 2;
            while (i < n && s.at(i).isDigit())
                ++i;
        }
    }

    const QString &s;
    const qsizetype n;
    qsizetype i = 0;
};

} // namespace

QList<Token> tokenizaSql(const QString &sql)
{
    return Leitor(sql).tokens();
}

QString juntaTokens(const QList<Token> &tokens)
{
    QString texto;
    for (const Token &t : tokens)
        texto += t.texto;
    return texto;
}
