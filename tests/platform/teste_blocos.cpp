// Anonymous PL/SQL blocks, in the production text, run on the development server as temporary
// functions. One case per block shape the terminal sends, over scratch tables and routines
// standing in for the ERP's.
#include "platform/db/database.h"
#include "platform/db/errobanco.h"
#include "platform/db/query.h"
#include "suporte/bancoteste.h"
#include "suporte/consulta.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// Runs a block given as the lines the program adds one by one.
void executa(const QStringList &linhas, const std::function<void(Query &)> &binda = {})
{
    // The order is text, then binds, then execution: binda looks its parameters up by name on this
    // same query, so it needs the statement in place first.
    Query bloco;
    bloco.SQL = linhas;
    if (binda)
        binda(bloco);
    // ErroBanco is not caught in this helper. The tests of failing and refused blocks rely on it
    // reaching them.
    bloco.ExecSQL();
}

// What another station sees: only committed work.
double contaDeFora(const QString &sql)
{
    // Qt keeps connections in a registry by name. The fixed name can be used again on the next
    // call because removeDatabase frees it at the end of this one.
    const QString nome = QStringLiteral("outra_estacao");
    // Stays -1 when the connection does not open, the query fails or no row comes back. The
    // callers expect a count of 1, so such a failure shows up as a mismatch and not as an empty
    // table.
    double valor = -1;
    {
        // The inner scope destroys both the query and the database handle before removeDatabase
        // runs. Qt warns that the connection is still in use when a handle or query outlives its
        // removal.
        QSqlDatabase outra = BancoTeste::novaConexao(nome);
        outra.open();
        QSqlQuery q(outra);
        if (q.exec(sql) && q.next())
            valor = q.value(0).toDouble();
        outra.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return valor;
}

// The tests built on this class share one set of scratch tables and the one session of
// BancoTeste::banco(). A test runs a block through executa and then reads back, with conta or
// valorDe, what it left in tables or session settings; contaDeFora looks from a second connection
// where a commit has to be proved. Rows are not reset between tests, so a test that counts rows
// depends on which keys the others use: lots 100 and 101, for example, serve several of them.
class BlocosNoServidor : public ::testing::Test {
protected:
    // PostgreSQL has no packages, so a packaged routine is created in its schema under one quoted
    // name that contains the dot, such as "pkg_tabela_pcp.encerra_ordem_producao". Package
    // variables are read by the trigger as session settings; the second argument true of
    // current_setting gives NULL for one never set, where it would otherwise raise an error. The
    // same trigger refuses to delete lot 999, which gives a test a reliable failure in the middle
    // of a block.
    static void SetUpTestSuite()
    {
        // Once for every suite built on this one: the rows below are inserted, not replaced.
        static bool preparado = false;
        // googletest calls this function again for the suite of a derived class, and the static
        // flag outlives the first suite.
        if (preparado)
            return;
        // Set before the script runs, so a script that threw is not tried again by the next suite.
        preparado = true;
        // The blocks' tables in the shapes these tests need; the throwaway database's own
        // versions of them, if any, give way.
        BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_pcp.parametro_balanca (id_parametro_balanca, porta_impressora_1) VALUES (7, 'LPT1');
INSERT INTO norta_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca) VALUES (8, 7);

DROP TABLE IF EXISTS norta_pcp.tabela_pcp CASCADE;
CREATE TABLE norta_pcp.tabela_pcp (id_tabela_pcp numeric, situacao varchar(1));
INSERT INTO norta_pcp.tabela_pcp VALUES (30, 'A');
CREATE OR REPLACE PROCEDURE norta_pcp."pkg_tabela_pcp.encerra_ordem_producao"(p numeric) LANGUAGE sql AS $$
UPDATE norta_pcp.tabela_pcp SET situacao = 'E' WHERE id_tabela_pcp = p $$;

DROP TABLE IF EXISTS norta_pcp.estorno CASCADE;
CREATE TABLE norta_pcp.estorno (id_lote_entrada numeric, id_motivo_estorno numeric);
CREATE OR REPLACE PROCEDURE norta_pcp."pkg_lote_entrada.estorna_lote_entrada"(p_lote numeric, p_motivo numeric) LANGUAGE sql AS $$
INSERT INTO norta_pcp.estorno VALUES (p_lote, p_motivo) $$;

DROP TABLE IF EXISTS norta_pcp.pallet CASCADE;
CREATE TABLE norta_pcp.pallet (id_pallet numeric, sequencial_produto numeric, data_abertura oracle.date,
  usuario_abertura varchar(30), situacao varchar(1), codigo_cliente numeric, tipo varchar(1), tara numeric,
  nome_terminal varchar(30));

DROP TABLE IF EXISTS norta_mat.material CASCADE;
CREATE TABLE norta_mat.material (codigo_material numeric, codigo_almoxarifado numeric);
DROP TABLE IF EXISTS norta_ven.produto CASCADE;
CREATE TABLE norta_ven.produto (sequencial_produto numeric, codigo_material numeric);
DROP TABLE IF EXISTS norta_pcp.lote_entrada CASCADE;
CREATE TABLE norta_pcp.lote_entrada (id_lote_entrada numeric, sequencial_produto numeric, codigo_almoxarifado numeric,
  numero_caixa varchar(30), peso numeric, reprocessamento numeric, cancelado numeric);
INSERT INTO norta_mat.material VALUES (900, 12);
INSERT INTO norta_ven.produto VALUES (1, 900);
INSERT INTO norta_pcp.lote_entrada VALUES (100, 1, NULL, '000000100', 20.5, 0, 0), (101, 1, 3, '000000101', 10, 0, 0);
DROP TABLE IF EXISTS norta_pcp.conta_corrente_lote CASCADE;
CREATE TABLE norta_pcp.conta_corrente_lote (id_conta_corrente_lote numeric, id_lote_entrada numeric,
  codigo_almoxarifado numeric, peso numeric, origem varchar(1), tipo numeric, observacao varchar(100), data_criacao oracle.date);
CREATE OR REPLACE PROCEDURE norta_pcp."pkg_conta_corrente_lote.incluir"(p_id numeric, p_lote numeric, p_almox numeric, p_peso numeric,
  p_origem varchar, p_tipo numeric, p_obs varchar) LANGUAGE sql AS $$
INSERT INTO norta_pcp.conta_corrente_lote VALUES (coalesce(p_id, 1), p_lote, p_almox, p_peso, p_origem, p_tipo, p_obs, oracle.sysdate()) $$;

DROP TABLE IF EXISTS norta_pcp.lote_entrada_lote_abate CASCADE;
CREATE TABLE norta_pcp.lote_entrada_lote_abate (id_lote_entrada_lote_abate numeric, id_lote_entrada numeric,
  id_lote_abate numeric, quantidade_peca numeric);

DROP TABLE IF EXISTS norta_pcp.prateleira CASCADE;
CREATE TABLE norta_pcp.prateleira (id_prateleira numeric, numero_prateleira numeric, corredor numeric, sequencial_produto numeric);
DROP TABLE IF EXISTS norta_pcp.item_prateleira CASCADE;
CREATE TABLE norta_pcp.item_prateleira (id_item_prateleira numeric, id_prateleira numeric, ordem numeric, id_lote_entrada numeric);

DROP TABLE IF EXISTS norta_pec.registro_abate CASCADE;
CREATE TABLE norta_pec.registro_abate (cracha varchar(20), data_abate oracle.date, codigo_empresa numeric,
  imprimiu numeric, segunda_via numeric, usuario_segunda_via varchar(30));

DROP TABLE IF EXISTS norta_pcp.cancelamento CASCADE;
CREATE TABLE norta_pcp.cancelamento (cancelando text, motivo text);
CREATE OR REPLACE FUNCTION norta_pcp.registra_cancelamento() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF OLD.id_lote_entrada = 999 THEN RAISE EXCEPTION 'CTB_ONLINE: lote contabilizado'; END IF;
  INSERT INTO norta_pcp.cancelamento VALUES (
    current_setting('norta_pcp.pkg_lote_entrada.v_cancelando_impressao', true),
    current_setting('norta_pcp.pkg_lote_entrada.v_motivo_nao_impressao', true));
  RETURN OLD;
END $$;
CREATE OR REPLACE TRIGGER lote_entrada_cancelamento BEFORE DELETE ON norta_pcp.lote_entrada
  FOR EACH ROW EXECUTE FUNCTION norta_pcp.registra_cancelamento();

DROP TABLE IF EXISTS norta_pcp.arquivos_grf_impressao CASCADE;
CREATE TABLE norta_pcp.arquivos_grf_impressao (id_arquivos_grf_impressao numeric, id_arquivos_grf numeric,
  descricao_pacote varchar(100), nome_arquivo varchar(100), data_impressao oracle.date, usuario_impressao varchar(30),
  estacao_trabalho varchar(30), porta_impressao varchar(100));
)SQL"));
    }

    void TearDown() override
    {
        // A test that ends early, by an exception or a fatal assertion, can leave its transaction
        // open. Rolling it back keeps the next test on the shared session from starting inside it;
        // after a normal commit there is nothing to do.
        if (BancoTeste::banco().InTransaction())
            BancoTeste::banco().Rollback();
    }
};

// Routine calls in the forms the blocks use: without parentheses, with binds, in mixed letter
// case, and with a null argument. Each is judged by the trace it leaves in a setting, a package
// value or a row.
TEST_F(BlocosNoServidor, ChamadasDeRotinaComESemArgumentos)
{
    executa({"BEGIN NORTA.SET_NLS_PARAMETERS; END;"});
    // The setting made inside the block has to outlive it, since later statements of the same
    // session depend on it.
    EXPECT_EQ(valorDe("select current_setting('norta.nls_parameters') from dual").toString(), QStringLiteral("S"));

    executa({"BEGIN NORTA.PKG_NORTA.SET_EMPRESA(:empresa); END;"},
            [](Query &q) { q.ParamByName("empresa").setAsFloat(4); });
    // The value stored by one call is read back by another statement, so the state of the package
    // has to belong to the session and not to the block.
    EXPECT_DOUBLE_EQ(conta("select NORTA.PKG_NORTA.Get_Empresa EMPRESA from dual"), 4);

    BancoTeste::executa(
        QStringLiteral("INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao) VALUES (5, 'caixa')"));
    // The text says :id_layout_exp and the bind is given as ID_LAYOUT_EXP, so parameters have to
    // be matched without regard to case. The blanks around begin and end must not matter either.
    executa({" begin ", "   norta_ven.pkg_layout_exp.setar_data_utilizacao(:id_layout_exp); ", " end; "},
            [](Query &q) { q.ParamByName("ID_LAYOUT_EXP").setAsFloat(5); });
    EXPECT_FALSE(valorDe("select data_utilizacao from norta_ven.layout_exp where id_layout_exp = 5").isNull());

    BancoTeste::executa(QStringLiteral(
        "INSERT INTO norta_fis.inconsistencia_pendente (descricao_erro) VALUES ('conta sem centro de custo')"));
    // The adjacent literals join into a single line, "BEGIN  NORTA_FIS...;END;", so here the parts
    // of the block are separated by blanks and semicolons alone, with no line break.
    executa({"BEGIN"
             "  NORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;"
             "END;"});
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_fis.inconsistencia_contabilizacao"), 1);
    BancoTeste::executa(
        QStringLiteral("INSERT INTO norta_fis.inconsistencia_pendente (descricao_erro) VALUES ('outra')"));
    // The DELETE has no FROM, a form Oracle accepts and PostgreSQL does not, so it has to be
    // rewritten on the way.
    executa({"BEGIN"
             "  NORTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
             "  DELETE NORTA_FIS.INCONSISTENCIA_CONTABILIZACAO;"
             "END;"});
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_fis.inconsistencia_contabilizacao"), 0);
    // The block's own DELETE names just the other table. The row 'outra', inserted right before,
    // can only have gone through the routine call.
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_fis.inconsistencia_pendente"), 0);

    // A null argument (no reason given for a reversal) reaches the routine as NULL.
    executa({"BEGIN norta_pcp.pkg_lote_entrada.estorna_lote_entrada(:id_lote_entrada,:id_motivo_estorno); END;"},
            [](Query &q) {
                q.ParamByName("id_lote_entrada").setAsFloat(100);
                // A type and no value: the parameter stays null but is still known to be numeric.
                q.ParamByName("id_motivo_estorno").setDataType(TipoParametro::Real);
            });
    EXPECT_DOUBLE_EQ(
        conta("select count(*) from norta_pcp.estorno where id_lote_entrada = 100 and id_motivo_estorno is null"), 1);

    executa(
        {"BEGIN",
         "  norta_pcp.pkg_parametro_balanca_item.setar_porta_serial_balanca(:p_id_parametro_balanca_item, :p_porta);",
         "END;"},
        [](Query &q) {
            q.ParamByName("p_id_parametro_balanca_item").setAsFloat(8);
            q.ParamByName("p_porta").setAsString("COM2");
        });
    EXPECT_EQ(valorDe("select porta from norta_pcp.parametro_balanca_item").toString(), QStringLiteral("COM2"));
}

// Updates inside a block, looking at what happens to text binds on the way: the empty string turns
// into NULL, and a text full of quotes and markers has to arrive unchanged.
TEST_F(BlocosNoServidor, AtualizacoesNoBloco)
{
    executa({"begin ", "update norta_pcp.parametro_balanca ", "   set porta_impressora_1 = :porta_impressora_1 ",
             " where id_parametro_balanca = :id_parametro_balanca; ", "end; "},
            [](Query &q) {
                q.ParamByName("porta_impressora_1").setAsString("");
                q.ParamByName("id_parametro_balanca").setAsFloat(7);
            });
    EXPECT_TRUE(valorDe("select porta_impressora_1 from norta_pcp.parametro_balanca").isNull()); // '' is NULL

    // A value is never spliced into the function's text.
    const QString astuto = QStringLiteral("x'); drop table norta_pcp.parametro_balanca; -- $saida_bloco$");
    // The bound text holds a quote, a comment mark and the $saida_bloco$ tag, which would end the
    // literal or the function body if it were pasted in. The second UPDATE appends '!' to what the
    // first one wrote, so the expected value also proves that both ran, in order. :id occurs twice
    // and is bound once.
    executa({"BEGIN UPDATE norta_pcp.parametro_balanca SET porta_impressora_1 = :p WHERE id_parametro_balanca = :id;",
             "UPDATE norta_pcp.parametro_balanca SET porta_impressora_1 = porta_impressora_1 || '!' WHERE "
             "id_parametro_balanca = :id; END;"},
            [&](Query &q) {
                q.ParamByName("p").setAsString(astuto);
                q.ParamByName("id").setAsFloat(7);
            });
    EXPECT_EQ(valorDe("select porta_impressora_1 from norta_pcp.parametro_balanca").toString(),
              astuto + QLatin1Char('!'));
}

// A COMMIT that closes the block has to confirm the whole transaction of the session, including
// work done before the block began. A PostgreSQL function cannot commit by itself, so the commit
// has to happen outside the function.
TEST_F(BlocosNoServidor, CommitNoFimDoBlocoConfirmaATransacaoDaSessao)
{
    Database &db = BancoTeste::banco();
    db.StartTransaction();
    // Sent without BEGIN and left pending in the open transaction. The COMMIT in the following
    // block has to carry it along, which is checked from outside with 'COM3'.
    executa({"update norta_pcp.parametro_balanca set porta_impressora_1 = 'COM3'"});
    executa({"BEGIN /*PRG# 4902*/", "  norta_pcp.pkg_tabela_pcp.encerra_ordem_producao(:id_tabela_pcp);", "  COMMIT;",
             "END;"},
            [](Query &q) { q.ParamByName("id_tabela_pcp").setAsFloat(30); });
    // The Database object has to notice the commit written in the text. If it still believed a
    // transaction was open, TearDown would roll back one that no longer exists.
    EXPECT_FALSE(db.InTransaction());
    EXPECT_DOUBLE_EQ(contaDeFora("select count(*) from norta_pcp.tabela_pcp where situacao = 'E'"), 1);
    EXPECT_DOUBLE_EQ(contaDeFora("select count(*) from norta_pcp.parametro_balanca where porta_impressora_1 = 'COM3'"),
                     1);

    db.StartTransaction();
    executa({"update norta_pcp.tabela_pcp set situacao = 'X'"});
    // A block that does nothing but commit, in mixed case and with trailing blanks, must still
    // confirm the pending 'X'.
    executa({"Begin     ", "  commit; ", "End;      "});
    EXPECT_FALSE(db.InTransaction());
    EXPECT_DOUBLE_EQ(contaDeFora("select count(*) from norta_pcp.tabela_pcp where situacao = 'X'"), 1);
    executa({"Begin     ", "  commit; ", "End;      "}); // outside a transaction there is nothing to do

    db.StartTransaction();
    // sysdate and user are written the Oracle way, without parentheses, and have to be resolved on
    // the server, since the test binds neither.
    executa(
        {"BEGIN",
         "  INSERT INTO norta_pcp.pallet (id_pallet, sequencial_produto, data_abertura, usuario_abertura, situacao,",
         "    codigo_cliente, tipo, tara, nome_terminal)",
         "  VALUES (:id_pallet, :sequencial_produto, sysdate, trim(user), 'I', NULL, 'N', 0, :nome_terminal);",
         "  COMMIT;", "END;"},
        [](Query &q) {
            q.ParamByName("id_pallet").setAsFloat(1);
            q.ParamByName("sequencial_produto").setAsFloat(1);
            q.ParamByName("nome_terminal").setAsString("DESOSSA-01");
        });
    EXPECT_FALSE(db.InTransaction());
    EXPECT_EQ(
        valorDe("select usuario_abertura || '/' || situacao || '/' || nome_terminal from norta_pcp.pallet").toString(),
        QStringLiteral("NORTA/I/DESOSSA-01"));
}

// The cursor is fetched once, so one lot at most is handled, and c_lote%FOUND guards both writes:
// with no such lot the block closes the cursor and ends without changing anything. r_lote takes
// its fields from the cursor, which is why the NVL expression needs the alias codigo_almoxarifado.
// The NULL passed as first argument lets the scratch procedure fall back to id 1.
const QStringList kReprocessamento = {"DECLARE",
                                      "  CURSOR c_lote IS",
                                      "    SELECT l.id_lote_entrada, l.sequencial_produto, NVL(l.codigo_almoxarifado, "
                                      "m.codigo_almoxarifado) codigo_almoxarifado,",
                                      "           l.numero_caixa, l.peso",
                                      "      FROM norta_pcp.lote_entrada l, norta_ven.produto p, norta_mat.material m",
                                      "     WHERE l.id_lote_entrada = :id_lote_entrada",
                                      "       AND p.sequencial_produto = l.sequencial_produto",
                                      "       AND m.codigo_material = p.codigo_material;",
                                      "  r_lote c_lote%ROWTYPE;",
                                      "BEGIN",
                                      "  OPEN c_lote;",
                                      "  FETCH c_lote INTO r_lote;",
                                      "  IF c_lote%FOUND THEN",
                                      "    UPDATE norta_pcp.lote_entrada SET reprocessamento = 1, cancelado = 1 WHERE "
                                      "id_lote_entrada = r_lote.id_lote_entrada;",
                                      "    norta_pcp.pkg_conta_corrente_lote.incluir(NULL, r_lote.id_lote_entrada, "
                                      "r_lote.codigo_almoxarifado, r_lote.peso, 'S', 0, NULL);",
                                      "  END IF;",
                                      "  CLOSE c_lote;",
                                      "END;"};

TEST_F(BlocosNoServidor, CursorExplicitoComEOSemLinha)
{
    executa(kReprocessamento, [](Query &q) { q.ParamByName("id_lote_entrada").setAsFloat(100); });
    // Both flags are set to 1 by the same UPDATE, hence the sum of 2.
    EXPECT_DOUBLE_EQ(
        conta("select reprocessamento + cancelado from norta_pcp.lote_entrada where id_lote_entrada = 100"), 2);
    // Lot 100 has no codigo_almoxarifado of its own, so NVL takes the 12 of material 900, reached
    // through product 1.
    EXPECT_DOUBLE_EQ(conta("select codigo_almoxarifado from norta_pcp.conta_corrente_lote where id_lote_entrada = 100"),
                     12);

    // No lot 555 exists. The block has to finish without an error, and the account keeps the
    // single row of lot 100.
    executa(kReprocessamento, [](Query &q) { q.ParamByName("id_lote_entrada").setAsFloat(555); });
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_pcp.conta_corrente_lote"), 1);

    // Undo of the reprocessing: the newest account row of today goes.
    executa(
        {"BEGIN",
         "  UPDATE norta_pcp.lote_entrada SET reprocessamento = 0, cancelado = 0 WHERE id_lote_entrada = "
         ":id_lote_entrada;",
         "  DELETE norta_pcp.conta_corrente_lote WHERE id_conta_corrente_lote = (SELECT MAX(id_conta_corrente_lote)",
         "    FROM norta_pcp.conta_corrente_lote WHERE id_lote_entrada = :id_lote_entrada",
         "     AND data_criacao BETWEEN trunc(SYSDATE) AND trunc(SYSDATE) + 0.99999);", "END;"},
        [](Query &q) { q.ParamByName("id_lote_entrada").setAsFloat(100); });
    // The row was stamped with oracle.sysdate(), so it falls between trunc(SYSDATE) and that plus
    // 0.99999 of a day, which is 23:59:59. MAX finds it and the DELETE leaves the table empty.
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_pcp.conta_corrente_lote"), 0);
    EXPECT_DOUBLE_EQ(conta("select reprocessamento from norta_pcp.lote_entrada where id_lote_entrada = 100"), 0);
}

// An update that falls back to an insert. SQL%ROWCOUNT speaks of the statement run just before it,
// so the IF has to follow the UPDATE directly; anything put between them would change what is
// tested.
TEST_F(BlocosNoServidor, DuasEntradasDoMesmoLoteSomamNumaLinha)
{
    const QStringList bloco
        = {"BEGIN",
           "  UPDATE norta_pcp.lote_entrada_lote_abate",
           "     SET quantidade_peca = quantidade_peca + :QUANTIDADE_PECA",
           "   WHERE id_lote_entrada = :ID_LOTE_ENTRADA AND id_lote_abate = :ID_LOTE_ABATE;",
           "  IF SQL%ROWCOUNT = 0 THEN",
           "    INSERT INTO norta_pcp.lote_entrada_lote_abate (quantidade_peca, id_lote_entrada_lote_abate, "
           "id_lote_entrada, id_lote_abate)",
           "    VALUES (:QUANTIDADE_PECA, :ID_LOTE_ENTRADA_LOTE_ABATE, :ID_LOTE_ENTRADA, :ID_LOTE_ABATE);",
           "  END IF;",
           "END;"};
    // The first pass finds no row and inserts 10; the second finds it and adds 4, so one row with
    // 14 remains. Two rows would mean that the count of the UPDATE was not seen.
    for (double pecas : {10.0, 4.0})
        executa(bloco, [&](Query &q) {
            q.ParamByName("QUANTIDADE_PECA").setAsFloat(pecas);
            // Used by the INSERT alone, yet bound on both passes: the same block is sent whichever
            // branch it will take.
            q.ParamByName("ID_LOTE_ENTRADA_LOTE_ABATE").setAsFloat(1);
            q.ParamByName("ID_LOTE_ENTRADA").setAsFloat(100);
            q.ParamByName("ID_LOTE_ABATE").setAsFloat(77);
        });
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_pcp.lote_entrada_lote_abate"), 1);
    EXPECT_DOUBLE_EQ(conta("select quantidade_peca from norta_pcp.lote_entrada_lote_abate"), 14);
}

// The block decides from the row itself whether this is a first print or a second copy. The first
// UPDATE touches only rows already marked imprimiu = 1; when it finds none, the second one sets
// that mark.
TEST_F(BlocosNoServidor, SegundaViaOuPrimeiraImpressaoDoRegistroDeAbate)
{
    // The last three columns start as NULL, so NVL(imprimiu, 0) gives 0 and the first run cannot
    // take the row for printed.
    BancoTeste::executa(
        QStringLiteral("INSERT INTO norta_pec.registro_abate VALUES ('1234-A', '2026-12-14', 1, NULL, NULL, NULL)"));
    const QStringList bloco
        = {"BEGIN",
           "  UPDATE norta_pec.registro_abate SET segunda_via = 1, usuario_segunda_via = TRIM(USER)",
           "   WHERE SUBSTR(cracha, 1, 4) = SUBSTR(:CRACHA, 1, 4) AND data_abate = :DATA_ABATE",
           "     AND codigo_empresa = :CODIGO_EMPRESA AND NVL(imprimiu, 0) = 1;",
           "  IF SQL%NOTFOUND THEN",
           "    UPDATE norta_pec.registro_abate SET imprimiu = 1",
           "     WHERE SUBSTR(cracha, 1, 4) = SUBSTR(:CRACHA, 1, 4) AND data_abate = :DATA_ABATE AND codigo_empresa = "
           ":CODIGO_EMPRESA;",
           "  END IF;",
           "END;"};
    auto marca = [&] {
        executa(bloco, [](Query &q) {
            // The stored badge is 1234-A. Just the first four characters are compared, so 1234-B
            // has to reach the same row.
            q.ParamByName("CRACHA").setAsString("1234-B");
            q.ParamByName("DATA_ABATE").setAsDate(QDate(2026, 12, 14));
            q.ParamByName("CODIGO_EMPRESA").setAsFloat(1);
        });
    };
    // First run: nothing has imprimiu = 1, SQL%NOTFOUND is true and the mark is set, while
    // segunda_via stays NULL and reads as 0.
    marca();
    EXPECT_EQ(valorDe("select imprimiu || '/' || nvl(segunda_via, 0) from norta_pec.registro_abate").toString(),
              QStringLiteral("1/0"));
    // Second run: the first UPDATE now matches and records the copy and the user, and the fallback
    // is skipped.
    marca();
    EXPECT_EQ(valorDe("select segunda_via || '/' || usuario_segunda_via from norta_pec.registro_abate").toString(),
              QStringLiteral("1/NORTA"));
}

// Slots of shelves: when the newest slot of some shelf holds a unit, the lowest empty slot is
// filled; otherwise the unit goes after the highest occupied one.
const QStringList kPrateleira
    = {"DECLARE",
       "  v_preenche NUMBER := 0;",
       "  v_ordem    NUMBER;",
       "  v_item     NUMBER;",
       "  CURSOR c_vaga IS",
       "    SELECT i.id_item_prateleira FROM norta_pcp.item_prateleira i, norta_pcp.prateleira p",
       "     WHERE p.id_prateleira = i.id_prateleira AND i.ordem = v_ordem AND i.id_lote_entrada IS NULL",
       "       AND ((:tipo_prateleira = 'P' AND p.sequencial_produto = :sequencial_produto)",
       "         OR (:tipo_prateleira = 'A' AND p.sequencial_produto IS NULL))",
       "     ORDER BY p.corredor, p.numero_prateleira;",
       "BEGIN",
       "  IF :tipo_prateleira IN ('P', 'A') THEN",
       "    SELECT COUNT(1) INTO v_preenche FROM norta_pcp.item_prateleira i",
       "     WHERE i.id_lote_entrada IS NOT NULL AND i.id_item_prateleira IN (",
       "       SELECT MAX(i2.id_item_prateleira) FROM norta_pcp.item_prateleira i2, norta_pcp.prateleira p",
       "        WHERE p.id_prateleira = i2.id_prateleira",
       "          AND ((:tipo_prateleira = 'P' AND p.sequencial_produto = :sequencial_produto)",
       "            OR (:tipo_prateleira = 'A' AND p.sequencial_produto IS NULL))",
       "        GROUP BY p.numero_prateleira);",
       "    IF v_preenche > 0 THEN",
       "      SELECT MIN(i.ordem) INTO v_ordem FROM norta_pcp.item_prateleira i, norta_pcp.prateleira p",
       "       WHERE p.id_prateleira = i.id_prateleira AND i.id_lote_entrada IS NULL",
       "         AND ((:tipo_prateleira = 'P' AND p.sequencial_produto = :sequencial_produto)",
       "           OR (:tipo_prateleira = 'A' AND p.sequencial_produto IS NULL));",
       "    ELSE",
       "      SELECT NVL(MAX(i.ordem), 0) + 1 INTO v_ordem FROM norta_pcp.item_prateleira i, norta_pcp.prateleira p",
       "       WHERE p.id_prateleira = i.id_prateleira AND i.id_lote_entrada IS NOT NULL",
       "         AND ((:tipo_prateleira = 'P' AND p.sequencial_produto = :sequencial_produto)",
       "           OR (:tipo_prateleira = 'A' AND p.sequencial_produto IS NULL));",
       "    END IF;",
       "    OPEN c_vaga;",
       "    FETCH c_vaga INTO v_item;",
       "    IF c_vaga%FOUND THEN",
       "      UPDATE norta_pcp.item_prateleira",
       "         SET id_lote_entrada = (SELECT id_lote_entrada FROM norta_pcp.lote_entrada WHERE numero_caixa = "
       ":numero_caixa)",
       "       WHERE id_item_prateleira = v_item;",
       "    END IF;",
       "    CLOSE c_vaga;",
       "  ELSIF :tipo_prateleira = 'X' THEN",
       "    NULL;",
       "  ELSE",
       "    NULL;",
       "  END IF;",
       "  COMMIT;",
       "END;"};

// Runs the shelf block on both of its paths. The rows are set so that each path has more than one
// empty slot to choose from, which also puts the choice of order and the sorting of the cursor to
// the test.
TEST_F(BlocosNoServidor, PrateleiraPreencheBuracosOuAcrescentaNoFim)
{
    // Whatever the tables held is removed first, because the block looks at all shelves of the
    // product and a leftover slot could change the choice.
    BancoTeste::executa(QStringLiteral(
        "DELETE FROM norta_pcp.item_prateleira; DELETE FROM norta_pcp.prateleira;"
        "INSERT INTO norta_pcp.prateleira VALUES (1, 1, 1, 1), (2, 2, 1, 1);"
        // shelf 1: slots 1..3, slot 2 empty (a gap) and the newest slot (3) occupied
        "INSERT INTO norta_pcp.item_prateleira VALUES (11, 1, 1, 500), (12, 1, 2, NULL), (13, 1, 3, 501),"
        " (21, 2, 1, NULL), (22, 2, 2, NULL), (23, 2, 3, NULL), (24, 2, 4, NULL);"));
    auto aloca = [&](const QString &caixa) {
        executa(kPrateleira, [&](Query &q) {
            q.ParamByName("tipo_prateleira").setAsString("P");
            q.ParamByName("sequencial_produto").setAsFloat(1);
            // The block turns this number into a lot by a subquery. A box number that matches no
            // lot would give NULL and leave the slot empty.
            q.ParamByName("numero_caixa").setAsString(caixa);
        });
    };
    aloca("000000100");
    // The newest slot of shelf 1, item 13, is occupied, so v_preenche is 1 and empty slots are
    // filled. The lowest empty order over both shelves is 1, on shelf 2, and not the gap at order
    // 2 of shelf 1. Item 11 also has order 1 but is occupied, so the cursor yields item 21.
    EXPECT_DOUBLE_EQ(conta("select id_item_prateleira from norta_pcp.item_prateleira where id_lote_entrada = 100"), 21);

    // Empties the newest slot of shelf 1 and the one just filled. Item 11, at order 1, is then the
    // only occupied slot, and both newest slots, 13 and 24, are empty.
    BancoTeste::executa(QStringLiteral(
        "UPDATE norta_pcp.item_prateleira SET id_lote_entrada = NULL WHERE id_item_prateleira IN (13, 21)"));
    aloca("000000101"); // no newest slot is occupied: after the highest occupied order (1)
    // The highest occupied order is 1, so v_ordem is 2. Items 12 and 22 are both empty there; they
    // share a corredor, and the lower numero_prateleira puts item 12 first.
    EXPECT_DOUBLE_EQ(conta("select id_item_prateleira from norta_pcp.item_prateleira where id_lote_entrada = 101"), 12);
}

// The package variable tells the trigger, during the DELETE, that a print is being cancelled. The
// block sets it back to 0 on success and in the handler, and RAISE then passes the original error
// on, so the caller still learns that the delete failed.
TEST_F(BlocosNoServidor, VariavelDePacoteVoltaAZeroEOErroSobe)
{
    const QStringList bloco = {"BEGIN",
                               "  norta_pcp.pkg_lote_entrada.v_cancelando_impressao := 1;",
                               "  norta_pcp.pkg_lote_entrada.v_motivo_nao_impressao := :motivo;",
                               "  DELETE norta_pcp.lote_entrada WHERE id_lote_entrada = :id_lote_entrada;",
                               "  norta_pcp.pkg_lote_entrada.v_cancelando_impressao := 0;",
                               "EXCEPTION",
                               "  WHEN OTHERS THEN",
                               "    norta_pcp.pkg_lote_entrada.v_cancelando_impressao := 0;",
                               "    RAISE;",
                               "END;"};
    // Two lots of this test's own: 998 can be deleted, while 999 makes the trigger raise.
    BancoTeste::executa(QStringLiteral("INSERT INTO norta_pcp.lote_entrada (id_lote_entrada) VALUES (998), (999)"));
    auto cancela = [&](double lote) {
        executa(bloco, [&](Query &q) {
            q.ParamByName("motivo").setAsString("impressora sem papel");
            q.ParamByName("id_lote_entrada").setAsFloat(lote);
        });
    };
    cancela(998);
    // This row was written by the trigger while the DELETE ran, so it shows the values of that
    // moment: the variable still at 1, and the bound reason.
    EXPECT_EQ(valorDe("select cancelando || '/' || motivo from norta_pcp.cancelamento").toString(),
              QStringLiteral("1/impressora sem papel"));
    // Reading the variable in plain SQL goes through the same translation as in a block, and must
    // see the 0 assigned after the DELETE.
    EXPECT_EQ(valorDe("select norta_pcp.pkg_lote_entrada.v_cancelando_impressao from dual").toString(),
              QStringLiteral("0"));

    try {
        cancela(999);
        FAIL() << "the error was swallowed";
    } catch (const ErroBanco &erro) {
        // The text of the trigger has to survive the handler and the RAISE; a new error raised in
        // its place would lose it.
        EXPECT_TRUE(erro.mensagem().contains(QStringLiteral("CTB_ONLINE"))) << erro.what();
    }
    // A variable left at 1 would mark later deletes of this session as cancelled prints.
    EXPECT_EQ(valorDe("select norta_pcp.pkg_lote_entrada.v_cancelando_impressao from dual").toString(),
              QStringLiteral("0"));
    // The trigger fires before the row is removed, so its exception leaves lot 999 in place.
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_pcp.lote_entrada where id_lote_entrada = 999"), 1);
}

// Values the server supplies, namely the sequence, the date and the user, have to be worked out on
// each run of a block and not fixed when its text is translated.
TEST_F(BlocosNoServidor, SequenciaDataEUsuarioDentroDoBloco)
{
    const QStringList bloco = {
        "BEGIN",
        "  INSERT INTO norta_pcp.arquivos_grf_impressao (id_arquivos_grf_impressao, id_arquivos_grf, descricao_pacote,",
        "    nome_arquivo, data_impressao, usuario_impressao, estacao_trabalho, porta_impressao)",
        "  VALUES (norta_pcp.sq_arquivos_grf_impressao.nextval, :id_arquivos_grf, :descricao_pacote, :nome_arquivo,",
        "    SYSDATE, trim(USER), :estacao_trabalho, :porta_impressao);",
        "  COMMIT;",
        "END;"};
    // The same text is run twice, so the second run can reuse whatever was prepared for the first.
    for (int vez = 0; vez < 2; ++vez)
        executa(bloco, [](Query &q) {
            q.ParamByName("id_arquivos_grf").setAsFloat(3);
            q.ParamByName("descricao_pacote").setAsString("Logotipos");
            q.ParamByName("nome_arquivo").setAsString("LOGO.GRF");
            q.ParamByName("estacao_trabalho").setAsString("DESOSSA-01");
            q.ParamByName("porta_impressao").setAsString("LPT1");
        });
    Query q;
    q.SQL << "select max(id_arquivos_grf_impressao) n, max(usuario_impressao) u, max(data_impressao) d from "
             "norta_pcp.arquivos_grf_impressao";
    q.Open();
    // Two runs draw 1 and 2 from the sequence. The alias is n and the field is asked for as N, so
    // case does not count here either.
    EXPECT_DOUBLE_EQ(q.FieldByName("N").AsFloat(), 2);
    EXPECT_EQ(q.FieldByName("U").AsString(), QStringLiteral("NORTA"));
    // The server's clock and the local one may differ either way, hence the absolute value and a
    // tolerance of one minute. A date without its time of day would normally fail this.
    EXPECT_LT(std::abs(q.FieldByName("D").AsDateTime().secsTo(QDateTime::currentDateTime())), 60);
}

// Creating a function is transactional in PostgreSQL: a rollback removes it, even if the program
// still remembers having created it. A block run again afterwards has to recover without the
// caller noticing.
TEST_F(BlocosNoServidor, FuncaoPerdidaComATransacaoEhCriadaDeNovo)
{
    Database &db = BancoTeste::banco();
    const QStringList bloco = {"BEGIN UPDATE norta_pcp.tabela_pcp SET situacao = :s WHERE id_tabela_pcp = 30; END;"};
    // The text stays identical and only the bind changes, so all four calls ask for the same
    // function. Another text per call would never meet a lost one.
    auto situacao = [&](const char *s) { executa(bloco, [&](Query &q) { q.ParamByName("s").setAsString(s); }); };
    db.StartTransaction();
    situacao("R"); // the function is created inside the transaction...
    db.Rollback(); // ...and goes with it
    // Outside a transaction the failed call harms nothing else, so the function can be created and
    // called again straight away.
    situacao("Q");
    EXPECT_EQ(valorDe("select situacao from norta_pcp.tabela_pcp").toString(), QStringLiteral("Q"));

    db.StartTransaction();
    situacao("T");
    db.Rollback();
    db.StartTransaction(); // the same inside a transaction, under the statement's savepoint
    // After an error PostgreSQL refuses further statements in a transaction until it is rolled
    // back, at least to a savepoint. Recovery here therefore has to undo the failed call alone
    // before it creates the function.
    situacao("U");
    db.Commit();
    EXPECT_EQ(valorDe("select situacao from norta_pcp.tabela_pcp").toString(), QStringLiteral("U"));
}

// One block that adds up a total through two loops, a condition and a SELECT INTO, and then fails
// on purpose. The total is written by the exception handler, so the result also shows that
// variables keep their values when control jumps there.
TEST_F(BlocosNoServidor, LacosCondicoesEExcecoesDoPlsql)
{
    // Both loops name their record r although the rows have different columns, so each loop needs
    // a record of its own shape.
    executa({"DECLARE",
             "  peso NUMBER := 999;", // named like a column: in statements the column wins
             "  total NUMBER NOT NULL := 0;",
             "  v_peso NUMBER;",
             "BEGIN",
             "  FOR r IN (SELECT id_lote_entrada, peso FROM norta_pcp.lote_entrada WHERE id_lote_entrada IN (100, 101) "
             "ORDER BY 1) LOOP",
             "    IF CASE WHEN r.peso > 15 THEN 1 ELSE 0 END = 1 THEN",
             "      total := total + r.peso;",
             "    ELSIF r.peso IS NOT NULL THEN",
             "      total := total + 1;",
             "    END IF;",
             "  END LOOP;",
             "  FOR r IN (SELECT 1 AS x FROM dual) LOOP",
             "    total := total + r.x;",
             "  END LOOP;",
             "  SELECT peso INTO v_peso FROM norta_pcp.lote_entrada WHERE id_lote_entrada = 100;",
             "  total := total + v_peso;",
             "  SELECT peso INTO v_peso FROM norta_pcp.lote_entrada WHERE id_lote_entrada = -1;",
             "EXCEPTION",
             "  WHEN NO_DATA_FOUND THEN",
             "    INSERT INTO norta_pcp.estorno (id_lote_entrada, id_motivo_estorno) VALUES (-1, total);",
             "END;"});
    // Lot 100 weighs 20.5, above 15, and is added whole; lot 101 weighs 10 and adds 1; the second
    // loop adds 1; the SELECT INTO adds 20.5 again, which makes 43. Had the variable peso won over
    // the column, 999 would have come in.
    EXPECT_DOUBLE_EQ(conta("select id_motivo_estorno from norta_pcp.estorno where id_lote_entrada = -1"),
                     20.5 + 1 + 1 + 20.5);

    // Without a handler, a SELECT INTO that finds nothing fails, as NO_DATA_FOUND does.
    EXPECT_THROW(executa({"DECLARE v NUMBER; BEGIN SELECT peso INTO v FROM norta_pcp.lote_entrada WHERE "
                          "id_lote_entrada = -1; END;"}),
                 ErroBanco);
}

// Checks the translation alone, without running the block: preparacao creates the function and
// texto calls it.
TEST_F(BlocosNoServidor, BindsViramParametrosDaFuncao)
{
    // The types are given under upper-case names, and they decide the signature of the function.
    // :id and :ID are one parameter.
    const InstrucaoTraduzida t
        = BancoTeste::banco().dialeto().traduz(QStringLiteral("BEGIN UPDATE norta_pcp.tabela_pcp SET situacao = :s "
                                                              "WHERE id_tabela_pcp = :id OR id_tabela_pcp = :ID; END;"),
                                               {{"S", TipoParametro::Texto}, {"ID", TipoParametro::Real}});
    // The function lives in pg_temp, the schema of the session's temporary objects, so other
    // stations do not see it.
    EXPECT_TRUE(t.texto.startsWith(QStringLiteral("SELECT pg_temp.saida_bloco_"))) << t.texto.toStdString();
    EXPECT_TRUE(t.texto.endsWith(QStringLiteral("($1, $2)"))) << t.texto.toStdString();
    // This order is the order of $1 and $2 in the call; values given in another order would land
    // in the wrong parameters.
    EXPECT_EQ(t.binds, (QStringList{"S", "ID"}));
    EXPECT_TRUE(t.preparacao.contains(QStringLiteral("(text, numeric)"))) << t.preparacao.toStdString();
    // Both spellings have become $2 in the body, so the value is sent once and used twice.
    EXPECT_TRUE(t.preparacao.contains(QStringLiteral("id_tabela_pcp = $2 OR id_tabela_pcp = $2")))
        << t.preparacao.toStdString();
}

// Control structures, nested blocks and conversions inside a block: each block runs and the
// query tells what it left behind.
struct CasoDeBloco {
    // Becomes the last part of the test's name, where googletest accepts no blanks or punctuation
    // and no duplicates.
    const char *nome;
    const char *bloco;
    // May be empty: executa tests it before the call, so blocks without binds pass {}.
    std::function<void(Query &)> binda;
    // Has to return a single number, since it is read through conta and compared as a double.
    const char *consulta;
    double esperado;
};

// Takes the parameter through WithParamInterface because the fixture already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class BlocoExecutado : public BlocosNoServidor, public ::testing::WithParamInterface<CasoDeBloco> { };

TEST_P(BlocoExecutado, DeixaOQueOBancoDeProducaoDeixaria)
{
    // The cases write their rows under ids from -10 downwards, and clearing everything below -9
    // lets each start without leftovers. The -1 row of the loop test lies outside that range.
    BancoTeste::executa(
        QStringLiteral("DELETE FROM norta_pcp.estorno WHERE id_lote_entrada < -9; DELETE FROM norta_pcp.cancelamento"));
    executa({QString::fromUtf8(GetParam().bloco)}, GetParam().binda);
    EXPECT_DOUBLE_EQ(conta(QString::fromUtf8(GetParam().consulta)), GetParam().esperado);
}

// The loop leaves at n = 3; the WHILE goes 0, 2, 4, 6 and stops at 6. In the nested block the
// division by zero cancels its own insert, the handler adds 2 and the outer block goes on to add
// 3, which makes 5. The '$saida_bloco$' literals resemble the tag that encloses the function body
// and must not end it. A new case needs an id of its own below -9 if it writes to estorno.
INSTANTIATE_TEST_SUITE_P(
    Casos, BlocoExecutado,
    ::testing::Values(
        CasoDeBloco{"LoopComExitWhen",
                    "DECLARE n NUMBER := 0; BEGIN LOOP n := n + 1; EXIT WHEN n >= 3; END LOOP;"
                    " INSERT INTO norta_pcp.estorno (id_lote_entrada, id_motivo_estorno) VALUES (-10, n); END;",
                    {},
                    "select id_motivo_estorno from norta_pcp.estorno where id_lote_entrada = -10",
                    3},
        CasoDeBloco{"While",
                    "DECLARE n NUMBER := 0; BEGIN WHILE n < 5 AND n <> 99 LOOP n := n + 2; END LOOP;"
                    " INSERT INTO norta_pcp.estorno (id_lote_entrada, id_motivo_estorno) VALUES (-11, n); END;",
                    {},
                    "select id_motivo_estorno from norta_pcp.estorno where id_lote_entrada = -11",
                    6},
        CasoDeBloco{"BlocoAninhadoTrataOProprioErro",
                    "BEGIN\n"
                    "  BEGIN\n"
                    "    INSERT INTO norta_pcp.estorno (id_lote_entrada, id_motivo_estorno) VALUES (-12, 1 / 0);\n"
                    "  EXCEPTION WHEN OTHERS THEN\n"
                    "    INSERT INTO norta_pcp.estorno (id_lote_entrada, id_motivo_estorno) VALUES (-12, 2);\n"
                    "  END;\n"
                    "  INSERT INTO norta_pcp.estorno (id_lote_entrada, id_motivo_estorno) VALUES (-12, 3);\n"
                    "END;",
                    {},
                    "select sum(id_motivo_estorno) from norta_pcp.estorno where id_lote_entrada = -12",
                    5},
        CasoDeBloco{"ErroDaAplicacaoTratadoNoBlocoAninhado",
                    "BEGIN BEGIN RAISE_APPLICATION_ERROR(-20001, 'lote ' || :lote || ' contabilizado');"
                    " EXCEPTION WHEN OTHERS THEN INSERT INTO norta_pcp.estorno (id_lote_entrada, id_motivo_estorno) "
                    "VALUES (-13, 1); END; END;",
                    [](Query &q) { q.ParamByName("lote").setAsFloat(7); },
                    "select count(*) from norta_pcp.estorno where id_lote_entrada = -13", 1},
        CasoDeBloco{"LiteralComAMarcaDaFuncao",
                    "BEGIN INSERT INTO norta_pcp.cancelamento (cancelando, motivo) VALUES ('$saida_bloco$', "
                    "'x$saida_bloco_1$'); END;",
                    {},
                    "select count(*) from norta_pcp.cancelamento where cancelando = '$saida_bloco$'",
                    1},
        CasoDeBloco{"BindsDeTextoEmColunasNumericas",
                    "BEGIN INSERT INTO norta_pcp.estorno (id_lote_entrada, id_motivo_estorno) VALUES (:lote, :motivo);"
                    " UPDATE norta_pcp.estorno SET id_motivo_estorno = :novo WHERE id_lote_entrada = :lote; END;",
                    [](Query &q) {
                        // Text goes into numeric columns and is compared with one. Oracle converts
                        // it silently, PostgreSQL does not do so for a text parameter, so the
                        // block needs a conversion in the INSERT, the SET and the WHERE.
                        q.ParamByName("lote").setAsString("-14");
                        q.ParamByName("motivo").setAsString("1");
                        q.ParamByName("novo").setAsString("7");
                    },
                    "select id_motivo_estorno from norta_pcp.estorno where id_lote_entrada = -14", 7},
        CasoDeBloco{
            "NuloSemTipoNaChamada", "BEGIN NORTA_PCP.PKG_LOTE_ENTRADA.ESTORNA_LOTE_ENTRADA(:lote, :motivo); END;",
            [](Query &q) {
                q.ParamByName("lote").setAsString("-15");
                // Unlike the null reason in the first test, this one is given no data type, and
                // the call still has to find the procedure with two numeric arguments.
                q.ParamByName("motivo").Clear();
            },
            "select count(*) from norta_pcp.estorno where id_lote_entrada = -15 and id_motivo_estorno is null", 1}),
    [](const ::testing::TestParamInfo<CasoDeBloco> &info) { return std::string(info.param.nome); });

// The number and the text of an application error both have to reach the program, as they would
// from Oracle.
TEST_F(BlocosNoServidor, ErroDaAplicacaoChegaComNumeroETexto)
{
    try {
        executa({"BEGIN", "  RAISE_APPLICATION_ERROR(-20001, 'Lote já contabilizado');", "END;"});
        FAIL() << "no error";
    } catch (const ErroBanco &erro) {
        EXPECT_TRUE(erro.mensagem().contains(QStringLiteral("ORA-20001: Lote já contabilizado"))) << erro.what();
        // An SQLSTATE has five characters, too few for the sign and all digits of -20001, so the
        // number appears as P2001 here and in full in the message.
        EXPECT_EQ(erro.codigoNativo(), QStringLiteral("P2001"));
    }
}

// A block that must not be accepted, and a fragment the error message has to contain so that
// whoever wrote the block can find the culprit.
struct CasoRecusado {
    const char *bloco;
    const char *construcao;
};

// Not built on the fixture: what is expected is an error and not a row, so the scratch tables are
// not needed.
class BlocoRecusado : public ::testing::TestWithParam<CasoRecusado> { };

TEST_P(BlocoRecusado, ErroNomeiaAConstrucao)
{
    try {
        executa({QString::fromUtf8(GetParam().bloco)});
        // Reached when no error came. FAIL returns from the test and throws nothing, so the
        // handler below does not see it.
        FAIL() << "the block was accepted";
    } catch (const ErroBanco &erro) {
        EXPECT_TRUE(erro.mensagem().contains(QString::fromUtf8(GetParam().construcao))) << erro.what();
    }
}

// COMMIT is accepted as the last statement of the outer block; followed by an UPDATE or placed
// inside an IF it is refused, even where nothing else would run after it. Oracle reserves -20999
// to -20000 for RAISE_APPLICATION_ERROR, so 1 is out of range. "BEGIN NULL;" lacks its END, and
// the unknown routine has to be named in full, with its schema.
INSTANTIATE_TEST_SUITE_P(
    Casos, BlocoRecusado,
    ::testing::Values(
        CasoRecusado{"BEGIN EXIT; END;", "EXIT fora de um LOOP"},
        CasoRecusado{"BEGIN RAISE_APPLICATION_ERROR(1, 'x'); END;", "RAISE_APPLICATION_ERROR com número 1"},
        CasoRecusado{"BEGIN EXECUTE IMMEDIATE 'select 1'; END;", "EXECUTE"},
        CasoRecusado{"BEGIN DECLARE v NUMBER; BEGIN NULL; END; END;", "bloco aninhado com DECLARE"},
        CasoRecusado{"BEGIN COMMIT; UPDATE norta_pcp.tabela_pcp SET situacao = 'A'; END;", "COMMIT no meio do bloco"},
        CasoRecusado{"DECLARE e EXCEPTION; BEGIN RAISE e; END;", "EXCEPTION"},
        CasoRecusado{"DECLARE TYPE t IS TABLE OF NUMBER; BEGIN NULL; END;", "TYPE"},
        CasoRecusado{"BEGIN NULL;", "END final"}, CasoRecusado{"BEGIN norta.nao_existe(1); END;", "norta.nao_existe"},
        CasoRecusado{"BEGIN IF 1 = 1 THEN COMMIT; END IF; END;", "COMMIT no meio do bloco"},
        CasoRecusado{"BEGIN <<rotulo>> NULL; END;", "rótulo"}));

} // namespace
