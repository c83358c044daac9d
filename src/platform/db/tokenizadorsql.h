#pragma once
// Splits an SQL or PL/SQL text into tokens that keep their original text, so a statement can be
// rewritten token by token and joined back. Literals, quoted identifiers and comments are single
// tokens: nothing inside them is ever taken for a bind, a keyword or an operator.
#include <QList>
#include <QString>

enum class TipoToken {
    Espaco,
    Comentario,          // -- to end of line, or /* ... */
    Literal,             // '...' with '' inside
    IdentificadorCitado, // "..."
    Palavra,             // identifier or keyword (letters, digits, _ $ #)
    Numero,
    Bind,    // :name or :1 ; texto is the whole ":name"
    Simbolo, // operators and punctuation, ":=" and "::" included
    Pronto,  // text already in the server's form, put in by a rewrite; no pass touches it
};

struct Token {
    TipoToken tipo;
    QString texto;

    bool significativo() const { return tipo != TipoToken::Espaco && tipo != TipoToken::Comentario; }
    bool ePalavra(QLatin1StringView palavra) const
    {
        return tipo == TipoToken::Palavra && texto.compare(palavra, Qt::CaseInsensitive) == 0;
    }
    bool eSimbolo(QLatin1StringView simbolo) const { return tipo == TipoToken::Simbolo && texto == simbolo; }
    // Bind name without the colon.
    QString nomeBind() const { return texto.mid(1); }
};

QList<Token> tokenizaSql(const QString &sql);
QString juntaTokens(const QList<Token> &tokens);
