// Product entry in the terminal, driven as the operator drives it: the code typed or scanned into
// the product field and Enter, the field left and entered again, the order label read.
#include "janelaterminal.h"

#include "common/dialogospesquisa.h"
#include "common/tf_pesquisaglobal5.h"
#include "common/tnumedit.h"
#include "dialogs/tf_impressaoetiquetaconferencia.h"
#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "host/u_norta.h"
#include "suporte/bancoteste.h"
#include "suporte/consulta.h"
#include "terminal/pesagem/capturabalanca.h"
#include "terminal/pesagem/pesagem.h"
#include "terminal/produto/produtoterminal.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <utility>

namespace {

// A label of 22 digits of the order item 7002 (positions 1 to 10) whose positions 11 to 18 name
// the product.
QString etiquetaInterna(const char *produto8, const char *sequencia4)
{
    return QStringLiteral("0000007002") + QLatin1String(produto8) + QLatin1String(sequencia4);
}

class EntradaProduto : public JanelaTerminal {
protected:
    void SetUp() override
    {
        BancoTeste::executa(QStringLiteral(R"SQL(
DELETE FROM norta_pcp.historico_horas_tabela_pcp; DELETE FROM norta_pcp.item_tabela_pcp; DELETE FROM norta_pcp.tabela_pcp;
DELETE FROM norta_ven.produto_ean; DELETE FROM norta_mat.historico_bloqueio_material;
DELETE FROM norta_pcp.ficha_tecnica_item;
INSERT INTO norta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
  possui_etapas_producao, permite_selecionar_op, codigo_fabrica, identifica_produto_produzir, localiza_op_said_prod_codbarra)
  VALUES (13, 1, 'Tendal D', 'T', 1, 0, 1, '01', 'D', 0), (14, 1, 'Desossa por código de barras', 'D', 1, 0, 1, '01', 'B', 0),
         (15, 1, 'Desossa E', 'D', 1, 0, 1, '01', 'D', 0)
  ON CONFLICT DO NOTHING;
INSERT INTO norta_pcp.usuario_linha_producao (usuario, id_linha_producao)
  SELECT 'NORTA', l FROM (VALUES (13), (14), (15)) v(l)
   WHERE NOT EXISTS (SELECT 1 FROM norta_pcp.usuario_linha_producao u WHERE u.usuario = 'NORTA' AND u.id_linha_producao = l);
UPDATE norta_pcp.linha_producao SET permite_alt_dt_impres_sd_prd = 1 WHERE id_linha_producao = 15
   AND permite_alt_dt_impres_sd_prd IS NULL;
UPDATE norta_rh.funcionario SET imprimir_etiqueta_tendal = 1, permite_alterar_data_impressa = 0, utiliza_peso_padrao = 0;
INSERT INTO norta_ven.linha (id_linha, origem) VALUES (2, 'T') ON CONFLICT DO NOTHING;
INSERT INTO norta_mat.material (codigo_material, codigo_almoxarifado) VALUES (2, 3), (3, 3) ON CONFLICT DO NOTHING;
DELETE FROM norta_ven.produto WHERE sequencial_produto = 10;
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_linha, peso_bruto,
  id_embalagem, exige_etiqueta_interna)
  VALUES (10, '1010', 'COSTELA BOVINA', 1, 1, 20, 1, 0),
         (2, '1002', 'ALCATRA BOVINA EM PEÇAS RESFRIADA', 2, 1, 10, 1, 0),
         (3, '1003', 'FRALDINHA', 3, 1, 10, 1, 1),
         (4, '2001', 'QUARTO TRASEIRO', 1, 2, 10, 1, 0)
  ON CONFLICT DO NOTHING;
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_linha, peso_bruto,
  id_embalagem, permite_peso_padrao, tipo_peso_padrao)
  VALUES (5, '1004', 'PICANHA PESO FIXO', 1, 1, 1, 1, 1, 'A'), (6, '1005', 'MAMINHA PESO VARIÁVEL', 1, 1, 1, 1, 1, 'V')
  ON CONFLICT DO NOTHING;
INSERT INTO norta_ven.produto_ean (sequencial_produto, codigo_ean, codigo_empresa, padrao)
  VALUES (10, '7891234510013', 1, '13'), (2, '7891234510020', 1, '13'), (3, '7891234510037', 1, '13'),
         (4, '7891234510044', 1, '13'), (5, '7891234510051', 1, '13'), (6, '7891234510068', 1, '13');
INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, prioridade, situacao, operacao)
  VALUES (700, 1, 15, 'Desossa', 1, 'A', 'P'), (701, 1, 13, 'Tendal', 1, 'A', 'P'), (702, 1, 14, 'Leitura', 1, 'A', 'P');
INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
  prioridade_producao, limite_minimo_peso, limite_maximo_peso)
  VALUES (7000, 700, 10, 'A', 1, 18, 24), (7001, 700, 2, 'A', 2, 0, 0), (7002, 700, 3, 'A', 3, NULL, NULL),
         (7003, 700, 5, 'A', 4, 0, 0), (7004, 700, 6, 'A', 5, 0, 0), (7010, 701, 4, 'A', 1, 0, 0), (7020, 702, 2, 'A', 1, 0, 0);
DELETE FROM norta_pcp.etiqueta_interna WHERE id_etiqueta_interna BETWEEN 7100 AND 7199;
INSERT INTO norta_pcp.etiqueta_interna (id_etiqueta_interna, id_lote_entrada, codigo_barra) VALUES
  (7101, NULL, '0000007002000010030001'), (7102, NULL, '0000007002000010030002'),
  (7107, NULL, '0000007002000010030007');
)SQL"));
        JanelaTerminal::SetUp();
    }

    // The terminal on a line, its product entry open as after F1.
    void abreNaLinha(double linha)
    {
        escolheLinha(linha);
        abreTerminal();
        operacoes().pesagem().Habilita_Desabilita_Botoes(true);
        gravaMensagens();
    }

    // Every modal message is read by the operator, who presses its first answer: its texts are kept.
    // The internal labels read in the conference are confirmed (F5).
    void gravaMensagens()
    {
        for (int i = 0; i < 20; ++i)
            operador.passosModais << [this](QDialog &dialogo) {
                if (auto *conferencia = qobject_cast<TF_ImpressaoEtiquetaConferencia *>(&dialogo)) {
                    conferencia->SpeedButton2Click();
                    return conferencia->result();
                }
                QStringList textos;
                for (QLabel *rotulo : dialogo.findChildren<QLabel *>())
                    if (!rotulo->text().isEmpty())
                        textos << rotulo->text();
                mensagensModais << textos.join(QLatin1Char('|'));
                return 1;
            };
    }

    // The operator enters the field, types (or scans) the code and presses Enter.
    void digita(const QString &codigo)
    {
        terminal->DBCtrlGrid1->setFocus();
        terminal->Edit2->setFocus(Qt::TabFocusReason);
        terminal->Edit2->selectAll();
        QTest::keyClicks(terminal->Edit2, codigo);
        QTest::keyClick(terminal->Edit2, Qt::Key_Return);
    }

    bool mostrou(const QString &texto) const
    {
        for (const QString &m : mensagensModais)
            if (m.contains(texto))
                return true;
        return false;
    }

    ProdutoAtual &produto() { return operacoes().produto; }

    QStringList mensagensModais;
};

TEST_F(EntradaProduto, CodigoDigitadoMostraProdutoOrdemELimites)
{
    abreNaLinha(15);
    digita(QStringLiteral("1010"));
    EXPECT_EQ(terminal->Label5->text(), QStringLiteral("COSTELA BOVINA"));
    EXPECT_EQ(terminal->Label5->font().pointSize(), 24);
    EXPECT_DOUBLE_EQ(operacoes().ordem().idOrdemAtual(), 700);
    EXPECT_DOUBLE_EQ(produto().peso_minimo, 18);
    EXPECT_DOUBLE_EQ(produto().peso_maximo, 24);
    EXPECT_EQ(terminal->lblLimitesPeso->text(), QStringLiteral("18.000 - 24.000 kg"));
    EXPECT_TRUE(operacoes().dadosPesagem.pesagemAtiva);
    EXPECT_TRUE(mensagensModais.isEmpty()) << mensagensModais.join(QLatin1Char('\n')).toStdString();
}

// Whatever the operator types travels as a bind: a code made of SQL finds no product, and no
// statement fails (the fixture fails on any error that reaches the error dialog).
TEST_F(EntradaProduto, CodigoComTextoDeSqlNaoAchaProdutoNemFalha)
{
    const QString codigo = QStringLiteral("1' OR '1'='1");
    abreNaLinha(15);
    digita(codigo);
    EXPECT_TRUE(mostrou(QStringLiteral("Não existe Ordem de Produção ativa para o Produto ") + codigo))
        << mensagensModais.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(terminal->Label5->text().isEmpty());
    EXPECT_DOUBLE_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM norta_ven.produto WHERE codigo_produto = '1010'")), 1);
}

// Limits of 0 on the item take the product's gross weight (10 kg): 70 % to 170 %, on a tendal
// line 90 % to 190 % whatever the item says.
struct CasoLimites {
    double linha;
    const char *produto;
    double minimo, maximo;
    const char *descricao;
    int fonte;
};

class LimitesDePeso : public EntradaProduto, public ::testing::WithParamInterface<CasoLimites> { };

TEST_P(LimitesDePeso, PadraoPeloPesoBruto)
{
    const CasoLimites &caso = GetParam();
    abreNaLinha(caso.linha);
    digita(QString::fromLatin1(caso.produto));
    EXPECT_DOUBLE_EQ(produto().peso_minimo, caso.minimo);
    EXPECT_DOUBLE_EQ(produto().peso_maximo, caso.maximo);
    EXPECT_EQ(terminal->Label5->text(), QString::fromUtf8(caso.descricao));
    EXPECT_EQ(terminal->Label5->font().pointSize(), caso.fonte);
}

INSTANTIATE_TEST_SUITE_P(Linhas, LimitesDePeso,
                         ::testing::Values(CasoLimites{15, "1002", 7.0, 17.0, "ALCATRA BOVINA EM PEÇAS RESFRIADA", 21},
                                           CasoLimites{13, "2001", 9.0, 19.0, "QUARTO TRASEIRO", 24}),
                         [](const ::testing::TestParamInfo<CasoLimites> &info) {
                             return info.param.linha == 13 ? std::string("Tendal") : std::string("Desossa");
                         });

// The same code again reads nothing heavy again (the description stays the one read), but the
// print-date permission and the Prix prompt follow the moment.
TEST_F(EntradaProduto, MesmoCodigoDeNovoSoRenovaDataEPrix)
{
    abreNaLinha(15);
    digita(QStringLiteral("1010"));
    ASSERT_EQ(terminal->Label5->text(), QStringLiteral("COSTELA BOVINA"));
    EXPECT_FALSE(terminal->Checkbox_Data->isEnabled());

    BancoTeste::executa(
        QStringLiteral("UPDATE norta_ven.produto SET descricao = 'COSTELA NOVA' WHERE codigo_produto = '1010';"
                       "UPDATE norta_rh.funcionario SET permite_alterar_data_impressa = 1"));
    operacoes().balanca().parametroPeriferico.protocoloBalancaPrix = 1;
    terminal->BitBtn3->setEnabled(false);
    digita(QStringLiteral("1010"));
    EXPECT_EQ(terminal->Label5->text(), QStringLiteral("COSTELA BOVINA")) << "the product record was read again";
    EXPECT_TRUE(terminal->Checkbox_Data->isEnabled());
    EXPECT_TRUE(terminal->Checkbox_Data->isChecked());
    EXPECT_EQ(terminal->lblPesoBruto->text(), QStringLiteral("Aguardando pesagem..."));
    EXPECT_TRUE(terminal->BitBtn3->isEnabled());

    digita(QStringLiteral("1002")); // another product is read in full
    EXPECT_EQ(terminal->Label5->text(), QStringLiteral("ALCATRA BOVINA EM PEÇAS RESFRIADA"));
}

TEST(DescricaoDoProduto, FonteMenorParaDescricoesLongas)
{
    const std::pair<int, int> casos[] = {{1, 24}, {30, 24}, {31, 21}, {40, 21}, {41, 18}, {100, 18}};
    for (const auto &[caracteres, fonte] : casos)
        EXPECT_EQ(ProdutoTerminal::tamanhoFonteDescricao(caracteres), fonte) << caracteres;
}

// A product of fixed standard weight checks "Peso Padrão" and leaves no automatic weighing; one of
// variable standard weight checks its own box and hides "Peso Padrão"; the others neither.
struct CasoPesoPadrao {
    const char *produto;
    bool pesoPadrao, pesoPadraoVisivel, variavel, automaticaHabilitada, multiplasHabilitada;
};

class PesoPadraoDoProduto : public EntradaProduto, public ::testing::WithParamInterface<CasoPesoPadrao> { };

TEST_P(PesoPadraoDoProduto, CaixasDaPesagem)
{
    const CasoPesoPadrao &caso = GetParam();
    BancoTeste::executa(QStringLiteral("UPDATE norta_rh.funcionario SET utiliza_peso_padrao = 1"));
    abreNaLinha(15);
    terminal->CheckBox2->setChecked(true);
    digita(QString::fromLatin1(caso.produto));
    EXPECT_EQ(terminal->CheckBox5->isChecked(), caso.pesoPadrao);
    EXPECT_EQ(!terminal->CheckBox5->isHidden(), caso.pesoPadraoVisivel);
    EXPECT_EQ(terminal->cbPesoPadraoVariavel->isChecked(), caso.variavel);
    EXPECT_EQ(!terminal->cbPesoPadraoVariavel->isHidden(), caso.variavel);
    EXPECT_EQ(terminal->CheckBox2->isEnabled(), caso.automaticaHabilitada);
    EXPECT_EQ(terminal->CheckBox1->isEnabled(), caso.multiplasHabilitada);
    // The standard weight is typed: the weight edit shows instead of the scale's.
    EXPECT_EQ(!terminal->ndtPesoPadrao->isHidden(), caso.pesoPadrao);
    if (caso.pesoPadrao) {
        EXPECT_FALSE(terminal->CheckBox2->isChecked());
    }
}

INSTANTIATE_TEST_SUITE_P(Produtos, PesoPadraoDoProduto,
                         ::testing::Values(CasoPesoPadrao{"1004", true, true, false, false, true},
                                           CasoPesoPadrao{"1005", false, false, true, true, false},
                                           CasoPesoPadrao{"1002", false, true, false, true, false}));

// The scale chosen again before any product sets the weighing boxes without a product record.
TEST_F(EntradaProduto, PesoPadraoSemProdutoAindaNaoFalha)
{
    abreNaLinha(15);
    ASSERT_FALSE(operacoes().entradaProduto().Q_DetalhesProduto.Active());
    EXPECT_NO_THROW(operacoes().entradaProduto().ConfiguraPesoPadrao(false));
    EXPECT_FALSE(terminal->CheckBox5->isChecked());
}

// With trocarProdBalancaZerada a product changed waits for a new weighing: the confirmation goes off.
class TrocaDeProdutoComBalancaZerada : public EntradaProduto, public ::testing::WithParamInterface<int> { };

TEST_P(TrocaDeProdutoComBalancaZerada, DesligaAConfirmacao)
{
    abreNaLinha(15);
    operacoes().balanca().parametroPeriferico.trocarProdBalancaZerada = static_cast<qint16>(GetParam());
    operacoes().dadosPesagem.leituras.Nova_Pesagem = true;
    terminal->BitBtn3->setEnabled(true);
    terminal->Edit2->setFocus();
    QTest::keyClick(terminal->Edit2, Qt::Key_1);
    EXPECT_EQ(terminal->BitBtn3->isEnabled(), GetParam() == 0);
    EXPECT_EQ(operacoes().dadosPesagem.leituras.Nova_Pesagem, GetParam() == 0);
    EXPECT_FALSE(operacoes().dadosPesagem.pesagemAtiva);
}

INSTANTIATE_TEST_SUITE_P(Parametro, TrocaDeProdutoComBalancaZerada, ::testing::Values(0, 1));

// The production day starts at hora_inicio_dia: a minute before it the print date is yesterday,
// from it on today. The start is set a minute after, or at, the server's own time.
class DiaDeProducaoNaEntrada : public EntradaProduto, public ::testing::WithParamInterface<int> { };

TEST_P(DiaDeProducaoNaEntrada, DataDeImpressaoPadrao)
{
    const int minutosAteOInicio = GetParam();
    QString agora = valorDe(QStringLiteral("SELECT TO_CHAR(oracle.sysdate(), 'HH24:MI:SS')")).toString();
    if (agora >= QLatin1String("23:58"))
        GTEST_SKIP() << "too close to midnight for a start a minute later";
    if (agora.right(2).toInt() >= 55) { // the minute must not turn between the set-up and the entry
        QThread::sleep(6);
        agora = valorDe(QStringLiteral("SELECT TO_CHAR(oracle.sysdate(), 'HH24:MI:SS')")).toString();
    }
    const QTime inicio = QTime::fromString(agora.left(5), QStringLiteral("HH:mm")).addSecs(60 * minutosAteOInicio);
    abreNaLinha(15);
    BancoTeste::executa(
        QStringLiteral("UPDATE norta_pcp.parametros SET hora_inicio_dia = TO_TIMESTAMP('%1', 'HH24:MI')")
            .arg(inicio.toString(QStringLiteral("HH:mm"))));
    digita(QStringLiteral("1010"));
    const QDate hoje = DataHoraServidor().date();
    EXPECT_EQ(terminal->AdrockDateTimeEdit1->date(), minutosAteOInicio > 0 ? hoje.addDays(-1) : hoje);
    EXPECT_EQ(produto().data_producao.toDate(), terminal->AdrockDateTimeEdit1->date());
}

INSTANTIATE_TEST_SUITE_P(Horas, DiaDeProducaoNaEntrada, ::testing::Values(1, 0),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return info.param ? std::string("UmMinutoAntesEhOntem") : std::string("NaHoraEhHoje");
                         });

// Labels of the product's pieces, scanned into the product field, open the conference with the
// labels read before; the labels confirmed there count the pieces. One of another product is
// refused and the field shows the product of the first label.
TEST_F(EntradaProduto, EtiquetaInternaDeOutroProdutoEhRecusada)
{
    abreNaLinha(15);
    digita(etiquetaInterna("00001003", "0001"));
    EXPECT_EQ(terminal->Edit2->text(), QStringLiteral("1003"));
    ASSERT_EQ(operacoes().entradaProduto().internas.etiquetaInterna.size(), 1);
    EXPECT_EQ(operacoes().entradaProduto().internas.etiquetaInterna.first().CODIGO_BARRA,
              etiquetaInterna("00001003", "0001"));
    EXPECT_DOUBLE_EQ(operacoes().entradaProduto().internas.etiquetaInterna.first().id, 7101);
    EXPECT_EQ(operador.modaisExibidos.count(QStringLiteral("F_ImpressaoEtiquetaConferencia")), 1);
    EXPECT_EQ(terminal->AdrockSpinEdit1->value(), 1);
    EXPECT_TRUE(terminal->AdrockSpinEdit1->isReadOnly());
    EXPECT_TRUE(produto().vProdutoExigeLeituraEtiqueta);

    digita(etiquetaInterna("00001003", "0002"));
    EXPECT_EQ(operacoes().entradaProduto().internas.etiquetaInterna.size(), 2);
    EXPECT_EQ(terminal->AdrockSpinEdit1->value(), 2);

    digita(etiquetaInterna("00001001", "0003"));
    EXPECT_TRUE(mostrou(QStringLiteral("Etiqueta pertence ao produto (1001), diferente do produto da produção!")))
        << mensagensModais.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(terminal->Edit2->text(), QStringLiteral("1003"));
    EXPECT_EQ(operacoes().entradaProduto().internas.etiquetaInterna.size(), 2);
    EXPECT_TRUE(operacoes().entradaProduto().internas.codigoProtudoEtiquetaInterna.isEmpty());
}

// Another product drops the labels read only when the operator agrees.
TEST_F(EntradaProduto, OutroProdutoCancelaAsEtiquetasLidasSeOOperadorConcordar)
{
    abreNaLinha(15);
    digita(etiquetaInterna("00001003", "0001"));
    ASSERT_EQ(operacoes().entradaProduto().internas.etiquetaInterna.size(), 1);

    operador.respostas << mrNo;
    digita(QStringLiteral("1002"));
    ASSERT_EQ(operador.mensagens.size(), 1);
    EXPECT_EQ(operador.mensagens.first().texto,
              QStringLiteral("Essa operação cancela todas as etiqueta lidas, deseja continuar?"));
    EXPECT_EQ(terminal->Edit2->text(), QStringLiteral("1003"));
    EXPECT_EQ(operacoes().entradaProduto().internas.etiquetaInterna.size(), 1);

    operador.respostas << mrYes;
    digita(QStringLiteral("1002"));
    EXPECT_EQ(operador.mensagens.size(), 2);
    EXPECT_TRUE(operacoes().entradaProduto().internas.etiquetaInterna.isEmpty());
    EXPECT_EQ(terminal->Label5->text(), QStringLiteral("ALCATRA BOVINA EM PEÇAS RESFRIADA"));
    EXPECT_FALSE(produto().vProdutoExigeLeituraEtiqueta);
}

// On a line that takes typed codes an EAN-13 is found by the order search, which enters its product.
TEST_F(EntradaProduto, Ean13DigitadoNumaLinhaSemLeitorEntraSeuProduto)
{
    abreNaLinha(15);
    digita(QStringLiteral("7891234510013"));
    EXPECT_EQ(terminal->Edit2->text(), QStringLiteral("1010"));
    EXPECT_EQ(terminal->Label5->text(), QStringLiteral("COSTELA BOVINA"));
    EXPECT_TRUE(mensagensModais.isEmpty()) << mensagensModais.join(QLatin1Char('\n')).toStdString();
}

// A QR code carries the internal label between "=" and "&".
TEST_F(EntradaProduto, EtiquetaInternaPorQRCode)
{
    abreNaLinha(15);
    digita(QStringLiteral("=ETQ") + etiquetaInterna("00001003", "0007") + QStringLiteral("&"));
    EXPECT_EQ(terminal->Edit2->text(), QStringLiteral("1003"));
    ASSERT_EQ(operacoes().entradaProduto().internas.etiquetaInterna.size(), 1);
}

// The portioning machine's label names the product, its pieces and the print date.
TEST_F(EntradaProduto, EtiquetaDePorcionado)
{
    abreNaLinha(15);
    digita(QStringLiteral("F00001002012345011800004"
                          "01122026"));
    ASSERT_TRUE(produto().leituraEtiquetaPorcionado);
    EXPECT_DOUBLE_EQ(produto().etiquetaPorcionado.pesoBruto, 12.345);
    EXPECT_EQ(terminal->Label5->text(), QStringLiteral("ALCATRA BOVINA EM PEÇAS RESFRIADA"));
    EXPECT_EQ(terminal->AdrockSpinEdit1->value(), 4);
    EXPECT_EQ(terminal->AdrockDateTimeEdit1->date(), QDate(2026, 12, 1));
    EXPECT_TRUE(terminal->cbDataFixa->isChecked());
    EXPECT_FALSE(terminal->AdrockDateTimeEdit1->isEnabled());
}

// A portioned code that is short or carries a letter where a number goes is refused with the same
// message, and no product is taken from it.
class PorcionadoRecusado : public EntradaProduto, public ::testing::WithParamInterface<const char *> { };

TEST_P(PorcionadoRecusado, ComAMensagemENenhumProduto)
{
    abreNaLinha(15);
    digita(QString::fromLatin1(GetParam()));
    EXPECT_TRUE(mostrou(QStringLiteral("Código de Barras de Porcionados inválido!")))
        << mensagensModais.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(produto().leituraEtiquetaPorcionado);
    EXPECT_TRUE(terminal->Label5->text().isEmpty());
    EXPECT_FALSE(operacoes().entradaProduto().Q_DetalhesProduto.Active());
}

INSTANTIATE_TEST_SUITE_P(Codigos, PorcionadoRecusado,
                         ::testing::Values("F00001002012345011800004"
                                           "0112202", // 31 characters
                                           "F00001002012X45011800004"
                                           "01122026"));

// On a barcode line Enter looks the EAN-13 up among the company's codes.
struct CasoEan {
    const char *codigo;
    const char *produto; // empty: not found
};

class LeituraEan13 : public EntradaProduto, public ::testing::WithParamInterface<CasoEan> { };

TEST_P(LeituraEan13, ProdutoOuMensagem)
{
    abreNaLinha(14);
    digita(QString::fromLatin1(GetParam().codigo));
    const QString esperado = QString::fromLatin1(GetParam().produto);
    EXPECT_EQ(terminal->Edit2->text(), esperado);
    // The reader's timer would drop the field's text as a partial scan.
    EXPECT_FALSE(terminal->TimerLeitorUSB->isActive());
    EXPECT_EQ(mostrou(QStringLiteral("Produto não localizado. Verifique o código GTIN-13 informado.")),
              esperado.isEmpty())
        << mensagensModais.join(QLatin1Char('\n')).toStdString();
    if (!esperado.isEmpty()) {
        EXPECT_EQ(terminal->Label5->text(), QStringLiteral("ALCATRA BOVINA EM PEÇAS RESFRIADA"));
    }
}

INSTANTIATE_TEST_SUITE_P(Codigos, LeituraEan13,
                         ::testing::Values(CasoEan{"7891234510020", "1002"},
                                           CasoEan{"4006381333931", ""}, // a valid code of no product
                                           CasoEan{"7891234510021", ""}));

// A keyboard reader's scan must end within 200 ms of its first character: one whose characters come
// slower is wiped from the field before it ends, though each came soon after the one before.
TEST_F(EntradaProduto, LeituraDeTecladoLentaEApagadaAntesDoFim)
{
    abreNaLinha(14);
    terminal->DBCtrlGrid1->setFocus();
    terminal->Edit2->setFocus(Qt::TabFocusReason);
    int digitados = 0;
    bool apagada = false;
    QObject::connect(terminal->Edit2, &QLineEdit::textChanged, terminal.get(),
                     [&](const QString &texto) { apagada = apagada || (texto.isEmpty() && digitados > 0); });
    const QByteArray codigo("7891234510020");
    for (const char digito : codigo) {
        ++digitados;
        QTest::keyClick(terminal->Edit2, digito);
        QTest::qWait(60);
    }
    EXPECT_TRUE(apagada) << "the scan outlived the reader's 200 ms";
    EXPECT_NE(terminal->Edit2->text(), QString::fromLatin1(codigo));
    QTest::qWait(300);
    EXPECT_TRUE(terminal->Edit2->text().isEmpty());
    EXPECT_FALSE(terminal->TimerLeitorUSB->isActive()) << "the wipe itself started the reader's timer again";
    // Nothing of the wiped scan is left to spoil the next one, read at the reader's pace.
    QTest::keyClicks(terminal->Edit2, QString::fromLatin1(codigo));
    QTest::keyClick(terminal->Edit2, Qt::Key_Return);
    EXPECT_EQ(terminal->Edit2->text(), QStringLiteral("1002")) << mensagensModais.join(QLatin1Char('\n')).toStdString();
}

// The search lists the products of the line's open orders, without those whose material is
// blocked now; the choice is entered as if typed.
TEST_F(EntradaProduto, PesquisaListaOsProdutosDaLinhaEAEscolhaEntra)
{
    BancoTeste::executa(
        QStringLiteral("INSERT INTO norta_mat.historico_bloqueio_material VALUES (1, 3, 'L'), (2, 3, 'B'),"
                       " (3, 2, 'B'), (4, 2, 'L')"));
    criaDialogosPesquisa();
    abreNaLinha(15);
    operador.passosModais.clear();
    QStringList listados;
    operador.passosModais << [&](QDialog &pesquisa) {
        auto &p = static_cast<TF_PesquisaGlobal5 &>(pesquisa);
        for (p.Query.First(); !p.Query.Eof(); p.Query.Next())
            listados << p.Query.Fields(0).AsString();
        QTest::keyClicks(p.Word_Search, QStringLiteral("ALCATRA"));
        QTest::keyClick(p.Word_Search, Qt::Key_Return); // one hit: chosen at once
        return p.result();
    };
    terminal->SpeedButton1->click();
    destroiDialogosPesquisa();
    EXPECT_EQ(
        listados,
        (QStringList{QStringLiteral("1010"), QStringLiteral("1002"), QStringLiteral("1004"), QStringLiteral("1005")}))
        << "1003 is blocked";
    EXPECT_EQ(terminal->Edit2->text(), QStringLiteral("1002"));
    EXPECT_EQ(terminal->Label5->text(), QStringLiteral("ALCATRA BOVINA EM PEÇAS RESFRIADA"));
}

// A production-order label without "OP" is the order's id: its product comes into the field.
TEST_F(EntradaProduto, EtiquetaDaOrdem)
{
    abreNaLinha(15);
    terminal->edtEtiqueta->setEnabled(true);
    terminal->edtEtiqueta->setFocus();
    QTest::keyClicks(terminal->edtEtiqueta, QStringLiteral("700"));
    QTest::keyClick(terminal->edtEtiqueta, Qt::Key_Return);
    EXPECT_EQ(terminal->Edit2->text(), QStringLiteral("1010"));
    EXPECT_EQ(terminal->Label5->text(), QStringLiteral("COSTELA BOVINA"));
    EXPECT_TRUE(terminal->edtEtiqueta->text().isEmpty());

    terminal->edtEtiqueta->setFocus();
    QTest::keyClicks(terminal->edtEtiqueta, QStringLiteral("OP00000070A1001"));
    terminal->DBCtrlGrid1->setFocus();
    EXPECT_TRUE(mostrou(QStringLiteral("Ordem de Produção não Localizada para a Etiqueta Lida!")))
        << mensagensModais.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(terminal->edtEtiqueta->text().isEmpty());
}

// An "OP" label names the deboning order and the raw material read: the order's first product is
// entered when that material is a raw material of a technical sheet; on a line with grouped
// processes it is the product whose sheet uses the order's product.
class EtiquetaOP : public EntradaProduto, public ::testing::WithParamInterface<bool> { };

TEST_P(EtiquetaOP, ProdutoDaOrdemDeDesossa)
{
    const bool agrupado = GetParam();
    BancoTeste::executa(QStringLiteral(R"SQL(
DELETE FROM norta_pcp.linha_producao_processo WHERE id_linha_producao = 15;
INSERT INTO norta_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, codigo_material, especie)
  VALUES (1, 1, 2, 'M'), (2, 2, 1, 'M');
UPDATE norta_ven.produto SET id_ficha_tecnica = 1 WHERE codigo_produto = '1010';
UPDATE norta_ven.produto SET id_ficha_tecnica = 2 WHERE codigo_produto = '1002';
INSERT INTO norta_pcp.processo (id_processo, descricao) VALUES (90, 'Agrupado') ON CONFLICT DO NOTHING;
)SQL"));
    if (agrupado)
        BancoTeste::executa(QStringLiteral("INSERT INTO norta_pcp.linha_producao_processo (id_linha_producao_processo, "
                                           "id_linha_producao, id_processo, agrupar) VALUES (150, 15, 90, 1)"));
    abreNaLinha(15);
    terminal->edtEtiqueta->setEnabled(true);
    terminal->edtEtiqueta->setFocus();
    QTest::keyClicks(terminal->edtEtiqueta,
                     QStringLiteral("OP000000700"
                                    "1002"));
    QTest::keyClick(terminal->edtEtiqueta, Qt::Key_Return);
    EXPECT_EQ(terminal->Edit2->text(), agrupado ? QStringLiteral("1002") : QStringLiteral("1010"));
    EXPECT_TRUE(terminal->edtEtiqueta->text().isEmpty());
    EXPECT_TRUE(mensagensModais.isEmpty()) << mensagensModais.join(QLatin1Char('\n')).toStdString();
    BancoTeste::executa(QStringLiteral("DELETE FROM norta_pcp.linha_producao_processo WHERE id_linha_producao = 15"));
}

INSTANTIATE_TEST_SUITE_P(Linhas, EtiquetaOP, ::testing::Bool(), [](const ::testing::TestParamInfo<bool> &info) {
    return info.param ? std::string("ProcessosAgrupados") : std::string("SemAgrupar");
});

} // namespace
