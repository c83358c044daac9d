// The label detail dialog on the development server: a box found by scan or typing (the barcode
// layout of the scanned length, the factory code), the boxes it does not offer (shipped, tied to a
// sales order), the pre-label whose production failed, the closed order, the reversal time limit,
// the cancelled label, the reasons, a foreign barcode while reprocessing and the box's language.
#include "estacaoleitor.h"

#include "dialogs/terminaldetalhe.h"
#include "dialogs/tf_configuraleitor.h"
#include "dialogs/tf_impressaoetiquetasdetalhe.h"
#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "platform/db/query.h"
#include "platform/devices/pacotedados.h"
#include "platform/devices/portaserial.h"
#include "platform/rtl/conversoes.h"
#include "platform/ui/abort.h"
#include "suporte/bancoteste.h"
#include "suporte/interacaoroteirizada.h"
#include "suporte/pseudoterminal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <utility>

namespace {

class TerminalDeTeste : public TerminalDetalhe {
public:
    bool utilizaPrePesagem() const override { return prePesagem; }
    bool esteiraAutomatizada() const override { return false; }
    bool reprocessando() const override { return reprocessa; }
    bool segundaViaOuEstorno() const override { return segundaViaOuEstornoEmCurso; }
    double limiteTempoEstorno() const override { return limite; }
    TF_ImpressaoEtiquetasMensagem &mensagemEtiquetas() override
    {
        // Counts requests for the message window, not texts: a test that expects silence checks
        // for 0, which also catches a window fetched and left blank.
        ++mensagens;
        return mensagem;
    }
    void defineIdiomaPadrao(double idIdioma) override { idioma_padrao = idIdioma; }

    bool prePesagem = false;
    bool reprocessa = false;
    bool segundaViaOuEstornoEmCurso = true;
    // In seconds, as the refusal text "limite de 5 segundos" shows. The seeded box 0100012001 is
    // at least 10 seconds old, so this default already refuses it once the time limit applies.
    double limite = 5;
    double idioma_padrao = 0;
    int mensagens = 0;
    TF_ImpressaoEtiquetasMensagem mensagem;
};

class Detalhe : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The parameterized suites below inherit this very function, so they share this one flag;
        // without it each suite would insert the same fixed ids again.
        static bool semeado = false; // every suite of cases derived from this one comes here
        // The flag is raised before the rows go in, so a seeding that fails is not tried again by
        // the next suite.
        if (std::exchange(semeado, true))
            return;
        // Each box stands for one situation: 12001 is good, 12002 shipped, 12003 tied to a sales
        // order, 12004 in the closed order 1201, 12005 cancelled, 12006 cancelled but with an
        // automatic deboning weighing. Pre-label 555 has an error and no box; 556 leads to box
        // 12001. Changing a row can alter the result of several tests.
        BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Um') ON CONFLICT DO NOTHING;
INSERT INTO norta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa)
  VALUES (1200, 1, 'Desossa', 'D', 1);
INSERT INTO norta_mat.material (codigo_material, codigo_almoxarifado) VALUES (1200, 7);
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material)
  VALUES (1200, '1200', 'PICANHA', 1200);
INSERT INTO norta_ven.produto_ean (sequencial_produto, codigo_ean, codigo_empresa, padrao)
  VALUES (1200, '7891234512000', 1, '13');
INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, situacao)
  VALUES (1200, 1, 1200, 'Aberta', 'A'), (1201, 1, 1200, 'Encerrada', 'E');
INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, id_idioma)
  VALUES (12000, 1200, 1200, 3), (12010, 1201, 1200, 2);
INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, tara_total, quantidade,
  producao, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, data_producao, expedido, id_item_pedido_lote,
  cancelado, usuario_criacao, data_etiqueta)
  VALUES (12001, '0100012001', 1200, 20.5, 1.2, 1, 1, 1200, 12000, 1200, DATE '2026-12-14', 0, NULL, 0, 'NORTA',
          oracle.sysdate() - interval '10 seconds'),
         (12002, '0100012002', 1200, 20, 1, 1, 1, 1200, 12000, 1200, DATE '2026-12-14', 1, NULL, 0, 'NORTA', oracle.sysdate()),
         (12003, '0100012003', 1200, 20, 1, 1, 1, 1200, 12000, 1200, DATE '2026-12-14', 0, 5, 0, 'NORTA', oracle.sysdate()),
         (12004, '0100012004', 1200, 20, 1, 1, 1, 1201, 12010, 1200, DATE '2026-12-14', 0, NULL, 0, 'NORTA', oracle.sysdate()),
         (12005, '0100012005', 1200, 20, 1, 1, 1, 1200, 12000, 1200, DATE '2026-12-14', 0, NULL, 1, 'NORTA', oracle.sysdate()),
         (12006, '0100012006', 1200, 20, 1, 1, 1, 1200, 12000, 1200, DATE '2026-12-14', 0, NULL, 1, 'NORTA', oracle.sysdate());
INSERT INTO norta_pec.pesagem_desossa (id_pesagem_desossa, id_lote_entrada, pesagem_gerada_processo_autom)
  VALUES (12006, 12006, 1);
INSERT INTO norta_pcp.producao_automatica (id_producao_automatica, id_pre_etiqueta, id_lote_entrada, mensagem_erro)
  VALUES (12001, 555, NULL, 'Balança sem resposta'), (12002, 556, 12001, NULL);
INSERT INTO norta_pcp.motivo_estorno_producao (id_motivo_estorno, descricao) VALUES (1201, 'AVARIA');
INSERT INTO norta_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) VALUES (1201, 'EXTRAVIO');
-- Labels of 16 characters: the box number at 3 (8 digits, 10 with the factory code), the factory
-- code's two digits; foreign barcodes of 26: EAN-13, decimals, net weight, production date.
INSERT INTO norta_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) VALUES (1201, 16), (1202, 26);
INSERT INTO norta_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, id_parametro_codigo_barras,
  coluna_relacionada, posicao, qtd_digitos)
  VALUES (12011, 1201, 'NUMERO_CAIXA', 3, 8), (12012, 1201, 'CODIGO_FABRICA', 1, 2),
         (12021, 1202, 'EAN13', 1, 13), (12022, 1202, 'NUMERO_DECIMAIS', 14, 1),
         (12023, 1202, 'PESO_LIQUIDO', 15, 6), (12024, 1202, 'DATA_PRODUCAO', 21, 6);
DELETE FROM norta_pcp.parametro_numero_etiqueta WHERE codigo_empresa = 1;
INSERT INTO norta_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa) VALUES (1, NULL, 1);
)SQL"));
    }

    // The starting point is a production reversal with the box given by its number. Tests of
    // second copies or of the product mode change origemChamada themselves before they act.
    void SetUp() override
    {
        dialogo.empresaLinha = 1;
        dialogo.origemChamada = QStringLiteral("ESTORNO_PRODUCAO");
        dialogo.AdrockRadioButton2->setChecked(true);
        dialogo.CheckBox1->setChecked(true);
    }

    // The operator types a label (or, with `pre`, a pre-label) and leaves the field.
    void digita(const QString &numero, bool pre = false)
    {
        // The pre-label mode has to be chosen before the field is left, because the same exit
        // handler serves both fields.
        if (pre)
            dialogo.CheckBox3Click();
        (pre ? dialogo.Edit4 : dialogo.Edit1)->setText(numero);
        // Called directly instead of by moving the focus, so the lookup has finished when digita
        // returns, and an EAbort thrown inside it reaches the test.
        dialogo.Edit1Exit();
    }

    // Reads the window straight from the member; going through mensagemEtiquetas() would raise the
    // count that other checks rely on.
    QString mensagem() const { return terminal.mensagem.Panel1->text(); }
    // The OK button doubles as the sign of a usable box: the tests expect it on after a box is
    // found and off after a refusal.
    bool okLigado() const { return dialogo.SpeedButton2->isEnabled(); }

    // The order of these three members matters. The dialog takes a reference to the terminal, so
    // the terminal must be built before it and destroyed after it; the scripted operator comes
    // first and outlives both.
    InteracaoRoteirizada operador;
    TerminalDeTeste terminal;
    TF_ImpressaoEtiquetasDetalhe dialogo{terminal};
};

TEST_F(Detalhe, CaixaDigitadaMostraDetalhesEIdioma)
{
    digita(QStringLiteral("0100012001"));
    EXPECT_TRUE(okLigado());
    // The product code is shown padded to five digits: the seeded '1200' becomes 01200.
    EXPECT_EQ(dialogo.Label4->text(), QStringLiteral("01200 - PICANHA"));
    EXPECT_EQ(dialogo.Label10->text(), QStringLiteral("0100012001"));
    // Gross weight is net plus tare: 20.5 + 1.2 = 21.7. The expected text goes through FormatFloat
    // too, so the check does not hang on a separator written by hand.
    EXPECT_EQ(dialogo.Label14->text(), FormatFloat(QStringLiteral("###,###,##0.000"), 21.7));
    EXPECT_EQ(dialogo.Label16->text(), FormatFloat(QStringLiteral("###,###,##0.000"), 20.5));
    EXPECT_EQ(dialogo.Label20->text(), QStringLiteral("NORTA"));
    // The language comes from the order item of the box: item 12000 was seeded with id_idioma 3,
    // while the item of the closed order has 2.
    EXPECT_EQ(terminal.idioma_padrao, 3);
    EXPECT_EQ(terminal.mensagens, 0);
}

struct CasoRecusa {
    // Becomes the suffix of the test's name, so it must be unique within its list and made of
    // ASCII letters, digits or underscores. The same holds for the other case tables below.
    const char *nome;
    const char *numero;
    const char *mensagem;
};

class CaixaRecusada : public Detalhe, public ::testing::WithParamInterface<CasoRecusa> { };

TEST_P(CaixaRecusada, ComMensagemEOkDesligado)
{
    digita(QString::fromUtf8(GetParam().numero));
    EXPECT_FALSE(okLigado());
    // Looks for the text within the message, so a case may give just the part that matters; the
    // whole message is printed on failure.
    EXPECT_TRUE(mensagem().contains(QString::fromUtf8(GetParam().mensagem))) << mensagem().toStdString();
}

// The first three share one message for different reasons: 0100099999 is in no row, 0100012002 has
// expedido = 1, and 0100012003 has id_item_pedido_lote = 5. The last box exists and is in stock,
// but its order 1201 has situacao 'E', so the message names the order.
INSTANTIATE_TEST_SUITE_P(
    Caixas, CaixaRecusada,
    ::testing::Values(CasoRecusa{"Inexistente", "0100099999", "Número de Etiqueta inexistente ou já expedida!"},
                      CasoRecusa{"Expedida", "0100012002", "Número de Etiqueta inexistente ou já expedida!"},
                      CasoRecusa{"LigadaAPedido", "0100012003", "Número de Etiqueta inexistente ou já expedida!"},
                      CasoRecusa{"OrdemEncerrada", "0100012004", "A Ordem de Produção 1201 já foi encerrada."}),
    [](const auto &info) { return std::string(info.param.nome); });

// Row 12001 of producao_automatica holds pre-label 555 with a null box and an error text; that
// text must follow the refusal as the last occurrence.
TEST_F(Detalhe, PreEtiquetaSemProducaoMostraUltimaOcorrencia)
{
    terminal.prePesagem = true;
    digita(QStringLiteral("555"), true);
    EXPECT_FALSE(okLigado());
    EXPECT_TRUE(mensagem().contains(QStringLiteral("Pré-etiqueta não possui produção relacionada!")));
    EXPECT_TRUE(mensagem().contains(QStringLiteral("Última ocorrência: Balança sem resposta")))
        << mensagem().toStdString();
}

TEST_F(Detalhe, PreEtiquetaComProducaoMostraSuaCaixa)
{
    // Pre-label 556 points to box 12001. The box's own number goes to Label10 and the typed
    // pre-label to Label33, so the two must not be swapped.
    digita(QStringLiteral("556"), true);
    EXPECT_TRUE(okLigado());
    EXPECT_EQ(dialogo.Label10->text(), QStringLiteral("0100012001"));
    EXPECT_EQ(dialogo.Label33->text(), QStringLiteral("556"));
}

// The last label is reversed within the time limit; past it, the whole action ends.
TEST_F(Detalhe, UltimaEtiquetaForaDoLimiteAborta)
{
    // This origin brings the time limit into play: the other tests look up the same box with the
    // default limit of 5 and are not stopped.
    dialogo.v_OrigemEstorno = QStringLiteral("ULTIMA_ETIQUETA");
    terminal.limite = 5;
    EXPECT_THROW(digita(QStringLiteral("0100012001")), EAbort);
    // An assertion that ends the test here, because the next lines index the list and would read
    // past an empty one.
    ASSERT_EQ(operador.mensagens.size(), 1);
    EXPECT_TRUE(operador.mensagens[0].texto.contains(QStringLiteral("ultrapassou o limite de 5 segundos")));
    EXPECT_EQ(operador.mensagens[0].titulo, QStringLiteral("Atenção"));
}

TEST_F(Detalhe, UltimaEtiquetaDentroDoLimitePassa)
{
    dialogo.v_OrigemEstorno = QStringLiteral("ULTIMA_ETIQUETA");
    // The box was stamped 10 seconds before the seeding, so its age is 10 seconds plus the run so
    // far; an hour leaves ample room for a slow run.
    terminal.limite = 3600;
    digita(QStringLiteral("0100012001"));
    EXPECT_TRUE(okLigado());
    EXPECT_TRUE(operador.mensagens.isEmpty());
}

// Both boxes have cancelado = 1. What separates them is the pesagem_desossa row of 12006, with
// pesagem_gerada_processo_autom = 1.
struct CasoCancelada {
    const char *nome;
    const char *numero;
    bool aceita;
};

class Cancelada : public Detalhe, public ::testing::WithParamInterface<CasoCancelada> { };

// A cancelled label is reversed only when the automatic deboning made it.
TEST_P(Cancelada, NoOk)
{
    digita(QString::fromUtf8(GetParam().numero));
    // A valid reason is given so that the cancellation is the one thing left that can refuse the
    // box.
    dialogo.edtMotivoEstorno->setText(QStringLiteral("1201"));
    // The cancelled label is judged when OK is pressed, not when the number is typed, so the
    // outcome is read from the dialog's result.
    dialogo.SpeedButton2Click();
    EXPECT_EQ(dialogo.result() == mrOk, GetParam().aceita);
    if (!GetParam().aceita) {
        EXPECT_EQ(mensagem(), QStringLiteral("Etiqueta está Cancelada!"));
    }
}

INSTANTIATE_TEST_SUITE_P(Etiquetas, Cancelada,
                         ::testing::Values(CasoCancelada{"Manual", "0100012005", false},
                                           CasoCancelada{"DesossaAutomatica", "0100012006", true}),
                         [](const auto &info) { return std::string(info.param.nome); });

// The origin decides both the field and the table of reasons: NORMAL reads Edit3 against
// motivo_segunda_via, ESTORNO_PRODUCAO reads edtMotivoEstorno against motivo_estorno_producao. Id
// 1201 exists in both tables and 77 in neither.
struct CasoMotivo {
    const char *nome;
    const char *origem;
    const char *motivo;
    const char *mensagem; // empty: accepted
};

class Motivo : public Detalhe, public ::testing::WithParamInterface<CasoMotivo> { };

TEST_P(Motivo, ExigidoEExistente)
{
    const CasoMotivo &caso = GetParam();
    dialogo.origemChamada = QString::fromLatin1(caso.origem);
    digita(QStringLiteral("0100012001"));
    (dialogo.origemChamada == QLatin1String("NORMAL") ? dialogo.Edit3 : dialogo.edtMotivoEstorno)
        ->setText(QString::fromLatin1(caso.motivo));
    dialogo.SpeedButton2Click();
    const QString esperado = QString::fromUtf8(caso.mensagem);
    // Compares two yes-or-no answers: the dialog must end in mrOk exactly when the case expects no
    // message.
    EXPECT_EQ(dialogo.result() == mrOk, esperado.isEmpty());
    if (!esperado.isEmpty()) {
        EXPECT_EQ(mensagem(), esperado);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Motivos, Motivo,
    ::testing::Values(CasoMotivo{"EstornoVazio", "ESTORNO_PRODUCAO", "", "É necessário informar o motivo do Estorno!"},
                      CasoMotivo{"EstornoDesconhecido", "ESTORNO_PRODUCAO", "77",
                                 "O Motivo de Estorno informado(77) não foi encontrado!"},
                      CasoMotivo{"EstornoValido", "ESTORNO_PRODUCAO", "1201", ""},
                      CasoMotivo{"SegundaViaVazia", "NORMAL", "", "É necessário informar o motivo!"},
                      CasoMotivo{"SegundaViaDesconhecida", "NORMAL", "77",
                                 "O Motivo de 2ª Via informado(77) não foi encontrado!"},
                      CasoMotivo{"SegundaViaValida", "NORMAL", "1201", ""}),
    [](const auto &info) { return std::string(info.param.nome); });

// Leaving the reason field is enough to fetch its description; no box has been looked up.
TEST_F(Detalhe, DescricaoDoMotivo)
{
    dialogo.edtMotivoEstorno->setText(QStringLiteral("1201"));
    dialogo.edtMotivoEstornoExit();
    EXPECT_EQ(dialogo.lblMotivoEstorno->text(), QStringLiteral("AVARIA"));
}

// Scans: the layout of the scanned length finds the box number; the company that prints its
// factory code has it in the number.
struct CasoLeitura {
    const char *nome;
    const char *codigo;
    int imprimeEmpresa;
    const char *caixa; // empty: nothing found
    // Whether the dialog must ask for the message window at all; the text itself is not checked
    // here.
    bool mensagem;
};

class Leitura : public Detalhe, public ::testing::WithParamInterface<CasoLeitura> { };

TEST_P(Leitura, PeloLeitor)
{
    const CasoLeitura &caso = GetParam();
    // The row outlives the test, so each case writes the value it needs instead of trusting what
    // an earlier one left.
    BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.parametro_numero_etiqueta SET imprime_empresa = %1 "
                                       "WHERE codigo_empresa = 1")
                            .arg(caso.imprimeEmpresa));
    // Hands the code to the packet handler as the reader would, with no port open.
    dialogo.DataPacketLeitorPacket(QString::fromLatin1(caso.codigo));
    EXPECT_EQ(dialogo.Edit1->text(), QString::fromLatin1(caso.caixa));
    EXPECT_EQ(okLigado(), *caso.caixa != '\0');
    EXPECT_EQ(terminal.mensagens > 0, caso.mensagem);
}

// The 16 characters are 99, 0100012001 and 7777. The box number starts at position 3: with the
// factory code it has 10 digits, 0100012001, which is a box; without it the 8 digits are 01000120,
// which is none, hence the message. The bare 10-character number matches neither seeded layout, 16
// or 26.
INSTANTIATE_TEST_SUITE_P(Codigos, Leitura,
                         ::testing::Values(CasoLeitura{"ComCodigoDeFabrica",
                                                       "99"
                                                       "0100012001"
                                                       "7777",
                                                       1, "0100012001", false},
                                           CasoLeitura{"SemCodigoDeFabricaNaoAcha",
                                                       "99"
                                                       "0100012001"
                                                       "7777",
                                                       0, "", true},
                                           // A length without a layout is not a label of the plant: nothing happens.
                                           CasoLeitura{"TamanhoSemLayout", "0100012001", 1, "", false}),
                         [](const auto &info) { return std::string(info.param.nome); });

// While reprocessing, a barcode of another plant shows its product.
TEST_F(Detalhe, CodigoEstrangeiroNoReprocesso)
{
    terminal.reprocessa = true;
    // Cut by the layout of 26: EAN 7891234512000, then 3 decimals, weight 012345, date 261215. The
    // weight is 12345 / 1000 = 12.345 and the date, year first, is 15 December 2026. The EAN leads
    // to product 1200, whose material is in store 7.
    dialogo.DataPacketLeitorPacket(QStringLiteral("78912345120003012345261215"));
    EXPECT_EQ(dialogo.Label4->text(), QStringLiteral("1200"));
    EXPECT_EQ(dialogo.codigo_almoxarifado, QStringLiteral("7"));
    // Compared with a tolerance, as 12.345 has no exact binary form.
    EXPECT_NEAR(dialogo.peso, 12.345, 1e-9);
    EXPECT_EQ(dialogo.data_producao, QDate(2026, 12, 15));
    EXPECT_EQ(terminal.mensagens, 0);
}

TEST_F(Detalhe, CodigoEstrangeiroSemPeso)
{
    terminal.reprocessa = true;
    // The same barcode with the weight digits at 000000: the product is known, and the weight
    // alone causes the refusal.
    dialogo.DataPacketLeitorPacket(QStringLiteral("78912345120003000000261215"));
    EXPECT_EQ(mensagem(), QStringLiteral("Peso do produto deve ser maior que zero !"));
}

// The reader's set-up: OK puts the settings on the reader's port, Cancel leaves it as it was.
TEST(ConfiguraLeitor, OkAplicaCancelaMantem)
{
    InteracaoRoteirizada operador;
    for (const bool confirma : {true, false}) {
        // A new port on each pass, so the settings applied by OK cannot leak into the Cancel pass.
        PortaSerial porta;
        porta.Port = QStringLiteral("COM3");
        TF_ConfiguraLeitor tela(porta);
        EXPECT_EQ(tela.edtPorta->text(), QStringLiteral("COM3"));
        tela.edtPorta->setText(QStringLiteral("/dev/ttyUSB0"));
        // The entry is chosen by its stored value, not its position. findData gives -1 for a
        // missing value, which would clear the selection and make the checks below fail.
        tela.cmbVelocidade->setCurrentIndex(tela.cmbVelocidade->findData(19200));
        tela.cmbParidade->setCurrentIndex(tela.cmbParidade->findData(int(ParidadeSerial::Par)));
        if (confirma)
            tela.SpeedButton2Click();
        else
            tela.SpeedButton1Click();
        EXPECT_EQ(porta.Port, confirma ? QStringLiteral("/dev/ttyUSB0") : QStringLiteral("COM3"));
        // Only Port was set beforehand, so 9600 and no parity are the port's own defaults; the
        // screen was given different values so that a wrongly applied Cancel would show.
        EXPECT_EQ(porta.BaudRate, confirma ? 19200 : 9600);
        EXPECT_EQ(porta.Parity, confirma ? ParidadeSerial::Par : ParidadeSerial::Nenhuma);
    }
}

struct CasoProduto {
    const char *nome;
    const char *produto;
    const char *caixa; // empty: refused
};

class ModoProduto : public Detalhe, public ::testing::WithParamInterface<CasoProduto> { };

// Reprocessing by product: the product's newest box still in stock.
TEST_P(ModoProduto, CaixaMaisNova)
{
    // The product mode belongs to neither a second copy nor a reversal, so both the terminal's
    // answer and the origin are changed before the click that sets up the choices.
    terminal.segundaViaOuEstornoEmCurso = false;
    dialogo.origemChamada = QStringLiteral("NORMAL");
    dialogo.AdrockRadioButton2Click();
    // Stops here if the product choice is not offered, since the handler called next would run
    // even with the box disabled.
    ASSERT_TRUE(dialogo.CheckBox2->isEnabled());
    dialogo.CheckBox2Click();
    dialogo.Edit2->setText(QString::fromLatin1(GetParam().produto));
    // The product field ends in the same exit handler as the label fields; the mode chosen above
    // decides what is looked up.
    dialogo.Edit1Exit();
    const QString caixa = QString::fromLatin1(GetParam().caixa);
    EXPECT_EQ(dialogo.Label10->text(), caixa);
    EXPECT_EQ(okLigado(), !caixa.isEmpty());
    if (caixa.isEmpty()) {
        EXPECT_TRUE(mensagem().startsWith(QStringLiteral("Produto inválido ou com caixas já expedidas!")));
    }
}

// Box 0100012006 has the highest id and number among those seeded for product 1200, and is neither
// shipped nor tied to a sales order. It is cancelled, and that does not keep it out of this
// search.
INSTANTIATE_TEST_SUITE_P(Produtos, ModoProduto,
                         ::testing::Values(CasoProduto{"ComCaixas", "1200", "0100012006"},
                                           CasoProduto{"SemCaixas", "9999", ""}),
                         [](const auto &info) { return std::string(info.param.nome); });

// A keyboard reader types the whole barcode into the label field: its box number is looked up.
TEST_F(Detalhe, LeitorDeTecladoDigitaOCodigoInteiro)
{
    // The box number is read with 10 digits only when the company prints its factory code, and the
    // scan cases also write this row, so the value is set here.
    BancoTeste::executa(
        QStringLiteral("UPDATE norta_pcp.parametro_numero_etiqueta SET imprime_empresa = 1 WHERE codigo_empresa = 1"));
    dialogo.parametroPeriferico.TipoLeitor = QStringLiteral("L");
    // Typed into the same field as a plain box number; the whole 16 characters have to be cut by
    // the layout before the box is searched.
    digita(QStringLiteral("99"
                          "0100012001"
                          "7777"));
    EXPECT_TRUE(okLigado());
    EXPECT_EQ(dialogo.Label10->text(), QStringLiteral("0100012001"));
}

// The serial reader's scans end at CR LF whatever end text the station has: a "#" configured as
// the end is part of the code, and the box is found by the code's layout of 16 characters.
TEST_F(Detalhe, LeitorSerialCortaEmCrLfQualquerQueSejaOFimDaEstacao)
{
    PseudoTerminal dispositivo;
    // The station must be in place before the dialog is shown, because showing it opens the port
    // named in the station's row.
    EstacaoLeitor estacao(QStringLiteral("S"), dispositivo.caminho(), QString(), QStringLiteral("#"));
    dialogo.show();
    ASSERT_TRUE(dialogo.ComPortLeitor->Connected());
    EXPECT_TRUE(dialogo.ComLed3->property("aceso").toBool());
    EXPECT_EQ(dialogo.DataPacketLeitor->StopString, QStringLiteral("\r\n"));
    // Without the final CR LF the code has 2 + 10 + 4 = 16 characters. Cut at "#", it would have
    // 13, which no seeded layout fits, and the box would not be found.
    dispositivo.escreve("99"
                        "0100012001"
                        "7#77\r\n");
    // The bytes arrive through the event loop, so the test has to let it run; the wait ends as
    // soon as the box number appears, or after 5 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogo.Label10->text().isEmpty(); }, 5000)) << mensagem().toStdString();
    EXPECT_EQ(dialogo.Label10->text(), QStringLiteral("0100012001"));
    EXPECT_TRUE(okLigado());
    EXPECT_FALSE(dialogo.ComPortLeitor->DescartaNulos);
    // The dialog belongs to the fixture and outlives the local pseudo-terminal, so it is closed
    // here, while the device still exists.
    dialogo.SpeedButton1Click();
    EXPECT_FALSE(dialogo.ComPortLeitor->Connected()) << "closed with the dialog";
}

} // namespace
