// What a label run writes for a label, against the development database: the produced unit with
// every column, the reprocessing of an earlier unit and its undoing, internal labels, automatic
// production, slaughter-lot links, shelf slots, second copies, the carcass slaughter record, and
// the cancellation that takes a unit back when a later step fails.
#include "execucaoteste.h"
#include "labels/gravacaoetiqueta.h"
#include "platform/db/errobanco.h"
#include "platform/db/query.h"
#include "platform/ui/abort.h"
#include "suporte/bancoteste.h"
#include "suporte/consulta.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so every test starts from the label filled in
// SetUp and changes only what its case needs. The database is shared between tests, which is why
// rows are cleared before a test and not after it.
class Gravacao : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The suites derived from this fixture inherit this function and run it again, so the
        // inserts must accept rows already there. Warehouse 4 of the material reappears in the
        // ledger entry that the reprocessing test reads.
        BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_mat.material (codigo_material, codigo_almoxarifado) VALUES (9191, 4) ON CONFLICT DO NOTHING;
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, codigo_material)
VALUES (9101, 'G101', 9191) ON CONFLICT DO NOTHING;
)SQL"));
    }

    void SetUp() override
    {
        // Units go by box prefix or by the id range that the tests use for rows they insert
        // themselves, which also catches the box named ANTERIOR. The other tables are emptied,
        // apart from slaughter records without a badge, because the tests count their rows without
        // a filter.
        BancoTeste::executa(QStringLiteral(R"SQL(
DELETE FROM norta_pcp.lote_entrada WHERE numero_caixa LIKE 'GRV%' OR id_lote_entrada BETWEEN 880000 AND 889999;
DELETE FROM norta_pcp.lote_entrada_lote_abate;
DELETE FROM norta_pcp.item_prateleira;
DELETE FROM norta_pcp.prateleira;
DELETE FROM norta_pcp.segunda_via;
DELETE FROM norta_pcp.producao_automatica;
DELETE FROM norta_pcp.conta_corrente_lote;
DELETE FROM norta_pcp.lote_entrada_nao_impresso;
DELETE FROM norta_pcp.etiqueta_interna;
DELETE FROM norta_pec.registro_abate WHERE cracha IS NOT NULL;
)SQL"));
        TEtiqueta &e = execucao.etiqueta;
        e.geraLoteEntrada = true;
        e.numeroCaixa = QStringLiteral("GRV0001");
        e.sequencialProduto = 9101;
        e.pesoLiquido = 12.5;
        e.qtdPC = 3;
        e.producao = 1;
        // The dates carry a time of day on purpose: the tests expect them stored at midnight.
        e.dataProducao = QDateTime(QDate(2026, 12, 14), QTime(15, 30));
        e.dataValidade = QDateTime(QDate(2027, 1, 13), QTime(10, 0));
        e.dataImpressa = QDateTime(QDate(2026, 12, 15), QTime(8, 0));
        e.idLinhaProducao = 9980;
        e.idTabelaPcp = 9930.0;
    }

    void TearDown() override
    {
        // Left in place, this trigger would refuse the deletion of box GRV0001 in the next SetUp.
        // Dropping it here covers a test that stops halfway too.
        if (gatilhoDeFalha)
            BancoTeste::executa(QStringLiteral("DROP TRIGGER lote_entrada_falha_ao_apagar ON norta_pcp.lote_entrada"));
    }

    // Gives 0 when no unit has been recorded, since a null variant converts to 0.
    double gerado() const { return execucao.etiqueta.idLoteEntradaGerado.toDouble(); }
    // The cast writes the id as plain digits; a double put in the text could come out in exponent
    // form.
    double contaUnidade(double id)
    {
        return conta(QStringLiteral("select count(*) from norta_pcp.lote_entrada where id_lote_entrada = %1")
                         .arg(static_cast<qint64>(id)));
    }

    // Declared before gravacao, which is built from it: members are initialised in the order of
    // declaration. The tests change this object afterwards and expect gravacao to see the changes.
    ExecucaoTeste execucao;
    GravacaoEtiqueta gravacao{execucao};
    bool gatilhoDeFalha = false; // a delete trigger that fails, dropped after the test
};

TEST_F(Gravacao, UnidadeGravadaComCadaColuna)
{
    TEtiqueta &e = execucao.etiqueta;
    e.pesoLiquido = 12.345;
    e.tipoMovimento = 3;
    e.especieMovimento = QStringLiteral("PR");
    e.idParametroLote = 9907;
    e.qtdPC = 4;
    // Given as text and expected back as the number 2.
    e.tipoEmbalagem = QStringLiteral("2");
    e.tara = 0.75;
    e.reimpressao = 0;
    e.taraEmbalagem = 0.25;
    e.taraCaixa = 0.5;
    e.idIdioma = 1.0;
    e.idItemTabelaPcp = QVariant(); // passed as is: no item, a null column
    e.dataAbate = QDate(2026, 12, 10);
    e.dataCongelamento = QVariant(QMetaType::fromType<QDateTime>());
    e.sexo = QStringLiteral("F");
    e.codigoSif = QStringLiteral("1234");
    // An empty text must be stored as null. The same holds for the zeros in pesoPadraoReal,
    // idRecipienteIndustrial and idRecepcaoOrigem below, whereas a zero in reimpressao stays a
    // zero.
    e.idLocalProducao = QStringLiteral("");
    e.idOrdemVenda = QVariant(QMetaType::fromType<double>());
    e.idPallet = 77.0;
    e.nomeTerminal = QStringLiteral("DESOSSA-01");
    e.pesoPadraoReal = 0;
    e.idProcesso = 5;
    e.agruparProcesso = QStringLiteral("A1");
    e.utilizaProcessoProducao = true;
    e.qtdeVara = 2;
    e.idRecipienteIndustrial = 0;
    e.taraTotalVara = 1.5;
    e.pesoRecipiente = 0.3;
    e.idRecepcaoOrigem = 0.0;
    e.idRastreioOrigem = 9960.0;

    gravacao.GravaLoteEntrada();
    // Stops the test here, because the query below has no row to read without an id.
    ASSERT_GT(gerado(), 0);

    Query q;
    q.SQL << "select * from norta_pcp.lote_entrada where id_lote_entrada = :id";
    q.ParamByName(QStringLiteral("id")).setAsFloat(gerado());
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    // Numbers are written as doubles because the loop chooses its comparison by the type of the
    // expected value; an int here would be compared as a variant. Times are gone: 14/12/2026 15:30
    // is expected as 14/12/2026 00:00.
    const QList<QPair<const char *, QVariant>> esperado = {
        {"numero_caixa", QStringLiteral("GRV0001")},
        {"data_producao", QDateTime(QDate(2026, 12, 14), QTime(0, 0))},
        {"sequencial_produto", 9101.0},
        {"peso", 12.345},
        {"tipo_movimento", 3.0},
        {"especie_movimento", QStringLiteral("PR")},
        {"id_parametro_lote", 9907.0},
        {"data_validade", QDateTime(QDate(2027, 1, 13), QTime(0, 0))},
        {"quantidade", 4.0},
        {"tipo_embalagem", 2.0},
        {"tara_total", 0.75},
        {"reimpressao", 0.0},
        {"producao", 1.0},
        {"reprocessamento", 0.0},
        {"tara_embalagem", 0.25},
        {"tara_caixa", 0.5},
        {"id_tabela_pcp", 9930.0},
        {"id_idioma", 1.0},
        {"id_item_tabela_pcp", QVariant()},
        {"data_impressa", QDateTime(QDate(2026, 12, 15), QTime(0, 0))},
        {"data_abate", QDateTime(QDate(2026, 12, 10), QTime(0, 0))},
        {"id_lote_anterior", QVariant()},
        {"data_congelamento", QVariant()},
        {"sexo", QStringLiteral("F")},
        {"codigo_sif", QStringLiteral("1234")},
        {"id_local_producao", QVariant()},
        {"id_linha_producao", 9980.0},
        {"id_ordem_venda", QVariant()},
        {"id_pallet", 77.0},
        {"nome_terminal", QStringLiteral("DESOSSA-01")},
        {"peso_padrao_real", QVariant()},
        {"id_processo", 5.0},
        {"agruparprocesso", QStringLiteral("A1")},
        {"utiliza_processo_producao", 1.0},
        {"qtde_vara", 2.0},
        {"id_recipiente_industrial", QVariant()},
        {"tara_total_vara", 1.5},
        {"peso_recipiente", 0.3},
        {"id_recepcao_origem", QVariant()},
        {"id_rastreio_origem", 9960.0},
    };
    for (const auto &[coluna, valor] : esperado) {
        const QVariant lido = q.FieldByName(QString::fromLatin1(coluna)).Value();
        // Nulls are tested with isNull and not by equality, because a null read from the database
        // may carry a type and would then differ from an empty QVariant.
        if (valor.isNull())
            EXPECT_TRUE(lido.isNull()) << coluna << " = " << lido.toString().toStdString();
        else if (valor.metaType().id() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(lido.toDouble(), valor.toDouble()) << coluna;
        else
            EXPECT_EQ(lido, valor) << coluna << " = " << lido.toString().toStdString();
    }
    EXPECT_TRUE(execucao.mensagens.isEmpty());
}

TEST_F(Gravacao, NadaEhGravadoParaUmaEtiquetaQueNaoValidou)
{
    // Both recording steps must look at this flag by themselves. The list gets an entry so that
    // the second call has something it could write.
    execucao.validouEtq = false;
    execucao.etiqueta.listaLoteAbate.append({9701.0, 3.0});
    gravacao.GravaLoteEntrada();
    gravacao.GravaLoteAbate();
    EXPECT_DOUBLE_EQ(
        conta(QStringLiteral("select count(*) from norta_pcp.lote_entrada where numero_caixa = 'GRV0001'")), 0);
    EXPECT_EQ(execucao.etiqueta.listaLoteAbate.size(), 1); // left for the run to release
}

// Reprocessing takes the earlier unit out (reprocessed, cancelled, a ledger movement); when the
// new label then fails to print, the earlier unit is restored and only the newest ledger entry
// of that unit made today goes.
TEST_F(Gravacao, ReprocessamentoEDesfeitoQuandoAImpressaoFalha)
{
    // Moving the sequence to 100 makes the next ledger entry 101, so the one written by the run
    // can be told from the prepared 10 and 20. Entry 10 is from yesterday and 20 from today: the
    // undoing has to pick 101 and leave 20, though both are of today.
    BancoTeste::executa(QStringLiteral(
        "INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, data_producao, peso,"
        " tipo_movimento, especie_movimento, reprocessamento, cancelado)"
        " VALUES (880500, 'ANTERIOR', 9101, '2026-12-01', 20.5, 3, 'PR', 0, 0);"
        "SELECT setval('norta_pcp.sq_conta_corrente_lote', 100);"
        "INSERT INTO norta_pcp.conta_corrente_lote (id_conta_corrente_lote, id_lote_entrada, data_criacao) VALUES"
        " (10, 880500, oracle.sysdate() - 1), (20, 880500, oracle.sysdate());"));
    TEtiqueta &e = execucao.etiqueta;
    e.reprocessamento = 1;
    e.idLoteAnteriorRep = 880500.0;

    gravacao.GravaLoteEntrada();
    EXPECT_EQ(valorDe("select reprocessamento || '/' || cancelado from norta_pcp.lote_entrada where id_lote_entrada = "
                      "880500")
                  .toString(),
              QStringLiteral("1/1"));
    // Entry 101 takes its box and weight from the earlier unit, not from the new label, and
    // warehouse 4 from the material of the product.
    EXPECT_EQ(
        valorDe("select id_conta_corrente_lote || '/' || codigo_almoxarifado || '/' || numero_caixa || '/' || peso"
                " || '/' || entrada_saida from norta_pcp.conta_corrente_lote where id_conta_corrente_lote > 100")
            .toString(),
        QStringLiteral("101/4/ANTERIOR/20.5/S"));

    // Called directly, as a run would after a failed print. It has to delete the new unit, keep
    // the reason and give the earlier unit back, all of which is checked below.
    gravacao.CancelaEtiquetaGerada(QStringLiteral("04-Falha na impressão"));
    EXPECT_EQ(valorDe("select reprocessamento || '/' || cancelado from norta_pcp.lote_entrada where id_lote_entrada = "
                      "880500")
                  .toString(),
              QStringLiteral("0/0"));
    EXPECT_EQ(valorDe("select string_agg(to_char(id_conta_corrente_lote), ',' order by id_conta_corrente_lote)"
                      " from norta_pcp.conta_corrente_lote")
                  .toString(),
              QStringLiteral("10,20"));
    EXPECT_DOUBLE_EQ(contaUnidade(gerado()), 0);
    // The reason is stored with its code, word for word as it was passed.
    EXPECT_EQ(valorDe("select motivo from norta_pcp.lote_entrada_nao_impresso").toString(),
              QStringLiteral("04-Falha na impressão"));
}

TEST_F(Gravacao, EtiquetasInternasLigadasAUnidadeEConsultaReaberta)
{
    BancoTeste::executa(
        QStringLiteral("INSERT INTO norta_pcp.etiqueta_interna (id_etiqueta_interna) VALUES (8801), (8802), (8803);"));
    Query etiquetas;
    // Label 8803 is unlinked too but stays out of the query, so a count of 2 below shows that only
    // the labels listed by the query are linked.
    etiquetas.SQL << "select id_etiqueta_interna ID from norta_pcp.etiqueta_interna"
                  << " where id_etiqueta_interna in (8801, 8802) and id_lote_entrada is null";
    etiquetas.Open();
    // The label holds only a pointer to this local query, so the query must outlive each recording
    // that uses it.
    execucao.etiqueta.Q_EtiquetaInterna = &etiquetas;

    gravacao.GravaLoteEntrada();
    EXPECT_DOUBLE_EQ(conta(QStringLiteral("select count(*) from norta_pcp.etiqueta_interna where id_lote_entrada = %1")
                               .arg(static_cast<qint64>(gerado()))),
                     2);
    // The count is exact: a step added to or removed from the synchronised ones fails here.
    EXPECT_EQ(execucao.passosSincronizados, 2);
    EXPECT_TRUE(etiquetas.Active());
    EXPECT_TRUE(etiquetas.IsEmpty()); // reopened: both labels are packed now

    // A closed query is left alone.
    etiquetas.Close();
    ExecucaoTeste outra;
    // The copied label carries the same query pointer, now to a closed query. It needs a box
    // number of its own because GRV0001 is already recorded.
    outra.etiqueta = execucao.etiqueta;
    outra.etiqueta.numeroCaixa = QStringLiteral("GRV0002");
    GravacaoEtiqueta(outra).GravaLoteEntrada();
    EXPECT_FALSE(etiquetas.Active());
}

TEST_F(Gravacao, ProducaoAutomaticaDaPreEtiqueta)
{
    TEtiqueta &e = execucao.etiqueta;
    e.geraProducaoAutomatica = true;
    e.PreEtiquetasLeitura = QStringLiteral("ABC");
    e.PreEtiquetaQtdePecas = 3;
    e.PreEtiquetaID = 4455;
    gravacao.GravaLoteEntrada();
    // The first part joins the reading, the pieces in two digits and the weight in grams: ABC, 3
    // and 12.5 give ABC%03%12500g. The production date loses its 15:30 here as it does in the
    // unit.
    EXPECT_EQ(valorDe("select string_plc || '|' || mensagem_erro || '|' || id_pre_etiqueta || '|' || origem_automatica"
                      " || '|' || usuario_criacao || '|' || id_tabela_pcp || '|' || id_linha_producao || '|' ||"
                      " to_char(data_producao, 'DD/MM/YYYY HH24:MI') from norta_pcp.producao_automatica")
                  .toString(),
              QStringLiteral(
                  "ABC%03%12500g|Gerado Lote Entrada (Saída de Produção)|4455|0|NORTA|9930|9980|14/12/2026 00:00"));
    // The row must point to the unit recorded in the same call, so the id has to be known before
    // this row is written.
    EXPECT_DOUBLE_EQ(conta("select id_lote_entrada from norta_pcp.producao_automatica"), gerado());
}

// A failure in any step of the recording tells the operator, undoes the whole unit (its rows,
// its links, the earlier unit's reprocessing and its ledger entry) and abandons the run; the
// cancellation that follows runs with the step's reason code and finds nothing left to delete.
struct CasoFalhaGravacao {
    const char *nome;
    const char *tabela; // where the server refuses the row
    // The prefix expected in the reason: "05-" for the steps that record the unit, "06-" for its
    // slaughter lots.
    const char *codigo;
};

class FalhaGravacao : public Gravacao, public ::testing::WithParamInterface<CasoFalhaGravacao> {
protected:
    // The trigger goes first, while the table name of the case is at hand; left behind, it would
    // refuse the inserts of later tests. IF EXISTS covers a test that stopped before creating it.
    void TearDown() override
    {
        BancoTeste::executa(
            QStringLiteral("DROP TRIGGER IF EXISTS teste_falha_gravacao ON %1").arg(QLatin1String(GetParam().tabela)));
        Gravacao::TearDown();
    }
};

TEST_P(FalhaGravacao, NadaDaUnidadeFicaEOMotivoTemOCodigoDoPasso)
{
    BancoTeste::executa(QStringLiteral(
        "INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, data_producao, peso,"
        " tipo_movimento, especie_movimento, reprocessamento, cancelado)"
        " VALUES (880500, 'ANTERIOR', 9101, '2026-12-01', 20.5, 3, 'PR', 0, 0);"
        "INSERT INTO norta_pcp.conta_corrente_lote (id_conta_corrente_lote, id_lote_entrada, data_criacao) VALUES"
        " (10, 880500, oracle.sysdate() - 1), (20, 880500, oracle.sysdate());"
        "INSERT INTO norta_pcp.etiqueta_interna (id_etiqueta_interna) VALUES (8801);"
        "CREATE OR REPLACE FUNCTION norta_pcp.teste_falha_gravacao() RETURNS trigger LANGUAGE plpgsql AS $$"
        " BEGIN RAISE EXCEPTION 'recusado em %', TG_TABLE_NAME; END $$;"));
    // Created after the rows above, since it would refuse them in the cases that use the same
    // tables. It fires on update as well because linking an internal label only updates its row.
    // Deletes are not refused, so the cancellation can still run.
    BancoTeste::executa(QStringLiteral("CREATE TRIGGER teste_falha_gravacao BEFORE INSERT OR UPDATE ON %1"
                                       " FOR EACH ROW EXECUTE FUNCTION norta_pcp.teste_falha_gravacao()")
                            .arg(QLatin1String(GetParam().tabela)));
    Query internas;
    internas.SQL << "select id_etiqueta_interna ID from norta_pcp.etiqueta_interna where id_lote_entrada is null";
    internas.Open();
    // Every optional step is switched on, so that whichever table the case names is reached, and
    // the steps done before it have left rows to undo.
    TEtiqueta &e = execucao.etiqueta;
    e.Q_EtiquetaInterna = &internas;
    e.reprocessamento = 1;
    e.idLoteAnteriorRep = 880500.0;
    e.geraProducaoAutomatica = true;
    e.PreEtiquetaID = 4455;
    e.listaLoteAbate = {{9701.0, 10.0}, {9702.0, 1.0}};

    // EAbort is what abandons the run; the operator has already been told by then, so just one
    // message is expected.
    EXPECT_THROW(gravacao.GravaUnidade(true, true), EAbort);

    ASSERT_EQ(execucao.mensagens.size(), 1);
    const MensagemMostrada &m = execucao.mensagens[0];
    EXPECT_TRUE(m.texto.startsWith(QStringLiteral("Problemas ao gerar Etiqueta Testeira! \r")));
    EXPECT_TRUE(m.texto.contains(QStringLiteral("recusado em"))) << m.texto.toStdString();
    EXPECT_EQ(m.tamanhoFonte, 12);
    EXPECT_TRUE(m.somErro);
    EXPECT_FALSE(execucao.validouEtq);
    // The reason is read from the package variable, which shows that the cancellation ran with the
    // code of the step even though it had no unit to delete and so left no row in
    // lote_entrada_nao_impresso.
    EXPECT_EQ(valorDe("select norta_pcp.pkg_lote_entrada.v_motivo_nao_impressao from dual").toString(),
              QLatin1String(GetParam().codigo) + m.texto);
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_pcp.lote_entrada where numero_caixa = 'GRV0001'"), 0);
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_pcp.lote_entrada_lote_abate"), 0);
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_pcp.producao_automatica"), 0);
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_pcp.etiqueta_interna where id_lote_entrada is not null"), 0);
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_pcp.lote_entrada_nao_impresso"), 0); // nothing was deleted
    EXPECT_EQ(valorDe("select reprocessamento || '/' || cancelado from norta_pcp.lote_entrada"
                      " where id_lote_entrada = 880500")
                  .toString(),
              QStringLiteral("0/0"));
    // Entry 20 is the trap: it is the newest of today once the rollback has removed the run's own
    // entry. A cancellation that undid the reprocessing a second time would delete it and leave
    // only 10.
    EXPECT_EQ(valorDe("select string_agg(to_char(id_conta_corrente_lote), ',' order by id_conta_corrente_lote)"
                      " from norta_pcp.conta_corrente_lote")
                  .toString(),
              QStringLiteral("10,20"));
    // An open transaction would carry over into the next test on the same connection.
    EXPECT_FALSE(BancoTeste::banco().InTransaction());
}

// One case for each table written, so a failure is tried at the first step, at the last and at
// those between. In the last case everything else has been written already, which makes it the
// widest rollback.
const CasoFalhaGravacao kFalhasGravacao[] = {
    {"unidade", "norta_pcp.lote_entrada", "05-"},
    {"reprocessamento", "norta_pcp.conta_corrente_lote", "05-"},
    {"etiquetas_internas", "norta_pcp.etiqueta_interna", "05-"},
    {"producao_automatica", "norta_pcp.producao_automatica", "05-"},
    {"lotes_de_abate", "norta_pcp.lote_entrada_lote_abate", "06-"},
};
INSTANTIATE_TEST_SUITE_P(Passos, FalhaGravacao, ::testing::ValuesIn(kFalhasGravacao),
                         [](const auto &info) { return std::string(info.param.nome); });

// The unit and its links reach the server together, once both are written.
TEST_F(Gravacao, UnidadeELotesNumaTransacaoConfirmada)
{
    execucao.etiqueta.listaLoteAbate = {{9701.0, 10.0}};
    gravacao.GravaUnidade(true, true);
    // No open transaction together with a link row that can be read shows a commit; after a
    // rollback the count below would be 0.
    EXPECT_FALSE(BancoTeste::banco().InTransaction());
    EXPECT_DOUBLE_EQ(conta(QStringLiteral("select count(*) from norta_pcp.lote_entrada_lote_abate"
                                          " where id_lote_entrada = %1")
                               .arg(static_cast<qint64>(gerado()))),
                     1);
}

// A link to a unit that does not exist is refused by the server.
TEST_F(Gravacao, LoteDeAbateSemUnidadeRecusado)
{
    // An id inside the range cleared by SetUp for which no unit is inserted. Setting it by hand
    // skips the recording of the unit that normally comes first.
    execucao.etiqueta.idLoteEntradaGerado = 889999.0;
    execucao.etiqueta.listaLoteAbate = {{9701.0, 10.0}};
    EXPECT_THROW(gravacao.GravaLoteAbate(), EAbort);
    ASSERT_EQ(execucao.mensagens.size(), 1);
    // The id in the message shows that the server's own error text reaches the operator.
    EXPECT_TRUE(execucao.mensagens[0].texto.contains(QStringLiteral("889999")))
        << execucao.mensagens[0].texto.toStdString();
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_pcp.lote_entrada_lote_abate"), 0);
}

// A value that must become a number but is null fails before anything is written; the unit of an
// earlier label of the same run is not the one taken back.
TEST_F(Gravacao, TipoDeEmbalagemNuloFalhaSemApagarAUnidadeAnterior)
{
    // A first label succeeds so that the run holds a unit id when the second one fails. A
    // cancellation using that leftover id would delete the wrong unit.
    gravacao.GravaLoteEntrada();
    const double anterior = gerado();
    execucao.etiqueta.numeroCaixa = QStringLiteral("GRV0002");
    // A null with the type of a number, not an empty text: the conversion has to fail instead of
    // turning it into 0.
    execucao.etiqueta.tipoEmbalagem = QVariant(QMetaType::fromType<double>());
    EXPECT_THROW(gravacao.GravaLoteEntrada(), EAbort);
    ASSERT_EQ(execucao.mensagens.size(), 1);
    EXPECT_EQ(execucao.mensagens[0].tamanhoFonte, 12);
    EXPECT_DOUBLE_EQ(contaUnidade(anterior), 1);
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_pcp.lote_entrada where numero_caixa = 'GRV0002'"), 0);
}

// The unit's identifier cannot be drawn: the cancellation that follows must not take back the
// unit an earlier label of the same run recorded.
TEST_F(Gravacao, SequenciaAusenteNaoApagaAUnidadeDaEtiquetaAnterior)
{
    gravacao.GravaLoteEntrada();
    const double anterior = gerado();
    execucao.etiqueta.numeroCaixa = QStringLiteral("GRV0002");
    // Renaming the sequence makes drawing an id fail with an error that names it. The name is put
    // back right after the check; EXPECT_THROW does not end the test, so this happens even if the
    // expectation fails.
    BancoTeste::executa(QStringLiteral("ALTER SEQUENCE norta_pcp.sq_lote_entrada RENAME TO sq_lote_entrada_fora"));
    EXPECT_THROW(gravacao.GravaLoteEntrada(), EAbort);
    BancoTeste::executa(QStringLiteral("ALTER SEQUENCE norta_pcp.sq_lote_entrada_fora RENAME TO sq_lote_entrada"));
    ASSERT_EQ(execucao.mensagens.size(), 1);
    EXPECT_TRUE(execucao.mensagens[0].texto.contains(QStringLiteral("sq_lote_entrada")))
        << execucao.mensagens[0].texto.toStdString();
    EXPECT_DOUBLE_EQ(contaUnidade(anterior), 1);
    // The id of the earlier label must be cleared before the new one is drawn; otherwise the
    // cancellation would find it and delete that unit.
    EXPECT_TRUE(execucao.etiqueta.idLoteEntradaGerado.isNull());
}

TEST_F(Gravacao, PacoteVoltaAZeroQuandoOApagarFalha)
{
    gravacao.GravaLoteEntrada();
    // Set before the trigger is created, so TearDown drops it even if the test ends early.
    gatilhoDeFalha = true;
    BancoTeste::executa(QStringLiteral(
        "CREATE OR REPLACE FUNCTION norta_pcp.teste_falha_ao_apagar() RETURNS trigger LANGUAGE plpgsql AS $$"
        " BEGIN RAISE EXCEPTION 'unidade presa a um romaneio'; END $$;"
        "CREATE TRIGGER lote_entrada_falha_ao_apagar BEFORE DELETE ON norta_pcp.lote_entrada"
        " FOR EACH ROW WHEN (OLD.numero_caixa = 'GRV0001') EXECUTE FUNCTION norta_pcp.teste_falha_ao_apagar();"));
    // A try block and not EXPECT_THROW, because the text of the error is checked too: the server's
    // reason has to reach the caller.
    try {
        gravacao.CancelaEtiquetaGerada(QStringLiteral("04-Falha na impressão"));
        FAIL() << "the error of the delete was swallowed";
    } catch (const ErroBanco &erro) {
        EXPECT_TRUE(erro.mensagem().contains(QStringLiteral("romaneio"))) << erro.what();
    }
    // The package keeps this mark between statements, so it must be reset even when the delete
    // throws. Left on, later statements of the session would still find a cancellation in
    // progress. An unset value counts as 0.
    EXPECT_EQ(valorDe("select nvl(norta_pcp.pkg_lote_entrada.v_cancelando_impressao, '0') from dual").toString(),
              QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(contaUnidade(gerado()), 1);
}

TEST_F(Gravacao, LotesDeAbateIguaisSomamNumaLinhaESequenciaAvancaPorEntrada)
{
    gravacao.GravaLoteEntrada();
    // Reading the sequence uses up a value. If it gives 50, the three entries take 51, 52 and 53
    // and the check below draws 54, hence antes + 4, although only two rows are written.
    const double antes = conta("select norta_pcp.sq_lote_entrada_lote_abate.nextval from dual");
    execucao.etiqueta.listaLoteAbate = {{9701.0, 10.0}, {9701.0, 4.0}, {9702.0, 1.0}};
    execucao.etiqueta.atualizaLoteAbate = 1;
    gravacao.GravaLoteAbate();
    EXPECT_DOUBLE_EQ(conta("select norta_pcp.sq_lote_entrada_lote_abate.nextval from dual"), antes + 4);
    // The two entries of lot 9701 add up to 10 + 4 = 14 pieces in one row.
    EXPECT_EQ(valorDe("select string_agg(id_lote_abate || ':' || quantidade_peca, ',' order by id_lote_abate)"
                      " from norta_pcp.lote_entrada_lote_abate where id_lote_entrada = :id",
                      [&](Query &q) { q.ParamByName(QStringLiteral("id")).setAsFloat(gerado()); })
                  .toString(),
              QStringLiteral("9701:14,9702:1"));
    // A finished recording empties the list, so the lots are not written again for the next label;
    // a label that did not validate keeps them.
    EXPECT_TRUE(execucao.etiqueta.listaLoteAbate.isEmpty());
}

TEST_F(Gravacao, FalhaNosLotesDeAbateAvisaCancelaComCodigo06EAbandona)
{
    gravacao.GravaLoteEntrada();
    // The null lot stands between two good ones, so the failure comes with the first entry already
    // handled and the last still waiting.
    execucao.etiqueta.listaLoteAbate = {{9701.0, 10.0}, {QVariant(QMetaType::fromType<double>()), 4.0}, {9702.0, 1.0}};
    EXPECT_THROW(gravacao.GravaLoteAbate(), EAbort);
    // The list is emptied on failure as well, not only after a complete recording.
    EXPECT_TRUE(execucao.etiqueta.listaLoteAbate.isEmpty());
    ASSERT_EQ(execucao.mensagens.size(), 1);
    EXPECT_EQ(execucao.mensagens[0].tamanhoFonte, 12);
    // The unit was recorded by an earlier, separate call, so undoing the links is not enough: the
    // cancellation has to delete it.
    EXPECT_DOUBLE_EQ(contaUnidade(gerado()), 0);
    // The stored reason is the code followed by the very text shown to the operator.
    EXPECT_EQ(valorDe("select motivo from norta_pcp.lote_entrada_nao_impresso").toString(),
              QStringLiteral("06-") + execucao.mensagens[0].texto);
}

// Shelves of product 9101: shelf 1 in aisle 2, shelf 2 in aisle 1. Each case gives the slots
// (shelf, order, occupied) in id order and the slot the box must take.
struct CasoPrateleira {
    const char *nome;
    const char *tipo;
    // The position in the list gives the id of the slot, starting at 1; vagaEsperada refers to
    // that id and not to the order on the shelf.
    QList<std::tuple<int, int, bool>> vagas;
    int vagaEsperada; // 0: none
};

class Prateleira : public Gravacao, public ::testing::WithParamInterface<CasoPrateleira> { };

TEST_P(Prateleira, CaixaOcupaAVagaCerta)
{
    // Shelf 3 has no product, which makes it the free shelf of the "A" case. Unit 880000 exists
    // only to fill the slots marked as occupied.
    BancoTeste::executa(QStringLiteral("INSERT INTO norta_pcp.prateleira VALUES (1, 1, 9101, 2), (2, 2, 9101, 1), "
                                       "(3, 3, NULL, 3);"
                                       "INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, numero_caixa)"
                                       " VALUES (880000, 'GRV-OCUPA');"));
    int id = 0;
    for (const auto &[prateleira, ordem, ocupada] : GetParam().vagas)
        BancoTeste::executa(QStringLiteral("INSERT INTO norta_pcp.item_prateleira VALUES (%1, %2, %3, %4)")
                                .arg(++id)
                                .arg(prateleira)
                                .arg(ordem)
                                .arg(ocupada ? QStringLiteral("880000") : QStringLiteral("NULL")));
    TEtiqueta &e = execucao.etiqueta;
    e.atualizaPrateleira = true;
    e.tipoPrateleira = QString::fromLatin1(GetParam().tipo);
    // The unit comes first, since the slot is given its id.
    gravacao.GravaLoteEntrada();
    // True in the cases without a slot as well: finding no place for the box is not a failure, and
    // the unit stays recorded.
    EXPECT_TRUE(gravacao.GravaPrateleira());
    // Gives 0 when no slot holds the unit, which is how the table writes "none".
    EXPECT_DOUBLE_EQ(conta(QStringLiteral("select nvl(max(id_item_prateleira), 0) from norta_pcp.item_prateleira"
                                          " where id_lote_entrada = %1")
                               .arg(static_cast<qint64>(gerado()))),
                     GetParam().vagaEsperada);
}

// Type "P" looks at the shelves of the product. Type "A" passes over the empty slot 1 on the
// product's own shelf and takes slot 3, the empty one on shelf 3, which has no product. Type "X"
// leaves an empty slot empty.
const CasoPrateleira kPrateleiras[] = {
    // the newest slot of shelf 1 is occupied: gaps are filled, shelf 2 (aisle 1) before shelf 1
    {"preenche_buracos_pelo_corredor",
     "P",
     {{1, 1, true}, {1, 2, false}, {1, 3, true}, {2, 1, true}, {2, 2, false}, {2, 3, false}},
     5},
    // the lowest empty order of each shelf: shelf 2 has order 1 empty
    {"menor_ordem_vazia_da_prateleira",
     "P",
     {{1, 1, true}, {1, 2, false}, {1, 3, true}, {2, 1, false}, {2, 2, false}},
     4},
    // no newest slot is occupied: after the highest occupied order (1), shelf 2 first
    {"acrescenta_depois_da_maior_ordem",
     "P",
     {{1, 1, true}, {1, 2, false}, {1, 3, false}, {2, 1, false}, {2, 2, false}},
     5},
    {"prateleira_livre", "A", {{1, 1, false}, {3, 1, true}, {3, 2, false}}, 3},
    {"sem_vaga", "P", {{1, 1, true}, {2, 1, true}}, 0},
    {"outro_tipo_nao_aloca", "X", {{1, 1, false}}, 0},
};

INSTANTIATE_TEST_SUITE_P(Vagas, Prateleira, ::testing::ValuesIn(kPrateleiras),
                         [](const auto &info) { return std::string(info.param.nome); });

// The shelf block commits what the label wrote so far, and so does the cancellation.
TEST_F(Gravacao, PrateleiraECancelamentoConfirmamATransacao)
{
    Database &banco = BancoTeste::banco();
    execucao.etiqueta.atualizaPrateleira = true;
    execucao.etiqueta.tipoPrateleira = QStringLiteral("P");
    // The test opens the transaction itself, so finding it closed after the call shows that
    // GravaPrateleira ended it. The same is repeated for the cancellation, whose deletion is then
    // final.
    banco.StartTransaction();
    gravacao.GravaLoteEntrada();
    EXPECT_TRUE(gravacao.GravaPrateleira());
    EXPECT_FALSE(banco.InTransaction());

    banco.StartTransaction();
    gravacao.CancelaEtiquetaGerada(QStringLiteral("04-Falha na impressão"));
    EXPECT_FALSE(banco.InTransaction());
    EXPECT_DOUBLE_EQ(contaUnidade(gerado()), 0);
}

// Two units with the same box number (the older one of no line, so of no company the number
// would be unique in): the slot cannot tell which; the unit is taken back with the reason "01-"
// and nothing is shown.
TEST_F(Gravacao, FalhaNaPrateleiraCancelaComCodigo01)
{
    BancoTeste::executa(QStringLiteral(
        "INSERT INTO norta_pcp.prateleira VALUES (1, 1, 9101, 1);"
        "INSERT INTO norta_pcp.item_prateleira VALUES (1, 1, 1, NULL);"
        "INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, numero_caixa) VALUES (880001, 'GRV0001');"));
    execucao.etiqueta.atualizaPrateleira = true;
    execucao.etiqueta.tipoPrateleira = QStringLiteral("P");
    gravacao.GravaLoteEntrada();
    // This step reports failure by its return value, unlike GravaLoteAbate, which shows a message
    // and throws EAbort. The caller has to test the result, because nothing else stops the run.
    EXPECT_FALSE(gravacao.GravaPrateleira());
    EXPECT_TRUE(execucao.mensagens.isEmpty());
    EXPECT_DOUBLE_EQ(contaUnidade(gerado()), 0);
    EXPECT_TRUE(
        valorDe("select motivo from norta_pcp.lote_entrada_nao_impresso").toString().startsWith(QStringLiteral("01-")));
}

TEST_F(Gravacao, SegundaViaDesmarcadaQuandoAImpressaoFalhaMasORegistroFica)
{
    gravacao.GravaLoteEntrada();
    // The copy refers to a recorded unit through idLoteEntrada, while the recording leaves the new
    // id in idLoteEntradaGerado, so it is carried over by hand.
    execucao.etiqueta.idLoteEntrada = gerado();
    execucao.etiqueta.idMotivoSegundaVia = 3.0;
    execucao.etiqueta.nomeTerminal = QStringLiteral("DESOSSA-01");
    gravacao.MarcaSegundaVia();
    EXPECT_DOUBLE_EQ(conta("select segunda_via from norta_pcp.lote_entrada where numero_caixa = 'GRV0001'"), 1);
    gravacao.DesmarcaSegundaVia();
    EXPECT_DOUBLE_EQ(conta("select segunda_via from norta_pcp.lote_entrada where numero_caixa = 'GRV0001'"), 0);
    // A count of 1 after both calls: taking the mark back clears the flag of the unit and neither
    // deletes the log row nor adds another.
    EXPECT_EQ(valorDe("select count(*) || '/' || max(id_lote_entrada) || '/' || max(id_motivo_segunda_via) || '/' ||"
                      " max(estacao) from norta_pcp.segunda_via")
                  .toString(),
              QStringLiteral("1/%1/3/DESOSSA-01").arg(static_cast<qint64>(gerado())));
}

// The repeat of the last label knows only the box number.
TEST_F(Gravacao, SegundaViaDaUltimaEtiquetaSemIdentificadores)
{
    BancoTeste::executa(QStringLiteral(
        "INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, numero_caixa) VALUES (880002, 'GRV0009');"));
    // A run of its own, since the label from SetUp has fields filled in that this case needs
    // unset.
    ExecucaoTeste ultima;
    ultima.etiqueta.numeroCaixa = QStringLiteral("GRV0009");
    ultima.etiqueta.seta2ViaImpressa = true;
    GravacaoEtiqueta(ultima).MarcaSegundaVia();
    EXPECT_DOUBLE_EQ(conta("select segunda_via from norta_pcp.lote_entrada where id_lote_entrada = 880002"), 1);
    // The unit was found by its box number, but the log keeps what the label carried: unit 0,
    // reason 0 and no station.
    EXPECT_EQ(valorDe("select count(*) || '/' || max(id_lote_entrada) || '/' || max(id_motivo_segunda_via) || '/' ||"
                      " nvl(max(estacao), '(vazia)') from norta_pcp.segunda_via")
                  .toString(),
              QStringLiteral("1/0/0/(vazia)"));

    // A reason never set was logged as 0 above; one set to null explicitly must throw instead.
    ultima.etiqueta.idMotivoSegundaVia = QVariant(QMetaType::fromType<double>());
    EXPECT_ANY_THROW(GravacaoEtiqueta(ultima).MarcaSegundaVia()); // a null reason cannot become a number
}

struct CasoRegistroAbate {
    const char *nome;
    bool segundaVia;
    const char *imprimiuAntes;
    // The three columns are joined with nulls shown as 0, or as "-" for the user.
    const char *depois; // imprimiu/segunda_via/usuario
};

class RegistroAbate : public Gravacao, public ::testing::WithParamInterface<CasoRegistroAbate> { };

TEST_P(RegistroAbate, MarcaImpressaoOuSegundaVia)
{
    // The record has badge 1234-A and the label asks for 1234-B, so the match must rest on the
    // part before the hyphen. The date is matched by day, as the label's 9:00 has to find a record
    // without a time. Badge 9999-A is there to show that other records of the same day stay
    // untouched.
    BancoTeste::executa(QStringLiteral("INSERT INTO norta_pec.registro_abate (cracha, data_abate, codigo_empresa, "
                                       "imprimiu) VALUES ('1234-A', '2026-12-14', 1, %1), ('9999-A', '2026-12-14', 1, "
                                       "NULL);")
                            .arg(QString::fromLatin1(GetParam().imprimiuAntes)));
    TEtiqueta etiqueta;
    etiqueta.seta2ViaImpressa = GetParam().segundaVia;
    etiqueta.cracha = QStringLiteral("1234-B");
    etiqueta.dataAbate = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
    etiqueta.codigoEmpresa = 1.0;
    gravacao.MarcaRegistroAbateImpresso(etiqueta);
    EXPECT_EQ(valorDe("select nvl(imprimiu, 0) || '/' || nvl(segunda_via, 0) || '/' || nvl(usuario_segunda_via, '-')"
                      " from norta_pec.registro_abate where cracha = '1234-A'")
                  .toString(),
              QString::fromLatin1(GetParam().depois));
    EXPECT_EQ(valorDe("select nvl(imprimiu, 0) from norta_pec.registro_abate where cracha = '9999-A'").toString(),
              QStringLiteral("0"));
}

// A second copy of a record that was never printed counts as its first print: only imprimiu is
// set, with no copy mark and no user. The mark and the user appear only where imprimiu was already
// 1.
const CasoRegistroAbate kRegistros[] = {
    {"primeira_impressao", false, "NULL", "1/0/-"},
    {"segunda_via_de_registro_impresso", true, "1", "1/1/NORTA"},
    {"segunda_via_de_registro_nunca_impresso", true, "NULL", "1/0/-"},
};

INSTANTIATE_TEST_SUITE_P(Marcas, RegistroAbate, ::testing::ValuesIn(kRegistros),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
