// The main road end to end, as the operator drives it: F1, the product typed, a box on the
// simulated network scale, the confirmation; the unit recorded on the development database and
// its ZPL label written to the station's printer file by a generation run of its own.
#include "producaoteste.h"

#include "labels/tgeraetiquetatesteira.h"
#include "platform/devices/pacotedados.h"
#include "platform/ui/interacao.h"
#include "suporte/bancoteste.h"
#include "terminal/etiqueta/requisicaoetiqueta.h"
#include "terminal/pesagem/capturabalanca.h"
#include "terminal/pesagem/pesagem.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Without automatic weighing the stable box waits for the operator's confirmation.
TEST_F(Producao, CaixaConfirmadaEhGravadaEImpressa)
{
    balancaPesando(QStringLiteral("12.345"));
    produzindo(QStringLiteral("1020"));
    ASSERT_TRUE(espera([&] { return confirmada(); })) << mostrado();
    // A fixed wait that keeps the event loop running gives an unwanted record or label time to
    // appear. Checked at once, the two expectations would pass even if the box were recorded by
    // itself a moment later.
    QTest::qWait(1000);
    EXPECT_TRUE(unidades().isEmpty()) << "nothing is recorded before the confirmation";
    EXPECT_TRUE(etiquetasImpressas().isEmpty());
    terminal->BitBtn3->click();
    // The row and the label come from separate steps, so both are awaited. Going on with the row
    // alone could compare the label while the printer file is still empty.
    ASSERT_TRUE(espera([&] { return !unidades().isEmpty() && !etiquetasImpressas().isEmpty(); }, 10000)) << mostrado();
    // A row is text split by blanks, and its first part is the box number: "00000001007 12.345 1"
    // gives "00000001007", that is, sequence 00000001 and factory code 007. The number is read
    // back from the row because the sequence's next value isn't known beforehand.
    const QString caixa = unidades().first().section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(caixa.size(), 11) << "eight digits of the sequence and the line's factory code";
    EXPECT_TRUE(caixa.endsWith(QStringLiteral("007")));
    EXPECT_EQ(unidades(), QStringList{caixa + QStringLiteral(" 12.345 1")});
    // Comparing the whole file, not a part of it, also fails on a second label or on leftovers.
    // The box number comes from the database row, so the label and the record must agree on it.
    EXPECT_EQ(etiquetasImpressas(), QStringLiteral("^XA^FO20,20^FD%1 12.345 kg^FS^XZ\r\n").arg(caixa));
    EXPECT_TRUE(operador.mensagens.isEmpty()) << mostrado();
    EXPECT_FALSE(terminal->BitBtn3->isEnabled()) << "the next box needs a new weighing";
}

// Closing while the box's label run goes on: refused, the window stays; accepted, the window
// waits for the run's end (its steps on this thread go on) and closes then, the label complete.
TEST_F(Producao, FecharDuranteAImpressaoEsperaOFimDaGeracao)
{
    balancaPesando(QStringLiteral("12.345"));
    produzindo(QStringLiteral("1020"));
    ASSERT_TRUE(espera([&] { return confirmada(); })) << mostrado();
    terminal->BitBtn3->click();
    // The rest of the test needs the run still open when the click returns. Had it already ended,
    // there would be no question for the operator to answer.
    ASSERT_TRUE(operacoes().requisicao().geracaoEmAndamento());
    // The answer is queued before close(), because the question comes up and is answered inside
    // that call.
    operador.respostas << mrNo;
    terminal->close();
    EXPECT_TRUE(terminal->isVisible()) << "the operator chose to stay";
    ASSERT_FALSE(operador.mensagens.isEmpty());
    EXPECT_TRUE(operador.mensagens.last().texto.startsWith(QStringLiteral("Há etiquetas sendo impressas.")));
    // The run is checked again before the second close. If it had ended meanwhile, that close
    // would have nothing to wait for and the visibility check after it would fail for another
    // reason.
    ASSERT_TRUE(operacoes().requisicao().geracaoEmAndamento()) << "the confirmation panel keeps the run going";
    operador.respostas << mrYes;
    terminal->close();
    EXPECT_TRUE(terminal->isVisible()) << "not before the run has ended";
    // The accepted close takes effect later: espera lets this thread's events go on, the run
    // finishes its steps, and the window hides only then.
    ASSERT_TRUE(espera([&] { return !terminal->isVisible(); }, 10000));
    EXPECT_EQ(unidades().size(), 1);
    EXPECT_FALSE(etiquetasImpressas().isEmpty());
}

// Automatic weighing: the stable weight itself confirms, once per box, and the unit recorded
// holds what its label shows.
TEST_F(Producao, PesagemAutomaticaGravaAUnidadeDaEtiqueta)
{
    // The item gets another layout, whose label is one field of values joined by "|". This lets
    // the test compare the whole label with a text built from the recorded row.
    BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.item_tabela_pcp SET id_layout_exp = 951 "
                                       "WHERE id_item_tabela_pcp = 9000"));
    balancaPesando(QStringLiteral("8.200"));
    produzindo(QStringLiteral("1020"));
    terminal->CheckBox2->setChecked(true);
    ASSERT_TRUE(espera([&] { return etiquetasNoArquivo() > 0; }, 10000)) << mostrado();
    QTest::qWait(1500); // the box still lies on the scale: no second label for it
    ASSERT_EQ(etiquetasNoArquivo(), 1) << etiquetasImpressas().toStdString();
    // The query builds the text expected on the label, in its order: product code, box number, net
    // weight, gross weight (net plus total tare), box tare, production date and expiry date. The
    // coalesce calls matter: with a null tare the sum would be null, and concat_ws leaves nulls
    // out, so the later fields would move up one place.
    const QStringList gravada = linhas(QStringLiteral(
        "SELECT concat_ws('|', p.codigo_produto, le.numero_caixa, to_char(le.peso, 'FM990.000'), "
        "to_char(le.peso + coalesce(le.tara_total, 0), 'FM990.000'), to_char(coalesce(le.tara_caixa, 0), 'FM990.000'), "
        "to_char(le.data_producao, 'YYYY-MM-DD'), to_char(le.data_validade, 'YYYY-MM-DD')) "
        "FROM norta_pcp.lote_entrada le JOIN norta_ven.produto p ON p.sequencial_produto = le.sequencial_produto "
        "WHERE le.id_item_tabela_pcp = 9000"));
    ASSERT_EQ(gravada.size(), 1);
    EXPECT_EQ(etiquetasImpressas(), QStringLiteral("^XA^FD%1^FS^XZ\r\n").arg(gravada.first()));
    // The comparison above shows only that label and row agree. These checks pin the values
    // themselves: with no tare, the 8.200 read is both net and gross, and the box tare is 0.000.
    EXPECT_TRUE(gravada.first().startsWith(QStringLiteral("1020|"))) << gravada.first().toStdString();
    EXPECT_TRUE(gravada.first().contains(QStringLiteral("|8.200|8.200|0.000|")));
    // The day is taken from the window, not from this machine's clock, since it is the print date
    // the unit was made with. The expiry falls 30 days later: 2026-01-10 gives 2026-02-09.
    const QDate hoje = terminal->AdrockDateTimeEdit1->date();
    EXPECT_TRUE(gravada.first().endsWith(hoje.toString(Qt::ISODate) + QLatin1Char('|')
                                         + hoje.addDays(30).toString(Qt::ISODate)));
}

// The box taken off (the scale moving back to zero) and another one put on: a second label with the next box number.
TEST_F(Producao, NovaCaixaNaBalancaImprimeOProximoNumero)
{
    // Each step of the script is a weight, a state letter (E when stable) and how long it lasts.
    // The second box first shows 9.100 unsettled and then stable, and the last step is long enough
    // to keep it on the scale until the test ends.
    balancaComRoteiro("8.200 E 3000\n0.000 I 1500\n9.100 I 500\n9.100 E 60000\n");
    produzindo(QStringLiteral("1020"));
    terminal->CheckBox2->setChecked(true);
    // The wait accepts two or more units, so a surplus box doesn't turn into a timeout. The exact
    // count is checked after another second, when a wrong third one would have appeared.
    ASSERT_TRUE(espera([&] { return unidades().size() >= 2; }, 15000))
        << mostrado() << unidades().join(',').toStdString();
    QTest::qWait(1000);
    const QStringList feitas = unidades();
    ASSERT_EQ(feitas.size(), 2);
    EXPECT_TRUE(feitas[0].endsWith(QStringLiteral(" 8.200 1")));
    EXPECT_TRUE(feitas[1].endsWith(QStringLiteral(" 9.100 1")));
    // The first eight characters are the sequence, without the factory code that follows. They are
    // compared as numbers, so a carry works too: 00000099 is followed by 00000100.
    const qint64 primeira = feitas[0].left(8).toLongLong(), segunda = feitas[1].left(8).toLongLong();
    EXPECT_EQ(segunda, primeira + 1) << feitas.join(',').toStdString();
    // Every label run writes the station's printer file afresh: it holds the second box now.
    EXPECT_TRUE(espera([&] {
        // The second unit can be recorded before its label run ends, and until then the file may
        // still hold the first box, so the text is awaited.
        return etiquetasImpressas().contains(feitas[1].section(QLatin1Char(' '), 0, 0) + QStringLiteral(" 9.100 kg"));
    })) << etiquetasImpressas().toStdString();
}

// The item of a programmed order whose planned boxes are made is closed at the next stable weight.
TEST_F(Producao, ItemConcluidoQuandoOProduzidoAlcancaOPlanejado)
{
    // With a plan of 1 counted in units, the first box already reaches it. The order is dated
    // today to make it a programmed one.
    BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.item_tabela_pcp SET quantidade_produzir = 1, "
                                       "tipo_unidade_medida = 'U' WHERE id_item_tabela_pcp = 9000;"
                                       "UPDATE norta_pcp.tabela_pcp SET data_programacao = current_date "
                                       "WHERE id_tabela_pcp = 900"));
    balancaComRoteiro("8.200 E 3000\n0.000 I 1500\n9.100 E 60000\n");
    produzindo(QStringLiteral("1020"));
    terminal->CheckBox2->setChecked(true);
    ASSERT_TRUE(espera([&] { return unidades().size() == 1; }, 10000)) << mostrado();
    // Recording the last planned box does not close the item by itself: it is still "A" here. The
    // first box's remaining time and the empty scale leave room for this read before 9.100 becomes
    // stable.
    EXPECT_EQ(linhas(QStringLiteral("SELECT situacao FROM norta_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = 9000")),
              QStringList{QStringLiteral("A")});
    EXPECT_TRUE(espera(
        [&] {
            return linhas(
                       QStringLiteral("SELECT situacao FROM norta_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = 9000"))
                == QStringList{QStringLiteral("C")};
        },
        10000))
        << mostrado();
    // The 9.100 box must close the item without being recorded, so the count is read again after a
    // second in which a late unit would show.
    QTest::qWait(1000);
    EXPECT_EQ(unidades().size(), 1) << mostrado() << unidades().join(',').toStdString();
    EXPECT_NE(mostrado().find("Item já concluído!"), std::string::npos) << mostrado();
}

// The company's setting empties the product field after every box.
TEST_F(Producao, ConfirmarProdutoEsvaziaOCampoAposACaixa)
{
    BancoTeste::executa(
        QStringLiteral("UPDATE norta_pcp.parametros SET confirmar_produto_saida_prod = 1 WHERE codigo_empresa = 1"));
    balancaPesando(QStringLiteral("12.345"));
    produzindo(QStringLiteral("1020"));
    ASSERT_TRUE(espera([&] { return confirmada(); })) << mostrado();
    // The field must still hold the code before the confirmation. Otherwise the empty field at the
    // end could not be put down to the box.
    EXPECT_EQ(terminal->Edit2->text(), QStringLiteral("1020"));
    terminal->BitBtn3->click();
    ASSERT_TRUE(espera([&] { return etiquetasNoArquivo() == 1; }, 10000)) << mostrado();
    EXPECT_TRUE(terminal->Edit2->text().isEmpty());
}

// A request/reply scale on a serial line: each confirmation asks for one reading, whose answer
// confirms the box.
// A box made from a pre-label (F9) of a pre-weighed product: the pre-label names the product and
// its pieces, locks both, and the box records its automatic production with the reading, the
// pieces and the net grams.
TEST_F(Producao, CaixaDaPreEtiquetaGravaSuaProducaoAutomatica)
{
    // A failed ASSERT returns from the test at once, so the product's flag is put back by a guard
    // that runs on every exit. Left at 1, it would change how later tests treat product 20.
    const auto semPrePesagem = qScopeGuard([] {
        BancoTeste::executa(
            QStringLiteral("UPDATE norta_ven.produto SET utiliza_pre_pesagem = NULL WHERE sequencial_produto = 20"));
    });
    // The rows of an earlier run go first, the production before the pre-label it names, so that
    // id 9100 can be inserted again. The pre-label's 3 pieces lie within the item's limits of 1 to
    // 10.
    BancoTeste::executa(QStringLiteral(R"SQL(
UPDATE norta_ven.produto SET utiliza_pre_pesagem = 1 WHERE sequencial_produto = 20;
DELETE FROM norta_pcp.producao_automatica WHERE id_pre_etiqueta = 9100;
DELETE FROM norta_pcp.pre_etiqueta WHERE id_pre_etiqueta = 9100;
INSERT INTO norta_pcp.pre_etiqueta (id_pre_etiqueta, id_linha_producao, sequencial_produto, id_tabela_pcp, pecas)
  VALUES (9100, 16, 20, 900, 3);
UPDATE norta_pcp.item_tabela_pcp SET qtd_minima_pecas = 1, qtd_maxima_pecas = 10 WHERE id_item_tabela_pcp = 9000;
)SQL"));
    balancaPesando(QStringLiteral("12.500"));
    // The terminal is only opened on the line, with no product typed, because the pre-label has to
    // supply it. The line is the one stored in the pre-label, 16.
    abreNaLinha(16);
    const QString leitura = QStringLiteral("0000010200000009100");
    // The step must be in place before F9, since the key press does not return while the modal
    // dialog is open. It is prepended to run ahead of any steps already queued. It types the
    // reading, whose last digits are the pre-label's id 9100, and ends it with Enter.
    operador.passosModais.prepend([&](QDialog &dialogo) {
        auto *campo = dialogo.findChild<QLineEdit *>(QStringLiteral("edtEtiqueta"));
        campo->setFocus();
        QTest::keyClicks(campo, leitura);
        QTest::keyClick(campo, Qt::Key_Return);
        return dialogo.result();
    });
    ASSERT_TRUE(terminal->btnLerPreEtiqueta->isEnabled());
    // F9 pressed where the operator's focus is, as at the station.
    QWidget *foco = QApplication::focusWidget();
    // focusWidget() is null when no widget has the focus, and the key then goes to the window
    // itself.
    QTest::keyClick(foco ? foco : terminal.get(), Qt::Key_F9);
    ASSERT_TRUE(operador.modaisExibidos.contains(QStringLiteral("F_LeituraPreEtiqueta"))) << mostrado();
    EXPECT_EQ(terminal->Edit2->text(), QStringLiteral("1020"));
    EXPECT_TRUE(terminal->Edit2->isReadOnly());
    EXPECT_EQ(terminal->AdrockSpinEdit1->value(), 3);
    EXPECT_TRUE(terminal->AdrockSpinEdit1->isReadOnly());
    ASSERT_TRUE(espera([&] { return confirmada(); })) << mostrado();
    terminal->BitBtn3->click();
    ASSERT_TRUE(espera([&] { return !unidades().isEmpty(); }, 10000)) << mostrado();
    const QStringList automatica = linhas(QStringLiteral(
        "SELECT a.string_plc || ' ' || a.id_linha_producao || ' ' || a.id_tabela_pcp || ' ' || l.quantidade "
        "FROM norta_pcp.producao_automatica a JOIN norta_pcp.lote_entrada l ON l.id_lote_entrada = a.id_lote_entrada "
        "WHERE a.id_pre_etiqueta = 9100"));
    EXPECT_EQ(automatica, QStringList{QStringLiteral("0000010200000009100%03%12500g 16 900 3")}) << mostrado();
    // The unit is recorded before its label request ends, so the unlocking and the cleared
    // pre-label id are checked only once the request is over.
    ASSERT_TRUE(espera([&] { return !operacoes().requisicao().v_gera_etiqueta; }, 10000));
    EXPECT_FALSE(terminal->Edit2->isReadOnly()) << "the next box names its product again";
    EXPECT_DOUBLE_EQ(operacoes().dadosPesagem.vPreEtiquetasID, 0);
}

TEST_F(Producao, BalancaDePedidoERespostaLeUmaVezPorConfirmacao)
{
    // This simulator replaces the one held so far, which is destroyed on the assignment. It runs
    // on a pseudo-terminal, and its reply is the port name written into the scale's settings
    // below.
    simulador = std::make_unique<Simulador>(
        QStringList{QStringLiteral("--porta"), QStringLiteral("0"), QStringLiteral("--pty"), QStringLiteral("--peso"),
                    QStringLiteral("12.345"), QStringLiteral("--comando-leitura"), QStringLiteral("5")},
        QStringLiteral("serial scale on"));
    ASSERT_FALSE(simulador->resposta.isEmpty()) << simulador->saida.toStdString();
    // The read command stored here, 5, has to match the one given to the simulator, or the scale
    // would not answer. The settings are written before production starts on the line.
    BancoTeste::executa(
        QStringLiteral("UPDATE norta_pcp.parametro_balanca_item SET comunicacao = 'S', porta = '%1', "
                       "protocolo_captura_peso = 1, comando_leitura_balanca = 5, tamanho_buffer = 0, "
                       "posicoes_estab = 2, posicoes_peso = 3, inicio_string = 2, fim_string = 13, "
                       "caracter_estab = 'E', caracter_zerada = 'I', tamanho_string = 6, numero_decimais = 3, "
                       "utiliza_estabilizacao_balanca = 1, quantidade_verificacao_peso = 2, detectar_porta_serial = 0 "
                       "WHERE id_parametro_balanca_item = 71")
            .arg(simulador->resposta));
    produzindo(QStringLiteral("1020"));
    int respostas = 0;
    PacoteDados *pacotes = operacoes().balanca().ComDataPacketBalanca;
    ASSERT_NE(pacotes, nullptr);
    // The packets are counted at the point where they arrive, so an extra reading is noticed even
    // if it records nothing.
    QObject::connect(pacotes, &PacoteDados::Packet, terminal.get(), [&respostas](const QString &) { ++respostas; });
    QTest::qWait(500);
    EXPECT_EQ(respostas, 0) << "the scale sends nothing unasked";
    for (int caixa = 1; caixa <= 2; ++caixa) {
        ASSERT_TRUE(espera([&] { return terminal->BitBtn3->isEnabled(); }, 6000)) << mostrado();
        terminal->BitBtn3->click();
        ASSERT_TRUE(espera([&] { return unidades().size() == caixa; }, 6000)) << mostrado();
        // The short wait lets a surplus answer arrive before counting. The total must follow the
        // boxes: 1 after the first, 2 after the second.
        QTest::qWait(300);
        EXPECT_EQ(respostas, caixa) << "one reading asked for and answered per confirmation";
    }
    EXPECT_TRUE(unidades().last().endsWith(QStringLiteral(" 12.345 1")));
}

// The print date against the company's 3 days around today, both bounds included.
struct CasoData {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must differ from case to case.
    const char *nome;
    // Days added to the date the window shows once the product is entered; negative values go
    // back.
    int dias;
    bool aceita;
};

class DataDeImpressao : public Producao, public ::testing::WithParamInterface<CasoData> { };

TEST_P(DataDeImpressao, SoDentroDosDiasDaEmpresaImprime)
{
    balancaPesando(QStringLiteral("12.345"));
    produzindo(QStringLiteral("1020"));
    ASSERT_TRUE(espera([&] { return confirmada(); }));
    terminal->AdrockDateTimeEdit1->setDate(terminal->AdrockDateTimeEdit1->date().addDays(GetParam().dias));
    // A disabled button ignores click(), and the date check would then not run. Enabling it here
    // makes the click count whatever the date change did to the button.
    terminal->BitBtn3->setEnabled(true);
    terminal->BitBtn3->click();
    if (GetParam().aceita) {
        ASSERT_TRUE(espera([&] { return etiquetasNoArquivo() == 1; }, 10000)) << mostrado();
        EXPECT_EQ(unidades().size(), 1);
        EXPECT_TRUE(operador.mensagens.isEmpty()) << mostrado();
        return;
    }
    // A refusal leaves no record or label to wait for, so a fixed time passes before checking that
    // none was made.
    QTest::qWait(300);
    EXPECT_TRUE(unidades().isEmpty());
    EXPECT_TRUE(etiquetasImpressas().isEmpty());
    ASSERT_FALSE(operador.mensagens.isEmpty());
    EXPECT_TRUE(operador.mensagens.last().texto.startsWith(QStringLiteral("Data de Impressão não permitida!")))
        << mostrado();
}

// Each bound is tried from both sides: 3 days away prints, 4 days away is refused, before and
// after today alike.
INSTANTIATE_TEST_SUITE_P(Limites, DataDeImpressao,
                         ::testing::Values(CasoData{"TresDiasAntes", -3, true}, CasoData{"TresDiasDepois", 3, true},
                                           CasoData{"QuatroDiasAntes", -4, false},
                                           CasoData{"QuatroDiasDepois", 4, false}),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// A weighing refused by a check: nothing recorded, nothing printed, the operator told why.
struct CasoRecusa {
    const char *nome;
    const char *sql; // the setting that refuses
    const char *produto;
    const char *liquido; // the net weight shown
    const char *mensagem;
};

class Recusa : public Producao, public ::testing::WithParamInterface<CasoRecusa> { };

TEST_P(Recusa, NadaGravaNemImprime)
{
    const CasoRecusa &caso = GetParam();
    BancoTeste::executa(QString::fromUtf8(caso.sql));
    produzindo(QString::fromUtf8(caso.produto));
    confirmaComPeso(QString::fromUtf8(caso.liquido));
    QTest::qWait(500);
    // The cases use different products, 1020 on item 9000 and 1021 on item 9001, so both items are
    // checked for units.
    EXPECT_TRUE(unidades(9000).isEmpty());
    EXPECT_TRUE(unidades(9001).isEmpty());
    EXPECT_TRUE(etiquetasImpressas().isEmpty());
    EXPECT_TRUE(QString::fromStdString(mostrado()).contains(QString::fromUtf8(caso.mensagem))) << mostrado();
}

// The negative weight needs no setting, and "SELECT 1" fills its place without changing anything.
// The refused weights lie one gram past their limits, -0.001 below zero and 10.501 above 10.500,
// so a rounded comparison would let them through.
INSTANTIATE_TEST_SUITE_P(
    Verificacoes, Recusa,
    ::testing::Values(CasoRecusa{"SemDiasLimite",
                                 "UPDATE norta_pcp.parametros SET dias_limite_producao = 0 WHERE codigo_empresa = 1",
                                 "1020", "12.345", "É necessário parametrizar \"Dias Limite de Produção\""},
                      CasoRecusa{"PesoNegativo", "SELECT 1", "1020", "-0.001", "Peso Líquido inválido!"},
                      CasoRecusa{"PesoPadraoVariavelAcimaDoLimite",
                                 "UPDATE norta_rh.funcionario SET utiliza_peso_padrao = 1 WHERE codigo_funcionario = 1",
                                 "1021", "10.501", "Deve estar entre 9.500 Kg e 10.500 Kg !"}),
    [](const auto &caso) { return std::string(caso.param.nome); });

// The variable standard weight at its bounds records the product's standard net weight and
// keeps the weight read.
class PesoPadraoVariavel : public Producao, public ::testing::WithParamInterface<const char *> { };

TEST_P(PesoPadraoVariavel, GravaOPesoPadraoComALeitura)
{
    BancoTeste::executa(
        QStringLiteral("UPDATE norta_rh.funcionario SET utiliza_peso_padrao = 1 WHERE codigo_funcionario = 1"));
    produzindo(QStringLiteral("1021"));
    // Without this box checked the weight would be recorded as read, and the checks below would
    // say nothing about the standard weight.
    ASSERT_TRUE(terminal->cbPesoPadraoVariavel->isChecked()) << mostrado();
    confirmaComPeso(QString::fromUtf8(GetParam()));
    ASSERT_TRUE(espera([&] { return etiquetasNoArquivo() == 1; }, 10000)) << mostrado();
    EXPECT_TRUE(etiquetasImpressas().contains(QStringLiteral(" 10.000 kg"))) << etiquetasImpressas().toStdString();
    // Both weights are read from the same row: for the case "9.500" it must give "10.000 9.500",
    // the standard weight first and the reading kept beside it.
    EXPECT_EQ(
        linhas(QStringLiteral("SELECT to_char(peso, 'FM990.000') || ' ' || to_char(peso_padrao_real, 'FM990.000') "
                              "FROM norta_pcp.lote_entrada WHERE id_item_tabela_pcp = 9001")),
        QStringList{QStringLiteral("10.000 ") + QString::fromUtf8(GetParam())});
}

// The names go by position: the first value is "Minimo" and any other "Maximo". A third value
// would repeat a name, which GoogleTest rejects, so it needs a name of its own here.
INSTANTIATE_TEST_SUITE_P(Limites, PesoPadraoVariavel, ::testing::Values("9.500", "10.500"),
                         [](const auto &caso) { return caso.index == 0 ? "Minimo" : "Maximo"; });

} // namespace
