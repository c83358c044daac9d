/*
 * Rewrites an Oracle PL/SQL block as a temporary PL/pgSQL function and a SELECT that calls it.
 * traduz cuts the block into units and feeds them in order to traduzUnidade, which follows the
 * block's phase and nesting and hands ordinary statements to comanda. Declarations and body text
 * pile up in two separate places and the binds in one shared list, so the function can be put
 * together only after the last unit. Cursors and variables are noted as they are declared, and
 * later units depend on that. A refused construction ends the translation with an exception.
 */
#include "platform/db/tradutorblocoplsql.h"

#include "platform/db/errobanco.h"

#include <QCryptographicHash>

#include <tuple>

namespace {

bool palavra(const Token &t, const char *texto)
{
    return t.ePalavra(QLatin1StringView(texto));
}

// Returns positions in the token list, not the tokens, so two kinds of index are in use below: k
// counts significant tokens and sig[k] is the place in the unit. Slices take the second kind,
// which keeps the whitespace and comments in between.
QList<qsizetype> significativos(const QList<Token> &tokens)
{
    QList<qsizetype> indices;
    for (qsizetype i = 0; i < tokens.size(); ++i)
        if (tokens[i].significativo())
            indices.append(i);
    return indices;
}

// The dotted name starting at token i: its parts, and the index just after it.
QStringList nomeComposto(const QList<Token> &tokens, qsizetype i, qsizetype *depois)
{
    // The dot must touch both names. For "a.b.c (" this gives three parts and leaves the index on
    // the space; a dot with no name after it is left out.
    QStringList partes{tokens[i].texto};
    qsizetype k = i + 1;
    while (k + 1 < tokens.size() && tokens[k].eSimbolo(QLatin1StringView("."))
           && (tokens[k + 1].tipo == TipoToken::Palavra || tokens[k + 1].tipo == TipoToken::IdentificadorCitado)) {
        partes.append(tokens[k + 1].texto);
        k += 2;
    }
    *depois = k;
    return partes;
}

// Gives the name as PostgreSQL stores it: unquoted names fold to lower case, quoted ones keep
// their case and lose the quotes.
QString armazenado(const QString &parte)
{
    return parte.startsWith(QLatin1Char('"')) ? parte.mid(1, parte.size() - 2) : parte.toLower();
}

// Text and undeclared parameters both become text. converteAtribuicoes relies on that answer to
// find the binds that may need a cast.
QString tipoParametroFuncao(TipoParametro tipo)
{
    switch (tipo) {
    case TipoParametro::Real:
    case TipoParametro::Inteiro: return QStringLiteral("numeric");
    case TipoParametro::Data:
    case TipoParametro::DataHora: return QStringLiteral("timestamp(0)");
    default: return QStringLiteral("text");
    }
}

Token pronto(const QString &texto)
{
    return {TipoToken::Pronto, texto};
}

} // namespace

TradutorBlocoPlsql::TradutorBlocoPlsql(CatalogoPostgres &catalogo_, QSqlDatabase &conexao_,
                                       const TiposParametros &tipos_)
    : catalogo(catalogo_), conexao(conexao_), tipos(tipos_), sql(catalogo_, conexao_, tipos_)
{ }

// The first significant token decides, so leading comments don't hide a block. Empty text is not a
// block.
bool TradutorBlocoPlsql::eBloco(const QList<Token> &tokens)
{
    for (const Token &t : tokens)
        if (t.significativo())
            return palavra(t, "BEGIN") || palavra(t, "DECLARE");
    return false;
}

// Does not return: callers go on below it as if the refused case could not occur, and tipoLocal
// ends with it instead of a return value.
void TradutorBlocoPlsql::recusa(const QString &construcao) const
{
    throw ErroBanco(
        QStringLiteral("Construção PL/SQL não suportada pelo servidor de desenvolvimento: %1").arg(construcao));
}

// One object translates one block. Nothing resets the phase, the binds or the collected text, and
// a finished run leaves the phase at Fim, so a second block would be refused as text after the
// END.
InstrucaoTraduzida TradutorBlocoPlsql::traduz(const QString &bloco)
{
    for (const Unidade &unidade : unidades(tokenizaSql(bloco)))
        traduzUnidade(unidade);
    if (fase != Fase::Fim)
        recusa(QStringLiteral("bloco sem o END final"));

    // The types are part of the key because the same text with other parameter types needs another
    // function. With one text and one integer bind, "TI" is added to the block's text before
    // hashing. The binds must be complete here, hence after the loop over the units.
    QString chave = bloco;
    for (const QString &bind : std::as_const(binds))
        chave += letraTipo(tipoDe(tipos, bind));
    // The temporary schema makes the function private to the session and has to be written out,
    // since PostgreSQL does not search it for functions by default. The prefix and 20 hash digits
    // make a 32-character name, within the server's 63-byte limit for identifiers.
    const QString nome = QStringLiteral("pg_temp.saida_bloco_")
        + QString::fromLatin1(QCryptographicHash::hash(chave.toUtf8(), QCryptographicHash::Md5).toHex().left(20));

    InstrucaoTraduzida instrucao;
    QStringList argumentos;
    // The arguments follow the order of binds, the same list criacaoDaFuncao takes the parameter
    // types from, so $1 here is the function's first parameter.
    for (qsizetype i = 0; i < binds.size(); ++i)
        argumentos << QLatin1Char('$') + QString::number(i + 1);
    instrucao.texto = QStringLiteral("SELECT %1(%2)").arg(nome, argumentos.join(QStringLiteral(", ")));
    instrucao.binds = binds;
    // The creation text goes apart from the call because the function must exist before the SELECT
    // runs. A COMMIT in the block travels as a flag: it is not part of the function's body.
    instrucao.preparacao = criacaoDaFuncao(nome);
    instrucao.objetoPreparado = nome;
    instrucao.commitAoFinal = commitVisto;
    return instrucao;
}

QString TradutorBlocoPlsql::criacaoDaFuncao(const QString &nome) const
{
    // Parameters get a type but no name, so they can't clash with the block's own variables or
    // with columns.
    QStringList parametros;
    for (const QString &bind : binds)
        parametros << tipoParametroFuncao(tipoDe(tipos, bind));
    // A local variable named like a column means the column, as in the production database.
    const QString corpoDaFuncao = QStringLiteral("\n#variable_conflict use_column\n"
                                                 "DECLARE\n  saida_linhas integer := 0;\n%1BEGIN\n%2\nEND\n")
                                      .arg(declaracoes.join(QString()), corpo);
    // A string of the block may hold the dollar tag: then another tag quotes the body.
    QString marca = QStringLiteral("$saida_bloco$");
    for (int n = 1; corpoDaFuncao.contains(marca); ++n)
        marca = QStringLiteral("$saida_bloco_%1$").arg(n);
    // All the pieces go in with one arg call, which replaces the markers in a single pass. With
    // chained calls, a %1 or %3 inside the block's own text would be taken for a marker.
    return QStringLiteral("CREATE OR REPLACE FUNCTION %1(%2) RETURNS void LANGUAGE plpgsql AS %3%4%3")
        .arg(nome, parametros.join(QStringLiteral(", ")), marca, corpoDaFuncao);
}

// Statements and section headers: a unit ends at ";" or right after THEN, ELSE, LOOP, BEGIN,
// DECLARE or EXCEPTION, outside parentheses and CASE expressions.
QList<TradutorBlocoPlsql::Unidade> TradutorBlocoPlsql::unidades(const QList<Token> &tokens)
{
    // "IF a > 0 THEN x := 1; END IF;" gives three units: "IF a > 0 THEN", "x := 1;" and "END IF;".
    // Whitespace and comments go with the unit that follows them; those after the last unit are
    // dropped.
    QList<Unidade> lista;
    Unidade atual;
    int parenteses = 0;
    int casos = 0;
    const Token *anterior = nullptr;
    for (const Token &t : tokens) {
        atual.append(t);
        if (!t.significativo())
            continue;
        // The previous significant token tells an opening word from a closing one: the CASE of END
        // CASE and the LOOP of END LOOP open nothing.
        const Token *antes = anterior;
        anterior = &t;
        if (t.eSimbolo(QLatin1StringView("(")))
            ++parenteses;
        else if (t.eSimbolo(QLatin1StringView(")")))
            --parenteses;
        else if (palavra(t, "CASE") && !(antes && palavra(*antes, "END")))
            ++casos;
        else if (palavra(t, "END") && casos > 0) {
            // This END closes a CASE, not a block. While the count is above zero the THEN and ELSE
            // of the CASE don't end a unit, so "x := CASE WHEN a THEN 1 ELSE 2 END;" stays whole.
            --casos;
            continue;
        }
        if (parenteses > 0 || casos > 0)
            continue;
        // LOOP ends the header of a FOR or WHILE, or stands as a unit by itself. In END LOOP it is
        // passed over and the semicolon ends the unit.
        const bool fecha = t.eSimbolo(QLatin1StringView(";")) || palavra(t, "THEN") || palavra(t, "ELSE")
            || palavra(t, "BEGIN") || palavra(t, "DECLARE") || palavra(t, "EXCEPTION")
            || (palavra(t, "LOOP") && !(antes && palavra(*antes, "END")));
        if (fecha) {
            lista.append(atual);
            atual.clear();
        }
    }
    if (!significativos(atual).isEmpty())
        lista.append(atual); // an unfinished statement: refused where it is translated
    return lista;
}

void TradutorBlocoPlsql::substituiAtributos(QList<Token> &tokens)
{
    // Matches a word, % and a word with no space between them. %TYPE and %ROWTYPE in declarations
    // don't come through here; tipoLocal reads them from the untouched tokens.
    for (qsizetype i = 0; i + 2 < tokens.size(); ++i) {
        if (!tokens[i + 1].eSimbolo(QLatin1StringView("%")) || tokens[i].tipo != TipoToken::Palavra
            || tokens[i + 2].tipo != TipoToken::Palavra)
            continue;
        const QString dono = tokens[i].texto.toLower();
        const QString atributo = tokens[i + 2].texto.toUpper();
        QString texto;
        if (dono == QLatin1StringView("sql")) {
            // Row count of the last INSERT, UPDATE, DELETE or SELECT INTO of the block.
            if (atributo == QLatin1StringView("ROWCOUNT"))
                texto = QStringLiteral("saida_linhas");
            else if (atributo == QLatin1StringView("FOUND"))
                texto = QStringLiteral("(saida_linhas > 0)");
            else if (atributo == QLatin1StringView("NOTFOUND"))
                texto = QStringLiteral("(saida_linhas = 0)");
        } else if (cursores.contains(dono)) {
            if (atributo == QLatin1StringView("FOUND"))
                texto = QStringLiteral("saida_achou_") + dono;
            else if (atributo == QLatin1StringView("NOTFOUND"))
                texto = QStringLiteral("(NOT saida_achou_%1)").arg(dono);
        }
        // An attribute with no rule, such as ROWCOUNT of a cursor, or an owner that is neither SQL
        // nor a cursor declared earlier, leaves the text empty and is refused.
        if (texto.isEmpty())
            recusa(tokens[i].texto + QLatin1Char('%') + tokens[i + 2].texto);
        // The first token takes the whole replacement and the other two become empty whitespace.
        // The list keeps its length, so positions stay valid while the loop goes on, and the empty
        // tokens add nothing when joined.
        tokens[i] = pronto(texto);
        tokens[i + 1].texto.clear();
        tokens[i + 2].texto.clear();
        tokens[i + 1].tipo = tokens[i + 2].tipo = TipoToken::Espaco;
    }
}

QString TradutorBlocoPlsql::trecho(const Unidade &unidade, qsizetype de, qsizetype ate)
{
    // Takes tokens from de up to but not including ate; a negative ate means up to the end. It
    // works on a copy, so the caller's positions in the unit stay good. The attributes are
    // replaced before the SQL rules run.
    Unidade pedaco = unidade.mid(de, ate < 0 ? -1 : ate - de);
    substituiAtributos(pedaco);
    return sql.traduzTrecho(pedaco, binds);
}

void TradutorBlocoPlsql::traduzUnidade(const Unidade &unidade)
{
    const QList<qsizetype> sig = significativos(unidade);
    if (sig.isEmpty()) {
        if (fase == Fase::Corpo || fase == Fase::Excecoes)
            corpo += juntaTokens(unidade); // comments between statements
        return;
    }
    const Token &primeiro = unidade[sig[0]];
    switch (fase) {
    // The opening DECLARE and BEGIN only change the phase. They are not copied, because
    // criacaoDaFuncao writes its own around the collected text.
    case Fase::Inicio:
        if (palavra(primeiro, "DECLARE"))
            fase = Fase::Declaracoes;
        else if (palavra(primeiro, "BEGIN"))
            fase = Fase::Corpo;
        else
            recusa(primeiro.texto);
        return;
    case Fase::Declaracoes:
        if (palavra(primeiro, "BEGIN"))
            fase = Fase::Corpo;
        else
            declara(unidade);
        return;
    // Needs no break, since the refusal throws.
    case Fase::Fim: recusa(QStringLiteral("texto depois do END final (%1)").arg(primeiro.texto));
    case Fase::Corpo:
    case Fase::Excecoes: break;
    }
    if (palavra(primeiro, "DECLARE"))
        recusa(QStringLiteral("bloco aninhado com DECLARE"));
    if (palavra(primeiro, "BEGIN")) {
        // A nested block reads the same in PL/pgSQL; its own EXCEPTION part and controls are its own.
        if (commitVisto)
            recusa(QStringLiteral("COMMIT no meio do bloco"));
        // The enclosing block's phase and count of open controls are put aside and the count
        // restarts at zero, so the nested END is checked against the nested block's own IFs and
        // LOOPs. A block inside an exception handler returns to the handler's phase when it
        // closes.
        externos.append({fase, aninhamento});
        fase = Fase::Corpo;
        aninhamento = 0;
        corpo += trecho(unidade);
        return;
    }
    if (palavra(primeiro, "END")) {
        // END IF and END LOOP close a control; END alone or followed by another name closes a
        // block. The count does not tell an IF from a LOOP, so a crossed pair goes on to the
        // server.
        const bool fechaControle
            = sig.size() > 1 && (palavra(unidade[sig[1]], "IF") || palavra(unidade[sig[1]], "LOOP"));
        if (fechaControle) {
            --aninhamento;
            corpo += trecho(unidade);
        } else {
            if (aninhamento != 0)
                recusa(QStringLiteral("END sem o IF ou LOOP correspondente"));
            // With no enclosing block this is the final END, which criacaoDaFuncao supplies. A
            // nested END must be copied, and it restores what was put aside at its BEGIN.
            if (externos.isEmpty()) {
                fase = Fase::Fim;
            } else {
                corpo += trecho(unidade);
                std::tie(fase, aninhamento) = externos.takeLast();
            }
        }
        return;
    }
    // The commit happens after the whole function has run, so a statement written after COMMIT
    // would wrongly run before it. The check stands below the END branch because an END may still
    // follow.
    if (commitVisto)
        recusa(QStringLiteral("COMMIT no meio do bloco"));
    // Allowed once per block and with each IF and LOOP closed. The phase set here is what lets
    // comanda accept the WHEN handlers.
    if (palavra(primeiro, "EXCEPTION")) {
        if (fase == Fase::Excecoes || aninhamento != 0)
            recusa(QStringLiteral("EXCEPTION fora do fim do bloco"));
        fase = Fase::Excecoes;
        corpo += trecho(unidade);
        return;
    }
    comanda(unidade, sig);
}

void TradutorBlocoPlsql::comanda(const Unidade &unidade, const QList<qsizetype> &sig)
{
    // The first word picks the rule, in any case. A word with no rule of its own is taken for the
    // start of an assignment or a routine call, told apart by what follows the name.
    const Token &primeiro = unidade[sig[0]];
    const QString verbo = primeiro.texto.toUpper();
    // The unit ends at THEN, so the slice stops before it and THEN is written again after the
    // parenthesis: "IF a = 1 THEN" becomes "IF ( a = 1 ) THEN". ELSIF continues an open IF and
    // leaves the count alone.
    if (verbo == QLatin1StringView("IF") || verbo == QLatin1StringView("ELSIF")) {
        if (verbo == QLatin1StringView("IF"))
            ++aninhamento;
        // In parentheses: PL/pgSQL would end the condition at the first THEN of a CASE in it.
        corpo += juntaTokens(unidade.mid(0, sig[0] + 1)) + QStringLiteral(" (")
            + trecho(unidade, sig[0] + 1, sig.last()) + QStringLiteral(") THEN");
    } else if (verbo == QLatin1StringView("WHILE")) {
        ++aninhamento;
        corpo += juntaTokens(unidade.mid(0, sig[0] + 1)) + QStringLiteral(" (")
            + trecho(unidade, sig[0] + 1, sig.last()) + QStringLiteral(") LOOP");
    } else if (verbo == QLatin1StringView("LOOP")) {
        ++aninhamento;
        corpo += trecho(unidade);
    } else if (verbo == QLatin1StringView("EXIT")) {
        if (aninhamento == 0)
            recusa(QStringLiteral("EXIT fora de um LOOP"));
        corpo += trecho(unidade); // EXIT [WHEN condition]; reads the same
    } else if (verbo == QLatin1StringView("RAISE_APPLICATION_ERROR")) {
        levantaErro(unidade, sig);
    } else if (verbo == QLatin1StringView("ELSE") || verbo == QLatin1StringView("NULL")) {
        corpo += trecho(unidade);
    } else if (verbo == QLatin1StringView("FOR")) {
        // The loop record must be declared for a query loop; for a cursor loop it does no harm.
        if (sig.size() < 2)
            recusa(verbo);
        // A name already declared by the block or by an earlier loop is not declared twice. In
        // "FOR i IN 1..10 LOOP" PL/pgSQL makes its own integer i for the loop, which hides the
        // record.
        const QString registro = unidade[sig[1]].texto.toLower();
        if (!declarados.contains(registro)) {
            declarados.insert(registro);
            declaracoes << QStringLiteral("  %1 record;\n").arg(registro);
        }
        ++aninhamento;
        corpo += trecho(unidade);
    } else if (verbo == QLatin1StringView("RAISE")) {
        // Two significant tokens are RAISE and the semicolon: the form that raises the current
        // exception again.
        if (sig.size() != 2)
            recusa(QStringLiteral("RAISE de exceção nomeada"));
        corpo += trecho(unidade);
    } else if (verbo == QLatin1StringView("WHEN")) {
        // Three tokens are WHEN, the name and THEN, so a handler for several exceptions joined by
        // OR is refused. The three accepted names mean the same condition in PL/pgSQL.
        const bool conhecida = sig.size() == 3
            && (palavra(unidade[sig[1]], "OTHERS") || palavra(unidade[sig[1]], "NO_DATA_FOUND")
                || palavra(unidade[sig[1]], "TOO_MANY_ROWS"));
        if (fase != Fase::Excecoes || !conhecida)
            recusa(QStringLiteral("WHEN %1").arg(sig.size() > 1 ? unidade[sig[1]].texto : QString()));
        corpo += trecho(unidade);
    } else if (verbo == QLatin1StringView("OPEN") || verbo == QLatin1StringView("CLOSE")) {
        // The three tokens are the verb, the cursor and the semicolon; an OPEN with arguments or
        // with its own query is refused.
        if (sig.size() != 3 || !cursores.contains(unidade[sig[1]].texto.toLower()))
            recusa(QStringLiteral("%1 de cursor não declarado").arg(verbo));
        corpo += trecho(unidade);
    } else if (verbo == QLatin1StringView("FETCH")) {
        const QString cursor = unidade[sig[1]].texto.toLower();
        if (!cursores.contains(cursor))
            recusa(QStringLiteral("FETCH de cursor não declarado"));
        // FOUND is shared by the whole function and later statements overwrite it, so it is copied
        // at once to the cursor's own variable. "FETCH c INTO v;" gains "saida_achou_c := FOUND;",
        // which c%FOUND then reads.
        corpo += trecho(unidade) + QStringLiteral(" saida_achou_%1 := FOUND;").arg(cursor);
    } else if (verbo == QLatin1StringView("INSERT") || verbo == QLatin1StringView("UPDATE")
               || verbo == QLatin1StringView("DELETE") || verbo == QLatin1StringView("SELECT")) {
        // A copy, because tokens are inserted. The positions in sig hold only until the first
        // insertion, which is why the search below stops there.
        Unidade instrucao = unidade;
        if (verbo == QLatin1StringView("SELECT")) {
            // Oracle raises NO_DATA_FOUND (and TOO_MANY_ROWS) on SELECT INTO; STRICT does the same.
            for (qsizetype k : sig)
                if (palavra(unidade[k], "INTO")) {
                    instrucao.insert(k + 1, pronto(QStringLiteral(" STRICT")));
                    break;
                }
        }
        // Runs before trecho, while the binds are still separate tokens that can be recognised.
        if (verbo == QLatin1StringView("INSERT") || verbo == QLatin1StringView("UPDATE"))
            converteAtribuicoes(instrucao);
        // The count must be read straight after the statement. Each statement overwrites it, so
        // SQL%ROWCOUNT sees the latest one.
        corpo += trecho(instrucao) + QStringLiteral(" GET DIAGNOSTICS saida_linhas = ROW_COUNT;");
    } else if (verbo == QLatin1StringView("COMMIT")) {
        // Nothing is added to the body. Inside an IF, a LOOP or a handler the commit would be
        // conditional, which a single flag can't express.
        if (aninhamento != 0 || fase == Fase::Excecoes)
            recusa(QStringLiteral("COMMIT no meio do bloco"));
        commitVisto = true; // done by the caller after the call
    } else if (primeiro.tipo == TipoToken::Palavra || primeiro.tipo == TipoToken::IdentificadorCitado) {
        // After the name, := means an assignment; a parenthesis or a semicolon means a call, as
        // PL/SQL lets a routine without arguments be called by name alone. Whitespace and comments
        // in between are skipped.
        qsizetype depois = 0;
        nomeComposto(unidade, sig[0], &depois);
        while (depois < unidade.size() && !unidade[depois].significativo())
            ++depois;
        if (depois < unidade.size() && unidade[depois].eSimbolo(QLatin1StringView(":=")))
            atribui(unidade, sig);
        else if (depois < unidade.size()
                 && (unidade[depois].eSimbolo(QLatin1StringView("("))
                     || unidade[depois].eSimbolo(QLatin1StringView(";"))))
            chamaRotina(unidade, sig);
        else
            recusa(primeiro.texto);
    } else if (primeiro.eSimbolo(QLatin1StringView("<"))) {
        recusa(QStringLiteral("rótulo (<<nome>>)"));
    } else {
        // A statement that starts with a bind, such as ":x := 1;", ends up here and is refused.
        recusa(primeiro.texto);
    }
}

void TradutorBlocoPlsql::chamaRotina(const Unidade &unidade, const QList<qsizetype> &sig)
{
    qsizetype depois = 0;
    const QStringList partes = nomeComposto(unidade, sig[0], &depois);
    // Two parts are schema and routine; three are schema, package and routine. A bare name is
    // refused because the catalogue is asked by schema.
    if (partes.size() < 2 || partes.size() > 3)
        recusa(QStringLiteral("chamada de %1 sem esquema").arg(partes.join(QLatin1Char('.'))));
    // For "loja.Estoque.Baixa(1);" the schema is loja and the routine is looked up as
    // estoque.baixa, one name with a dot in it.
    const QString esquema = armazenado(partes[0]);
    const QString nome
        = partes.size() == 3 ? armazenado(partes[1]) + QLatin1Char('.') + armazenado(partes[2]) : armazenado(partes[1]);
    const char tipo = catalogo.tipoRotina(conexao, esquema, nome);
    if (!tipo)
        throw ErroBanco(QStringLiteral("Rotina %1 não existe no banco de dados").arg(partes.join(QLatin1Char('.'))));
    Unidade chamada = unidade;
    // PostgreSQL runs procedures with CALL, while PL/pgSQL runs a function and drops its result
    // with PERFORM. The word goes right before the name, so comments in front of the statement
    // stay in front.
    chamada.insert(sig[0], pronto(tipo == 'p' ? QStringLiteral("CALL ") : QStringLiteral("PERFORM ")));
    corpo += trecho(chamada);
}

// A package variable lives for the session as a setting named after it.
void TradutorBlocoPlsql::atribui(const Unidade &unidade, const QList<qsizetype> &sig)
{
    qsizetype depois = 0;
    const QStringList partes = nomeComposto(unidade, sig[0], &depois);
    // Only a name of three parts is a package variable. A local variable or a record's field, with
    // one or two parts, is assigned as written.
    if (partes.size() != 3) {
        corpo += trecho(unidade);
        return;
    }
    QStringList armazenadas;
    for (const QString &parte : partes)
        armazenadas << armazenado(parte);
    qsizetype atribuicao = depois;
    while (atribuicao < unidade.size() && !unidade[atribuicao].eSimbolo(QLatin1StringView(":=")))
        ++atribuicao;
    // The final semicolon is left out of the value, since the new call brings its own; an
    // unfinished assignment is refused.
    const qsizetype fim = sig.last();
    if (atribuicao >= unidade.size() || !unidade[fim].eSimbolo(QLatin1StringView(";")))
        recusa(QStringLiteral("atribuição a %1").arg(partes.join(QLatin1Char('.'))));
    // "a.b.C := 5;" becomes a call that sets 'a.b.c' to 5 as text, the type set_config takes. The
    // last argument is false so that the value outlives the transaction; with true it would be
    // lost at its end.
    corpo += juntaTokens(unidade.mid(0, sig[0])) // the whitespace and comments before it
        + QStringLiteral("PERFORM set_config('%1', CAST((%2) AS text), false);")
              .arg(armazenadas.join(QLatin1Char('.')), trecho(unidade, atribuicao + 1, fim));
}

void TradutorBlocoPlsql::declara(const Unidade &unidade)
{
    const QList<qsizetype> sig = significativos(unidade);
    const Token &nome = unidade[sig[0]];
    if (palavra(nome, "CURSOR")) {
        declaraCursor(unidade);
        return;
    }
    // unidades ends a unit at the word EXCEPTION, so such a declaration arrives as just the name
    // and that word. It is tested before the length check below to give the clearer message.
    if (sig.size() >= 2 && palavra(unidade[sig[1]], "EXCEPTION"))
        recusa(QStringLiteral("exceção declarada no bloco (%1 EXCEPTION)").arg(nome.texto));
    if (palavra(nome, "TYPE") || palavra(nome, "PRAGMA") || palavra(nome, "FUNCTION") || palavra(nome, "PROCEDURE")
        || sig.size() < 3)
        recusa(QStringLiteral("declaração %1").arg(nome.texto));
    // Positions among the significant tokens. In "v NUMBER(10) NOT NULL := 0;" the type starts at
    // 1 and ends before 5, NOT NULL moves the value's start to 7, and the result is "v numeric(10)
    // NOT NULL := 0;" apart from spacing.
    qsizetype inicioTipo = 1;
    QString constante;
    if (palavra(unidade[sig[1]], "CONSTANT")) {
        constante = QStringLiteral(" CONSTANT");
        inicioTipo = 2;
    }
    qsizetype fimTipo = inicioTipo;
    while (fimTipo < sig.size() && !unidade[sig[fimTipo]].eSimbolo(QLatin1StringView(":="))
           && !palavra(unidade[sig[fimTipo]], "DEFAULT") && !palavra(unidade[sig[fimTipo]], "NOT")
           && !unidade[sig[fimTipo]].eSimbolo(QLatin1StringView(";")))
        ++fimTipo;
    const QString tipo = tipoLocal(unidade, sig[inicioTipo], sig[fimTipo]);
    QString naoNulo;
    qsizetype inicioValor = fimTipo;
    if (fimTipo + 1 < sig.size() && palavra(unidade[sig[fimTipo]], "NOT")
        && palavra(unidade[sig[fimTipo + 1]], "NULL")) {
        naoNulo = QStringLiteral(" NOT NULL");
        inicioValor = fimTipo + 2;
    }
    QString valor;
    // Without a value this position is the final semicolon, nothing follows it, and no default is
    // written. DEFAULT and := both come out as :=.
    if (inicioValor + 1 < sig.size())
        valor = QStringLiteral(" := ") + trecho(unidade, sig[inicioValor] + 1, sig.last());
    // Kept in lower case so that a FOR loop over the same name finds it, however it is written
    // there.
    declarados.insert(nome.texto.toLower());
    declaracoes << QStringLiteral("  %1%2 %3%4%5;\n").arg(nome.texto, constante, tipo, naoNulo, valor);
}

void TradutorBlocoPlsql::declaraCursor(const Unidade &unidade)
{
    const QList<qsizetype> sig = significativos(unidade);
    // The shortest form has five tokens: CURSOR, name, IS, one token of query and the semicolon. A
    // cursor with parameters has a parenthesis where IS is expected.
    if (sig.size() < 5 || !palavra(unidade[sig[2]], "IS"))
        recusa(QStringLiteral("cursor com parâmetros ou sem IS"));
    const QString nome = unidade[sig[1]].texto.toLower();
    // Noted here so that later units can use its %FOUND, %ROWTYPE, OPEN and FETCH; a cursor must
    // be declared before any of them. The query's slice runs to the end of the unit and brings the
    // semicolon along.
    cursores.insert(nome);
    declaracoes << QStringLiteral("  saida_achou_%1 boolean := false;\n").arg(nome)
                << QStringLiteral("  %1 CURSOR FOR %2\n").arg(nome, trecho(unidade, sig[3]));
}

QString TradutorBlocoPlsql::tipoLocal(const Unidade &unidade, qsizetype de, qsizetype ate) const
{
    const QString texto = juntaTokens(unidade.mid(de, ate - de)).trimmed();
    const QString maiusculo = texto.toUpper();
    if (maiusculo.endsWith(QLatin1StringView("%ROWTYPE"))) {
        // Only a cursor declared earlier is accepted as owner. A record has no columns until a row
        // is put in it, so the cursor's column list is not needed here.
        if (!cursores.contains(texto.left(texto.indexOf(QLatin1Char('%'))).trimmed().toLower()))
            recusa(texto);
        return QStringLiteral("record");
    }
    if (maiusculo.endsWith(QLatin1StringView("%TYPE")))
        return texto; // table.column%TYPE reads the same in PL/pgSQL
    const QString base = unidade[de].texto.toUpper();
    const QString resto = texto.mid(unidade[de].texto.size()).trimmed();
    // PostgreSQL knows no length unit: "(30 CHAR)" and "(30 BYTE)" both become "(30)", counted in
    // characters. Without a length this is empty and the type has no limit given.
    auto tamanho = [&] {
        QString medida = resto;
        medida.remove(QStringLiteral("CHAR"), Qt::CaseInsensitive).remove(QStringLiteral("BYTE"), Qt::CaseInsensitive);
        return medida.simplified().remove(QLatin1Char(' '));
    };
    if (base == QLatin1StringView("NUMBER") || base == QLatin1StringView("NUMERIC")
        || base == QLatin1StringView("DECIMAL") || base == QLatin1StringView("FLOAT"))
        return QStringLiteral("numeric") + resto.simplified().remove(QLatin1Char(' '));
    if (base == QLatin1StringView("INTEGER") || base == QLatin1StringView("INT")
        || base == QLatin1StringView("PLS_INTEGER") || base == QLatin1StringView("BINARY_INTEGER")
        || base == QLatin1StringView("SMALLINT"))
        return QStringLiteral("integer");
    if (base == QLatin1StringView("VARCHAR2") || base == QLatin1StringView("VARCHAR")
        || base == QLatin1StringView("NVARCHAR2"))
        return QStringLiteral("varchar") + tamanho();
    if (base == QLatin1StringView("CHAR"))
        return QStringLiteral("char") + tamanho();
    // An Oracle DATE also holds the time to the second, so PostgreSQL's date would lose it. Date
    // parameters use the same type.
    if (base == QLatin1StringView("DATE"))
        return QStringLiteral("timestamp(0)");
    if (base == QLatin1StringView("BOOLEAN"))
        return QStringLiteral("boolean");
    recusa(QStringLiteral("tipo %1").arg(texto));
}

// RAISE_APPLICATION_ERROR(-20nnn, message): the error reaches the client with the production
// database's text ("ORA-20nnn: message") and SQLSTATE P2nnn, after the number.
void TradutorBlocoPlsql::levantaErro(const Unidade &unidade, const QList<qsizetype> &sig)
{
    if (sig.size() < 6 || !unidade[sig[1]].eSimbolo(QLatin1StringView("(")))
        recusa(QStringLiteral("RAISE_APPLICATION_ERROR sem argumentos"));
    // Both are positions in sig: the first comma directly inside the call's parentheses, and the
    // parenthesis that closes the call. Commas in nested calls lie deeper and are passed over. The
    // decrement sits in the condition and runs for each closing parenthesis, also when it is not
    // the last one.
    qsizetype virgula = -1;
    qsizetype fecha = -1;
    int profundidade = 0;
    for (qsizetype k = 1; k < sig.size(); ++k) {
        const Token &t = unidade[sig[k]];
        if (t.eSimbolo(QLatin1StringView("(")))
            ++profundidade;
        else if (t.eSimbolo(QLatin1StringView(")")) && --profundidade == 0) {
            fecha = k;
            break;
        } else if (profundidade == 1 && t.eSimbolo(QLatin1StringView(",")) && virgula < 0)
            virgula = k;
    }
    if (virgula < 0 || fecha < 0)
        recusa(QStringLiteral("RAISE_APPLICATION_ERROR sem mensagem"));
    // The minus sign is a token of its own and may be followed by a space, so "- 20001" is joined
    // to -20001. A variable or an expression fails the conversion and is refused, because the
    // SQLSTATE is fixed at translation.
    const QString numero
        = juntaTokens(unidade.mid(sig[2], sig[virgula] - sig[2])).simplified().remove(QLatin1Char(' '));
    bool ok = false;
    const int codigo = numero.toInt(&ok);
    if (!ok || codigo > -20000 || codigo < -20999)
        recusa(QStringLiteral("RAISE_APPLICATION_ERROR com número %1").arg(numero));
    // The optional third argument (keep the error stack) has no counterpart: only the message counts.
    qsizetype fimMensagem = sig[fecha];
    // The message ends at the next comma outside parentheses, or at the closing parenthesis. In
    // "(-20001, f(a, b), TRUE)" the comma inside f is at level 1, so the message is f(a, b).
    for (qsizetype k = virgula + 1, nivel = 0; k < fecha; ++k) {
        const Token &t = unidade[sig[k]];
        nivel += t.eSimbolo(QLatin1StringView("(")) ? 1 : t.eSimbolo(QLatin1StringView(")")) ? -1 : 0;
        if (nivel == 0 && t.eSimbolo(QLatin1StringView(","))) {
            fimMensagem = sig[k];
            break;
        }
    }
    // For -20001 the code is 20001 - 18000 = 2001, so 'P2001' and "ORA-20001: " before the
    // message. The accepted range gives 2000 to 2999, which fills the four digits. The message
    // goes in last, so a % sign in it is not taken for a marker.
    corpo += juntaTokens(unidade.mid(0, sig[0]))
        + QStringLiteral("RAISE EXCEPTION USING ERRCODE = 'P%1', MESSAGE = 'ORA%2: ' || (%3);")
              .arg(-codigo - 18000, 4, 10, QLatin1Char('0'))
              .arg(codigo)
              .arg(trecho(unidade, sig[virgula] + 1, fimMensagem));
}

// A text bind (a parameter of type text here) given whole as the value of a column that is a
// number or a date: converted to the column's type, as the production database converts it.
void TradutorBlocoPlsql::converteAtribuicoes(Unidade &instrucao)
{
    const QList<qsizetype> sig = significativos(instrucao);
    const bool insercao = palavra(instrucao[sig[0]], "INSERT");
    // INSERT INTO has two words before the table and UPDATE one.
    qsizetype k = insercao ? 2 : 1; // the table's name
    if (k >= sig.size())
        return;
    qsizetype depoisDoNome = 0;
    const QStringList partes = nomeComposto(instrucao, sig[k], &depoisDoNome);
    // A table without a schema is left as it is, because the column's type is looked up by schema
    // and table.
    if (partes.size() != 2)
        return;
    const QString esquema = armazenado(partes[0]);
    const QString tabela = armazenado(partes[1]);
    QList<QPair<QString, qsizetype>> valores;             // column, index of its bind token
    // Accepts a value made of a single bind whose parameter is text. In :x || 'a' or TO_NUMBER(:x)
    // the expression decides the type, so those stay as written.
    auto bindSozinho = [&](qsizetype de, qsizetype ate) { // significant indices, inclusive
        return de == ate && instrucao[sig[de]].tipo == TipoToken::Bind
            && tipoParametroFuncao(tipoDe(tipos, instrucao[sig[de]].nomeBind().toUpper())) == QLatin1StringView("text");
    };
    while (k < sig.size() && sig[k] < depoisDoNome)
        ++k;
    if (insercao) {
        if (k >= sig.size() || !instrucao[sig[k]].eSimbolo(QLatin1StringView("(")))
            return; // no column list: left to the server
        QStringList colunas;
        for (++k; k < sig.size() && !instrucao[sig[k]].eSimbolo(QLatin1StringView(")")); ++k)
            if (!instrucao[sig[k]].eSimbolo(QLatin1StringView(",")))
                colunas << armazenado(instrucao[sig[k]].texto);
        while (k < sig.size() && !palavra(instrucao[sig[k]], "VALUES"))
            ++k;
        // An INSERT fed by a query has no VALUES list and is left alone.
        if (k + 1 >= sig.size() || !instrucao[sig[k + 1]].eSimbolo(QLatin1StringView("(")))
            return;
        k += 2;
        // Pairs values with columns by position. In "(a, b) VALUES (:x, f(:y, 1))" column a gets
        // :x; the second value runs to its own closing parenthesis, is longer than one token and
        // is passed over.
        for (int n = 0, profundidade = 0; k < sig.size() && n < colunas.size(); ++n) {
            const qsizetype inicio = k;
            for (; k < sig.size(); ++k) {
                const Token &t = instrucao[sig[k]];
                if (profundidade == 0 && (t.eSimbolo(QLatin1StringView(",")) || t.eSimbolo(QLatin1StringView(")"))))
                    break;
                profundidade += t.eSimbolo(QLatin1StringView("(")) ? 1 : t.eSimbolo(QLatin1StringView(")")) ? -1 : 0;
            }
            if (bindSozinho(inicio, k - 1))
                valores.append({colunas[n], sig[inicio]});
            ++k;
        }
    } else {
        while (k < sig.size() && !palavra(instrucao[sig[k]], "SET"))
            ++k;
        // Starts after SET, so an alias before it does no harm. For "t.col = :x" the column is the
        // part after the dot.
        for (++k; k + 2 < sig.size();) {
            // column = value, value ending at a comma or WHERE outside parentheses
            const QString coluna
                = armazenado(instrucao[sig[k + 1]].eSimbolo(QLatin1StringView(".")) ? instrucao[sig[k + 2]].texto
                                                                                    : instrucao[sig[k]].texto);
            while (k < sig.size() && !instrucao[sig[k]].eSimbolo(QLatin1StringView("=")))
                ++k;
            const qsizetype inicio = ++k;
            for (int profundidade = 0; k < sig.size(); ++k) {
                const Token &t = instrucao[sig[k]];
                if (profundidade == 0
                    && (t.eSimbolo(QLatin1StringView(",")) || palavra(t, "WHERE")
                        || t.eSimbolo(QLatin1StringView(";"))))
                    break;
                profundidade += t.eSimbolo(QLatin1StringView("(")) ? 1 : t.eSimbolo(QLatin1StringView(")")) ? -1 : 0;
            }
            if (bindSozinho(inicio, k - 1))
                valores.append({coluna, sig[inicio]});
            // A comma leads to the next column; WHERE, the semicolon or the end of the tokens
            // closes the list, so binds in the condition are not converted.
            if (k >= sig.size() || !instrucao[sig[k]].eSimbolo(QLatin1StringView(",")))
                break;
            ++k;
        }
    }
    // From the last: inserting tokens moves the ones after.
    for (qsizetype n = valores.size() - 1; n >= 0; --n) {
        const QString tipo = catalogo.tipoColuna(conexao, esquema, tabela, valores[n].first);
        // An empty type means the catalogue gave none for the column. Character columns take the
        // text as it is.
        if (tipo.isEmpty() || tipo.contains(QLatin1StringView("char")) || tipo == QLatin1StringView("text"))
            continue;
        // The closing part goes in first, while the bind's position is still right; the opening
        // part then pushes the bind forward. For a numeric column :x becomes CAST(:x AS numeric),
        // with the bind still a token of its own for trecho to translate.
        instrucao.insert(valores[n].second + 1, pronto(QStringLiteral(" AS %1)").arg(tipo)));
        instrucao.insert(valores[n].second, pronto(QStringLiteral("CAST(")));
    }
}
