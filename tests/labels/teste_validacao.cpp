// The checks of a label request against the development database: each failing check shows its
// own text with its font size and the error sound, and no later check runs; the programmed
// order's item closes behind the label that crosses its planned quantity.
#include "execucaoteste.h"
#include "host/u_norta.h"
#include "labels/gravacaoetiqueta.h"
#include "labels/validacaoetiqueta.h"
#include "platform/rtl/conversoes.h"
#include "platform/rtl/formatsettings.h"
#include "suporte/bancoteste.h"
#include "suporte/consulta.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Order 30 (started) and 31 (not started), lot 7, product P001 with its stock horizon of 2 days,
// its language 1 and its yield set-up; product P002 (key 2) has none. Item 300 is active with a
// deboning factor of 2, 301 paused, 302 closed, 303 has manual production. Three deboning
// weighings entered order 30: 3 heads x 2 = 6 traceable pieces. Reception item 60 received
// 100 kg, of which 95 kg were produced.
void preparaBanco()
{
    // The rows have fixed ids and stay in the database between tests, so the script runs once per
    // process however many fixtures call this from SetUp.
    static bool preparado = false;
    if (preparado)
        return;
    // Set before the script runs: if the script throws, later tests do not try to insert the same
    // ids again.
    preparado = true;
    // Order 9930 counts as started through its row in historico_horas_tabela_pcp, which 9931
    // lacks. Items 9300 to 9303 differ in situacao and in quantidade_produzida, where 9303 has 5.
    // The two lote_entrada rows of reception 9960 leave 100 - 95 = 5 kg still to produce. Tests
    // below rely on these exact numbers, so a changed row changes expected texts.
    BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_mat.material (codigo_material, codigo_almoxarifado) VALUES (9901, 3);
INSERT INTO norta_mat.almoxarifado VALUES (9905, 901);
INSERT INTO norta_mat.parametro_materiais VALUES (901, 2);
INSERT INTO norta_pcp.familia VALUES (9920);
INSERT INTO norta_pcp.grupo VALUES (9910, 9920), (9911, NULL);
INSERT INTO norta_pcp.familia_materia_prima VALUES (9920, 9901);
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, codigo_material, codigo_almoxarifado, id_grupo,
  codigo_unidade_medida, descricao)
VALUES (9001, 'P001', 9901, 9905, 9910, 'KG', 'Picanha'), (9002, 'P002', NULL, 9905, 9911, 'KG', 'Fraldinha');
INSERT INTO norta_ven.produto_pcp VALUES (9001, 1, 'Picanha');
INSERT INTO norta_pcp.linha_producao (id_linha_producao, tipo_processo) VALUES (9980, 'D');
INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa) VALUES (9930, 901), (9931, 901), (9932, 901);
INSERT INTO norta_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao)
VALUES (9940, 9930, 'A');
INSERT INTO norta_pcp.parametro_lote (id_parametro_lote, numero_lote) VALUES (9907, 7);
INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
  quantidade_produzida, quantidade_produzir, tolerancia, fator_rastreabilidade_desossa)
VALUES (9300, 9930, 9001, 'A', 0, 10, 10, 2), (9301, 9930, 9001, 'P', 0, 10, 10, 2),
       (9302, 9930, 9001, 'C', 0, 10, 10, 2), (9303, 9930, 9001, 'A', 5, 10, 10, 2);
INSERT INTO norta_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, id_linha_producao) VALUES (9970, 9930, 9980);
INSERT INTO norta_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto)
VALUES (9971, 9970, 9002), (9972, 9970, 9002), (9973, 9970, 9002);
INSERT INTO norta_ven.recepcao_produto VALUES (9950, '2026-12-01', 'GTA', '123');
INSERT INTO norta_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, sequencial_produto)
VALUES (9960, 9950, 9001);
INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, id_rastreio_origem, id_item_recepcao_produto, id_tabela_pcp, peso)
VALUES (99601, 9960, 1, NULL, 100), (99602, 9960, NULL, 9939, 95);
)SQL"));
}

// A request that passes every check.
TEtiqueta pedidoValido(const QDateTime &agora)
{
    // The baseline that the tests below alter field by field. Its values lie inside all the limits
    // at once, so a refusal after a change comes from that change. When a new check is added, this
    // request must satisfy it too.
    TEtiqueta e;
    e.validaPcPrdRastreabilidade = true;
    e.origemProcessoLinha = QStringLiteral("D");
    e.operacaoProcessoTela = QStringLiteral("PR");
    e.idTabelaPcp = 9930.0;
    e.idItemTabelaPcp = 9300.0;
    e.numeroLote = 7;
    e.codigoProduto = QStringLiteral("P001");
    e.sequencialProduto = 9001;
    e.unidadeMedidaProduto = QStringLiteral("KG");
    // Five pieces lie between the box limits of 2 and 10 and below the 6 traceable pieces that
    // item 9300 allows.
    e.qtdPC = 5;
    e.validaTara = true;
    e.tara = 0.5;
    e.validaPeso = true;
    // Three kilos lie in the range from 2 to 30 and below the 5 kg that reception 9960 still has.
    e.pesoLiquido = 3;
    e.validaQtdMinima = true;
    e.qtdPcMinima = 2;
    e.validaQtdMaxima = true;
    e.qtdPcMaxima = 10;
    e.validaIdiomaProduto = true;
    e.idIdioma = 1.0;
    e.validaPesoMinimoMaximo = true;
    e.pesoMinimo = 2;
    e.pesoMaximo = 30;
    e.validarDataValidade = true;
    // Dates are relative to the time passed in, so the request stays valid on whatever day the
    // tests run.
    e.dataProducao = agora;
    e.dataValidade = agora.addDays(30);
    e.utilizaRendimento = true;
    e.producao = 1;
    e.idRastreioOrigem = 9960.0;
    return e;
}

// Builds an expected number with the separator in force when the test runs; with a decimal comma,
// "2" and "000" give 2,000. A separator written into the texts would tie the tests to one format.
QString decimal(const QString &inteiro, const QString &fracao)
{
    return inteiro + FormatSettings::atual()->DecimalSeparator + fracao;
}

struct CasoFalha {
    // Also the suffix of the generated test's name, so it must be unique in its table and hold
    // only letters, digits and underscores. The test body compares it with "saldo_recepcao", so
    // that name cannot change on one side alone.
    const char *nome;
    std::function<void(TEtiqueta &, const QDateTime &)> altera;
    // A function and not a fixed text, because some messages print dates counted from the server's
    // day and some print numbers with the current separator.
    std::function<QString(const QDateTime &)> texto;
    int tamanhoFonte;
};

class ValidacaoFalha : public ::testing::TestWithParam<CasoFalha> {
protected:
    void SetUp() override { preparaBanco(); }
};

// The case's change makes one check fail; an unknown reception item (which would end the run if
// the last check were reached) proves the checks after it did not run.
TEST_P(ValidacaoFalha, MostraSoOTextoDaPrimeiraVerificacaoQueFalha)
{
    // Read once and handed to the request, to the change and to the expected text, so that all
    // three work from the same day.
    const QDateTime agora = DataHoraServidor();
    ExecucaoTeste execucao;
    execucao.etiqueta = pedidoValido(agora);
    GetParam().altera(execucao.etiqueta, agora);
    // The balance case keeps reception 9960, since there the last check itself must fail; with an
    // unknown id it would throw before any message.
    if (QString::fromLatin1(GetParam().nome) != QLatin1StringView("saldo_recepcao"))
        execucao.etiqueta.idRastreioOrigem = 9999.0;

    ValidacaoEtiqueta(execucao).ValidaEtiqueta();

    EXPECT_FALSE(execucao.validouEtq);
    // Stops the test when there is no message, because the next lines index the first one.
    ASSERT_EQ(execucao.mensagens.size(), 1);
    EXPECT_EQ(execucao.mensagens[0].texto, GetParam().texto(agora));
    EXPECT_EQ(execucao.mensagens[0].tamanhoFonte, GetParam().tamanhoFonte);
    EXPECT_TRUE(execucao.mensagens[0].somErro);
}

const CasoFalha kFalhas[] = {
    {"pecas_rastreaveis", [](TEtiqueta &e, const QDateTime &) { e.qtdPC = 7; },
     [](const QDateTime &) {
         // 3 weighings x factor 2 = 6 pieces allowed, so 7 is the smallest refused quantity. It is
         // still under the box maximum of 10, so the maximum check has nothing to say.
         return QStringLiteral("Rastreabilidade Ativada para esta OP!\r\rQuantidade de Peças informada (7) ultrapassou "
                               "a quantidade restante possível(6) em Relação a Matéria Prima que Entrou na Produção!");
     },
     18},
    {"pecas_rastreaveis_sem_item", [](TEtiqueta &e, const QDateTime &) { e.idItemTabelaPcp = 9999.0; },
     [](const QDateTime &) {
         // Item 9999 does not exist, so there is no factor to multiply by and no remaining number.
         // The label is refused although 5 pieces would otherwise fit, and the parentheses are
         // printed empty.
         return QStringLiteral("Rastreabilidade Ativada para esta OP!\r\rQuantidade de Peças informada (5) ultrapassou "
                               "a quantidade restante possível() em Relação a Matéria Prima que Entrou na Produção!");
     },
     18},
    {"codigo_fabrica",
     [](TEtiqueta &e, const QDateTime &) {
         // Line type "T" combined with printing the factory code, for a request that was given no
         // code. The line's id is copied into the message and need not exist in the database.
         e.origemProcessoLinha = QStringLiteral("T");
         e.imprimeCodigoFabricaCodBar = true;
         e.idLinhaProducao = 4;
         // Zero pieces would bring "Informe a Quantidade de Peças!" on a line of type "D".
         e.qtdPC = 0; // the order, lot and quantity checks do not apply to this line
     },
     [](const QDateTime &) {
         return QStringLiteral("É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha "
                               "código => 4");
     },
     20},
    {"ordem",
     [](TEtiqueta &e, const QDateTime &) {
         // The order and the lot are both wrong here, and only the order's text is expected: this
         // fixes that the order is checked before the lot.
         e.idTabelaPcp = 9999.0;
         e.numeroLote = 8;
     },
     [](const QDateTime &) { return QStringLiteral("Ordem de Produção não informada!\rÉ necessário Informar!"); }, 24},
    {"lote", [](TEtiqueta &e, const QDateTime &) { e.numeroLote = 8; },
     [](const QDateTime &) { return QStringLiteral("Informe o Lote!"); }, 35},
    {"produto",
     [](TEtiqueta &e, const QDateTime &) {
         e.validaPcPrdRastreabilidade = false;
         // Two spaces count as no product, so the code is not merely tested for being empty.
         e.codigoProduto = QStringLiteral("  ");
     },
     [](const QDateTime &) { return QStringLiteral("Informe o Produto!"); }, 35},
    {"pecas", [](TEtiqueta &e, const QDateTime &) { e.qtdPC = 0; },
     [](const QDateTime &) { return QStringLiteral("Informe a Quantidade de Peças!"); }, 35},
    {"tara", [](TEtiqueta &e, const QDateTime &) { e.tara = -0.001; },
     [](const QDateTime &) { return QStringLiteral("Tara inválida, não pode ser negativa!"); }, 30},
    {"peso_zero", [](TEtiqueta &e, const QDateTime &) { e.pesoLiquido = 0; },
     [](const QDateTime &) { return QStringLiteral("Peso inválido!\rPeso 0(zerado)!"); }, 30},
    {"minimo_pecas", [](TEtiqueta &e, const QDateTime &) { e.qtdPC = 1; },
     [](const QDateTime &) {
         // One piece and not zero, because zero has its own text in the case "pecas".
         return QStringLiteral("Quantidade inferior à quantidade mínima exigida para cada caixa!\r( Mínimo: 2 )");
     },
     20},
    {"maximo_pecas",
     [](TEtiqueta &e, const QDateTime &) {
         // Eleven pieces are also more than the 6 traceable ones. Without switching that check off
         // two checks would fail, and the box maximum would not be tested by itself.
         e.validaPcPrdRastreabilidade = false;
         e.qtdPC = 11;
     },
     [](const QDateTime &) {
         return QStringLiteral("Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: 10 )");
     },
     20},
    {"item_pausado", [](TEtiqueta &e, const QDateTime &) { e.idItemTabelaPcp = 9301.0; },
     [](const QDateTime &) { return QStringLiteral("Item em Pausa!"); }, 35},
    {"item_concluido", [](TEtiqueta &e, const QDateTime &) { e.idItemTabelaPcp = 9302.0; },
     [](const QDateTime &) { return QStringLiteral("Item já concluído!"); }, 35},
    {"producao_manual", [](TEtiqueta &e, const QDateTime &) { e.idItemTabelaPcp = 9303.0; },
     [](const QDateTime &) {
         // Item 9303 is active like 9300; what differs is its quantidade_produzida of 5. The
         // product code and the order id in the text are those of the request.
         return QStringLiteral("Operação não permitida! Já existe lançamento de produção manual para este produto P001 "
                               "e OP 9930 !");
     },
     18},
    {"idioma", [](TEtiqueta &e, const QDateTime &) { e.idIdioma = 2.0; },
     [](const QDateTime &) { return QStringLiteral("Idioma não cadastrado para o produto selecionado!"); }, 20},
    {"peso_acima", [](TEtiqueta &e, const QDateTime &) { e.pesoLiquido = 30.001; },
     [](const QDateTime &) {
         // One gram above the maximum is enough. The limits are printed with three decimals, so 2
         // and 30 appear as 2,000 and 30,000 when the separator is a comma.
         return QStringLiteral("Peso inválido!\rDeve estar entre %1 Kg e %2 Kg")
             .arg(decimal(QStringLiteral("2"), QStringLiteral("000")),
                  decimal(QStringLiteral("30"), QStringLiteral("000")));
     },
     23},
    {"peso_negativo", [](TEtiqueta &e, const QDateTime &) { e.pesoLiquido = -1; },
     [](const QDateTime &) {
         // A negative weight gets the range text, not the one for zero weight: the zero message is
         // for exactly 0.
         return QStringLiteral("Peso inválido!\rDeve estar entre %1 Kg e %2 Kg")
             .arg(decimal(QStringLiteral("2"), QStringLiteral("000")),
                  decimal(QStringLiteral("30"), QStringLiteral("000")));
     },
     23},
    {"horizonte_estoque", [](TEtiqueta &e, const QDateTime &agora) { e.dataProducao = agora.addDays(3); },
     [](const QDateTime &agora) {
         // Three days ahead against a horizon of two. The text names both the refused date and the
         // last accepted one, today plus 2, which comes from the parametro_materiais row of
         // company 901.
         return QStringLiteral("Data de Produção(%1) inválida!!\rA maior data possível setada nos parâmetros de "
                               "Materiais (parâmetro \"Dias Futuro Estoque\") é %2.\rAltere o parâmetro ou modifique "
                               "a data de produção na Ordem de Produção.")
             .arg(DateToStr(agora.date().addDays(3)), DateToStr(agora.date().addDays(2)));
     },
     20},
    {"validade_vencida", [](TEtiqueta &e, const QDateTime &agora) { e.dataValidade = agora.addDays(-1); },
     [](const QDateTime &agora) {
         return QStringLiteral("Data de Validade(%1) inválida!!").arg(DateToStr(agora.date().addDays(-1)));
     },
     20},
    {"validade_hoje_meia_noite",
     [](TEtiqueta &e, const QDateTime &agora) { e.dataValidade = QDateTime(agora.date(), QTime(0, 0)); },
     [](const QDateTime &agora) {
         // Today's midnight already lies behind the server's time, so the label is refused
         // although the date printed is today's.
         return QStringLiteral("Data de Validade(%1) inválida!!").arg(DateToStr(agora.date()));
     },
     20},
    {"reprocessamento_pula_ordem_e_quantidades",
     [](TEtiqueta &e, const QDateTime &agora) {
         // With "RP" zero pieces bring no message, so the run reaches the expired date and reports
         // that. The case shows both what reprocessing skips and that the validity check still
         // applies to it.
         e.operacaoProcessoTela = QStringLiteral("RP");
         e.qtdPC = 0;
         e.validaPcPrdRastreabilidade = false;
         e.dataValidade = agora.addDays(-1);
     },
     [](const QDateTime &agora) {
         return QStringLiteral("Data de Validade(%1) inválida!!").arg(DateToStr(agora.date().addDays(-1)));
     },
     20},
    {"ordem_nao_iniciada",
     [](TEtiqueta &e, const QDateTime &) {
         // Order 9931 exists, so it gets past the check for a missing order and fails because it
         // was never started. No deboning weighing belongs to it, so the traceable pieces check is
         // switched off to keep it from refusing first.
         e.validaPcPrdRastreabilidade = false;
         e.idTabelaPcp = 9931.0;
     },
     [](const QDateTime &) { return QStringLiteral("Ordem de Produção não Iniciada pelo Controle de Produção!"); }, 25},
    {"parametro_rendimento",
     [](TEtiqueta &e, const QDateTime &) {
         // Product 9002 belongs to group 9911, which has no family and so leads to no yield
         // set-up. Its code in the request is still P001, which is why the text names P001.
         e.sequencialProduto = 9002;
         // Product 9002 has no row in produto_pcp either, so the language check would stop the
         // label before the yield check.
         e.validaIdiomaProduto = false;
     },
     [](const QDateTime &) {
         return QStringLiteral("Rendimento ativado!!!\rProduto P001 não possui \"parâmetro de rendimento\" "
                               "cadastrado.\rProcesso abortado!");
     },
     25},
    {"saldo_recepcao", [](TEtiqueta &e, const QDateTime &) { e.pesoLiquido = 5.001; },
     [](const QDateTime &) {
         // 5.001 kg against the 5 kg left is refused, while the weight range from 2 to 30 accepts
         // it. Unlike the range text, this one prints weights with two decimals and adds the
         // reception's own date.
         return QStringLiteral("Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: %1 Kg, Quantidade "
                               "Produzida %2 Kg. Ordem de Recebimento 9950 de %3 ID. Rastreio: 9960")
             .arg(decimal(QStringLiteral("100"), QStringLiteral("00")),
                  decimal(QStringLiteral("95"), QStringLiteral("00")), DateToStr(QDate(2026, 12, 1)));
     },
     18},
};

INSTANTIATE_TEST_SUITE_P(Verificacoes, ValidacaoFalha, ::testing::ValuesIn(kFalhas),
                         [](const auto &info) { return std::string(info.param.nome); });

// Weights and pieces at their limits pass and the unit is recorded; a thousandth of a kilo or
// one piece beyond them is refused with its message, and no unit is recorded.
struct CasoLimite {
    const char *nome;
    double peso;
    int pecas;
    // Kept as a plain template, with %1 and %2 where the weight limits go; the test fills them in.
    const char *texto; // empty: passes
    int tamanhoFonte;
};

class LimitesDaCaixa : public ::testing::TestWithParam<CasoLimite> {
protected:
    void SetUp() override
    {
        preparaBanco();
        // Clearing before the test as well as after it removes a row left by a run that was
        // interrupted; the test expects a count of exactly 0 or 1.
        apaga();
    }
    void TearDown() override { apaga(); }
    static void apaga()
    {
        // The box number is the mark of this fixture's rows. It must match the one the test puts
        // in the request and the one it counts by.
        BancoTeste::executa(QStringLiteral("DELETE FROM norta_pcp.lote_entrada WHERE numero_caixa = 'VAL-LIMITE'"));
    }
};

TEST_P(LimitesDaCaixa, NoLimitePassaForaDeleRecusaSemGravar)
{
    const CasoLimite &caso = GetParam();
    ExecucaoTeste execucao;
    TEtiqueta &e = execucao.etiqueta;
    e = pedidoValido(DataHoraServidor());
    // The cases go up to 11 pieces, past the 6 traceable ones of order 9930, so that check would
    // refuse boxes that are within their own limits.
    e.validaPcPrdRastreabilidade = false;
    e.idRastreioOrigem = QVariant();
    e.pesoMinimo = 2;
    // Lowered from 30 to 4 so that both ends of the range are close together and 3 kg lies in the
    // middle for the piece cases.
    e.pesoMaximo = 4;
    e.pesoLiquido = caso.peso;
    e.qtdPC = caso.pecas;
    e.geraLoteEntrada = true;
    e.numeroCaixa = QStringLiteral("VAL-LIMITE");

    // As the run does: validation, then the recording of what passed.
    ValidacaoEtiqueta(execucao).ValidaEtiqueta();
    // Called after a refusal too: the false in validouEtq is what must keep the row out, and the
    // count below proves it.
    GravacaoEtiqueta(execucao).GravaUnidade(execucao.validouEtq, false);

    QString esperado = QString::fromUtf8(caso.texto);
    // The piece texts have no placeholders, and calling arg on them would only make Qt warn about
    // a missing argument.
    if (esperado.contains(QLatin1String("%1")))
        esperado = esperado.arg(decimal(QStringLiteral("2"), QStringLiteral("000")),
                                decimal(QStringLiteral("4"), QStringLiteral("000")));
    // An empty text marks a passing case, and from here on it decides the flag, the row count and
    // the messages expected.
    const bool passa = esperado.isEmpty();
    EXPECT_EQ(execucao.validouEtq, passa);
    EXPECT_DOUBLE_EQ(conta("select count(*) from norta_pcp.lote_entrada where numero_caixa = 'VAL-LIMITE'"),
                     passa ? 1 : 0);
    if (passa) {
        EXPECT_TRUE(execucao.mensagens.isEmpty());
        // A passing case has no message to index, so the checks of text, font and sound are left
        // out.
        return;
    }
    ASSERT_EQ(execucao.mensagens.size(), 1);
    EXPECT_EQ(execucao.mensagens[0].texto, esperado);
    EXPECT_EQ(execucao.mensagens[0].tamanhoFonte, caso.tamanhoFonte);
    EXPECT_TRUE(execucao.mensagens[0].somErro);
}

// The limits are filled in when the test runs, because this table is built at program start, when
// the number format may not be set yet.
constexpr const char *kPesoInvalido = "Peso inválido!\rDeve estar entre %1 Kg e %2 Kg";
// Each case moves one quantity and holds the other well inside its limits: 5 pieces while the
// weight varies, 3 kg while the pieces vary. Both ends belong to the accepted range, so 2 and 4 kg
// pass while 1.999 and 4.001 do not.
const CasoLimite kLimites[] = {
    {"peso_minimo", 2, 5, "", 0},
    {"peso_maximo", 4, 5, "", 0},
    {"peso_abaixo_do_minimo", 1.999, 5, kPesoInvalido, 23},
    {"peso_acima_do_maximo", 4.001, 5, kPesoInvalido, 23},
    {"pecas_minimas", 3, 2, "", 0},
    {"pecas_maximas", 3, 10, "", 0},
    {"pecas_abaixo_do_minimo", 3, 1, "Quantidade inferior à quantidade mínima exigida para cada caixa!\r( Mínimo: 2 )",
     20},
    {"pecas_acima_do_maximo", 3, 11,
     "Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: 10 )", 20},
};
INSTANTIATE_TEST_SUITE_P(Limites, LimitesDaCaixa, ::testing::ValuesIn(kLimites),
                         [](const auto &info) { return std::string(info.param.nome); });

class Validacao : public ::testing::Test {
protected:
    void SetUp() override { preparaBanco(); }
};

// The counterpart of the failure cases: it shows that the unaltered request passes, without which
// their refusals would prove little.
TEST_F(Validacao, PedidoCompletoPassaSemMensagem)
{
    ExecucaoTeste execucao;
    execucao.etiqueta = pedidoValido(DataHoraServidor());
    ValidacaoEtiqueta(execucao).ValidaEtiqueta();
    EXPECT_TRUE(execucao.validouEtq);
    EXPECT_TRUE(execucao.mensagens.isEmpty());
}

// A tendal line without a factory code to print skips the order, lot and quantity checks.
TEST_F(Validacao, LinhaTendalSemCodigoDeFabricaNaoConfereOrdemNemQuantidades)
{
    ExecucaoTeste execucao;
    execucao.etiqueta = pedidoValido(DataHoraServidor());
    execucao.etiqueta.origemProcessoLinha = QStringLiteral("T");
    execucao.etiqueta.validaPcPrdRastreabilidade = false;
    execucao.etiqueta.idTabelaPcp = QVariant();
    execucao.etiqueta.numeroLote = 0;
    execucao.etiqueta.qtdPC = 0;
    // Below the minimum of 2 kg with the weight range still switched on, and also the value
    // refused as "Peso 0(zerado)" on a line of type "D". On this line neither message appears.
    execucao.etiqueta.pesoLiquido = 0;
    ValidacaoEtiqueta(execucao).ValidaEtiqueta();
    EXPECT_TRUE(execucao.validouEtq);
    EXPECT_TRUE(execucao.mensagens.isEmpty());
}

// A statement that fails because a table it reads is missing: the remaining-pieces check refuses
// the label without a word, the item's state shows the server's error, and the programmed-order
// closing, stock horizon, order start and yield checks let the label pass.
struct CasoErro {
    const char *nome;
    // Written as schema.table, because TearDown splits it at the dot to restore the name.
    const char *tabela;
    bool validaPecas;
    // Separate from the message: the first case is refused with no message at all, so an empty
    // message list does not mean that the label passed.
    bool validou;
    int tamanhoFonte; // 0: no message
};

class ErroDeInstrucao : public ::testing::TestWithParam<CasoErro> {
protected:
    void SetUp() override
    {
        // Must come before the renaming, since the script inserts into the tables that the cases
        // take away.
        preparaBanco();
        BancoTeste::executa(
            QStringLiteral("ALTER TABLE %1 RENAME TO ausente").arg(QLatin1StringView(GetParam().tabela)));
    }
    void TearDown() override
    {
        // Renaming keeps a table in its schema, so "norta_pcp.lote_entrada" is now
        // "norta_pcp.ausente". The part before the dot finds it, and the part after it is the bare
        // name that RENAME TO expects. Without this step the following tests would miss the table.
        const QString tabela = QString::fromLatin1(GetParam().tabela);
        BancoTeste::executa(QStringLiteral("ALTER TABLE %1.ausente RENAME TO %2")
                                .arg(tabela.section(QLatin1Char('.'), 0, 0), tabela.section(QLatin1Char('.'), 1)));
    }
};

TEST_P(ErroDeInstrucao, RecusaAvisaOuIgnoraConformeAVerificacao)
{
    ExecucaoTeste execucao;
    execucao.etiqueta = pedidoValido(DataHoraServidor());
    execucao.etiqueta.validaPcPrdRastreabilidade = GetParam().validaPecas;
    // Set as in the closing tests below, for the case that takes away lote_entrada, which the
    // closing of an item reads.
    execucao.etiqueta.OrdemProducaoGenerica = true;
    execucao.etiqueta.idRastreioOrigem = QVariant(); // the reception is not what this tests
    ValidacaoEtiqueta(execucao).ValidaEtiqueta();
    EXPECT_EQ(execucao.validouEtq, GetParam().validou);
    if (GetParam().tamanhoFonte == 0) {
        EXPECT_TRUE(execucao.mensagens.isEmpty());
    } else {
        ASSERT_EQ(execucao.mensagens.size(), 1);
        // Only the table's name is looked for, because the rest of the sentence is the database
        // server's and can change with its language.
        EXPECT_TRUE(execucao.mensagens[0].texto.contains(QStringLiteral("item_tabela_pcp")))
            << execucao.mensagens[0].texto.toStdString();
        EXPECT_EQ(execucao.mensagens[0].tamanhoFonte, GetParam().tamanhoFonte);
    }
}

// The pieces check is off in the two cases whose table it reads itself, item_tabela_pcp for the
// factor and lote_entrada for the pieces out. Left on, it would refuse the label silently before
// the check being tested was reached.
const CasoErro kErros[] = {
    {"pecas_rastreaveis", "norta_pcp.familia_composicao_produto", true, false, 0},
    {"situacao_do_item", "norta_pcp.item_tabela_pcp", false, false, 12},
    {"encerramento_do_item", "norta_pcp.lote_entrada", false, true, 0},
    {"horizonte_de_estoque", "norta_mat.parametro_materiais", true, true, 0},
    {"ordem_iniciada", "norta_pcp.historico_horas_tabela_pcp", true, true, 0},
    {"parametro_de_rendimento", "norta_pcp.familia_materia_prima", true, true, 0},
};

INSTANTIATE_TEST_SUITE_P(Instrucoes, ErroDeInstrucao, ::testing::ValuesIn(kErros),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Validacao, RastreioDeOrigemDesconhecidoEncerraARodada)
{
    ExecucaoTeste execucao;
    execucao.etiqueta = pedidoValido(DataHoraServidor());
    execucao.etiqueta.idRastreioOrigem = 9999.0;
    // An unknown reception is an exception and not a message. ValidacaoFalha depends on this: it
    // plants the same id 9999 to reveal a run that goes on too far.
    EXPECT_THROW(ValidacaoEtiqueta(execucao).ValidaEtiqueta(), std::exception);
}

// Order 9932, item 9310 (10 planned plus 10 % tolerance = 11) already has units; the label that
// takes the total past 11 still passes, and the item closes behind it.
struct CasoEncerramento {
    const char *nome;
    const char *unidade;
    int unidadesJaFeitas; // each of 1 kg
    double pesoLiquido;
    const char *situacaoDepois;
};

class EncerramentoItem : public ::testing::TestWithParam<CasoEncerramento> {
protected:
    void SetUp() override
    {
        preparaBanco();
        // Built anew for each case, because a closing test leaves the item in state C and its
        // units would add to the next total. The units are deleted before the item they refer to.
        BancoTeste::executa(QStringLiteral(
            "DELETE FROM norta_pcp.lote_entrada WHERE id_tabela_pcp = 9932;"
            "DELETE FROM norta_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = 9310;"
            "INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,"
            " quantidade_produzida, quantidade_produzir, tolerancia) VALUES (9310, 9932, 9001, 'A', 0, 10, 10);"));
        // Each unit weighs 1 kg, so ten of them are both 10 kg and 10 boxes and one set-up serves
        // both units of measure.
        for (int i = 0; i < GetParam().unidadesJaFeitas; ++i)
            BancoTeste::executa(QStringLiteral("INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, "
                                               "id_item_tabela_pcp, sequencial_produto, peso) VALUES (%1, 9932, 9310, "
                                               "9001, 1)")
                                    .arg(993200 + i));
    }
};

TEST_P(EncerramentoItem, FechaOItemQuandoOPlanejadoEhUltrapassado)
{
    ExecucaoTeste execucao;
    TEtiqueta &e = execucao.etiqueta;
    e = pedidoValido(DataHoraServidor());
    e.validaPcPrdRastreabilidade = false;
    e.utilizaRendimento = false;
    e.idRastreioOrigem = QVariant();
    // The cases use net weights of 0.1, 0.9 and 50, all outside the request's range of 2 to 30.
    e.validaPesoMinimoMaximo = false;
    // Order 9932 gets no start record, just like 9931, which is refused in "ordem_nao_iniciada";
    // with this flag set and yield control off, the label passes.
    e.OrdemProducaoGenerica = true;
    e.idTabelaPcp = 9932.0;
    e.idItemTabelaPcp = 9310.0;
    e.unidadeMedidaProduto = QString::fromLatin1(GetParam().unidade);
    e.pesoLiquido = GetParam().pesoLiquido;

    ValidacaoEtiqueta(execucao).ValidaEtiqueta();
    // Expected even when the label crosses the planned quantity: closing the item affects the
    // labels after it, not this one.
    EXPECT_TRUE(execucao.validouEtq);
    EXPECT_TRUE(execucao.mensagens.isEmpty());
    EXPECT_EQ(valorDe(QStringLiteral("select situacao from norta_pcp.item_tabela_pcp where id_item_tabela_pcp = 9310"))
                  .toString(),
              QString::fromLatin1(GetParam().situacaoDepois));

    // The next label of a closed item meets the item's state.
    if (QLatin1StringView(GetParam().situacaoDepois) == QLatin1StringView("C")) {
        // A fresh run with the same request, so that messages and the validated flag of the first
        // cannot mix with its own. The state comes from the database, where the first run left it.
        ExecucaoTeste seguinte;
        seguinte.etiqueta = e;
        ValidacaoEtiqueta(seguinte).ValidaEtiqueta();
        ASSERT_EQ(seguinte.mensagens.size(), 1);
        EXPECT_EQ(seguinte.mensagens[0].texto, QStringLiteral("Item já concluído!"));
    }
}

// Only a total above 11 closes the item. For "U" the weight does not matter: 50 kg as the 11th box
// leaves it open, and 0.1 kg as the 12th closes it. In the last case 50 kg is far beyond 11, but
// with no earlier unit there is no total to compare, so the item stays open.
const CasoEncerramento kEncerramentos[] = {
    {"peso_abaixo_do_planejado", "KG", 10, 0.9, "A"},   // 10.9 of 11
    {"peso_igual_ao_planejado", "KG", 10, 1.0, "A"},    // 11 of 11
    {"peso_acima_do_planejado", "KG", 10, 1.1, "C"},    // 11.1 of 11
    {"unidades_iguais_ao_planejado", "U", 10, 50, "A"}, // the 11th box of 11
    {"unidades_acima_do_planejado", "U", 11, 0.1, "C"}, // the 12th box of 11
    {"item_sem_unidades_nao_fecha", "KG", 0, 50, "A"},  // no row to compare
};

INSTANTIATE_TEST_SUITE_P(Planejado, EncerramentoItem, ::testing::ValuesIn(kEncerramentos),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace

namespace {

// Order 9934 (programmed for 10/12/2026): 3 deboning weighings (2 of a raw material of P001's
// group, 1 not); carcass weighings of cattle bought for that day classified EX, NR and XX.
// Item 9340 (P001, factor 5) has a sales order for a destination of model N: EX and NR count,
// 3 + 2 = 5 heads. Item 9342 (P001, factor 5) has none: each internal-market deboning
// destination counts its own (model S: EX = 1, model N: EX and NR = 2), 3 + 3 = 6 heads.
// Pieces out: 3 as P001; 8 of P003 (same group) through its item's factor 4 = 2, times 5 = 10;
// in composition the largest product of group 9912 (6) plus product P006 listed for group 9910
// (2) = 8. Remaining: 25 - 21 = 4 and 30 - 21 = 9.
void preparaOrdemRastreada()
{
    static bool preparado = false;
    if (preparado)
        return;
    preparado = true;
    // Some rows are here to be left out. Carcass 9988 is classified EX but belongs to a purchase
    // of the 11th; if it were counted, item 9340 would have 6 heads and 30 - 21 = 9 pieces instead
    // of 4. The XX carcass fits neither model.
    BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_pcp.grupo VALUES (9912, NULL);
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, id_grupo)
VALUES (9003, 'P003', 9910), (9004, 'P004', 9912), (9006, 'P006', 9913);
INSERT INTO norta_pcp.grupo_materia_prima VALUES (9910, 9002);
INSERT INTO norta_pcp.familia_composicao_produto VALUES (9001, 9912), (9006, 9910);
INSERT INTO norta_pec.destino_abate (id_destino_abate, modelo_rastreabilidade, mercado_interno, tipo_destino)
VALUES (9991, 'N', 0, 'E'), (9992, 'S', 1, 'D'), (9993, 'N', 1, 'D');
INSERT INTO norta_ven.ordem_venda VALUES (9990, 9991);
INSERT INTO norta_pcp.linha_producao (id_linha_producao, tipo_processo) VALUES (9981, 'M');
INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, data_programacao) VALUES (9934, 901, '2026-12-10');
INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
  quantidade_produzida, fator_rastreabilidade_desossa, id_ordem_venda)
VALUES (9340, 9934, 9001, 'A', 0, 5, 9990), (9341, 9934, 9003, 'A', 0, 4, NULL), (9342, 9934, 9001, 'A', 0, 5, NULL);
INSERT INTO norta_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, id_linha_producao) VALUES (9975, 9934, 9980);
INSERT INTO norta_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto)
VALUES (9974, 9975, 9002), (9975, 9975, 9002), (9976, 9975, 9005);
INSERT INTO norta_pec.ordem_compra_gado VALUES (9976, 901, '2026-12-10'), (9986, 901, '2026-12-11');
INSERT INTO norta_pec.lote_abate (id_lote_abate, id_ordem_compra_gado) VALUES (9977, 9976), (9987, 9986);
INSERT INTO norta_pec.registro_abate (id_registro_abate, resultado_classificacao)
VALUES (9978, 'EX'), (9979, 'NR'), (9980, 'XX'), (9988, 'EX');
INSERT INTO norta_pec.carcaca_pesagem VALUES (9978, 9977, 9978, 9981), (9979, 9977, 9979, 9981),
  (9980, 9977, 9980, 9981), (9988, 9987, 9988, 9981);
INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, id_item_tabela_pcp, sequencial_produto, quantidade)
VALUES (993401, 9934, 9340, 9001, 3), (993402, 9934, 9341, 9003, 8), (993403, 9934, NULL, 9004, 5),
       (993404, 9934, NULL, 9004, 1), (993405, 9934, NULL, 9006, 2);
)SQL"));
}

struct CasoRestante {
    const char *nome;
    double item;
    // Text, because it is compared inside the message and not as a number.
    const char *restante;
};

class PecasRestantes : public ::testing::TestWithParam<CasoRestante> {
protected:
    void SetUp() override
    {
        preparaBanco();
        preparaOrdemRastreada();
    }
};

TEST_P(PecasRestantes, CabecasVezesFatorMenosPecasSaidas)
{
    ExecucaoTeste execucao;
    execucao.etiqueta = pedidoValido(DataHoraServidor());
    execucao.etiqueta.idTabelaPcp = 9934.0;
    execucao.etiqueta.idItemTabelaPcp = GetParam().item;
    // Far above either remaining quantity, so the check must refuse, and its message is how the
    // test gets to see the computed number. The box maximum of 10 is exceeded too, but one message
    // is expected because the pieces check comes first.
    execucao.etiqueta.qtdPC = 99;
    ValidacaoEtiqueta(execucao).ValidaEtiqueta();
    ASSERT_EQ(execucao.mensagens.size(), 1);
    EXPECT_TRUE(
        execucao.mensagens[0].texto.contains(QStringLiteral("(99) ultrapassou a quantidade restante possível(%1)")
                                                 .arg(QLatin1StringView(GetParam().restante))))
        << execucao.mensagens[0].texto.toStdString();
}

// Both items have the same order, product and factor and differ in the sales order alone. The gap
// between 4 and 9 is therefore one head more times the factor of 5.
const CasoRestante kRestantes[] = {
    {"item_com_ordem_de_venda", 9340, "4"},
    {"item_sem_ordem_de_venda", 9342, "9"},
};

INSTANTIATE_TEST_SUITE_P(Rastreabilidade, PecasRestantes, ::testing::ValuesIn(kRestantes),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
