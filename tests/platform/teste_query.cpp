// The query: parameters, buffered rows and navigation, the in-memory table with cached updates
// written back through an update object, and its grid model.
#include "platform/db/errobanco.h"
#include "platform/db/modeloquery.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"
#include "suporte/bancoteste.h"

#include <QTableView>

#include <gtest/gtest.h>

namespace {

// Runs queries, cached updates and the grid model against a test server, through one small table.
// The table is created once for the suite and refilled before each test, so each test starts from
// rows 1 to 3 whatever the previous one wrote. Most checks look at the rows a query holds in
// memory, while the cached-update test also reads the table back through a second query to tell
// buffered changes from written ones.
class QueryNoServidor : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        BancoTeste::executa(QStringLiteral(
            "CREATE TABLE norta.t_parada (id numeric primary key, motivo varchar(40), inicio oracle.date)"));
    }
    void SetUp() override
    {
        // The delete comes first because rows left by an earlier test would collide on the primary
        // key. Row 2 has no date on purpose: the navigation test reads it as null.
        BancoTeste::executa(QStringLiteral(
            "DELETE FROM norta.t_parada;"
            "INSERT INTO norta.t_parada VALUES (1, 'limpeza', '2026-12-15 08:00'), (2, 'falta de caixa', NULL),"
            " (3, 'manutenção', '2026-12-15 10:30')"));
    }
    // Reads the table through a query of its own, so the result is what the server holds and not
    // the buffer of the query under test. The order by id makes the list comparable as a whole.
    static QStringList motivos()
    {
        Query q;
        q.SQL << "select motivo from norta.t_parada order by id";
        q.Open();
        QStringList lista;
        for (; !q.Eof(); q.Next())
            lista << q.Fields(0).AsString();
        return lista;
    }
};

TEST_F(QueryNoServidor, NavegacaoELocalizacao)
{
    Query q;
    q.SQL << "select id, motivo, inicio from norta.t_parada order by id";
    int rolagens = 0;
    // Counts moves to another row. The Next that only reaches the end and the Locate that finds
    // nothing leave the current row alone, so neither may add to the total checked below.
    q.AfterScroll = [&](Query &) { ++rolagens; };
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.RecNo(), 1);
    q.Last();
    EXPECT_DOUBLE_EQ(q.FieldByName("id").AsFloat(), 3);
    q.Next();
    EXPECT_TRUE(q.Eof());
    EXPECT_DOUBLE_EQ(q.FieldByName("ID").AsFloat(), 3); // stays on the last row
    // The query is at its end here and the match is on row 2, behind the current row, so the
    // search cannot just run forward. FALTA matches "falta de caixa" by its beginning, ignoring
    // case.
    EXPECT_TRUE(q.Locate(QStringLiteral("MOTIVO"), QStringLiteral("FALTA"), loCaseInsensitive | loPartialKey));
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_TRUE(q.FieldByName("INICIO").IsNull());
    EXPECT_EQ(q.FieldByName("INICIO").AsString(), QString());
    // Several fields are separated by semicolons and take their values in the same order. Id 1
    // exists but with another motivo, so nothing matches and the current row must stay at 2.
    EXPECT_FALSE(q.Locate(QStringLiteral("ID;MOTIVO"), QVariantList{1.0, QStringLiteral("outro")}));
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_TRUE(q.Locate(QStringLiteral("ID"), 3));
    EXPECT_EQ(q.FieldByName("INICIO").AsString(), QStringLiteral("15/12/2026 10:30:00"));
    EXPECT_EQ(rolagens, 4); // open, last, locate, locate
    q.Close();
    EXPECT_FALSE(q.Active());
    EXPECT_THROW(q.Next(), ErroBanco);
}

TEST_F(QueryNoServidor, ParametrosGuardamValoresAoReabrirEAoTrocarOTexto)
{
    Query q;
    q.setObjectName(QStringLiteral("Q_Parada"));
    q.SQL << "select motivo from norta.t_parada where id = :id";
    // Parameter names ignore case: ID sets the :id of the text.
    q.ParamByName("ID").setAsFloat(2);
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("falta de caixa"));
    q.Close();
    q.SQL.clear();
    q.SQL << "select motivo from norta.t_parada where id = :id or motivo = :motivo";
    q.ParamByName("motivo").setAsString("limpeza");
    q.Open(); // :id keeps 2
    // Row 2 comes through the kept :id and row 1 through "limpeza".
    EXPECT_EQ(q.RecordCount(), 2);
    try {
        q.ParamByName("nenhum");
        FAIL();
    } catch (const ErroBanco &erro) {
        EXPECT_EQ(erro.mensagem(), QStringLiteral("Q_Parada: Parameter 'nenhum' not found"));
    }
    EXPECT_THROW(q.FieldByName("nenhum"), ErroBanco);
    // A cleared parameter is sent as null, and "id = null" is true for no row, so after reopening
    // only the "limpeza" row is left.
    q.ParamByName("id").Clear();
    q.Close();
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
}

TEST_F(QueryNoServidor, ColunasRepetidasGanhamSufixo)
{
    Query q;
    q.SQL << "select 'a' as x3, 'b' as x3, 'c' as x3 from dual";
    q.Open();
    // The first column keeps its plain name and the repeats are numbered from 1, so each one can
    // still be found by name.
    EXPECT_EQ(q.nomesCampos(), (QStringList{"X3", "X3_1", "X3_2"}));
}

TEST_F(QueryNoServidor, TabelaEmMemoriaAPartirDeInstrucaoSempreVazia)
{
    Query lotes;
    lotes.CachedUpdates = true;
    // The false condition returns no rows but still describes the columns, and the casts give them
    // their types and sizes. That is all a table filled only in memory needs.
    lotes.SQL << "select cast(null as numeric) sequencia, cast(null as numeric) quantidade_peca,"
                 " cast(null as varchar(22)) codbar_etiqueta from dual where 1 = 2";
    lotes.Open();
    EXPECT_TRUE(lotes.IsEmpty());
    EXPECT_EQ(lotes.FieldByName("CODBAR_ETIQUETA").Size(), 22);
    EXPECT_THROW(lotes.FieldByName("SEQUENCIA").setAsFloat(1), ErroBanco); // not in edit mode

    int gravadas = 0;
    // An exception thrown here stops the post before AfterPost runs.
    lotes.BeforePost = [](Query &q) {
        if (q.FieldByName("QUANTIDADE_PECA").AsFloat() <= 0)
            throw ErroBanco(QStringLiteral("É necessário Informar a Quantidade de Peças!"));
    };
    lotes.AfterPost = [&](Query &) { ++gravadas; };

    lotes.Append();
    EXPECT_EQ(lotes.State(), EstadoDataSet::dsInsert);
    lotes.FieldByName("SEQUENCIA").setAsString("12"); // text into a number column
    lotes.FieldByName("QUANTIDADE_PECA").setAsFloat(0);
    EXPECT_THROW(lotes.Post(), ErroBanco);
    EXPECT_EQ(lotes.State(), EstadoDataSet::dsInsert); // a refused post keeps the row in edit
    lotes.FieldByName("QUANTIDADE_PECA").setAsFloat(10);
    lotes.Append(); // posts the row being edited first
    lotes.FieldByName("SEQUENCIA").setAsFloat(13);
    lotes.FieldByName("QUANTIDADE_PECA").setAsFloat(4);
    lotes.Post();
    // The refused post is not counted: the two are the one made by the second Append and the
    // explicit Post.
    EXPECT_EQ(gravadas, 2);
    EXPECT_EQ(lotes.RecordCount(), 2);

    lotes.First();
    lotes.Edit();
    lotes.FieldByName("QUANTIDADE_PECA").setAsFloat(99);
    lotes.Cancel();
    EXPECT_DOUBLE_EQ(lotes.FieldByName("QUANTIDADE_PECA").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(lotes.FieldByName("SEQUENCIA").AsFloat(), 12);

    lotes.Append();
    lotes.Cancel(); // an inserted row that is cancelled disappears
    EXPECT_EQ(lotes.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(lotes.FieldByName("SEQUENCIA").AsFloat(), 13); // back on the last row
    // Deleting the last row makes the one before it current, here 13 and then 12.
    lotes.Delete();
    EXPECT_EQ(lotes.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(lotes.FieldByName("SEQUENCIA").AsFloat(), 12);
    lotes.Delete();
    EXPECT_TRUE(lotes.IsEmpty());
    EXPECT_THROW(lotes.Delete(), ErroBanco);
    EXPECT_FALSE(lotes.UpdatesPending()); // rows born in memory leave nothing to apply
}

TEST_F(QueryNoServidor, AlteracoesEmCacheAplicadasPeloObjetoDeAtualizacao)
{
    UpdateSQL atualizacao;
    atualizacao.InsertSQL << "insert into norta.t_parada (id, motivo, inicio) values (:ID, :MOTIVO, :INICIO)";
    // OLD_ID carries the id as it was read. The edit below turns id 1 into 10, so a condition on
    // the new value would find no row to change.
    atualizacao.ModifySQL << "update norta.t_parada set id = :ID, motivo = :MOTIVO where id = :OLD_ID";
    atualizacao.DeleteSQL << "delete norta.t_parada where id = :OLD_ID";

    Query q;
    q.CachedUpdates = true;
    q.UpdateObject = &atualizacao;
    q.SQL << "select id, motivo, inicio from norta.t_parada order by id";
    q.Open();
    q.Edit();
    q.FieldByName("ID").setAsFloat(10);
    q.FieldByName("MOTIVO").setAsString("limpeza geral");
    q.Post();
    q.Next();
    // The cursor is on row 2 after Next, so "falta de caixa" is the row removed.
    q.Delete();
    q.Append();
    q.FieldByName("ID").setAsFloat(4);
    q.FieldByName("MOTIVO").setAsString("troca de turno");
    q.Post();
    EXPECT_TRUE(q.UpdatesPending());
    EXPECT_EQ(motivos(), (QStringList{"limpeza", "falta de caixa", "manutenção"})); // nothing written yet

    q.ApplyUpdates();
    EXPECT_FALSE(q.UpdatesPending());
    // Ordered by id the rows are now 3, 4 and 10, which puts the renumbered first row last.
    EXPECT_EQ(motivos(), (QStringList{"manutenção", "troca de turno", "limpeza geral"}));
    q.ApplyUpdates(); // a second apply writes nothing twice
    EXPECT_EQ(motivos().size(), 3);
}

TEST_F(QueryNoServidor, ModeloMantemALinhaAtualDaGradeEDaQuery)
{
    // The query is declared first so that it is destroyed last, after the model and the view that
    // use it.
    Query q;
    q.SQL << "select id, motivo from norta.t_parada order by id";
    ModeloQuery modelo(q);
    QTableView grade;
    modelo.ligaVisao(&grade);
    q.Open();
    EXPECT_EQ(modelo.rowCount(), 3);
    EXPECT_EQ(modelo.columnCount(), 2);
    EXPECT_EQ(modelo.headerData(1, Qt::Horizontal).toString(), QStringLiteral("MOTIVO"));
    EXPECT_EQ(modelo.data(modelo.index(0, 0)).toString(), QStringLiteral("1"));

    q.Locate(QStringLiteral("ID"), 3);
    // Grid rows count from 0 and RecNo from 1, so record 3 is row 2. The next lines check the
    // opposite direction, from grid to query.
    EXPECT_EQ(grade.currentIndex().row(), 2);
    grade.setCurrentIndex(modelo.index(1, 1));
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_EQ(q.FieldByName("MOTIVO").AsString(), QStringLiteral("falta de caixa"));

    q.FieldByName("MOTIVO").DisplayLabel = QStringLiteral("Motivo");
    modelo.defineColunas({QStringLiteral("MOTIVO")});
    EXPECT_EQ(modelo.columnCount(), 1);
    EXPECT_EQ(modelo.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Motivo"));
    q.Close();
    EXPECT_EQ(modelo.rowCount(), 0);
}

// A grid whose query is not open yet (no order chosen) still shows the headings it will hold.
TEST_F(QueryNoServidor, ModeloComColunasDefinidasMostraOsTitulosComAQueryFechada)
{
    Query q;
    q.SQL << "select id, motivo from norta.t_parada order by id";
    ModeloQuery modelo(q);
    // Titles pair with columns by position. ID has no title in the list, so its heading falls back
    // to the field name.
    modelo.defineColunas({QStringLiteral("MOTIVO"), QStringLiteral("ID")}, {QStringLiteral("Motivo")});
    ASSERT_EQ(modelo.columnCount(), 2);
    EXPECT_EQ(modelo.rowCount(), 0);
    EXPECT_EQ(modelo.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Motivo"));
    EXPECT_EQ(modelo.headerData(1, Qt::Horizontal).toString(), QStringLiteral("ID"));
    q.Open();
    EXPECT_EQ(modelo.columnCount(), 2);
    // The defined order wins over the select, which returns id first.
    EXPECT_EQ(modelo.data(modelo.index(0, 0)).toString(), QStringLiteral("limpeza"));
    EXPECT_EQ(modelo.data(modelo.index(0, 1)).toString(), QStringLiteral("1"));
}

} // namespace
