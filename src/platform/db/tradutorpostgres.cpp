#include "platform/db/tradutorpostgres.h"

#include "platform/db/errobanco.h"

namespace {

const QLatin1StringView kFimDeTabelaDerivada[]
    = {QLatin1StringView("WHERE"),  QLatin1StringView("GROUP"),   QLatin1StringView("ORDER"),
       QLatin1StringView("HAVING"), QLatin1StringView("UNION"),   QLatin1StringView("INTERSECT"),
       QLatin1StringView("MINUS"),  QLatin1StringView("EXCEPT"),  QLatin1StringView("JOIN"),
       QLatin1StringView("LEFT"),   QLatin1StringView("RIGHT"),   QLatin1StringView("INNER"),
       QLatin1StringView("FULL"),   QLatin1StringView("CROSS"),   QLatin1StringView("NATURAL"),
       QLatin1StringView("ON"),     QLatin1StringView("CONNECT"), QLatin1StringView("START"),
       QLatin1StringView("FOR"),    QLatin1StringView("FETCH"),   QLatin1StringView("USING")};

const QLatin1StringView kFimDeFrom[]
    = {QLatin1StringView("WHERE"),  QLatin1StringView("GROUP"),  QLatin1StringView("ORDER"),
       QLatin1StringView("HAVING"), QLatin1StringView("UNION"),  QLatin1StringView("INTERSECT"),
       QLatin1StringView("MINUS"),  QLatin1StringView("EXCEPT"), QLatin1StringView("CONNECT"),
       QLatin1StringView("START")};

template <std::size_t N>
bool umaDas(const Token &t, const QLatin1StringView (&palavras)[N])
{
    for (QLatin1StringView p : palavras)
        if (t.ePalavra(p))
            return true;
    return false;
}

// A ")" that may carry the alias given to a derived table.
bool fechaParentese(const Token &t)
{
    return t.tipo == TipoToken::Simbolo && t.texto.startsWith(QLatin1Char(')'));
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
        // The server nests /* */ comments; the production database ends one at the first */.
        if (k >= 2 && c == QLatin1Char('*') && comentario.at(k - 1) == QLatin1Char('/'))
            texto += QLatin1Char(' ');
        // Qt also reads quotes there, and would then skip real placeholders or mangle literals.
        if (c == QLatin1Char('?') || c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`'))
            continue;
        texto += c;
        if (c == QLatin1Char(':') && (k == 0 || comentario.at(k - 1) != QLatin1Char(':')) && k + 1 < comentario.size()
            && comentario.at(k + 1) != QLatin1Char(':'))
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
{ }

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
    // Over the tokens already in the server's form: these move whole arguments around.
    traduzDecodes();
    traduzRownums();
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
                && (tokens[depois].ePalavra(QLatin1StringView("SELECT"))
                    || tokens[depois].ePalavra(QLatin1StringView("WITH")));
            const bool posicaoDeTabela = antes >= 0
                && (tokens[antes].ePalavra(QLatin1StringView("FROM"))
                    || tokens[antes].ePalavra(QLatin1StringView("JOIN"))
                    || (tokens[antes].eSimbolo(QLatin1StringView(",")) && emFrom.last()));
            pilha.append({i, consulta && posicaoDeTabela});
            emFrom.append(false);
        } else if (t.eSimbolo(QLatin1StringView(")")) && !pilha.isEmpty()) {
            const Abertura abertura = pilha.takeLast();
            emFrom.removeLast();
            if (!abertura.derivada)
                continue;
            const qsizetype depois = proximoSignificativo(i);
            const bool temAlias
                = depois >= 0 && parteDeNome(tokens[depois]) && !umaDas(tokens[depois], kFimDeTabelaDerivada);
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
    case TipoToken::Comentario: t.texto = neutralizaComentario(t.texto); break;
    case TipoToken::Literal:
        if (t.texto == QLatin1StringView("''"))
            t.texto = QStringLiteral("NULL"); // empty text is NULL in every position
        break;
    case TipoToken::Bind: traduzBind(t); break;
    case TipoToken::Simbolo:
        if (t.texto == QLatin1StringView("::"))
            t.texto = QStringLiteral(":");
        else if (t.texto == QLatin1StringView("(") && juncaoAntiga(i))
            throw ErroBanco(
                QStringLiteral("Junção externa com (+) não é usada nas instruções: escreva-a como LEFT JOIN"));
        break;
    case TipoToken::Palavra:
    case TipoToken::IdentificadorCitado: {
        const qsizetype antes = anteriorSignificativo(i);
        if (t.tipo == TipoToken::IdentificadorCitado)
            anotaNomeCitado(i);
        if (antes < 0 || !tokens[antes].eSimbolo(QLatin1StringView(".")))
            traduzNomeComposto(i);
        break;
    }
    default: break;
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
    QString tipo = emBloco ? QString() : tipoServidor(tipoDe(tipos, nome));
    // "x IS NULL" alone gives the server no type to guess: text, as an untyped NULL is.
    const qsizetype depois = proximoSignificativo(&t - tokens.data());
    if (!emBloco && tipo.isEmpty() && depois >= 0 && tokens[depois].ePalavra(QLatin1StringView("IS")))
        tipo = QStringLiteral("text");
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

    if (partes.size() >= 2
        && (fim.ePalavra(QLatin1StringView("NEXTVAL")) || fim.ePalavra(QLatin1StringView("CURRVAL")))) {
        QStringList sequencia;
        for (qsizetype k = 0; k + 1 < partes.size(); ++k)
            sequencia.append(parteArmazenada(tokens[partes[k]]));
        tokens[i].texto
            = QStringLiteral("%1('%2')")
                  .arg(fim.texto.left(4).toLower() + QStringLiteral("val"), sequencia.join(QLatin1Char('.')));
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
        converteArgumentos(ultima, esquema, rotina);
        return ultima;
    }
    for (qsizetype k : partes)
        if (tokens[k].tipo == TipoToken::IdentificadorCitado)
            tokens[k].texto = dobraCitado(tokens[k].texto);
    if (partes.size() == 2 && tokens[i].tipo == TipoToken::Palavra && !seguidoDeParentese(ultima)
        && catalogo.eEsquema(conexao, tokens[i].texto)
        && catalogo.rotinaSemArgumentos(conexao, parteArmazenada(tokens[i]), parteArmazenada(fim)))
        tokens[ultima].texto += QStringLiteral("()");
    if (partes.size() == 2 && tokens[i].tipo == TipoToken::Palavra && seguidoDeParentese(ultima)
        && catalogo.eEsquema(conexao, tokens[i].texto))
        converteArgumentos(ultima, parteArmazenada(tokens[i]), parteArmazenada(fim));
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
    } else if ((t.ePalavra(QLatin1StringView("LEAST")) || t.ePalavra(QLatin1StringView("GREATEST")))
               && seguidoDeParentese(i)) {
        // Oracle's rule: a NULL argument gives NULL (PostgreSQL's own ignore NULLs).
        t.texto = QStringLiteral("oracle.") + t.texto.toLower();
    } else if (t.ePalavra(QLatin1StringView("DELETE"))) {
        const qsizetype antes = anteriorSignificativo(i);
        const qsizetype depois = proximoSignificativo(i);
        if ((antes < 0 || tokens[antes].eSimbolo(QLatin1StringView(";"))) && depois >= 0
            && tokens[depois].tipo == TipoToken::Palavra && !tokens[depois].ePalavra(QLatin1StringView("FROM")))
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

// Index of the ")" that closes the "(" at abertura; tokens.size() when it is missing.
qsizetype TradutorPostgres::fechamento(qsizetype abertura) const
{
    int profundidade = 0;
    for (qsizetype k = abertura; k < tokens.size(); ++k) {
        if (tokens[k].eSimbolo(QLatin1StringView("(")))
            ++profundidade;
        else if (fechaParentese(tokens[k]) && --profundidade == 0)
            return k;
    }
    return tokens.size();
}

// The arguments inside the parentheses opened at abertura: each as [first, last] significant token.
QList<QPair<qsizetype, qsizetype>> TradutorPostgres::argumentos(qsizetype abertura) const
{
    QList<QPair<qsizetype, qsizetype>> lista;
    const qsizetype fim = fechamento(abertura);
    qsizetype inicio = -1;
    qsizetype ultimo = -1;
    int profundidade = 0;
    for (qsizetype k = abertura + 1; k < fim; ++k) {
        const Token &t = tokens[k];
        if (!t.significativo() || t.texto.isEmpty())
            continue;
        if (profundidade == 0 && t.eSimbolo(QLatin1StringView(","))) {
            lista.append({inicio, ultimo});
            inicio = -1;
            continue;
        }
        if (t.eSimbolo(QLatin1StringView("(")))
            ++profundidade;
        else if (fechaParentese(t))
            --profundidade;
        if (inicio < 0)
            inicio = k;
        ultimo = k;
    }
    if (inicio >= 0)
        lista.append({inicio, ultimo});
    return lista;
}

QString TradutorPostgres::textoDe(qsizetype de, qsizetype ate) const
{
    return juntaTokens(tokens.mid(de, ate - de + 1));
}

// The production database converts each argument to its parameter's declared type (a number
// into a text parameter, an untyped NULL...); the server only converts what is implicit to it.
void TradutorPostgres::converteArgumentos(qsizetype nome, const QString &esquema, const QString &rotina)
{
    const QStringList tiposDeclarados = catalogo.tiposParametros(conexao, esquema, rotina);
    const qsizetype abertura = proximoSignificativo(nome);
    if (tiposDeclarados.isEmpty() || abertura < 0)
        return;
    const auto lista = argumentos(abertura);
    for (const auto &argumento : lista)
        for (qsizetype k = argumento.first; k <= argumento.second; ++k)
            if (tokens[k].eSimbolo(QLatin1StringView("=>")))
                return; // named notation: left as written
    for (qsizetype n = std::min(lista.size(), tiposDeclarados.size()) - 1; n >= 0; --n) {
        const QString &tipo = tiposDeclarados[n];
        if (tipo.startsWith(QLatin1StringView("any")))
            continue;
        tokens.insert(lista[n].second + 1, {TipoToken::Pronto, QStringLiteral(" AS %1)").arg(tipo)});
        tokens.insert(lista[n].first, {TipoToken::Pronto, QStringLiteral("CAST(")});
    }
}

void TradutorPostgres::traduzDecodes()
{
    // From the end: a DECODE inside another's arguments is rewritten before the outer one.
    for (qsizetype i = tokens.size() - 1; i >= 0; --i)
        if (tokens[i].ePalavra(QLatin1StringView("DECODE")) && seguidoDeParentese(i))
            traduzDecode(i);
}

// DECODE(e, s1, r1, ..., default) as CASE: a NULL search matches a NULL expression. The result
// takes the first result's type; when that is text, other results are converted to text, as the
// production database converts them (the server would convert the text to the others' type).
void TradutorPostgres::traduzDecode(qsizetype i)
{
    const qsizetype abertura = proximoSignificativo(i);
    const auto lista = argumentos(abertura);
    if (lista.size() < 3)
        return; // the server reports the wrong call
    auto textoSimples = [&](const QPair<qsizetype, qsizetype> &arg) {
        const Token &t = tokens[arg.first];
        return arg.first == arg.second
            && (t.tipo == TipoToken::Literal || t.ePalavra(QLatin1StringView("NULL"))
                || (t.tipo == TipoToken::Bind && t.texto.startsWith(QLatin1Char('$'))));
    };
    const bool resultadoTexto = tokens[lista[2].first].tipo == TipoToken::Literal && lista[2].first == lista[2].second
        && tokens[lista[2].first].texto != QLatin1StringView("NULL");
    auto resultado = [&](const QPair<qsizetype, qsizetype> &arg) {
        const QString texto = textoDe(arg.first, arg.second);
        return resultadoTexto && !textoSimples(arg) ? QStringLiteral("semantica_oracle.texto_valor(%1)").arg(texto)
                                                    : texto;
    };
    const QString expressao = textoDe(lista[0].first, lista[0].second);
    QString caso = QStringLiteral("CASE");
    qsizetype n = 1;
    for (; n + 1 < lista.size(); n += 2)
        caso += QStringLiteral(" WHEN (%1) IS NOT DISTINCT FROM (%2) THEN %3")
                    .arg(expressao, textoDe(lista[n].first, lista[n].second), resultado(lista[n + 1]));
    if (n < lista.size())
        caso += QStringLiteral(" ELSE ") + resultado(lista[n]);
    caso += QStringLiteral(" END");
    const qsizetype fim = fechamento(abertura);
    for (qsizetype k = i + 1; k <= fim && k < tokens.size(); ++k)
        tokens[k].texto.clear();
    tokens[i] = {TipoToken::Pronto, caso};
}

void TradutorPostgres::traduzRownums()
{
    for (qsizetype i = 0; i < tokens.size(); ++i)
        if (tokens[i].ePalavra(QLatin1StringView("ROWNUM")))
            limitaPorRownum(i);
}

// "ROWNUM <= n" (or "= 1", "< n", either side) as one of the AND conditions of a query's WHERE
// becomes a LIMIT at the end of that query; ROWNUM anywhere else numbers the rows. The server
// applies the LIMIT after ORDER BY where ROWNUM counts before it: the row kept is one of those the
// production database may keep, and over an ordered subquery it is the same.
void TradutorPostgres::limitaPorRownum(qsizetype i)
{
    // The query holding ROWNUM: from the "(" that encloses it (or the start) to its ")".
    qsizetype abertura = -1;
    for (qsizetype k = i - 1, profundidade = 0; k >= 0 && abertura < 0; --k) {
        if (fechaParentese(tokens[k]))
            ++profundidade;
        else if (tokens[k].eSimbolo(QLatin1StringView("(")) && profundidade-- == 0)
            abertura = k;
    }
    const qsizetype fim = abertura < 0 ? tokens.size() : fechamento(abertura);
    // Same-level tokens of that query, significant ones only.
    QList<qsizetype> nivel;
    for (qsizetype k = abertura + 1, profundidade = 0; k < fim; ++k) {
        const Token &t = tokens[k];
        if (!t.significativo() || t.texto.isEmpty())
            continue;
        if (fechaParentese(t))
            --profundidade;
        if (profundidade == 0)
            nivel.append(k);
        if (t.eSimbolo(QLatin1StringView("(")))
            ++profundidade;
    }
    const qsizetype posicao = nivel.indexOf(i);
    qsizetype onde = -1;
    for (qsizetype k = posicao - 1; k >= 0 && onde < 0; --k)
        if (tokens[nivel[k]].ePalavra(QLatin1StringView("WHERE")))
            onde = k;
    if (posicao < 0 || onde < 0) {
        tokens[i] = {TipoToken::Pronto, QStringLiteral("row_number() OVER ()")};
        return;
    }
    static const QLatin1StringView fimDoWhere[]
        = {QLatin1StringView("GROUP"),  QLatin1StringView("ORDER"),     QLatin1StringView("HAVING"),
           QLatin1StringView("UNION"),  QLatin1StringView("INTERSECT"), QLatin1StringView("MINUS"),
           QLatin1StringView("EXCEPT"), QLatin1StringView("FOR"),       QLatin1StringView("CONNECT"),
           QLatin1StringView("START")};
    auto recusa = [](const QString &motivo) {
        throw ErroBanco(QStringLiteral("ROWNUM não suportado pelo servidor de desenvolvimento: %1").arg(motivo));
    };
    for (qsizetype k : nivel)
        if (tokens[k].ePalavra(QLatin1StringView("UNION")) || tokens[k].ePalavra(QLatin1StringView("INTERSECT"))
            || tokens[k].ePalavra(QLatin1StringView("MINUS")) || tokens[k].ePalavra(QLatin1StringView("EXCEPT")))
            recusa(QStringLiteral("numa parte de UNION"));
    qsizetype inicioCondicao = posicao;
    while (inicioCondicao - 1 > onde && !tokens[nivel[inicioCondicao - 1]].ePalavra(QLatin1StringView("AND")))
        --inicioCondicao;
    qsizetype fimCondicao = posicao; // last token of the condition
    while (fimCondicao + 1 < nivel.size() && !tokens[nivel[fimCondicao + 1]].ePalavra(QLatin1StringView("AND"))
           && !umaDas(tokens[nivel[fimCondicao + 1]], fimDoWhere)
           && !tokens[nivel[fimCondicao + 1]].eSimbolo(QLatin1StringView(";")))
        ++fimCondicao;
    for (qsizetype k = onde + 1; k < nivel.size() && !umaDas(tokens[nivel[k]], fimDoWhere); ++k)
        if (tokens[nivel[k]].ePalavra(QLatin1StringView("OR")))
            recusa(QStringLiteral("condição com OR"));

    // ROWNUM op value, or value op ROWNUM: read as ROWNUM op' value.
    const bool aEsquerda = inicioCondicao == posicao;
    const qsizetype indiceOperador = aEsquerda ? posicao + 1 : posicao - 1;
    if (indiceOperador < inicioCondicao || indiceOperador > fimCondicao || (!aEsquerda && fimCondicao != posicao))
        recusa(QStringLiteral("condição não reconhecida"));
    QString operador = tokens[nivel[indiceOperador]].texto;
    if (!aEsquerda)
        operador = operador == QLatin1StringView("<") ? QStringLiteral(">")
            : operador == QLatin1StringView(">")      ? QStringLiteral("<")
            : operador == QLatin1StringView("<=")     ? QStringLiteral(">=")
            : operador == QLatin1StringView(">=")     ? QStringLiteral("<=")
                                                      : operador;
    const qsizetype valorDe = aEsquerda ? nivel[indiceOperador + 1] : nivel[inicioCondicao];
    const qsizetype valorAte = aEsquerda ? nivel[fimCondicao] : nivel[indiceOperador - 1];
    if (valorDe > valorAte)
        recusa(QStringLiteral("condição sem valor"));
    const QString valor = textoDe(valorDe, valorAte);
    QString limite;
    if (operador == QLatin1StringView("<="))
        limite = QStringLiteral("floor(%1)").arg(valor);
    else if (operador == QLatin1StringView("<"))
        limite = QStringLiteral("ceil(%1) - 1").arg(valor);
    else if (operador == QLatin1StringView("="))
        limite = QStringLiteral("CASE WHEN (%1) = 1 THEN 1 ELSE 0 END").arg(valor); // ROWNUM = 2 is never true
    else
        recusa(QStringLiteral("ROWNUM %1").arg(operador));

    for (qsizetype k = nivel[inicioCondicao]; k <= nivel[fimCondicao]; ++k)
        if (tokens[k].significativo())
            tokens[k].texto.clear();
    tokens[nivel[inicioCondicao]] = {TipoToken::Pronto, QStringLiteral("TRUE")};
    // Before FOR UPDATE, else after the last token of the query (a ";" stays last).
    qsizetype depoisDe = nivel.last();
    for (qsizetype k = fimCondicao + 1; k < nivel.size(); ++k)
        if (tokens[nivel[k]].ePalavra(QLatin1StringView("FOR"))) {
            depoisDe = nivel[k - 1];
            break;
        }
    if (depoisDe == nivel.last() && tokens[depoisDe].eSimbolo(QLatin1StringView(";")) && nivel.size() > 1)
        depoisDe = nivel[nivel.size() - 2];
    tokens[depoisDe].texto += QStringLiteral(" LIMIT %1").arg(limite);
}

// A quoted name all in lower case keeps that case as a result column's name, where the unquoted
// names the server folds to lower case are reported in upper case.
void TradutorPostgres::anotaNomeCitado(qsizetype i)
{
    const QString dentro = tokens[i].texto.mid(1, tokens[i].texto.size() - 2);
    const qsizetype antes = anteriorSignificativo(i);
    const qsizetype depois = proximoSignificativo(i);
    const bool parteDeNomeComposto = (antes >= 0 && tokens[antes].eSimbolo(QLatin1StringView(".")))
        || (depois >= 0 && tokens[depois].eSimbolo(QLatin1StringView(".")));
    if (!parteDeNomeComposto && dentro == dentro.toLower() && dentro != dentro.toUpper()
        && !resultado.nomesCitados.contains(dentro))
        resultado.nomesCitados.append(dentro);
}

// "(+)": the production database's old outer join, which the server cannot read. Our statements
// write the ANSI join instead (the production database reads both).
bool TradutorPostgres::juncaoAntiga(qsizetype i) const
{
    const qsizetype mais = proximoSignificativo(i);
    const qsizetype fecha = mais < 0 ? -1 : proximoSignificativo(mais);
    return fecha >= 0 && tokens[mais].eSimbolo(QLatin1StringView("+"))
        && tokens[fecha].eSimbolo(QLatin1StringView(")"));
}
