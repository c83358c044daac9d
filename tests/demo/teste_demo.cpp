// The demo plant (devdb/demo) as scripts/devdb loads it into the database erp, read as the demo's
// operator through the library's own routines: what the login and the terminal need to open on
// this machine. The database is the demo's, not a clone: nothing here writes to it.
#include "bancodemo.h"

#include "host/u_norta.h"
#include "peripherals/leituracodigos.h"
#include "peripherals/rotinas.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "suporte/bancoteste.h"
#include "suporte/consulta.h"

#include <QSqlError>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString &kOperador = kOperadorDemo;
const QString kSenhaOperador = QStringLiteral("operador"); // devdb/roles.sql, given in the README
const double kEmpresa = 1;

using DemoCarregada = NaDemo<::testing::Test>;

TEST_F(DemoCarregada, OperadorEntraComASenhaMinusculaDoReadme)
{
    EXPECT_EQ(UsuarioBanco(), kOperador);
    EXPECT_TRUE(banco->verificaSenha(kOperador, kSenhaOperador));
    // The login lowers what is typed: the role's password must be the lower-case one.
    EXPECT_FALSE(banco->verificaSenha(kOperador, kSenhaOperador.toUpper()));
}

TEST_F(DemoCarregada, OperadorImprimeEstornaQualquerEtiquetaEUsaLotesDeProducao)
{
    Query q;
    q.SQL << "SELECT F.IMPRIMIR_ETIQUETA_DESOSSA, F.IMPRIMIR_ETIQUETA_EMBUTIDOS, E.TIPO_PERMISSAO_ESTORNO,"
          << "       (SELECT COUNT(DISTINCT PL.ORIGEM) FROM NORTA_PCP.PARAMETRO_LOTE PL"
          << "          JOIN NORTA_PCP.PARAMETRO_LOTE_USUARIO PU ON PU.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE"
          << "         WHERE PU.USUARIO = USER AND PL.CODIGO_EMPRESA = :EMPRESA AND PL.OPERACAO = 'PR'"
          << "           AND PL.ORIGEM IN ('P', 'E')) ORIGENS_COM_LOTE"
          << "  FROM NORTA_RH.FUNCIONARIO F"
          << "  LEFT JOIN NORTA_PCP.PARAMETRO_USUARIO_ESTORNO E"
          << "    ON UPPER(E.USUARIO) = UPPER(F.USERNAME) AND E.CODIGO_EMPRESA = :EMPRESA"
          << " WHERE F.USERNAME = USER";
    q.ParamByName(QStringLiteral("EMPRESA")).setAsFloat(kEmpresa);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1) << "one employee row for the operator";
    EXPECT_EQ(q.FieldByName(QStringLiteral("IMPRIMIR_ETIQUETA_DESOSSA")).AsInteger(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("IMPRIMIR_ETIQUETA_EMBUTIDOS")).AsInteger(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_PERMISSAO_ESTORNO")).AsString(), QStringLiteral("T"));
    // Production lots of the terminal's origins of both lines ('P' deboning, 'E' sausages).
    EXPECT_EQ(q.FieldByName(QStringLiteral("ORIGENS_COM_LOTE")).AsInteger(), 2);
}

// The login offers the active lines linked to the user whose process type the employee may label.
TEST_F(DemoCarregada, LinhasDoOperadorUmaDeDesossaEUmaComEtapas)
{
    Query q;
    q.SQL << "SELECT L.ID_LINHA_PRODUCAO, L.TIPO_PROCESSO, NVL(L.POSSUI_ETAPAS_PRODUCAO, 0) ETAPAS, L.CODIGO_FABRICA,"
          << "       (SELECT COUNT(*) FROM NORTA_PCP.LINHA_PRODUCAO_PROCESSO LP"
          << "         WHERE LP.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO AND LP.PESAGEM_SAIDA = 'M') PROCESSOS_MANUAIS"
          << "  FROM NORTA_PCP.LINHA_PRODUCAO L"
          << "  JOIN NORTA_PCP.USUARIO_LINHA_PRODUCAO U ON U.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO"
          << "  JOIN NORTA_RH.FUNCIONARIO F ON F.USERNAME = USER"
          << " WHERE U.USUARIO = TRIM(USER) AND L.ATIVA = 1 AND NORTA.PERMISSAO_EMPRESA(L.CODIGO_EMPRESA) = 1"
          << "   AND ((L.TIPO_PROCESSO = 'D' AND F.IMPRIMIR_ETIQUETA_DESOSSA = 1)"
          << "     OR (L.TIPO_PROCESSO = 'E' AND F.IMPRIMIR_ETIQUETA_EMBUTIDOS = 1))"
          << " ORDER BY L.ID_LINHA_PRODUCAO";
    q.Open();
    struct Linha {
        const char *tipo;
        int etapas;
    };
    const Linha esperadas[] = {{"D", 0}, {"E", 1}};
    ASSERT_EQ(q.RecordCount(), 2);
    for (const Linha &esperada : esperadas) {
        SCOPED_TRACE(q.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsString().toStdString());
        EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO_PROCESSO")).AsString(), QLatin1String(esperada.tipo));
        EXPECT_EQ(q.FieldByName(QStringLiteral("ETAPAS")).AsInteger(), esperada.etapas);
        // The company prints the factory code: a line without one would stop the terminal.
        EXPECT_FALSE(q.FieldByName(QStringLiteral("CODIGO_FABRICA")).AsString().isEmpty());
        if (esperada.etapas == 1) {
            EXPECT_GE(q.FieldByName(QStringLiteral("PROCESSOS_MANUAIS")).AsInteger(), 1);
        }
        q.Next();
    }
}

// The station's rows carry the name the library computes on this machine, so the login and the
// terminal find this station's scale.
TEST_F(DemoCarregada, BalancaDeRedeDestaEstacao)
{
    const QString estacao = NomeEstacao();
    const TParametrizacaoPeriferico p = CarregaParametrizacaoPerifericoPadrao(static_cast<int>(kEmpresa), estacao);
    ASSERT_TRUE(p.Parametrizado) << "no scale parameters for station " << estacao.toStdString() << " (found: "
                                 << valorDe(QStringLiteral(
                                                "SELECT STRING_AGG(ESTACAO, ', ') FROM NORTA_PCP.PARAMETRO_BALANCA"))
                                        .toString()
                                        .toStdString()
                                 << ")";
    EXPECT_EQ(p.balancaComunicacao, QStringLiteral("I"));
    EXPECT_EQ(p.balancaIP, QStringLiteral("127.0.0.1"));
    EXPECT_GT(p.balancaIpPorta, 0);
    EXPECT_EQ(p.TipoRotinaBalanca, QStringLiteral("G"));
    EXPECT_EQ(p.TerminalSemPortaSerial, 0);
    EXPECT_FALSE(p.portaImpressora1.isEmpty());

    // The stages of the sausage line have this station as an output terminal with products.
    const double produtos
        = valorDe(
              QStringLiteral("SELECT COUNT(*) FROM NORTA_PCP.LINHA_PROC_TERMINAL_PRODUTO TP"
                             "  JOIN NORTA_PCP.LINHA_PRODUCAO_PROC_TERMINAL T"
                             "    ON T.ID_LINHA_PRODUCAO_PROC_TERMINAL = TP.ID_LINHA_PRODUCAO_PROC_TERMINAL"
                             "  JOIN NORTA_PCP.PARAMETRO_BALANCA P ON P.ID_PARAMETRO_BALANCA = T.ID_PARAMETRO_BALANCA"
                             " WHERE T.TIPO = 'S' AND P.ESTACAO = :ESTACAO"),
              [&](Query &q) { q.ParamByName(QStringLiteral("ESTACAO")).setAsString(estacao); })
              .toDouble();
    EXPECT_GT(produtos, 0);
}

TEST_F(DemoCarregada, ParametrosDeProducaoDaEmpresa)
{
    Query q;
    q.SQL << "SELECT TM.CODIGO_ESPECIE, TO_CHAR(P.HORA_INICIO_DIA, 'HH24:MI') HORA_INICIO_DIA,"
          << "       P.IMPRESSAO_AUTOMATICA_PRODUCAO, P.IMPRESSAO_AUTOMATICA_MIUDOS, P.IMPRESSAO_AUTOMATICA_TENDAL,"
          << "       NE.IMPRIME_EMPRESA, E.SIF, PO.HABILITADO_UE"
          << "  FROM NORTA_PCP.PARAMETROS P"
          << "  JOIN NORTA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
          << "  LEFT JOIN NORTA_MAT.TIPO_MOVIMENTACAO TM ON TM.CODIGO_TIPO_MOVIMENTACAO = P.PRODUCAO"
          << "  LEFT JOIN NORTA_PCP.PARAMETRO_NUMERO_ETIQUETA NE ON NE.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
          << "  LEFT JOIN NORTA_PEC.PARAMETROS PO ON PO.CODIGO_EMPRESA = P.CODIGO_EMPRESA"
          << " WHERE P.CODIGO_EMPRESA = :EMPRESA";
    q.ParamByName(QStringLiteral("EMPRESA")).setAsFloat(kEmpresa);
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_FALSE(q.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString().isEmpty())
        << "the production movement type must exist with its species";
    EXPECT_EQ(q.FieldByName(QStringLiteral("HORA_INICIO_DIA")).AsString(), QStringLiteral("06:00"));
    for (const char *coluna : {"IMPRESSAO_AUTOMATICA_PRODUCAO", "IMPRESSAO_AUTOMATICA_MIUDOS",
                               "IMPRESSAO_AUTOMATICA_TENDAL", "HABILITADO_UE"})
        EXPECT_FALSE(q.FieldByName(QLatin1String(coluna)).IsNull()) << coluna;
    EXPECT_EQ(q.FieldByName(QStringLiteral("IMPRIME_EMPRESA")).AsInteger(), 1);
    EXPECT_FALSE(q.FieldByName(QStringLiteral("SIF")).AsString().isEmpty());
}

// The deboning line's programmed order shows the tares: a product hung on rods on industrial
// containers (the README's 1007) and one packed in a plastic bag inside its box (1008).
TEST_F(DemoCarregada, ProdutosComRecipienteEComSacoPlastico)
{
    Query q;
    q.SQL << "SELECT P.CODIGO_PRODUTO, NVL(P.UTILIZA_RECIPIENTE_INDUSTRIAL, 0) RECIPIENTE, NVL(P.TARA_VARA, 0) VARA,"
          << "       NVL(E.UTILIZA_EMBALAGEM_PLASTICA, 0) PLASTICA, NVL(E.PESO_EMBALAGEM_PLASTICA, 0) SACO,"
          << "       NVL(E.PESO, 0) CAIXA, NVL(I.TARA_EMBALAGEM, -1) TARA_ITEM"
          << "  FROM NORTA_VEN.PRODUTO P"
          << "  LEFT JOIN NORTA_VEN.EMBALAGEM E ON E.ID_EMBALAGEM = P.ID_EMBALAGEM"
          << "  JOIN NORTA_PCP.ITEM_TABELA_PCP I ON I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND I.SITUACAO = 'A'"
          << "  JOIN NORTA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = I.ID_TABELA_PCP AND T.ID_LINHA_PRODUCAO = 10"
          << " WHERE P.CODIGO_PRODUTO IN ('1007', '1008') ORDER BY P.CODIGO_PRODUTO";
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName(QStringLiteral("RECIPIENTE")).AsInteger(), 1);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VARA")).AsFloat(), 0.4);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("TARA_ITEM")).AsFloat(), -1) << "the item takes no tare of its own";
    q.Next();
    EXPECT_EQ(q.FieldByName(QStringLiteral("PLASTICA")).AsInteger(), 1);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("SACO")).AsFloat(), 0.05);
    EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("CAIXA")).AsFloat(), 0.8);
    Query recipientes;
    recipientes.SQL << "SELECT COUNT(*) FROM NORTA_PCP.RECIPIENTE_INDUSTRIAL WHERE NVL(PESO, 0) > 0";
    recipientes.Open();
    EXPECT_GE(recipientes.Fields(0).AsInteger(), 1);
}

// Every EAN-13 of the demo passes the check-digit rule, so each can be typed or scanned; the
// demo's portioned and internal labels (README) name products that orders of the deboning line make.
TEST_F(DemoCarregada, CodigosDeBarrasDosProdutos)
{
    Query ean;
    ean.SQL << "SELECT E.CODIGO_EAN FROM NORTA_VEN.PRODUTO_EAN E WHERE E.PADRAO = '13'";
    ean.Open();
    ASSERT_FALSE(ean.IsEmpty());
    for (ean.First(); !ean.Eof(); ean.Next())
        EXPECT_TRUE(LeituraCodigos::ean13Valido(ean.Fields(0).AsString())) << ean.Fields(0).AsString().toStdString();

    const auto porcionado = LeituraCodigos::lePorcionado(QStringLiteral("F0000100500125000120000401122026"));
    ASSERT_TRUE(porcionado.has_value());
    const auto interna = LeituraCodigos::produtoDaEtiquetaInterna(QStringLiteral("0000010013000010060001"));
    ASSERT_TRUE(interna.has_value());
    Query q;
    q.SQL << "SELECT P.CODIGO_PRODUTO, NVL(P.EXIGE_ETIQUETA_INTERNA, 0) EXIGE, T.OPERACAO"
          << "  FROM NORTA_VEN.PRODUTO P"
          << "  JOIN NORTA_PCP.ITEM_TABELA_PCP I ON I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND I.SITUACAO = 'A'"
          << "  JOIN NORTA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = I.ID_TABELA_PCP AND T.ID_LINHA_PRODUCAO = 10"
          << " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO";
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(QString::number(porcionado->codigoProduto));
    q.Open();
    EXPECT_FALSE(q.IsEmpty()) << "the portioned product";
    q.Close();
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(*interna);
    q.Open();
    ASSERT_FALSE(q.IsEmpty()) << "the product of the internal label";
    EXPECT_EQ(q.FieldByName(QStringLiteral("EXIGE")).AsInteger(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("OPERACAO")).AsString(), QStringLiteral("P"));

    // The internal labels belong to 1006's item and are free; the pre-labels name their products.
    Query etiquetas;
    etiquetas.SQL
        << "SELECT COUNT(*) FROM NORTA_PCP.ETIQUETA_INTERNA E"
        << "  JOIN NORTA_PCP.ITEM_TABELA_PCP I ON I.ID_ITEM_TABELA_PCP = TO_NUMBER(SUBSTR(E.CODIGO_BARRA, 1, 10))"
        << "  JOIN NORTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
        << " WHERE P.CODIGO_PRODUTO = '1006' AND E.ID_LOTE_ENTRADA IS NULL";
    etiquetas.Open();
    EXPECT_EQ(etiquetas.Fields(0).AsInteger(), 6);
    Query pre;
    pre.SQL << "SELECT COUNT(*) FROM NORTA_PCP.PRE_ETIQUETA PE"
            << "  JOIN NORTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = PE.SEQUENCIAL_PRODUTO"
            << " WHERE PE.ID_PRE_ETIQUETA = 160001 AND P.CODIGO_PRODUTO = '1001' AND PE.ID_TABELA_PCP = 1001";
    pre.Open();
    EXPECT_EQ(pre.Fields(0).AsInteger(), 1);
}

// Each line has a started order programmed for a day up to today and a started generic order,
// each with an active item of a product of the order's origin that has its EAN-13 code.
class OrdensDaLinha : public DemoCarregada, public ::testing::WithParamInterface<double> { };

TEST_P(OrdensDaLinha, ProgramadaEGenericaIniciadasComItemAtivo)
{
    Query q;
    q.SQL << "SELECT COUNT(DISTINCT CASE WHEN T.DATA_PROGRAMACAO IS NOT NULL THEN T.ID_TABELA_PCP END) PROGRAMADAS,"
          << "       COUNT(DISTINCT CASE WHEN T.DATA_PROGRAMACAO IS NULL THEN T.ID_TABELA_PCP END) GENERICAS"
          << "  FROM NORTA_PCP.TABELA_PCP T"
          << "  JOIN NORTA_PCP.HISTORICO_HORAS_TABELA_PCP H"
          << "    ON H.ID_TABELA_PCP = T.ID_TABELA_PCP AND H.SITUACAO = 'A' AND H.DATA_FIM IS NULL"
          << "  JOIN NORTA_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = T.ID_TABELA_PCP"
          << "  JOIN NORTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
          << "  JOIN NORTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
          << "  JOIN NORTA_VEN.LINHA LV ON LV.ID_LINHA = P.ID_LINHA AND LV.ORIGEM = T.ORIGEM"
          << "  JOIN NORTA_VEN.PRODUTO_EAN E ON E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"
          << "   AND E.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND E.PADRAO = '13'"
          << "  JOIN NORTA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO"
          << "  LEFT JOIN NORTA_PCP.LINHA_PRODUCAO_PROCESSO LP"
          << "    ON LP.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO AND LP.ID_PROCESSO = I.ID_PROCESSO"
          << " WHERE T.ID_LINHA_PRODUCAO = :LINHA AND T.SITUACAO = 'A' AND T.DATA_ENCERRAMENTO IS NULL"
          << "   AND NVL(T.DATA_PROGRAMACAO, TRUNC(SYSDATE)) <= TRUNC(SYSDATE)"
          << "   AND I.SITUACAO = 'A' AND I.QUANTIDADE_PRODUZIR > 0 AND I.TIPO_UNIDADE_MEDIDA IN ('U', 'P')"
          << "   AND NVL(P.PESO_BRUTO, 0) > 0"
          // On a line with stages the item is made at a stage weighed by hand.
          << "   AND (NVL(L.POSSUI_ETAPAS_PRODUCAO, 0) = 0 OR LP.PESAGEM_SAIDA = 'M')";
    q.ParamByName(QStringLiteral("LINHA")).setAsFloat(GetParam());
    q.Open();
    EXPECT_GE(q.FieldByName(QStringLiteral("PROGRAMADAS")).AsInteger(), 1);
    EXPECT_GE(q.FieldByName(QStringLiteral("GENERICAS")).AsInteger(), 1);
}

INSTANTIATE_TEST_SUITE_P(Demo, OrdensDaLinha, ::testing::Values(10.0, 20.0),
                         [](const ::testing::TestParamInfo<double> &info) {
                             return "Linha" + std::to_string(static_cast<int>(info.param));
                         });

} // namespace
