#include "platform/db/tradutorpostgres.h"

#include "platform/db/errobanco.h"

namespace {

const QLatin1StringView kFimDeTabelaDerivada[] = {
    QLatin1StringView("WHERE"), QLatin1StringView("GROUP"), QLatin1StringView("ORDER"),
    QLatin1StringView("HAVING"), QLatin1StringView("UNION"), QLatin1StringView("INTERSECT"),
    QLatin1StringView("MINUS"), QLatin1StringView("EXCEPT"), QLatin1StringView("JOIN"),
    QLatin1StringView("LEFT"), QLatin1StringView("RIGHT"), QLatin1StringView("INNER"),
    QLatin1StringView("FULL"), QLatin1StringView("CROSS"), QLatin1StringView("NATURAL"),
    QLatin1StringView("ON"), QLatin1StringView("CONNECT"), QLatin1StringView("START"),
    QLatin1StringView("FOR"), QLatin1StringView("FETCH"), QLatin1StringView("USING")};

const QLatin1StringView kFimDeFrom[] = {
    QLatin1StringView("WHERE"), QLatin1StringView("GROUP"), QLatin1StringView("ORDER"),
    QLatin1StringView("HAVING"), QLatin1StringView("UNION"), QLatin1StringView("INTERSECT"),
    QLatin1StringView("MINUS"), QLatin1StringView("EXCEPT"), QLatin1StringView("CONNECT"),
    QLatin1StringView("START")};

template <std::size_t N>
bool umaDas(const Token &t, const QLatin1StringView (&palavras)[N])
{
    for (QLatin1StringView p : palavras)
        if (t.ePalavra(p))
            return true;
    return false;
}

bool parteDeNome(const Token &t)
{
    return t.tipo == TipoToken::Palavra || t.tipo == TipoToken::IdentificadorCitado;
}

// "DESCRICAO" in quotes means the unquoted name, as on the production database.
QString dobraCitado(const QString &citado)
{
    const QString dentro = citado.mid(1, citado.size() - 2);
    if (dentro.isEmpty() || dentro != dentro.toUpper() || dentro == dentro.toLower())
        return citado;
    return QLatin1Char('"') + dentro.toLower() + QLatin1Char('"');
}

// The name as the server stores it: unquoted parts fold to lower case, quoted ones keep theirs.
QString parteArmazenada(const Token &t)
{
    if (t.tipo == TipoToken::IdentificadorCitado)
        return t.texto.mid(1, t.texto.size() - 2);
    return t.texto.toLower();
}

// Qt's driver looks for placeholders without regard to comments: keep it from finding any there.
QString neutralizaComentario(const QString &comentario)
{
    QString texto;
    texto.reserve(comentario.size() + 4);
    for (qsizetype k = 0; k < comentario.size(); ++k) {
        const QChar c = comentario.at(k);
        // Qt also reads quotes there, and would then skip real placeholders or mangle literals.
        if (c == QLatin1Char('?') || c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`'))
            continue;
        texto += c;
        if (c == QLatin1Char(':') && (k == 0 || comentario.at(k - 1) != QLatin1Char(':'))
            && k + 1 < comentario.size() && comentario.at(k + 1) != QLatin1Char(':'))
            texto += QLatin1Char(':');
    }
    return texto;
}

QString tipoServidor(TipoParametro tipo)
{
    switch (tipo) {
    case TipoParametro::Real:
    case TipoParametro::Inteiro: return QStringLiteral("numeric");
    case TipoParametro::Data:
    case TipoParametro::DataHora: return QStringLiteral("timestamp(0)");
    default: return {};
    }
}

} // namespace

TradutorPostgres::TradutorPostgres(CatalogoPostgres &catalogo_, QSqlDatabase &conexao_, const TiposParametros &tipos_)
    : catalogo(catalogo_), conexao(conexao_), tipos(tipos_)
{
}

InstrucaoTraduzida TradutorPostgres::traduz(const QString &sql)
{
    tokens = tokenizaSql(sql);
    resultado = {};
    emBloco = false;
    traduzTokens();
    return resultado;
}

QString TradutorPostgres::traduzTrecho(const QList<Token> &trecho, QStringList &binds)
{
    tokens = trecho;
    resultado = {};
    resultado.binds = binds;
    emBloco = true;
    traduzTokens();
    binds = resultado.binds;
    return resultado.texto;
}

void TradutorPostgres::traduzTokens()
{
    marcaTabelasDerivadas();
    for (qsizetype i = 0; i < tokens.size(); ++i)
        traduzToken(i);
    resultado.texto = juntaTokens(tokens);
}

// PostgreSQL requires an alias on every derived table; Oracle does not.
void TradutorPostgres::marcaTabelasDerivadas()
{
    struct Abertura {
        qsizetype indice;
        bool derivada;
    };
    QList<Abertura> pilha;
    QList<bool> emFrom{false};
    int contador = 0;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const Token &t = tokens[i];
        if (!t.significativo())
            continue;
        if (t.ePalavra(QLatin1StringView("FROM"))) {
            emFrom.last() = true;
        } else if (umaDas(t, kFimDeFrom)) {
            emFrom.last() = false;
        } else if (t.eSimbolo(QLatin1StringView("("))) {
            const qsizetype antes = anteriorSignificativo(i);
            qsizetype depois = proximoSignificativo(i);
            while (depois >= 0 && tokens[depois].eSimbolo(QLatin1StringView("("))) // ((SELECT ...) UNION (...))
                depois = proximoSignificativo(depois);
            const bool consulta = depois >= 0
                && (tokens[depois].ePalavra(QLatin1StringView("SELECT")) || tokens[depois].ePalavra(QLatin1StringView("WITH")));
            const bool posicaoDeTabela = antes >= 0
                && (tokens[antes].ePalavra(QLatin1StringView("FROM")) || tokens[antes].ePalavra(QLatin1StringView("JOIN"))
                    || (tokens[antes].eSimbolo(QLatin1StringView(",")) && emFrom.last()));
            pilha.append({i, consulta && posicaoDeTabela});
            emFrom.append(false);
        } else if (t.eSimbolo(QLatin1StringView(")")) && !pilha.isEmpty()) {
            const Abertura abertura = pilha.takeLast();
            emFrom.removeLast();
            if (!abertura.derivada)
                continue;
            const qsizetype depois = proximoSignificativo(i);
            const bool temAlias = depois >= 0 && parteDeNome(tokens[depois]) && !umaDas(tokens[depois], kFimDeTabelaDerivada);
            if (!temAlias)
                tokens[i].texto += QStringLiteral(" derivada_%1").arg(++contador);
        }
    }
}

void TradutorPostgres::traduzToken(qsizetype i)
{
    Token &t = tokens[i];
    if (t.texto.isEmpty())
        return; // consumed by the dotted name before it
    switch (t.tipo) {
    case TipoToken::Comentario:
        t.texto = neutralizaComentario(t.texto);
        break;
    case TipoToken::Bind:
        traduzBind(t);
        break;
    case TipoToken::Simbolo:
        if (t.texto == QLatin1StringView("::"))
            t.texto = QStringLiteral(":");
        break;
    case TipoToken::Palavra:
    case TipoToken::IdentificadorCitado: {
        const qsizetype antes = anteriorSignificativo(i);
        if (antes < 0 || !tokens[antes].eSimbolo(QLatin1StringView(".")))
            traduzNomeComposto(i);
        break;
    }
    default:
        break;
    }
}

// Numbers and dates get an explicit type: left untyped, the server guesses from the context
// (1.5 bound into ":a + 1" would become an integer). Text stays untyped so that the server
// converts it by context, as the production database converts implicitly.
void TradutorPostgres::traduzBind(Token &t)
{
    const QString nome = t.nomeBind().toUpper();
    qsizetype indice = resultado.binds.indexOf(nome);
    if (indice < 0) {
        resultado.binds.append(nome);
        indice = resultado.binds.size() - 1;
    }
    const QString marcador = QLatin1Char('$') + QString::number(indice + 1);
    const QString tipo = emBloco ? QString() : tipoServidor(tipoDe(tipos, nome));
    t.texto = tipo.isEmpty() ? marcador : QStringLiteral("CAST(%1 AS %2)").arg(marcador, tipo);
}

// A dotted name starting at i: sequences, package routines, zero-argument routines, quoted names.
qsizetype TradutorPostgres::traduzNomeComposto(qsizetype i)
{
    QList<qsizetype> partes{i};
    while (partes.last() + 2 < tokens.size() && tokens[partes.last() + 1].eSimbolo(QLatin1StringView("."))
           && parteDeNome(tokens[partes.last() + 2]))
        partes.append(partes.last() + 2);
    const qsizetype ultima = partes.last();
    auto apaga = [&] {
        for (qsizetype k = i + 1; k <= ultima; ++k)
            tokens[k].texto.clear();
    };
    const Token &fim = tokens[ultima];

    if (partes.size() >= 2 && (fim.ePalavra(QLatin1StringView("NEXTVAL")) || fim.ePalavra(QLatin1StringView("CURRVAL")))) {
        QStringList sequencia;
        for (qsizetype k = 0; k + 1 < partes.size(); ++k)
            sequencia.append(parteArmazenada(tokens[partes[k]]));
        tokens[i].texto = QStringLiteral("%1('%2')").arg(fim.texto.left(4).toLower() + QStringLiteral("val"), sequencia.join(QLatin1Char('.')));
        apaga();
        return ultima;
    }
    if (partes.size() == 3) {
        const QString esquema = parteArmazenada(tokens[i]);
        const QString rotina = parteArmazenada(tokens[partes[1]]) + QLatin1Char('.') + parteArmazenada(fim);
        if (!catalogo.tipoRotina(conexao, esquema, rotina)) {
            if (catalogo.eTabela(conexao, esquema, parteArmazenada(tokens[partes[1]]))) {
                for (qsizetype k : partes) // schema.table.column: a column
                    if (tokens[k].tipo == TipoToken::IdentificadorCitado)
                        tokens[k].texto = dobraCitado(tokens[k].texto);
                return ultima;
            }
            // A package variable: kept for the session as a setting of the same name.
            tokens[i].texto = QStringLiteral("current_setting('%1.%2', true)").arg(esquema, rotina);
            apaga();
            return ultima;
        }
        QString texto = esquema + QStringLiteral(".\"") + rotina + QLatin1Char('"');
        if (!seguidoDeParentese(ultima) && catalogo.rotinaSemArgumentos(conexao, esquema, rotina))
            texto += QStringLiteral("()");
        tokens[i].texto = texto;
        apaga();
        return ultima;
    }
    for (qsizetype k : partes)
        if (tokens[k].tipo == TipoToken::IdentificadorCitado)
            tokens[k].texto = dobraCitado(tokens[k].texto);
    if (partes.size() == 2 && tokens[i].tipo == TipoToken::Palavra && !seguidoDeParentese(ultima)
        && catalogo.eEsquema(conexao, tokens[i].texto)
        && catalogo.rotinaSemArgumentos(conexao, parteArmazenada(tokens[i]), parteArmazenada(fim)))
        tokens[ultima].texto += QStringLiteral("()");
    if (partes.size() == 1 && tokens[i].tipo == TipoToken::Palavra)
        traduzPalavra(i);
    return ultima;
}

void TradutorPostgres::traduzPalavra(qsizetype i)
{
    Token &t = tokens[i];
    if (t.ePalavra(QLatin1StringView("SYSDATE"))) {
        t.texto = QStringLiteral("oracle.sysdate()");
    } else if (t.ePalavra(QLatin1StringView("NVL")) && seguidoDeParentese(i)) {
        t.texto = QStringLiteral("COALESCE");
    } else if ((t.ePalavra(QLatin1StringView("LEAST")) || t.ePalavra(QLatin1StringView("GREATEST"))) && seguidoDeParentese(i)) {
        // Oracle's rule: a NULL argument gives NULL (PostgreSQL's own ignore NULLs).
        t.texto = QStringLiteral("oracle.") + t.texto.toLower();
    } else if (t.ePalavra(QLatin1StringView("DELETE"))) {
        const qsizetype antes = anteriorSignificativo(i);
        const qsizetype depois = proximoSignificativo(i);
        if ((antes < 0 || tokens[antes].eSimbolo(QLatin1StringView(";"))) && depois >= 0
            && tokens[depois].tipo == TipoToken::Palavra
            && !tokens[depois].ePalavra(QLatin1StringView("FROM")))
            t.texto += QStringLiteral(" FROM");
    }
}

qsizetype TradutorPostgres::proximoSignificativo(qsizetype i) const
{
    for (qsizetype k = i + 1; k < tokens.size(); ++k)
        if (tokens[k].significativo() && !tokens[k].texto.isEmpty())
            return k;
    return -1;
}

qsizetype TradutorPostgres::anteriorSignificativo(qsizetype i) const
{
    for (qsizetype k = i - 1; k >= 0; --k)
        if (tokens[k].significativo() && !tokens[k].texto.isEmpty())
            return k;
    return -1;
}

bool TradutorPostgres::seguidoDeParentese(qsizetype i) const
{
    const qsizetype depois = proximoSignificativo(i);
    return depois >= 0 && tokens[depois].eSimbolo(QLatin1StringView("("));
}
