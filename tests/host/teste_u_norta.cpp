// Shared routines: session parameters, IN-lists, sequences, look-ups, station name and the text
// helpers.
#include "host/u_norta.h"

#include "common/comboconsulta.h"
#include "common/tnumedit.h"
#include "platform/db/errobanco.h"
#include "platform/db/query.h"
#include "suporte/bancoteste.h"
#include "suporte/consulta.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSysInfo>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The third argument goes to n_value, the column that LeParametrosSessao sorts by.
void insereSessao(const QString &nome, const QString &valor, double ordem)
{
    Query q;
    q.SQL << "insert into norta.norta_session (name, c_value, n_value) values (:n, :c, :o)";
    q.ParamByName("n").setAsString(nome);
    q.ParamByName("c").setAsString(valor);
    q.ParamByName("o").setAsFloat(ordem);
    q.ExecSQL();
}

TEST(ParametrosSessao, LinhasNaOrdemDeNValueEApagadas)
{
    // Inserted as 3, 1, 2 on purpose: the expected text comes out as 1, 2, 3, which insertion
    // order alone would not give. It also shows the "*BDE*" prefix removed and no line break after
    // the last item.
    insereSessao("*BDE*LANGUAGE", "3", 3);
    insereSessao("*BDE*USER NAME", "abc", 1);
    insereSessao("*BDE*DEFAULT COMPANY", "2", 2);
    insereSessao("outro programa", "fica", 4);
    EXPECT_EQ(LeParametrosSessao(), QStringLiteral("USER NAME=abc\nDEFAULT COMPANY=2\nLANGUAGE=3"));
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta.norta_session where name like '*BDE*%'"), 0);
    // Reading consumes just the prefixed rows; the row of the other program has to survive.
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta.norta_session"), 1);
    // The first call deleted what it read, so a second one finds nothing and returns an empty
    // text.
    EXPECT_EQ(LeParametrosSessao(), QString());
    BancoTeste::executa(QStringLiteral("DELETE FROM norta.norta_session"));
}

TEST(ClausulaIn, ColunaPeloTipoDoValor)
{
    // Rows are grouped by key, and the counts below assume that key 77 starts empty.
    LimpaClausulaIn(77);
    InsereClausulaIn(77, 12);
    InsereClausulaIn(77, QDate(2026, 12, 25));
    InsereClausulaIn(77, QStringLiteral("D"));
    EXPECT_DOUBLE_EQ(conta("select numero from norta.clausula_in where chave = 77 and numero is not null"), 12);
    EXPECT_DOUBLE_EQ(
        conta("select count(*) from norta.clausula_in where chave = 77 and data = to_date('25/12/2026', 'dd/mm/yyyy')"),
        1);
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta.clausula_in where chave = 77 and caracter = 'D'"), 1);
    // The type decides, not the value: 12 went in as an int, yet 5 as a 64-bit integer is refused,
    // and so is a bool. A caller holding such a value must convert it first.
    for (const QVariant &invalido : {QVariant(qlonglong(5)), QVariant(true)}) {
        try {
            InsereClausulaIn(77, invalido);
            FAIL() << invalido.typeName();
        } catch (const ErroBanco &erro) {
            EXPECT_EQ(erro.mensagem(), QStringLiteral("Tipo de dado inválido!"));
        }
    }
    // Still the number, the date and the character: the refused values left no row behind.
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta.clausula_in where chave = 77"), 3);
    LimpaClausulaIn(77);
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta.clausula_in where chave = 77"), 0);
}

TEST(Sequencias, ProximoValorOuErroComONome)
{
    // The sequence's position depends on earlier use, so the test checks the step from one call to
    // the next instead of a fixed number. The spaces around the name are deliberate: both
    // spellings must reach the same sequence.
    const double primeiro = ProximoSequencial(QStringLiteral(" NORTA_PCP.SQ_NUMERO_CAIXA "));
    EXPECT_DOUBLE_EQ(ProximoSequencial(QStringLiteral("NORTA_PCP.SQ_NUMERO_CAIXA")), primeiro + 1);
    try {
        ProximoSequencial(QStringLiteral(" NORTA_PCP.SQ_NAO_EXISTE "));
        FAIL();
    } catch (const ErroBanco &erro) {
        // The message carries the name without its surrounding spaces.
        EXPECT_EQ(erro.mensagem(), QStringLiteral("Sequence NORTA_PCP.SQ_NAO_EXISTE não existe!"));
    }
}

TEST(Consultas, EmpresaConfiguracaoEValorDeCampo)
{
    BancoTeste::executa(
        QStringLiteral("DELETE FROM norta_fis.empresa; INSERT INTO norta_fis.empresa (codigo_empresa, razao_social)"
                       " VALUES (1, 'Frigorífico Serra Azul'), (2, 'Outra')"));
    // Code 0 means all companies and gives a fixed text, with no row of that code in the table.
    EXPECT_EQ(NomeEmpresa(0), QStringLiteral("<Todas>"));
    // The name comes back in capitals, accented letters included (í becomes Í), whereas
    // BuscaValorCampo below returns "Outra" as it is stored.
    EXPECT_EQ(NomeEmpresa(1), QStringLiteral("FRIGORÍFICO SERRA AZUL"));

    EXPECT_EQ(BuscaValorCampo("NORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "2").toString(),
              QStringLiteral("Outra"));
    // The last argument narrows the search further: company 2 exists, but 2 > 5 is false, so the
    // result is null, just as for the missing code 9.
    EXPECT_TRUE(
        BuscaValorCampo("NORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "2", "CODIGO_EMPRESA > 5").isNull());
    EXPECT_TRUE(BuscaValorCampo("NORTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "9").isNull());

    BancoTeste::executa(QStringLiteral("DELETE FROM norta.config_norta"));
    // With the table empty the result is a null value, not an error, so callers can test for it.
    EXPECT_TRUE(BuscaConfiguracao("arquivo_balanca").isNull());
    BancoTeste::executa(QStringLiteral("INSERT INTO norta.config_norta (arquivo_balanca) VALUES ('/tmp/peso.txt')"));
    EXPECT_EQ(BuscaConfiguracao("arquivo_balanca").toString(), QStringLiteral("/tmp/peso.txt"));

    EXPECT_EQ(UsuarioBanco(), QStringLiteral("NORTA"));
    // The difference is taken as an absolute value, so either clock may be ahead, by less than a
    // minute. The test needs the database and this machine to agree on the local time.
    EXPECT_LT(std::abs(DataHoraServidor().secsTo(QDateTime::currentDateTime())), 60);
}

TEST(Consultas, EmpresaDaSessaoERegistroDeUsoDoLayout)
{
    Query q;
    // The company is set through the database package, then read back by EmpresaSessao as an
    // integer.
    q.SQL << "BEGIN NORTA.PKG_NORTA.SET_EMPRESA(:empresa); END;";
    q.ParamByName("empresa").setAsFloat(5);
    q.ExecSQL();
    EXPECT_EQ(EmpresaSessao(), 5);

    BancoTeste::executa(
        QStringLiteral("INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao) VALUES (41, 'caixa')"));
    // The row was inserted without data_utilizacao, so a value found there can only come from this
    // call.
    RegistraUsoLayout(QStringLiteral("data_base"), 41);
    EXPECT_DOUBLE_EQ(
        conta("select count(*) from norta_ven.layout_exp where id_layout_exp = 41 and data_utilizacao is not null"), 1);
}

struct CasoEstacao {
    const char *clientName;
    const char *esperado; // nullptr: the computer name
};

class NomeDaEstacao : public ::testing::TestWithParam<CasoEstacao> { };

TEST_P(NomeDaEstacao, ClienteRemotoOuComputador)
{
    qputenv("ClientName", GetParam().clientName);
    // The same derivation the fallback must follow: the host name up to its first dot, at most 15
    // characters, in capitals. For example "servidor-etiquetas-01.local" gives "SERVIDOR-ETIQUE".
    const QString computador = QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0).left(15).toUpper();
    EXPECT_EQ(NomeEstacao(), GetParam().esperado ? QString::fromUtf8(GetParam().esperado) : computador);
    // The variable belongs to the process; left set, it would change the station name seen by
    // later tests.
    qunsetenv("ClientName");
}

// A usable client name is put in capitals and otherwise kept, even its leading space (" ws-08"
// gives " WS-08"). Blank text, two or three characters, a "?" inside, "Console" and "MS Sans
// Serif" all lead to the computer name.
INSTANTIATE_TEST_SUITE_P(Casos, NomeDaEstacao,
                         ::testing::Values(CasoEstacao{"ws-07", "WS-07"}, CasoEstacao{"ab", nullptr},
                                           CasoEstacao{"Console", nullptr}, CasoEstacao{"MS Sans Serif", nullptr},
                                           CasoEstacao{"   ", nullptr}, CasoEstacao{"abc", nullptr},
                                           CasoEstacao{"desk?01", nullptr}, CasoEstacao{" ws-08", " WS-08"}));

TEST(TrechosSQL, DesligarELigarDevolveOTexto)
{
    const QString original = QStringLiteral("select * from t where 1 = 1\n"
                                            "/*LOTE(I)*/ and lote = :lote /*LOTE(F)*/\n"
                                            "and x = :x\n"
                                            "/*LOTE(I)*/ and sequencia = :sequencia /*LOTE(F)*/");
    Query q;
    q.setSQL(original);
    AlternaTrechosSQL(q, {QStringLiteral("LOTE")}, false);
    EXPECT_EQ(q.SQL.join('\n'),
              QStringLiteral("select * from t where 1 = 1\n"
                             "/*LOTE(R) and lote = ::lote LOTE(R)*/\n"
                             "and x = :x\n"
                             "/*LOTE(R) and sequencia = ::sequencia LOTE(R)*/"));
    EXPECT_EQ(q.ParamCount(), 1); // only :x is a parameter while the blocks are off
    AlternaTrechosSQL(q, {QStringLiteral("LOTE")}, true);
    EXPECT_EQ(q.SQL.join('\n'), original);
    // Both blocks are active again, so :lote and :sequencia count beside :x.
    EXPECT_EQ(q.ParamCount(), 3);
}

TEST(Texto, SubstituicaoHexadecimalEValorAposIgual)
{
    EXPECT_EQ(SubstituiTexto("aXa", "a", "aa"), QStringLiteral("aaXaa")); // no rescan of inserted text
    // An empty search text matches nothing, so the input returns unchanged.
    EXPECT_EQ(SubstituiTexto("abc", "", "x"), QStringLiteral("abc"));
    EXPECT_EQ(SubstituiTexto("Abc", "a", "x"), QStringLiteral("Abc"));
    // Four hex digits make one character, low byte first: 4100 is U+0041, "A", and 4200 is "B".
    EXPECT_EQ(HexParaTexto("410042006100"), QStringLiteral("ABa"));
    EXPECT_EQ(HexParaTexto("4100420"), QStringLiteral("A")); // the odd byte is dropped
    EXPECT_EQ(HexParaTexto("E700"), QStringLiteral("ç"));
    // What follows the sign is cut to 22 characters, here from 26 digits. Without a sign the whole
    // text counts as the value, with the same cut.
    EXPECT_EQ(ValorAposIgual("cod=12345678901234567890123456"), QStringLiteral("1234567890123456789012"));
    EXPECT_EQ(ValorAposIgual("12345678901234567890123456"), QStringLiteral("1234567890123456789012"));
    // Only the first "=" separates; later ones belong to the value.
    EXPECT_EQ(ValorAposIgual("a=b=c"), QStringLiteral("b=c"));
}

TEST(Controles, HabilitaEBloqueiaPorClasse)
{
    // The window is the parent of everything below, directly or through a container, so the
    // controls are destroyed with it.
    QWidget janela;
    auto *edicao = new QLineEdit(&janela);
    auto *botao = new QPushButton(&janela);
    auto *grupo = new QGroupBox(&janela);
    auto *opcao = new QRadioButton(grupo);
    auto *rotulo = new QLabel(&janela);
    auto *painel = new QWidget(&janela);
    auto *dentro = new QLineEdit(painel);
    auto *moldura = new QGroupBox(&janela); // no radio buttons: a plain container
    auto *naMoldura = new QLineEdit(moldura);
    auto *opcaoSolta = new QRadioButton(&janela);
    auto *combo = new QComboBox(&janela);
    auto *consulta = new ComboConsulta(&janela);
    auto *numero = new TNumEdit(&janela);
    auto *pecas = new QSpinBox(&janela);

    HabilitaControles(&janela, false);
    EXPECT_TRUE(opcaoSolta->isEnabled()) << "a radio button on its own is left as it is";
    EXPECT_TRUE(combo->isEnabled()) << "a plain combo box too";
    EXPECT_FALSE(consulta->isEnabled()) << "a lookup combo follows";
    EXPECT_FALSE(numero->isEnabled()) << "the numeric edit is disabled like the other edits";
    // Disabled, and not made read-only as well: the two ways of blocking are alternatives, chosen
    // by the control's class.
    EXPECT_FALSE(numero->isReadOnly());
    EXPECT_FALSE(pecas->isEnabled());
    // A plain edit stays enabled and only becomes read-only, so its text can still be selected and
    // copied.
    EXPECT_TRUE(edicao->isReadOnly());
    EXPECT_TRUE(edicao->isEnabled());
    EXPECT_FALSE(botao->isEnabled());
    EXPECT_FALSE(grupo->isEnabled());
    EXPECT_FALSE(opcao->isEnabled());
    EXPECT_TRUE(rotulo->isEnabled());
    // A plain container is left enabled while the edit inside it is blocked: the routine goes down
    // into children instead of relying on the parent's state.
    EXPECT_TRUE(painel->isEnabled());
    EXPECT_TRUE(dentro->isReadOnly());
    EXPECT_TRUE(moldura->isEnabled());
    EXPECT_TRUE(naMoldura->isEnabled());
    EXPECT_TRUE(naMoldura->isReadOnly());

    // The way back has to clear both kinds of blocking, the read-only flag and the disabled state,
    // at every depth.
    HabilitaControles(&janela, true);
    EXPECT_FALSE(edicao->isReadOnly());
    EXPECT_TRUE(botao->isEnabled());
    EXPECT_TRUE(opcao->isEnabled());
    EXPECT_FALSE(dentro->isReadOnly());
}

} // namespace
