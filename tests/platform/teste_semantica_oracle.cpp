// Statements in the shapes the terminal sends, run through Query on the development server: each
// row of the tables is a statement and the answer the production database gives it. The program
// runs once per time zone (ctest), so the date rows are proven in more than one zone.
#include "platform/db/dialetopostgres.h"
#include "platform/db/errobanco.h"
#include "platform/db/query.h"
#include "suporte/bancoteste.h"
#include "suporte/consulta.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The answer as one text: NULL, a number in its shortest form, a date-time in ISO form.
QString comoTexto(const QVariant &valor)
{
    // Null is tested before the type, because a null number would otherwise read as 0 and a null
    // text as an empty one, and the tables could not tell them from real answers.
    if (valor.isNull())
        return QStringLiteral("NULL");
    switch (valor.metaType().id()) {
    // Fifteen significant digits give 14/24 as 0.583333333333333 and 1.25 as 1.25, without the
    // noise of binary fractions. The format ignores the locale, so the decimal mark is a dot
    // whatever the session's numeric characters are.
    case QMetaType::Double: return QString::number(valor.toDouble(), 'g', 15);
    case QMetaType::QDateTime: return valor.toDateTime().toString(Qt::ISODate);
    default: return valor.toString();
    }
}

// Built in the local zone of the process, so each ctest run binds the same wall-clock time, 10:00,
// as a different instant. The expected answers hold only if the wall-clock time is what reaches
// the server.
const QDateTime kManha(QDate(2026, 3, 10), QTime(10, 0));

// One row of the tables. `binda` fills the parameters before the statement is opened and stays
// empty for statements without any. `esperado` is compared with the text comoTexto gives, so a
// null answer is written as "NULL".
struct Caso {
    const char *nome;
    const char *sql;
    std::function<void(Query &)> binda;
    const char *esperado;
};

// googletest finds this by argument lookup, so it has to stay in the namespace of Caso. Without it
// a failing row would be printed as the raw bytes of the struct.
void PrintTo(const Caso &caso, std::ostream *saida)
{
    *saida << caso.sql;
}

// googletest accepts only letters, digits and underscores in these names, and each must be unique
// within its table. The name lets one row be chosen with a test filter.
std::string nomeDoCaso(const ::testing::TestParamInfo<Caso> &info)
{
    return info.param.nome;
}

// Keeps three rows and one pair that the statements below count on: ids 123 to 125, a null date in
// row 125, and a pair for the name 'a' only. Changing a row changes the expected counts, sums and
// date differences of many cases.
class TabelasSemantica : public ::testing::Test {
protected:
    // Runs once before each suite built on this fixture, not before each test. A test that changes
    // the tables therefore has to undo it for the tests after it.
    static void SetUpTestSuite()
    {
        // Tables left by an earlier run are reused and emptied, so the batch can be repeated. The
        // code '0123' equals 123 as a number but not as text, which shows which comparison was
        // made. Each function's quoted name holds the dot itself, while the statements call it as
        // schema, package and function.
        BancoTeste::executa(QStringLiteral(R"SQL(
CREATE TABLE IF NOT EXISTS norta.t_semantica (id numeric, codigo varchar(20), nome varchar(30), d oracle.date);
DELETE FROM norta.t_semantica;
INSERT INTO norta.t_semantica VALUES
  (123, '0123', 'a', '2026-03-10 10:00:00'), (124, '124', 'b', '2026-03-11 16:00:00'), (125, '125', 'c', NULL);
CREATE TABLE IF NOT EXISTS norta.t_semantica_par (nome varchar(30), sufixo varchar(30));
DELETE FROM norta.t_semantica_par;
INSERT INTO norta.t_semantica_par VALUES ('a', 'x');
CREATE OR REPLACE FUNCTION norta."pkg_semantica.eco"(p_texto varchar) RETURNS varchar LANGUAGE sql AS $$ SELECT '<' || p_texto || '>' $$;
CREATE OR REPLACE FUNCTION norta."pkg_semantica.dobro"(p_numero numeric) RETURNS numeric LANGUAGE sql AS $$ SELECT p_numero * 2 $$;
)SQL"));
    }
};

// Joins the shared tables with a Caso parameter, so that one test body serves all the Caso tables
// that follow. A new case needs only a new row.
class SemanticaOracle : public TabelasSemantica, public ::testing::WithParamInterface<Caso> { };

TEST_P(SemanticaOracle, RespostaDoBancoDeProducao)
{
    EXPECT_EQ(comoTexto(valorDe(QString::fromUtf8(GetParam().sql), GetParam().binda)),
              QString::fromUtf8(GetParam().esperado));
}

// PostgreSQL would divide integers as 5/2 = 2, so these rows need 2.5, and 3 rows / 2 = 1.5. Dates
// count in days: from 10 March 10:00 to 11 March 16:00 is 30 hours, 1.25. TruncMenosBind goes from
// 10 March 10:00 to 11 March 00:00, 14 hours or 14/24. In the last row the seconds since midnight
// cancel out and leave one day, 86400, at whatever hour the test runs.
INSTANTIATE_TEST_SUITE_P(
    Aritmetica, SemanticaOracle,
    ::testing::Values(
        Caso{"DivisaoDeInteiros", "select 5/2 from dual", {}, "2.5"},
        Caso{"DivisaoDeContagem", "select count(*)/2 from norta.t_semantica", {}, "1.5"},
        Caso{"FracaoDeDiaVoltaAoInteiro", "select 1/24*24 from dual", {}, "1"},
        Caso{"ColunaMenosUmaHora", "select d - 1/24 from norta.t_semantica where id = 123", {}, "2026-03-10T09:00:00"},
        Caso{"BindMaisQuartoDeDia", "select :d + 0.25 from dual",
             [](Query &q) { q.ParamByName("d").setAsDateTime(kManha); }, "2026-03-10T16:00:00"},
        Caso{"ColunaMenosColuna", "select max(d) - min(d) from norta.t_semantica", {}, "1.25"},
        Caso{"BindMenosColuna", "select :d - d from norta.t_semantica where id = 124",
             [](Query &q) { q.ParamByName("d").setAsDateTime(QDateTime(QDate(2026, 3, 12), QTime(4, 0))); }, "0.5"},
        Caso{"TruncMenosBind", "select trunc(d) - :d from norta.t_semantica where id = 124",
             [](Query &q) { q.ParamByName("d").setAsDateTime(kManha); }, "0.583333333333333"},
        Caso{"SysdateMenosTruncEmSegundos",
             "select round((trunc(sysdate) + 1/24 - trunc(sysdate)) * 86400) from dual",
             {},
             "3600"},
        Caso{"SysdateMenosBindEmSegundos",
             "select round((sysdate - :d) * 86400) - round((sysdate - trunc(sysdate)) * 86400) from dual",
             [](Query &q) { q.ParamByName("d").setAsDate(QDate::currentDate().addDays(-1)); }, "86400"}),
    nomeDoCaso);

// A comparison with null is not true, so `nome <> ''` counts none of the three rows. Concatenation
// skips nulls where PostgreSQL's own operator would turn the whole text null: row 124 has no pair,
// so 'b', '-', null and '.' give "b-.". Only when every piece is null is the result null.
INSTANTIATE_TEST_SUITE_P(
    TextoVazioEhNulo, SemanticaOracle,
    ::testing::Values(Caso{"ComparacaoComVazio", "select count(*) from norta.t_semantica where nome <> ''", {}, "0"},
                      Caso{"VazioEhNulo", "select count(*) from dual where '' is null", {}, "1"},
                      Caso{"NvlComVazio", "select nvl(nome, '') from norta.t_semantica where id = 123", {}, "a"},
                      Caso{"NvlDeVazio", "select nvl('', 'x') from dual", {}, "x"},
                      Caso{"DecodeDevolveVazio",
                           "select decode(nome, 'a', '', 'b') from norta.t_semantica where id = 123",
                           {},
                           "NULL"},
                      Caso{"TamanhoDoVazio", "select length('') from dual", {}, "NULL"},
                      Caso{"ConcatenaNulo", "select 'abc' || null from dual", {}, "abc"},
                      Caso{"ConcatenaSoNulos", "select null || '' from dual", {}, "NULL"},
                      Caso{"ConcatenaNaJuncaoExternaSemPar",
                           "select s.nome || '-' || p.sufixo || '.' from norta.t_semantica s left join "
                           "norta.t_semantica_par p on p.nome = s.nome"
                           " where s.id = 124",
                           {},
                           "b-."}),
    nomeDoCaso);

// Text against number compares as numbers, so 123 finds the code '0123'. Parameters emptied with
// Clear carry no type, yet must work both in `:x is null` and in `id = :x`: null lets all 3 rows
// through, '125' only one. decode takes null as equal to null, unlike `=`, and may mix text and
// number results. The widths for lpad and rpad come as numeric binds: '124' padded to 6 is 000124.
INSTANTIATE_TEST_SUITE_P(
    ConversoesImplicitas, SemanticaOracle,
    ::testing::Values(
        Caso{"BindNumericoContraColunaDeTexto", "select id from norta.t_semantica where codigo = :c",
             [](Query &q) { q.ParamByName("c").setAsFloat(123); }, "123"},
        Caso{"ColunaNumericaContraColunaDeTexto", "select count(*) from norta.t_semantica where id = codigo", {}, "3"},
        Caso{"BindDeTextoContraColunaNumerica", "select codigo from norta.t_semantica where id = :i",
             [](Query &q) { q.ParamByName("i").setAsString("124"); }, "124"},
        Caso{"NumeroEmParametroDeTexto", "select norta.pkg_semantica.eco(:n) from dual",
             [](Query &q) { q.ParamByName("n").setAsFloat(12.5); }, "<12.5>"},
        Caso{"TextoEmParametroNumerico", "select norta.pkg_semantica.dobro(:t) from dual",
             [](Query &q) { q.ParamByName("t").setAsString("4"); }, "8"},
        Caso{"NuloSemTipoEmParametro", "select nvl(norta.pkg_semantica.dobro(:t), -1) from dual",
             [](Query &q) { q.ParamByName("t").Clear(); }, "-1"},
        Caso{"NuloSemTipoIsNull", "select count(*) from norta.t_semantica where :x is null or id = :x",
             [](Query &q) { q.ParamByName("x").Clear(); }, "3"},
        Caso{"TextoSemTipoIsNullComValor", "select count(*) from norta.t_semantica where :x is null or id = :x",
             [](Query &q) { q.ParamByName("x").setAsString("125"); }, "1"},
        Caso{"NvlDeDataComVazio", "select nvl(d, '') from norta.t_semantica where id = 125", {}, "NULL"},
        Caso{"NvlDeColunaNumericaComVazio", "select nvl(id, '') from norta.t_semantica where id = 125", {}, "125"},
        Caso{"DecodeNumeroComTextos", "select decode(:n, 1, 'um', 2, 'dois', 'outro') from dual",
             [](Query &q) { q.ParamByName("n").setAsFloat(2); }, "dois"},
        Caso{
            "DecodeTextoComNumeros", "select decode(codigo, 123, 1, 0) from norta.t_semantica where id = 123", {}, "1"},
        Caso{"DecodeResultadoTextoEDefaultNumerico",
             "select decode(id, 124, 'achou', id) from norta.t_semantica where id = 125",
             {},
             "125"},
        Caso{"DecodeNuloCasaComNulo",
             "select decode(d, null, 'sem data', 'com data') from norta.t_semantica where id = 125",
             {},
             "sem data"},
        Caso{"DecodeAninhado",
             "select decode(id, 123, decode(nome, 'a', 'A', '?'), '-') from norta.t_semantica where id = 123",
             {},
             "A"},
        Caso{"UpperDeNumeroComLike", "select count(*) from norta.t_semantica where upper(id) like :v",
             [](Query &q) { q.ParamByName("v").setAsString("12%"); }, "3"},
        Caso{"LpadComLarguraNumerica", "select lpad(codigo, :n, '0') from norta.t_semantica where id = 124",
             [](Query &q) { q.ParamByName("n").setAsFloat(6); }, "000124"},
        Caso{"RpadComLarguraNumerica", "select rpad(nome, :n) || '|' from norta.t_semantica where id = 124",
             [](Query &q) { q.ParamByName("n").setAsInteger(3); }, "b  |"}),
    nomeDoCaso);

// A row gets its rownum only when it is accepted, so `rownum = 2` is never true: the first
// candidate is always number 1 and is refused. `3 > rownum` keeps numbers 1 and 2, and numbering
// the three rows sums to 1 + 2 + 3 = 6. Comments do not nest here, though they do in PostgreSQL:
// the first closing mark ends them, and `::n` inside one is not a parameter, so no value is bound.
INSTANTIATE_TEST_SUITE_P(
    Formas, SemanticaOracle,
    ::testing::Values(
        Caso{"RownumIgualAUm",
             "select count(*) from (select id from norta.t_semantica where id > 0 and rownum = 1)",
             {},
             "1"},
        Caso{"RownumIgualADoisNuncaEhVerdade",
             "select count(*) from (select id from norta.t_semantica where rownum = 2)",
             {},
             "0"},
        Caso{"RownumAteBind", "select count(*) from (select id from norta.t_semantica where rownum <= :n)",
             [](Query &q) { q.ParamByName("n").setAsFloat(2); }, "2"},
        Caso{"RownumMenorQue", "select count(*) from (select id from norta.t_semantica where 3 > rownum)", {}, "2"},
        Caso{"RownumSobreSubconsultaOrdenada",
             "select nome from (select nome from norta.t_semantica order by nome desc) where rownum <= 1",
             {},
             "c"},
        Caso{"RownumNaListaNumeraAsLinhas", "select sum(n) from (select rownum n from norta.t_semantica)", {}, "6"},
        Caso{"ComentarioDentroDeComentario", "select /* externo /* interno */ 1 from dual", {}, "1"},
        Caso{"ComentarioComBindDentro", "select /*ORDEM(R) order by ::n /*PRG# 4902*/ 2 from dual", {}, "2"}),
    nomeDoCaso);

// In zones such as America/Sao_Paulo the clocks skipped from 00:00 to 01:00 on 4 November 2018, so
// that day has no local midnight. The date must still arrive as 00:00, and 3 November plus 1 must
// be the next calendar day at 00:00, not an hour off. Invalid dates and date-times are bound as
// null.
INSTANTIATE_TEST_SUITE_P(
    DatasEmBinds, SemanticaOracle,
    ::testing::Values(Caso{"DataSemMeiaNoiteLocal", "select to_char(:d, 'YYYY-MM-DD HH24:MI:SS') from dual",
                           [](Query &q) { q.ParamByName("d").setAsDate(QDate(2018, 11, 4)); }, "2018-11-04 00:00:00"},
                      Caso{"DataHoraNaHoraPulada", "select to_char(:d, 'YYYY-MM-DD HH24:MI:SS') from dual",
                           [](Query &q) {
                               // Where that hour was skipped, 00:30 does not exist in local time;
                               // the fields must reach the server as given, not moved to a
                               // neighbouring hour.
                               q.ParamByName("d").setAsDateTime(QDateTime(QDate(2018, 11, 4), QTime(0, 30)));
                           },
                           "2018-11-04 00:30:00"},
                      Caso{"DataInvalidaEhNula", "select count(*) from dual where :d is null",
                           [](Query &q) { q.ParamByName("d").setAsDate(QDate()); }, "1"},
                      Caso{"DataHoraInvalidaEhNula", "select count(*) from dual where :d is null",
                           [](Query &q) { q.ParamByName("d").setAsDateTime(QDateTime()); }, "1"},
                      Caso{"DataDoDiaDaMudancaMaisUm", "select to_char(:d + 1, 'YYYY-MM-DD HH24:MI') from dual",
                           [](Query &q) { q.ParamByName("d").setAsDate(QDate(2018, 11, 3)); }, "2018-11-04 00:00"}),
    nomeDoCaso);

TEST_F(TabelasSemantica, AliasCitadoGuardaACaixa)
{
    Query q;
    // Quoted aliases keep their case and accents. Unquoted names must come back in upper case, as
    // VALOR and NOME, although PostgreSQL folds them to lower case.
    q.SQL << "select 1 \"abc\", 2 \"descrição\", 3 \"Código\", 4 valor, nome from norta.t_semantica where id = 123";
    q.Open();
    // The parentheses around the list are needed: the macro would otherwise split its arguments at
    // the commas inside the braces.
    EXPECT_EQ(q.nomesCampos(), (QStringList{"abc", "descrição", "Código", "VALOR", "NOME"}));
}

TEST_F(TabelasSemantica, TextoVazioInseridoEhNulo)
{
    Query insere;
    insere.SQL << "insert into norta.t_semantica_par (nome, sufixo) values ('vazio', '')";
    insere.ExecSQL();
    EXPECT_EQ(comoTexto(valorDe("select count(*) from norta.t_semantica_par where nome = 'vazio' and sufixo is null")),
              "1");
    // Puts the pair table back to its single row, since the suite fills it only once. The check
    // above is an EXPECT, so a wrong count does not skip this.
    BancoTeste::executa(QStringLiteral("DELETE FROM norta.t_semantica_par WHERE nome = 'vazio'"));
}

// Shapes the server cannot take and our statements do not use: refused, naming the construct.
struct CasoRecusado {
    const char *sql;
    // Text that the error message must contain, so that whoever wrote the statement learns which
    // construct to change.
    const char *construcao;
};

class FormaRecusada : public TabelasSemantica, public ::testing::WithParamInterface<CasoRecusado> { };

TEST_P(FormaRecusada, ErroNomeiaAConstrucao)
{
    try {
        // The answer is dropped on purpose: only the exception matters here.
        valorDe(QString::fromUtf8(GetParam().sql));
        // FAIL records the failure and returns from the test; it does not reach the catch below as
        // an ErroBanco. An exception of another type is not caught here and fails the test as
        // well.
        FAIL() << "accepted";
    } catch (const ErroBanco &erro) {
        EXPECT_TRUE(erro.mensagem().contains(QString::fromUtf8(GetParam().construcao))) << erro.what();
    }
}

// No row limit can stand in for these two uses of rownum: under `or`, rows with id = 1 pass
// whatever their number, and in a union a limit at the end would cut both branches. The `(+)` join
// mark does not exist in PostgreSQL. With no name function given, googletest numbers these cases
// from 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, FormaRecusada,
    ::testing::Values(
        CasoRecusado{"select id from norta.t_semantica where id = 1 or rownum = 1", "ROWNUM"},
        CasoRecusado{"select id from norta.t_semantica where rownum = 1 union select 1 from dual", "UNION"},
        CasoRecusado{"select s.id from norta.t_semantica s, norta.t_semantica_par p where p.nome (+) = s.nome",
                     "(+)"}));

// Number <-> text conversions under the session's numeric characters, both settings.
struct CasoNls {
    const char *nome;
    // The decimal mark first, then the thousands mark: ",." writes 1.234,5 and ".," writes
    // 1,234.5.
    const char *caracteres;
    const char *sql;
    const char *esperado;
};

void PrintTo(const CasoNls &caso, std::ostream *saida)
{
    *saida << caso.caracteres << ' ' << caso.sql;
}

// Sets the numeric characters before each case and clears them after it. The setting belongs to
// the session, so one left behind would change the conversions of later tests on the same
// connection.
class CaracteresNumericos : public ::testing::TestWithParam<CasoNls> {
protected:
    void SetUp() override { defineCaracteres(QString::fromUtf8(GetParam().caracteres)); }
    void TearDown() override { defineCaracteres(QString()); }
    static void defineCaracteres(const QString &caracteres)
    {
        // The setting reaches only statements run on this same connection, because PostgreSQL
        // keeps it per session.
        QSqlQuery q(BancoTeste::banco().conexao());
        // The final `false` makes the value last for the session; with `true` it would end with
        // the transaction, before the statement under test. The name is written into the text and
        // the value goes as a parameter.
        q.prepare(QStringLiteral("SELECT set_config('%1', ?, false)")
                      .arg(QLatin1StringView(DialetoPostgres::kCaracteresNumericos)));
        q.addBindValue(caracteres);
        // ASSERT leaves only this helper, but a fatal failure during SetUp makes googletest skip
        // the test body, so no case runs under the wrong setting.
        ASSERT_TRUE(q.exec());
    }
};

TEST_P(CaracteresNumericos, ConversaoSegueASessao)
{
    EXPECT_EQ(comoTexto(valorDe(QString::fromUtf8(GetParam().sql))), QString::fromUtf8(GetParam().esperado));
}

// A third argument to to_char overrides the session, hence 1.234,500 under both settings; doubled
// quotes inside it stand for one. G and D follow the characters in force, while a plain dot in the
// format stays a dot. Without a format the zero before the decimal mark is dropped: ,25 and -.25.
// Numbers read from text come back as numbers, so '1.234,5' is shown as 1234.5.
INSTANTIATE_TEST_SUITE_P(
    Casos, CaracteresNumericos,
    ::testing::Values(
        CasoNls{"FormatoComNlsExplicito_VirgulaPonto", ",.",
                "select to_char(1234.5, 'FM999G990D000', 'NLS_NUMERIC_CHARACTERS='',.''') from dual", "1.234,500"},
        CasoNls{"FormatoComNlsExplicito_PontoVirgula", ".,",
                "select to_char(1234.5, 'FM999G990D000', 'NLS_NUMERIC_CHARACTERS='',.''') from dual", "1.234,500"},
        CasoNls{"FormatoComNlsInvertido", ",.",
                "select to_char(1234.5, 'FM999G990D000', 'NLS_NUMERIC_CHARACTERS=''.,''') from dual", "1,234.500"},
        CasoNls{"FormatoDaSessao_VirgulaPonto", ",.", "select to_char(1234.5, 'FM999G990D0') from dual", "1.234,5"},
        CasoNls{"FormatoDaSessao_PontoVirgula", ".,", "select to_char(1234.5, 'FM999G990D0') from dual", "1,234.5"},
        CasoNls{"FormatoComPontoFixo", ",.", "select to_char(1234.5, 'FM9999.00') from dual", "1234.50"},
        CasoNls{"ContagemFormatada", ",.", "select to_char(count(*) / 2, 'FM990D0') from dual", "0,5"},
        CasoNls{"NumeroSemFormato_VirgulaPonto", ",.", "select to_char(0.25) from dual", ",25"},
        CasoNls{"NumeroSemFormato_PontoVirgula", ".,", "select to_char(-0.25) from dual", "-.25"},
        CasoNls{"NumeroConcatenado_VirgulaPonto", ",.", "select 1.5 || ' kg' from dual", "1,5 kg"},
        CasoNls{"NumeroConcatenado_PontoVirgula", ".,", "select 1.5 || ' kg' from dual", "1.5 kg"},
        CasoNls{"TextoParaNumero_VirgulaPonto", ",.", "select to_number('12,5') * 2 from dual", "25"},
        CasoNls{"TextoParaNumero_PontoVirgula", ".,", "select to_number('12.5') * 2 from dual", "25"},
        CasoNls{"TextoComFormato_VirgulaPonto", ",.", "select to_number('1.234,5', '9G999D9') from dual", "1234.5"},
        CasoNls{"ColunaDeTextoContraNumero_VirgulaPonto", ",.",
                "select count(*) from dual where cast('12,5' as varchar(10)) = 12.5", "1"},
        CasoNls{"ColunaDeTextoContraNumero_PontoVirgula", ".,",
                "select count(*) from dual where cast('12.5' as varchar(10)) = 12.5", "1"}),
    [](const ::testing::TestParamInfo<CasoNls> &info) { return std::string(info.param.nome); });

TEST(CaracteresNumericosDaSessao, SeparadorErradoEhNumeroInvalido)
{
    QSqlQuery q(BancoTeste::banco().conexao());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT set_config('nls.numeric_characters', ',.', false)")));
    // With the comma as decimal mark, '12.5' has to raise an error rather than be read as 12.5 or
    // 125.
    EXPECT_THROW(valorDe("select to_number('12.5') from dual"), ErroBanco);
    // Clears the session setting by hand, as this test has no fixture to do it. EXPECT_THROW does
    // not stop the test, so this runs even if the statement was accepted.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT set_config('nls.numeric_characters', '', false)")));
}

} // namespace
