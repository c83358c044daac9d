// Printing a label's layout: the template of the station's printer resolution, one label per row
// of the data statement, the facts the request offers to that statement and the operator's
// messages when a layout cannot be printed. Seen from the user-interface thread, on the test
// database; label texts are taken where the port would receive them.
#include "labels/impressaolayoutetiqueta.h"
#include "platform/ui/abort.h"
#include "suporte/consulta.h"
#include "suportemotor.h"

#include <gtest/gtest.h>

using namespace motor;

namespace {

class LayoutEtiqueta : public ::testing::Test {
protected:
    // The database is seeded once for the suite, so a row changed by one test can still be changed
    // in the next; SetUp resets what the tests read.
    static void SetUpTestSuite() { semeiaBanco(); }
    void SetUp() override
    {
        preparaSessao();
        // Clears the date of last use on all layouts, so usoRegistrado can only see a use recorded
        // by the current test.
        BancoTeste::executa(QStringLiteral("UPDATE norta_ven.layout_exp SET data_utilizacao = NULL"));
        execucao.etiqueta = pedidoImpressao(porta.arquivo());
        // The value that appears in the printed texts, as in "CX B1", when the layout's own
        // statement runs.
        execucao.etiqueta.numeroCaixa = QStringLiteral("B1");
    }

    // Each call builds a new printing object. What outlives it is in execucao, the request and
    // etiquetaImpressa, which the tests check afterwards.
    bool imprime(bool secundario = false)
    {
        return ImpressaoLayoutEtiqueta(execucao, QStringLiteral("data_base")).ImprimeLayoutEtiqueta(secundario);
    }
    // Changes only the parameter row 8101. The inner arg() adds the quotes, so nullptr becomes a
    // bare NULL and not the text 'NULL'.
    static void defineResolucao(const char *resolucao)
    {
        BancoTeste::executa(
            QStringLiteral("UPDATE norta_pcp.parametro_balanca SET resolucao_impressora_zebra = %1 "
                           "WHERE id_parametro_balanca = 8101")
                .arg(resolucao ? QStringLiteral("'%1'").arg(QLatin1String(resolucao)) : QStringLiteral("NULL")));
    }
    // True once data_utilizacao is filled for this layout; printing sets it, and SetUp empties it.
    static bool usoRegistrado(double layout)
    {
        return !valorDe(QStringLiteral("select data_utilizacao from norta_ven.layout_exp where id_layout_exp = :id"),
                        [&](Query &q) { q.ParamByName(QStringLiteral("id")).setAsFloat(layout); })
                    .isNull();
    }

    PortaGravada porta;
    OperadorGravado operador;
    ExecucaoDireta execucao;
};

// textos lists what the port must receive, in order. A null mensagem means that the operator must
// see nothing at all.
struct CasoResolucao {
    const char *resolucao; // nullptr: the column is null
    const char *estacao;
    bool impressa;
    QStringList textos;
    const char *mensagem;
};

class ResolucaoDaImpressora : public LayoutEtiqueta, public ::testing::WithParamInterface<CasoResolucao> { };

TEST_P(ResolucaoDaImpressora, EscolheOModeloDaResolucao)
{
    const CasoResolucao caso = GetParam();
    defineResolucao(caso.resolucao);
    // The station is found by this variable, so it must be set before printing. Every row sets it
    // again, and no row depends on the one before.
    qputenv("ClientName", caso.estacao);

    EXPECT_EQ(imprime(), caso.impressa);

    EXPECT_EQ(execucao.etiquetaImpressa, caso.impressa);
    // Checked in refused cases too, where the list must be empty: a layout that is refused sends
    // nothing to the port.
    EXPECT_EQ(PortaGravada::textos(), caso.textos) << mostra(PortaGravada::textos());
    if (caso.mensagem) {
        ASSERT_EQ(operador.vistas.size(), 1);
        EXPECT_EQ(operador.vistas[0].texto, QString::fromUtf8(caso.mensagem));
        EXPECT_EQ(operador.vistas[0].fonte, 20);
        EXPECT_EQ(operador.sons, QStringList{QStringLiteral("beep")});
    } else {
        EXPECT_TRUE(operador.vistas.isEmpty());
    }
}

// Resolution 1 picks the "CX" template and 2 the "300" one. For 3 the layout's 600 dpi field is
// empty, which is refused with a message. In the last row the stored 2 belongs to another station,
// so the "CX" template is used.
INSTANTIATE_TEST_SUITE_P(
    Casos, ResolucaoDaImpressora,
    ::testing::Values(CasoResolucao{"1", kEstacao, true, {QStringLiteral("^XA^FDCX B1^FS^XZ")}, nullptr},
                      CasoResolucao{"2", kEstacao, true, {QStringLiteral("^XA^FD300 B1^FS^XZ")}, nullptr},
                      CasoResolucao{
                          "3",
                          kEstacao,
                          false,
                          {},
                          "O campo Código ZPL 600 dpi do Layout Etiqueta (8001) está vazio. Por favor verifique."},
                      // A resolution the engine does not know, or none, leaves the template empty: nothing
                      // goes to the port and the label counts as printed.
                      CasoResolucao{"4", kEstacao, true, {}, nullptr},
                      CasoResolucao{nullptr, kEstacao, true, {}, nullptr},
                      // A station without parameters prints at 203 dpi.
                      CasoResolucao{"2", "OUTRA-ESTACAO", true, {QStringLiteral("^XA^FDCX B1^FS^XZ")}, nullptr}));

TEST_F(LayoutEtiqueta, UmaEtiquetaPorLinhaDosDadosEmOrdem)
{
    execucao.etiqueta.idLayoutImpressao = kLayoutLinhas;
    // The layout's statement yields as many rows as this count; each row fills the template once,
    // giving "1 de 1" to "3 de 3".
    execucao.etiqueta.qtdPC = 3;
    EXPECT_TRUE(imprime());
    EXPECT_EQ(PortaGravada::textos(),
              (QStringList{QStringLiteral("^XA^FD1 de 1^FS^XZ"), QStringLiteral("^XA^FD2 de 2^FS^XZ"),
                           QStringLiteral("^XA^FD3 de 3^FS^XZ")}))
        << mostra(PortaGravada::textos());
    EXPECT_EQ(PortaGravada::enviados().first().porta, porta.arquivo());
    EXPECT_TRUE(usoRegistrado(kLayoutLinhas));
    QFile arquivo(porta.arquivo());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // The port file holds the three texts in row order, one per line, so a later label is added to
    // the earlier ones and does not replace them.
    EXPECT_EQ(arquivo.readAll(), QByteArray("^XA^FD1 de 1^FS^XZ\n^XA^FD2 de 2^FS^XZ\n^XA^FD3 de 3^FS^XZ\n"));
}

// No rows is not an error: the call succeeds and the label counts as printed, but no use of the
// layout is recorded because nothing was sent.
TEST_F(LayoutEtiqueta, DadosSemLinhaNaoImprimemEContamComoImpressa)
{
    execucao.etiqueta.idLayoutImpressao = kLayoutLinhas;
    execucao.etiqueta.qtdPC = 0;
    EXPECT_TRUE(imprime());
    EXPECT_TRUE(execucao.etiquetaImpressa);
    EXPECT_TRUE(PortaGravada::textos().isEmpty());
    EXPECT_FALSE(usoRegistrado(kLayoutLinhas));
    EXPECT_TRUE(operador.vistas.isEmpty());
}

// Only the data statement is replaced. The template is still the layout's own, hence "CX" in front
// of the fixed value.
TEST_F(LayoutEtiqueta, ComandoFixoSubstituiODoLayout)
{
    execucao.etiqueta.sqlFixaImpressao = QStringLiteral("select 'FIXO' CAIXA from dual");
    EXPECT_TRUE(imprime());
    EXPECT_EQ(PortaGravada::textos(), QStringList{QStringLiteral("^XA^FDCX FIXO^FS^XZ")})
        << mostra(PortaGravada::textos());
}

struct CasoFalha {
    double layout;
    QVariant idioma;
    const char *mensagem;
};

class FalhaDoLayout : public LayoutEtiqueta, public ::testing::WithParamInterface<CasoFalha> { };

// The operator hears why; the label counts as not printed and the run goes on.
TEST_P(FalhaDoLayout, MostraOMotivoENaoImprime)
{
    const CasoFalha caso = GetParam();
    execucao.etiqueta.idLayoutImpressao = caso.layout;
    execucao.etiqueta.idIdioma = caso.idioma;
    // Starts as true so the check below proves that the failure clears it, not that it was false
    // all along.
    execucao.etiquetaImpressa = true;

    EXPECT_FALSE(imprime());

    EXPECT_FALSE(execucao.etiquetaImpressa);
    EXPECT_TRUE(PortaGravada::textos().isEmpty());
    ASSERT_EQ(operador.vistas.size(), 1);
    EXPECT_EQ(operador.vistas[0].texto, QString::fromUtf8(caso.mensagem));
    EXPECT_EQ(operador.vistas[0].fonte, 20);
    EXPECT_EQ(operador.sons, QStringList{QStringLiteral("beep")});
}

// The first layout's statement declares LOTE, a name that ParametrosZPL does not offer. The second
// does declare a known parameter, but "abc" cannot serve as its value, and the message quotes it.
INSTANTIATE_TEST_SUITE_P(
    Casos, FalhaDoLayout,
    ::testing::Values(CasoFalha{kLayoutBindDesconhecido,
                                {},
                                "Parâmetro (LOTE) informado no SQL do Layout de Etiqueta (8004) não previsto na "
                                "Rotina de Impressão"},
                      CasoFalha{kLayoutIdioma, QStringLiteral("abc"),
                                "Atenção Problemas no parâmetro ID_IDIOMA com valor abc e tipo de dados 6"}));

// Unlike the failures above, which return false, a layout that does not exist raises EAbort. The
// message is shown before the exception leaves, so both are checked.
TEST_F(LayoutEtiqueta, LayoutInexistenteAvisaEAbandonaAGeracao)
{
    execucao.etiqueta.idLayoutImpressao = 8999;
    EXPECT_THROW(imprime(), EAbort);
    ASSERT_EQ(operador.vistas.size(), 1);
    EXPECT_EQ(operador.vistas[0].texto, QStringLiteral("Verifique a existência do Layout Informado(8999)!"));
    EXPECT_EQ(operador.vistas[0].fonte, 20);
    EXPECT_EQ(operador.sons, QStringList{QStringLiteral("beep")});
}

TEST_F(LayoutEtiqueta, SecundarioAusenteContaComoImpressoSemMudarNada)
{
    execucao.etiquetaImpressa = false;
    // None of these values reaches 1, the smallest whole identifier: 0.9 counts as no secondary
    // layout just like zero or a negative number.
    for (double secundario : {0.0, 0.9, -3.0}) {
        execucao.etiqueta.idLayoutImpressaoSecundaria = secundario;
        EXPECT_TRUE(imprime(true)) << secundario;
    }
    // The call returns true yet leaves the flag as it was, so the result of the main label
    // survives a missing secondary one.
    EXPECT_FALSE(execucao.etiquetaImpressa);
    EXPECT_TRUE(PortaGravada::textos().isEmpty());
}

// With the argument true the layout comes from idLayoutImpressaoSecundaria; the main layout of the
// request is not printed.
TEST_F(LayoutEtiqueta, SecundarioImprimeOSeuLayout)
{
    execucao.etiqueta.idLayoutImpressaoSecundaria = kLayoutSecundario;
    EXPECT_TRUE(imprime(true));
    EXPECT_EQ(PortaGravada::textos(), QStringList{QStringLiteral("^XA^FDSEC B1^FS^XZ")})
        << mostra(PortaGravada::textos());
}

// Only what the statement declares, in the engine's fixed order, whatever the statement's case.
TEST_F(LayoutEtiqueta, ParametrosOferecidosSaoOsDeclaradosNaOrdemFixa)
{
    TEtiqueta &e = execucao.etiqueta;
    e.pesoLiquido = 12.5;
    e.dataProducao = QDateTime(QDate(2026, 12, 15), QTime(0, 0));
    // The request carries 5, but the list must hold kEmpresa, as checked at the end.
    e.codigoEmpresa = 5; // the line's company wins
    // The names are given in mixed case and out of order, and LOTE is one the engine does not
    // offer. The function is static and only builds the list, so nothing is printed here.
    const TParametrosEtiquetaList lista = ImpressaoLayoutEtiqueta::ParametrosZPL(
        e,
        {QStringLiteral("peso"), QStringLiteral("NUMERO_CAIXA"), QStringLiteral("data"),
         QStringLiteral("Codigo_Empresa"), QStringLiteral("MAQUINA"), QStringLiteral("LOTE")});

    // Six names are declared and five come back, LOTE being left out. The loop below indexes nomes
    // and tipos by this count, so a different count must stop the test.
    ASSERT_EQ(lista.Count(), 5);
    const QStringList nomes{QStringLiteral("NUMERO_CAIXA"), QStringLiteral("MAQUINA"), QStringLiteral("DATA"),
                            QStringLiteral("PESO"), QStringLiteral("CODIGO_EMPRESA")};
    const QList<int> tipos{tdTexto, tdTexto, tdDataHora, tdReal, tdReal};
    for (int i = 0; i < lista.Count(); ++i) {
        EXPECT_EQ(lista.Items(i).nome, nomes[i]);
        EXPECT_EQ(lista.Items(i).tipoDados, tipos[i]) << nomes[i].toStdString();
    }
    EXPECT_EQ(lista.Params(QStringLiteral("numero_caixa"))->valor.toString(), QStringLiteral("B1"));
    // MAQUINA is offered as text, but its value is the identifier of the station's parameter row,
    // 8101.
    EXPECT_EQ(lista.Params(QStringLiteral("MAQUINA"))->valor.toDouble(), 8101);
    EXPECT_EQ(lista.Params(QStringLiteral("DATA"))->valor.toDateTime(), e.dataProducao);
    EXPECT_EQ(lista.Params(QStringLiteral("PESO"))->valor.toDouble(), 12.5);
    EXPECT_EQ(lista.Params(QStringLiteral("CODIGO_EMPRESA"))->valor.toDouble(), kEmpresa);
    // Asking for a name that is not in the list gives a null pointer, so an unknown parameter can
    // be detected without an error.
    EXPECT_EQ(lista.GetParam(QStringLiteral("LOTE")), nullptr);
}

} // namespace
