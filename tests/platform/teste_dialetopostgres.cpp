// The production statements' own text run on the development server: each difference the
// dialect carries, proven against the real server.
#include "platform/db/dialetopostgres.h"
#include "platform/db/errobanco.h"
#include "platform/db/query.h"
#include "suporte/bancoteste.h"
#include "suporte/consulta.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

// Runs statements written in Oracle's manner against the PostgreSQL server and checks the values,
// column names and types that come back. The suite creates its tables, sequence and functions
// once, and the two scratch tables are emptied before each test, while the rows of t_descricao and
// config_norta stay shared. Short checks go through valorDe, whose optional lambda fills the
// parameters; longer ones build a Query. The last test asks the dialect for its translated text
// directly and compares it with the expected PostgreSQL.
class DialetoPostgresNoServidor : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Tables and sequence survive earlier runs, so the rows are deleted before being inserted
        // again: t_descricao must hold exactly three. The quoted "pkg_teste.dobro" is one function
        // name with a dot inside it, in schema norta; that is what a package call such as
        // NORTA.PKG_TESTE.Dobro has to reach.
        BancoTeste::executa(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS norta.t_numero (id numeric, nome varchar(30));"
            "CREATE TABLE IF NOT EXISTS norta.t_data (d oracle.date);"
            "CREATE TABLE IF NOT EXISTS norta.t_descricao (descricao varchar(40));"
            "DELETE FROM norta.t_descricao; INSERT INTO norta.t_descricao VALUES ('b'), ('a'), ('c');"
            "CREATE SEQUENCE IF NOT EXISTS norta.sq_teste;"
            "CREATE OR REPLACE FUNCTION norta.\"pkg_teste.dobro\"(numeric) RETURNS numeric LANGUAGE sql AS $$ SELECT "
            "$1 * 2 $$;"
            "CREATE OR REPLACE FUNCTION norta.\"pkg_teste.constante\"() RETURNS numeric LANGUAGE sql AS $$ SELECT 42 "
            "$$;"
            "CREATE OR REPLACE FUNCTION norta.sete() RETURNS numeric LANGUAGE sql AS $$ SELECT 7 $$;"
            "DELETE FROM norta.config_norta; INSERT INTO norta.config_norta (arquivo_balanca) VALUES ('c:\\dados');"));
    }
    void SetUp() override
    {
        // Cleaning before the test, rather than after it, also covers rows left by a run that
        // stopped halfway.
        BancoTeste::executa(QStringLiteral("DELETE FROM norta.t_numero; DELETE FROM norta.t_data"));
    }
};

TEST_F(DialetoPostgresNoServidor, BindsNumericosTemTipoExplicito)
{
    // Beside the integer literal 1, an untyped placeholder would be taken as an integer and 1.5
    // refused. The cast to numeric gives 1.5 + 1 = 2.5.
    EXPECT_DOUBLE_EQ(
        valorDe("select :a + 1 as r from dual", [](Query &q) { q.ParamByName("a").setAsFloat(1.5); }).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(
        valorDe("select greatest(:a, 2) as r from dual", [](Query &q) { q.ParamByName("a").setAsFloat(3.5); })
            .toDouble(),
        3.5);
    // Even an integer parameter must travel as numeric: integer division would turn 3 / 2 into 1
    // instead of 1.5.
    EXPECT_DOUBLE_EQ(
        valorDe("select :a / 2 as r from dual", [](Query &q) { q.ParamByName("a").setAsInteger(3); }).toDouble(), 1.5);
}

TEST_F(DialetoPostgresNoServidor, BindDeTextoConverteConformeOContexto)
{
    BancoTeste::executa(QStringLiteral("INSERT INTO norta.t_numero VALUES (123, 'x')"));
    // Text binds carry no cast, so the server takes the type from the column beside them and '123'
    // matches the numeric id. Declared as text, the comparison would have no operator. The "1"
    // here is the parameter's name.
    EXPECT_DOUBLE_EQ(valorDe("SELECT count(*) FROM norta.t_numero WHERE id = :1",
                             [](Query &q) { q.ParamByName("1").setAsString("123"); })
                         .toDouble(),
                     1);
    Query insere;
    insere.SQL << "insert into norta.t_data (d) values (:d)";
    insere.ParamByName("d").setAsString("25/12/2026"); // the short date format, day first
    insere.ExecSQL();
    EXPECT_EQ(valorDe("select max(d) from norta.t_data").toDateTime(), QDateTime(QDate(2026, 12, 25), QTime(0, 0)));
    BancoTeste::executa(QStringLiteral("DELETE FROM norta.t_numero; DELETE FROM norta.t_data"));
}

TEST_F(DialetoPostgresNoServidor, DataHoraViajaComoHoraLocalEConcordaComSysdate)
{
    // In UTC, local time and UTC coincide and a shifted value would go unnoticed, so the test
    // refuses to run there.
    ASSERT_NE(QTimeZone::systemTimeZone().offsetFromUtc(QDateTime::currentDateTime()), 0)
        << "run with TZ set to a zone other than UTC";
    const QDateTime marcada(QDate(2026, 12, 15), QTime(13, 45));
    Query insere;
    insere.SQL << "insert into norta.t_data (d) values (:d)";
    insere.ParamByName("d").setAsDateTime(marcada);
    insere.ExecSQL();
    EXPECT_EQ(valorDe("select d from norta.t_data").toDateTime().toString(Qt::ISODate), marcada.toString(Qt::ISODate));
    // The same value must also match when bound in a condition, not just survive the round trip.
    EXPECT_DOUBLE_EQ(valorDe("select count(*) from norta.t_data where d = :d",
                             [&](Query &q) { q.ParamByName("d").setAsDateTime(marcada); })
                         .toDouble(),
                     1);

    const QDateTime servidor = valorDe("select sysdate as data from dual").toDateTime();
    // The difference is taken without sign, so either clock may be ahead by less than a minute. A
    // time zone mistake would show as a far larger gap.
    EXPECT_LT(std::abs(servidor.secsTo(QDateTime::currentDateTime())), 60);
    // trunc drops the 13:45 and leaves 15 December at midnight; adding 1 adds a day, giving the
    // 16th.
    EXPECT_EQ(valorDe("select trunc(:d) + 1 from dual", [&](Query &q) { q.ParamByName("d").setAsDateTime(marcada); })
                  .toDateTime(),
              QDateTime(QDate(2026, 12, 16), QTime(0, 0)));
    // A value given in UTC travels as the local wall clock it stands for.
    EXPECT_DOUBLE_EQ(valorDe("select count(*) from norta.t_data where d = :d",
                             [&](Query &q) { q.ParamByName("d").setAsDateTime(marcada.toUTC()); })
                         .toDouble(),
                     1);
    // Subtracting two dates yields a number of days, here 0, and not an interval.
    EXPECT_EQ(valorDe("select trunc(sysdate) - :hoje from dual",
                      [](Query &q) { q.ParamByName("hoje").setAsDate(QDate::currentDate()); })
                  .toDouble(),
              0);
}

TEST_F(DialetoPostgresNoServidor, TextoVazioViajaComoNulo)
{
    // Oracle makes no difference between an empty string and null, but PostgreSQL does. The empty
    // value has to be bound as null for nvl to pick its second argument.
    EXPECT_EQ(
        valorDe("select nvl(:s, 'nulo') from dual", [](Query &q) { q.ParamByName("s").setAsString(""); }).toString(),
        QStringLiteral("nulo"));
    EXPECT_EQ(
        valorDe("select nvl(:s, 'nulo') from dual", [](Query &q) { q.ParamByName("s").setAsString("x"); }).toString(),
        QStringLiteral("x"));
}

TEST_F(DialetoPostgresNoServidor, NomesDeColunaEmMaiusculasSalvoAliasCitado)
{
    Query q;
    q.SQL << "select 1 as valor, 2 \"Descrição\", 3 as \"TOTAL\", user as \"USER\", NORTA.PKG_NORTA.Get_Empresa "
             "EMPRESA from dual";
    q.Open();
    // PostgreSQL folds unquoted names to lower case, so valor and EMPRESA must be brought to upper
    // case, while a quoted mixed-case alias such as "Descrição" keeps its spelling.
    EXPECT_EQ(q.nomesCampos(), (QStringList{"VALOR", "Descrição", "TOTAL", "USER", "EMPRESA"}));
}

TEST_F(DialetoPostgresNoServidor, IdentificadorCitadoEmMaiusculasEhONomeSemAspas)
{
    Query q;
    // The table was created with an unquoted column, stored as descricao. Left quoted in upper
    // case, the name would not be found, in the select list or in the order by.
    q.SQL << "SELECT \"DESCRICAO\" FROM norta.t_descricao ORDER BY \"DESCRICAO\" DESC";
    q.Open();
    ASSERT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), QStringLiteral("c"));
}

TEST_F(DialetoPostgresNoServidor, TabelaDerivadaSemAlias)
{
    // The word after the closing parenthesis is WHERE and must not be mistaken for an alias.
    EXPECT_DOUBLE_EQ(valorDe("select * from (select 1 as a from dual) where a = 1").toDouble(), 1);
    Query q;
    // Two unnamed derived tables in one FROM need different generated names, since PostgreSQL
    // rejects a repeated one.
    q.SQL << "select a, b from (select 1 a from dual), (select 2 b from dual) order by 1";
    q.Open();
    EXPECT_DOUBLE_EQ(q.FieldByName("B").AsFloat(), 2);
    // One side already has its alias x, which must stay; the other is followed by ON, which is not
    // an alias.
    EXPECT_DOUBLE_EQ(
        valorDe("select count(*) from (select 1 a from dual) x join (select 1 a from dual) on 1 = 1").toDouble(), 1);
}

TEST_F(DialetoPostgresNoServidor, NumerosVoltamComoPontoFlutuante)
{
    Query q;
    q.SQL << "select count(*) n, 1 i, 1.5 r, cast(2 as bigint) b from dual";
    q.Open();
    // The four columns are bigint, integer, numeric and bigint on the server, yet both the value
    // and the field's declared type must say double.
    for (int i = 0; i < q.FieldCount(); ++i) {
        EXPECT_EQ(q.Fields(i).Value().metaType().id(), QMetaType::Double) << q.Fields(i).FieldName().toStdString();
        EXPECT_EQ(q.Fields(i).DataType().id(), QMetaType::Double);
    }
}

TEST_F(DialetoPostgresNoServidor, SequenciasERotinasDePacote)
{
    // The sequence is not reset between runs, so the second reading is compared with the first and
    // not with a fixed number.
    const double primeiro = valorDe("SELECT NORTA.SQ_TESTE.NEXTVAL SEQUENCIAL FROM DUAL").toDouble();
    EXPECT_DOUBLE_EQ(valorDe("SELECT norta.sq_teste.nextval SEQUENCIAL FROM DUAL").toDouble(), primeiro + 1);
    EXPECT_DOUBLE_EQ(
        valorDe("select NORTA.PKG_TESTE.Dobro(:x) from dual", [](Query &q) { q.ParamByName("x").setAsFloat(2.5); })
            .toDouble(),
        5);
    // Oracle calls a function without arguments with no parentheses; PostgreSQL needs them, so the
    // translation must tell such a call from a column.
    EXPECT_DOUBLE_EQ(valorDe("select norta.pkg_teste.constante from dual").toDouble(), 42);
    EXPECT_DOUBLE_EQ(valorDe("select NORTA.SETE + 1 from dual").toDouble(), 8);
    // A table alias that happens to look like schema.name stays a column.
    EXPECT_EQ(valorDe("select norta.descricao from norta.t_descricao norta order by 1").toString(),
              QStringLiteral("a"));
}

TEST_F(DialetoPostgresNoServidor, DeleteSemFromNvlLeastGreatestTrimUser)
{
    BancoTeste::executa(QStringLiteral("INSERT INTO norta.t_numero VALUES (1, 'a'), (2, 'b')"));
    Query apaga;
    apaga.SQL << "DELETE norta.t_numero WHERE id = :id";
    apaga.ParamByName("id").setAsFloat(1);
    apaga.ExecSQL();
    EXPECT_EQ(apaga.RowsAffected(), 1);

    Query q;
    // After the delete just row 2 remains, hence 'b'. With a null argument Oracle's least and
    // greatest return null, where PostgreSQL's own would skip it and answer 1 and 2.
    q.SQL << "select nvl(max(nome), '-') n, least(1, null) l, greatest(2, :g) g, least(3, 2) m, trim(user) u from "
             "norta.t_numero";
    // Setting the type without a value sends a null that is still typed as a number.
    q.ParamByName("g").setDataType(TipoParametro::Real);
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsString(), QStringLiteral("b"));
    EXPECT_TRUE(q.FieldByName("L").IsNull());
    EXPECT_TRUE(q.FieldByName("G").IsNull());
    EXPECT_DOUBLE_EQ(q.FieldByName("M").AsFloat(), 2);
    EXPECT_EQ(q.FieldByName("U").AsString(), QStringLiteral("NORTA"));
}

TEST_F(DialetoPostgresNoServidor, ColunaComEsquemaETabelaNaoEhVariavelDePacote)
{
    // Three names joined by dots look just like NORTA.PKG_TESTE.CONSTANTE, but here they are
    // schema, table and column.
    EXPECT_EQ(valorDe("select norta.t_descricao.descricao from norta.t_descricao order by 1").toString(),
              QStringLiteral("a"));
}

TEST_F(DialetoPostgresNoServidor, SubconsultasSoGanhamAliasNoFrom)
{
    // The alias belongs after the outer parenthesis; one placed after either branch of the union
    // would be a syntax error.
    EXPECT_DOUBLE_EQ(valorDe("select count(*) from ((select 1 a from dual) union (select 2 a from dual))").toDouble(),
                     2);
    // Subqueries after IN, EXISTS and = are expressions and take no alias. Of the three rows, 'a'
    // alone matches.
    EXPECT_DOUBLE_EQ(valorDe("select count(*) from norta.t_descricao where descricao in (select 'a' from dual)"
                             " and exists (select 1 from dual) and 1 = (select 1 from dual)")
                         .toDouble(),
                     1);
    EXPECT_DOUBLE_EQ(valorDe("select count(*) from (select * from (select 1 a from dual) where a = 1)").toDouble(), 1);
}

TEST_F(DialetoPostgresNoServidor, ComentariosNaoEscondemNemCriamBinds)
{
    // Were the apostrophe in the comment read as opening a string, the quote before 10:30 would
    // close it and :30 would look like a bind.
    EXPECT_EQ(valorDe("SELECT 1 a -- it's\n, '10:30' b FROM dual").toString(), QStringLiteral("1"));
    Query aspas;
    aspas.SQL << "SELECT 1 a /* don't */, '10:30' b, :c c FROM dual";
    aspas.ParamByName("c").setAsString("x");
    aspas.Open();
    EXPECT_EQ(aspas.FieldByName("B").AsString(), QStringLiteral("10:30"));
    EXPECT_EQ(aspas.FieldByName("C").AsString(), QStringLiteral("x"));
    // Of :x, ? and :z, all inside comments, none may become a parameter; :y is the one bind, and 1
    // + 1 gives 2.
    EXPECT_DOUBLE_EQ(valorDe("select /*PRG# 4902*/ 1 /* :x ? */ + :y from dual -- :z\n",
                             [](Query &q) { q.ParamByName("y").setAsFloat(1); })
                         .toDouble(),
                     2);
    EXPECT_EQ(valorDe("select ':x?' from dual").toString(), QStringLiteral(":x?"));
}

TEST_F(DialetoPostgresNoServidor, InstrucoesDasRotinasCompartilhadasComoEstao)
{
    const QString campo = QStringLiteral("arquivo_balanca");
    EXPECT_EQ(valorDe("SELECT " + campo + " FROM NORTA.CONFIG_NORTA").toString(), QStringLiteral("c:\\dados"));
    Query empresa;
    // The anonymous block has to run with its bind, and the company it sets must be seen by the
    // separate query that follows.
    empresa.SQL << "BEGIN NORTA.PKG_NORTA.SET_EMPRESA(:empresa); END;";
    empresa.ParamByName("empresa").setAsFloat(3);
    empresa.ExecSQL();
    EXPECT_DOUBLE_EQ(valorDe("select NORTA.PKG_NORTA.Get_Empresa EMPRESA from dual").toDouble(), 3);

    Query insere;
    insere.SQL << "INSERT INTO NORTA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:CHAVE, :DADOS)";
    insere.ParamByName("CHAVE").setAsInteger(9);
    insere.ParamByName("DADOS").setAsString("12.5");
    insere.ExecSQL();
    EXPECT_DOUBLE_EQ(valorDe("select numero from norta.clausula_in where chave = 9").toDouble(), 12.5);
    Query limpa;
    // The parameter is spelled :Chave here and :CHAVE in the insert. Removing the row also lets a
    // later run find a single row for key 9.
    limpa.SQL << "DELETE NORTA.CLAUSULA_IN WHERE CHAVE = :Chave";
    limpa.ParamByName("Chave").setAsInteger(9);
    limpa.ExecSQL();
    EXPECT_EQ(limpa.RowsAffected(), 1);
}

TEST_F(DialetoPostgresNoServidor, TraducaoGuardadaPorTextoETiposDosParametros)
{
    Dialeto &dialeto = BancoTeste::banco().dialeto();
    const QString sql = QStringLiteral("select :a from dual");
    // The same text is translated with three parameter types in turn. If translations were kept by
    // text alone, the second call would return the numeric cast of the first.
    EXPECT_EQ(dialeto.traduz(sql, {{"A", TipoParametro::Real}}).texto,
              QStringLiteral("select CAST($1 AS numeric) from dual"));
    EXPECT_EQ(dialeto.traduz(sql, {{"A", TipoParametro::Texto}}).texto, QStringLiteral("select $1 from dual"));
    EXPECT_EQ(dialeto.traduz(sql, {{"A", TipoParametro::DataHora}}).texto,
              QStringLiteral("select CAST($1 AS timestamp(0)) from dual"));
    // Names match without regard to case, so :x and :X share $1 and :y becomes $2. The binds list
    // follows that numbering: two entries for three placeholders.
    const InstrucaoTraduzida repetido = dialeto.traduz(QStringLiteral("where a = :x or b = :X or c = :y"),
                                                       {{"X", TipoParametro::Real}, {"Y", TipoParametro::Texto}});
    EXPECT_EQ(repetido.texto, QStringLiteral("where a = CAST($1 AS numeric) or b = CAST($1 AS numeric) or c = $2"));
    EXPECT_EQ(repetido.binds, (QStringList{"X", "Y"}));
}

} // namespace
