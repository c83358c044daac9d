// Finding bind parameters in statement text: what is a bind, what never is.
#include "platform/db/binds.h"
#include "platform/db/dialetooracle.h"
#include "platform/db/tokenizadorsql.h"

#include <gtest/gtest.h>

namespace {

// Each case pairs a statement with the names listaBinds must return, in text order, repeats and
// letter case kept. The tests after it cover what surrounds that list: bindsDistintos folds the
// repeats, tokenizaSql must lose no character, and DialetoOracle hands over the statement together
// with its bind names.
struct CasoBinds {
    const char *sql;
    QStringList esperados;
};

class Binds : public ::testing::TestWithParam<CasoBinds> { };

TEST_P(Binds, ListaCadaOcorrenciaEmOrdem)
{
    EXPECT_EQ(listaBinds(QString::fromUtf8(GetParam().sql)), GetParam().esperados);
}

// A colon inside a literal, a quoted identifier or either form of comment starts no bind. The
// doubled quote in 'it''s :nao' does not end the literal, := is an assignment, and an unterminated
// literal runs to the end of the text, so its :x yields nothing.
INSTANTIATE_TEST_SUITE_P(Casos, Binds,
                         ::testing::Values(CasoBinds{"select * from t where a = :a and b = :B", {"a", "B"}},
                                           CasoBinds{"begin x := :valor; end;", {"valor"}},
                                           CasoBinds{"select ':nao' from dual where c = 'it''s :nao'", {}},
                                           CasoBinds{"select \"a:nao\" from t where x = :sim", {"sim"}},
                                           CasoBinds{"select 1 /* :nao */ from t -- :nao\nwhere y = :sim", {"sim"}},
                                           CasoBinds{"select * from t where a ::nao and b = :1", {"1"}},
                                           CasoBinds{"where a = :id or b = :ID or c = :id", {"id", "ID", "id"}},
                                           CasoBinds{"/*TAG(R) and x = ::p TAG(R)*/ where y = :q", {"q"}},
                                           CasoBinds{"select :data, :origem, :numero_lote# from dual",
                                                     {"data", "origem", "numero_lote#"}},
                                           CasoBinds{"select 'unterminated :x", {}}));

TEST(Binds, DistintosSemDiferencaDeCaixaNaOrdemDaPrimeiraOcorrencia)
{
    // The first spelling is the one kept: :CHAVE folds into Chave, so three occurrences give two
    // names.
    EXPECT_EQ(bindsDistintos(QStringLiteral("a = :Chave or b = :x or c = :CHAVE")), (QStringList{"Chave", "x"}));
}

TEST(Tokenizador, JuntarOsTokensDevolveOTextoOriginal)
{
    const QString sql = QStringLiteral("SELECT /*PRG# 4902*/ a.b, 'x''y', \"Q\" , 1.5e3 FROM t WHERE c <> :d -- fim\n");
    const QList<Token> tokens = tokenizaSql(sql);
    EXPECT_EQ(juntaTokens(tokens), sql);
    // Index 2, because the blank after SELECT is a token of its own; joining could not restore the
    // text otherwise.
    EXPECT_EQ(tokens.at(2).tipo, TipoToken::Comentario);
}

TEST(DialetoOracle, EnviaOTextoComoEstaEBindsPorNome)
{
    DialetoOracle oracle;
    const QString bloco = QStringLiteral("BEGIN pkg.v := :motivo; DELETE t WHERE id = :id AND x = :Motivo; END;");
    const InstrucaoTraduzida t = oracle.traduz(bloco, {});
    EXPECT_EQ(t.texto, bloco);
    EXPECT_TRUE(t.bindPorNome);
    // Names come in upper case and once each, in order of first occurrence: :motivo and :Motivo
    // share MOTIVO.
    EXPECT_EQ(t.binds, (QStringList{"MOTIVO", "ID"}));
    // Outside a literal the doubled colon goes out as a single one, while 'a::b' keeps both.
    EXPECT_EQ(oracle.traduz(QStringLiteral("select 'a::b', x ::y from t"), {}).texto,
              QStringLiteral("select 'a::b', x :y from t"));
}

} // namespace
