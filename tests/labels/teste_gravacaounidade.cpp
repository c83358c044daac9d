// The unit and its slaughter-lot links as the generation thread records them, on its own server
// session: the server refuses a box number twice in a company (not "ISENTO"), and a session
// ended between the unit and its links leaves neither behind.
#include "labels/tgeraetiquetatesteira.h"
#include "platform/db/query.h"
#include "suporte/consulta.h"
#include "suportemotor.h"

#include <QTimer>

#include <gtest/gtest.h>

using namespace motor;

namespace {

constexpr double kLinhaOutraEmpresa = 812;
// The advisory lock the test holds while the worker's first link waits for it.
constexpr int kTrava = 80451;

class GravacaoUnidade : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        semeiaBanco();
        BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_mat.material (codigo_material, codigo_almoxarifado) VALUES (9191, 4) ON CONFLICT DO NOTHING;
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, codigo_material)
VALUES (9101, 'G101', 9191) ON CONFLICT DO NOTHING;
)SQL"));
    }
    void SetUp() override
    {
        preparaSessao();
        BancoTeste::executa(QStringLiteral("DELETE FROM norta_pcp.lote_entrada WHERE numero_caixa LIKE 'UNI%'"
                                           " OR upper(numero_caixa) = 'ISENTO';"
                                           "DELETE FROM norta_pcp.lote_entrada_lote_abate;"));
    }
    void TearDown() override
    {
        BancoTeste::executa(QStringLiteral("DROP TRIGGER IF EXISTS teste_espera_trava ON "
                                           "norta_pcp.lote_entrada_lote_abate;"
                                           "SELECT pg_advisory_unlock_all()"));
    }

    // A request that records a unit of the line with one slaughter lot and prints its label.
    TEtiqueta pedido(const QString &numeroCaixa, double linha = kLinha) const
    {
        TEtiqueta e = pedidoImpressao(porta.arquivo());
        e.geraLoteEntrada = true;
        e.numeroCaixa = numeroCaixa;
        e.idLinhaProducao = linha;
        e.sequencialProduto = 9101;
        e.pesoLiquido = 12.5;
        e.qtdPC = 3;
        e.dataProducao = QDateTime(QDate(2026, 12, 14), QTime(15, 30));
        e.dataValidade = QDateTime(QDate(2027, 1, 13), QTime(10, 0));
        e.dataImpressa = QDateTime(QDate(2026, 12, 15), QTime(8, 0));
        e.atualizaLoteAbate = 1;
        e.listaLoteAbate = {{9701.0, 2.0}};
        return e;
    }
    static double unidades(const QString &numeroCaixa)
    {
        return valorDe(QStringLiteral("select count(*) from norta_pcp.lote_entrada where numero_caixa = :caixa"),
                       [&](Query &q) { q.ParamByName(QStringLiteral("caixa")).setAsString(numeroCaixa); })
            .toDouble();
    }

    PortaGravada porta;
    OperadorGravado operador;
};

struct CasoCaixa {
    const char *nome;
    const char *primeira;
    const char *segunda;
    double linhaSegunda;
    bool aceita;
};

class CaixaPorEmpresa : public GravacaoUnidade, public ::testing::WithParamInterface<CasoCaixa> { };

// A refused second unit: the operator hears of the recording failure, and no label is printed.
TEST_P(CaixaPorEmpresa, ServidorRecusaONumeroRepetidoNaEmpresa)
{
    const CasoCaixa &caso = GetParam();
    ASSERT_TRUE(esperaFim(TGeraEtiquetaTesteira::CriarEtq(pedido(QLatin1String(caso.primeira)))));
    ASSERT_TRUE(operador.vistas.isEmpty());
    ASSERT_TRUE(esperaFim(TGeraEtiquetaTesteira::CriarEtq(pedido(QLatin1String(caso.segunda), caso.linhaSegunda))));

    const double total = unidades(QLatin1String(caso.primeira))
        + (QString::fromLatin1(caso.primeira) == QLatin1String(caso.segunda) ? 0
                                                                             : unidades(QLatin1String(caso.segunda)));
    EXPECT_DOUBLE_EQ(total, caso.aceita ? 2 : 1);
    EXPECT_EQ(PortaGravada::textos().size(), caso.aceita ? 2 : 1) << mostra(PortaGravada::textos());
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_pcp.lote_entrada_lote_abate"), caso.aceita ? 2 : 1);
    if (caso.aceita) {
        EXPECT_TRUE(operador.vistas.isEmpty());
        return;
    }
    ASSERT_EQ(operador.vistas.size(), 1);
    EXPECT_TRUE(operador.vistas[0].texto.startsWith(QStringLiteral("Problemas ao gerar Etiqueta Testeira!")))
        << operador.vistas[0].texto.toStdString();
    EXPECT_TRUE(operador.vistas[0].texto.contains(QStringLiteral("lote_entrada_caixa_empresa")))
        << operador.vistas[0].texto.toStdString();
}

const CasoCaixa kCaixas[] = {
    {"mesma_empresa", "UNI-1", "UNI-1", kLinha, false},
    {"outra_empresa", "UNI-1", "UNI-1", kLinhaOutraEmpresa, true},
    {"isento", "ISENTO", "ISENTO", kLinha, true},
    {"isento_em_minusculas", "isento", "isento", kLinha, true},
};
INSTANTIATE_TEST_SUITE_P(Caixas, CaixaPorEmpresa, ::testing::ValuesIn(kCaixas),
                         [](const auto &info) { return std::string(info.param.nome); });

// The worker's first link waits on a lock the test holds; the unit is not yet seen by any other
// session, and the test ends the worker's server session right there. The server drops the open
// transaction, the worker tells the operator and abandons the run on a new session: neither the
// unit nor a link remains, and nothing prints.
TEST_F(GravacaoUnidade, SessaoEncerradaEntreAUnidadeESeusLotesNaoDeixaNada)
{
    BancoTeste::executa(
        QStringLiteral(
            "CREATE OR REPLACE FUNCTION norta_pcp.teste_espera_trava() RETURNS trigger LANGUAGE plpgsql AS $$"
            " BEGIN PERFORM pg_advisory_xact_lock(%1); RETURN NEW; END $$;"
            "CREATE TRIGGER teste_espera_trava BEFORE INSERT ON norta_pcp.lote_entrada_lote_abate"
            " FOR EACH ROW EXECUTE FUNCTION norta_pcp.teste_espera_trava();"
            "SELECT pg_advisory_lock(%1)")
            .arg(kTrava));
    bool encerrada = false;
    double visiveisNaEspera = -1; // units other sessions see while the worker waits
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (encerrada)
            return;
        const QVariant pid = valorDe(QStringLiteral("select max(pid) from pg_stat_activity"
                                                    " where wait_event_type = 'Lock' and wait_event = 'advisory'"
                                                    "   and datname = current_database()"));
        if (pid.isNull() || pid.toDouble() <= 0)
            return;
        visiveisNaEspera = unidades(QStringLiteral("UNI-MORTA"));
        encerrada = valorDe(QStringLiteral("select pg_terminate_backend(%1) from dual").arg(pid.toLongLong())).toBool();
    });
    vigia.start(20);

    ASSERT_TRUE(esperaFim(TGeraEtiquetaTesteira::CriarEtq(pedido(QStringLiteral("UNI-MORTA")))));

    EXPECT_TRUE(encerrada);
    EXPECT_DOUBLE_EQ(visiveisNaEspera, 0);
    EXPECT_DOUBLE_EQ(unidades(QStringLiteral("UNI-MORTA")), 0);
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_pcp.lote_entrada_lote_abate"), 0);
    EXPECT_TRUE(PortaGravada::textos().isEmpty()) << mostra(PortaGravada::textos());
    ASSERT_EQ(operador.vistas.size(), 1);
    EXPECT_TRUE(operador.vistas[0].texto.startsWith(QStringLiteral("Problemas ao gerar Etiqueta Testeira!")))
        << operador.vistas[0].texto.toStdString();
}

} // namespace
