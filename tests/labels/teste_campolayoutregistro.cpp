// Record-layout fields as SQL: the select item of every kind of record, field and column, the
// joining of items, the statement around the data statement and the lines written from a row.
#include "labels/campolayoutregistro.h"

#include <gtest/gtest.h>

namespace {

// The end of each numeric TO_CHAR, its closing parenthesis included. Inside the SQL literal a
// doubled quote stands for one, so the server reads ',.': a comma for decimals and a dot for
// groups.
const char *const nls = ", 'NLS_NUMERIC_CHARACTERS='',.''')";

// Keeps order, format and size constant, which is why the expected items carry X3, 'FM990D00' and
// 8. The date cases reuse the numeric format because only its place in the SQL is compared, and no
// statement is run.
CampoLayoutRegistro campo(const char *tipo, const char *conteudo, bool fixo, bool elimina = false)
{
    CampoLayoutRegistro c;
    c.ordemRegistro = QStringLiteral("3");
    c.tipo = QLatin1String(tipo);
    c.formato = QStringLiteral("FM990D00");
    c.tamanho = QStringLiteral("8");
    c.conteudo = QLatin1String(conteudo);
    c.fixo = fixo;
    c.eliminaEspacoVazio = elimina;
    return c;
}

struct CasoItem {
    const char *nome;
    CampoLayoutRegistro campo;
    TipoColunaLayout coluna;
    QString esperado;
};

// The inserted tail already closes TO_CHAR, so depois starts with whatever closes the calls around
// it: in fixoNumero its first parenthesis ends TRIM and the one after 8 ends RPAD.
QString comNls(const char *antes, const char *depois)
{
    return QLatin1String(antes) + QLatin1String(nls) + QLatin1String(depois);
}

// Fixed fields are padded to the size, but the trim option wins over padding: fixoConstante gives
// RPAD('ABC', 8), fixoEliminaConstante only TRIM('ABC'). A column of another kind gives an empty
// item. Spaces inside the expected texts count, such as the one before the comma in the date cases
// and the missing leading one in livreConstante.
const CasoItem casosItem[] = {
    {"fixoConstante", campo("C", "ABC", true), TipoColunaLayout::Outra, " RPAD('ABC', 8) AS X3"},
    {"fixoConstanteComAspas", campo("C", "D'AGUA", true), TipoColunaLayout::Outra, " RPAD('D''AGUA', 8) AS X3"},
    {"fixoNumero", campo("V", "PESO", true), TipoColunaLayout::Numerica,
     comNls(" RPAD(TRIM(TO_CHAR(\"PESO\", 'FM990D00'", "), 8) AS X3")},
    {"fixoData", campo("V", "DATA", true), TipoColunaLayout::DataHora,
     " RPAD(TO_CHAR(\"DATA\" , 'FM990D00'), 8) AS X3"},
    {"fixoTexto", campo("V", "NOME", true), TipoColunaLayout::Texto, " RPAD(\"NOME\", 8) AS X3"},
    {"fixoOutroTipo", campo("V", "FOTO", true), TipoColunaLayout::Outra, ""},
    {"fixoEliminaConstante", campo("C", "ABC", true, true), TipoColunaLayout::Outra, " TRIM('ABC') AS X3"},
    {"fixoEliminaNumero", campo("V", "PESO", true, true), TipoColunaLayout::Numerica,
     comNls(" TRIM(TO_CHAR(\"PESO\", 'FM990D00'", ") AS X3")},
    {"fixoEliminaData", campo("V", "DATA", true, true), TipoColunaLayout::DataHora,
     " TRIM(TO_CHAR(\"DATA\" , 'FM990D00')) AS X3"},
    {"fixoEliminaTexto", campo("V", "NOME", true, true), TipoColunaLayout::Texto, " TRIM(\"NOME\") AS X3"},
    {"livreConstante", campo("C", "ABC", false), TipoColunaLayout::Outra, "'ABC' AS X3"},
    {"livreNumero", campo("V", "PESO", false), TipoColunaLayout::Numerica,
     comNls(" TO_CHAR(\"PESO\", 'FM990D00'", " AS X3")},
    {"livreData", campo("V", "DATA", false), TipoColunaLayout::DataHora, " TO_CHAR(\"DATA\" , 'FM990D00') AS X3"},
    {"livreTexto", campo("V", "NOME", false), TipoColunaLayout::Texto, " \"NOME\" AS X3"},
    {"livreEliminaConstante", campo("C", "ABC", false, true), TipoColunaLayout::Outra, " TRIM('ABC') AS X3"},
    {"livreEliminaNumero", campo("V", "PESO", false, true), TipoColunaLayout::Numerica,
     comNls(" TRIM(TO_CHAR(\"PESO\", 'FM990D00'", ") AS X3")},
    {"livreEliminaTexto", campo("V", "NOME", false, true), TipoColunaLayout::Texto, " TRIM(\"NOME\") AS X3"},
    {"unicodeTexto", campo("U", "NOME", false), TipoColunaLayout::Texto, " \"NOME\" AS X3UNICODE"},
    {"unicodeFixo", campo("U", "NOME", true), TipoColunaLayout::Texto, " RPAD(\"NOME\", 8) AS X3UNICODE"},
    {"constanteIgnoraTipoDaColuna", campo("K", "ABC", false), TipoColunaLayout::Numerica, "'ABC' AS X3"},
};

class ItemLayout : public ::testing::TestWithParam<CasoItem> { };

TEST_P(ItemLayout, FormaDoItem)
{
    // Compared as std::string so that GoogleTest prints a mismatch as readable text.
    EXPECT_EQ(MontaCampoLayout(GetParam().campo, GetParam().coluna).toStdString(), GetParam().esperado.toStdString());
}

// The case name becomes part of the test's name, so each must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(CampoLayoutRegistro, ItemLayout, ::testing::ValuesIn(casosItem),
                         [](const auto &info) { return std::string(info.param.nome); });

// The pallet label ignores the trim option and knows no direct mode.
TEST(CampoLayoutPallet, SemEliminaENemUnicode)
{
    const OpcoesCampoLayout pallet = OpcoesLayoutPallet();
    // The trim flag is set here, yet the item is padded as if it were not.
    EXPECT_EQ(MontaCampoLayout(campo("C", "ABC", true, true), TipoColunaLayout::Outra, pallet),
              QStringLiteral(" RPAD('ABC', 8) AS X3"));
    EXPECT_EQ(MontaCampoLayout(campo("U", "NOME", false, true), TipoColunaLayout::Texto, pallet),
              QStringLiteral(" \"NOME\" AS X3"));
    // The same field under both sets of options: the pallet options alone turn the Unicode answer
    // off.
    EXPECT_FALSE(EhCampoUnicode(campo("U", "NOME", false), pallet));
    EXPECT_TRUE(EhCampoUnicode(campo("U", "NOME", false), {}));
}

TEST(CampoLayoutJuncao, RegistroPallet)
{
    const CampoLayoutRegistro constanteFixa = campo("C", "A", true);
    const CampoLayoutRegistro colunaFixa = campo("V", "B", true);
    const CampoLayoutRegistro constanteLivre = campo("C", "C", false);

    QString registro;
    AcrescentaItemLayout(registro, QStringLiteral("a"), constanteFixa);
    // An empty item, such as a column of an unsupported kind gives, must add neither text nor
    // separator; otherwise the statement would hold two commas in a row.
    AcrescentaItemLayout(registro, QString(), colunaFixa);
    AcrescentaItemLayout(registro, QStringLiteral("b"), colunaFixa);
    AcrescentaItemLayout(registro, QStringLiteral("c"), constanteFixa);
    EXPECT_EQ(registro, QStringLiteral("SELECT a, \rb, \rc"));

    const OpcoesCampoLayout pallet = OpcoesLayoutPallet();
    QString lista;
    AcrescentaItemLayout(lista, QStringLiteral("a"), constanteFixa, pallet);
    AcrescentaItemLayout(lista, QStringLiteral("b"), colunaFixa, pallet);
    AcrescentaItemLayout(lista, QStringLiteral("c"), constanteFixa, pallet);
    AcrescentaItemLayout(lista, QStringLiteral("d"), constanteLivre, pallet);
    // For the pallet the break stands before the comma, and only c gets one: it is a fixed
    // constant added to a list already begun. The same field opening the list as a gets none, nor
    // do the fixed column b and the free constant d.
    EXPECT_EQ(lista, QStringLiteral("SELECT a, b\r, c, d"));
}

TEST(CampoLayoutEnvolve, ComESemItens)
{
    EXPECT_EQ(EnvolveSQLLayout(QStringLiteral("SELECT 'A' AS X1"), QStringLiteral("select 1 n from dual")),
              QStringLiteral("SELECT 'A' AS X1   FROM (select 1 n from dual)"));
    // With no items the statement still selects one null column, so it stays valid SQL and returns
    // a row for each row of the data.
    EXPECT_EQ(EnvolveSQLLayout(QString(), QStringLiteral("select 1 n from dual")),
              QStringLiteral("SELECT NULL LINHA FROM (select 1 n from dual)"));
}

struct CasoLinhas {
    const char *nome;
    QList<ColunaLinhaLayout> colunas;
    QStringList linhas;
};

// The number after X tells the record, whatever the case of the name or its suffix. Values of one
// record are joined first and the line trimmed afterwards: "C " and " D" give "C  D", while " A "
// and "B" give "A B". A line ends when the number differs from the previous column's, so X1, X2,
// X1_1 make three lines and not two.
const CasoLinhas casosLinhas[] = {
    {"umRegistroPreservaEspacoInterno", {{"X1", "ABC  "}, {"X1_1", "XY  "}}, {"ABC  XY"}},
    {"doisRegistros", {{"X1", " A "}, {"X1_1", "B"}, {"X2", "C "}, {"X2_1", " D"}}, {"A B", "C  D"}},
    {"semCampoUtil", {{"LINHA", ""}}, {""}},
    {"maiusculasEMinusculas", {{"x1", "A"}, {"X1_1", "B"}, {"x2unicode", "C"}}, {"AB", "C"}},
    {"registroRepetidoDepoisDeOutro", {{"X1", "A"}, {"X2", "B"}, {"X1_1", "C"}}, {"A", "B", "C"}},
};

class LinhasLayoutRegistro : public ::testing::TestWithParam<CasoLinhas> { };

TEST_P(LinhasLayoutRegistro, Linhas)
{
    EXPECT_EQ(LinhasLayout(GetParam().colunas), GetParam().linhas);
}

INSTANTIATE_TEST_SUITE_P(CampoLayoutRegistro, LinhasLayoutRegistro, ::testing::ValuesIn(casosLinhas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(CampoLayoutTipoColuna, PorTipoDoBanco)
{
    EXPECT_EQ(TipoColunaLayoutDe(QMetaType(QMetaType::Double)), TipoColunaLayout::Numerica);
    EXPECT_EQ(TipoColunaLayoutDe(QMetaType(QMetaType::LongLong)), TipoColunaLayout::Numerica);
    EXPECT_EQ(TipoColunaLayoutDe(QMetaType(QMetaType::QDateTime)), TipoColunaLayout::DataHora);
    EXPECT_EQ(TipoColunaLayoutDe(QMetaType(QMetaType::QString)), TipoColunaLayout::Texto);
    // Binary columns fall into the kind for which fixoOutroTipo expects an empty item.
    EXPECT_EQ(TipoColunaLayoutDe(QMetaType(QMetaType::QByteArray)), TipoColunaLayout::Outra);
}

} // namespace
