// The terminal window: its opening over the login's line, the function keys, the print date,
// the separators it leaves behind, and the production order it finds for a product.
#include "janelaterminal.h"

#include "common/comboconsulta.h"
#include "dialogs/tf_impressaoetiquetasaldoproducao.h"
#include "host/despachanteidioma.h"
#include "login/tf_impressaoetiquetaslogin.h"
#include "platform/db/query.h"
#include "platform/rtl/formatsettings.h"
#include "platform/ui/abort.h"
#include "platform/ui/manipulador.h"
#include "suporte/bancoteste.h"
#include "suporte/consulta.h"
#include "suporte/interacaoroteirizada.h"
#include "suporte/pseudoterminal.h"
#include "terminal/linha/configuracaolinha.h"
#include "terminal/ordem/ordemproducao.h"
#include "terminal/pesagem/pesagem.h"
#include "terminal/produto/produtoterminal.h"
#include "terminal/terminal.h"
#include "terminal/tf_impressaoetiquetas.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// Drives the real terminal window over a test database, with operador recording its messages and
// answering its dialogs. The tests prepare rows, call abreTerminal, act through widgets or
// handlers, and read the outcome from captions, lamps and the records behind operacoes(). Ordens
// fills in production orders, while the three capture fixtures point scale row 71 at a socket, a
// pseudo-terminal or a weight file. Those fixtures change the database before the base SetUp and
// restore the connection or the scale model after the base TearDown.
TEST_F(JanelaTerminal, AbreComOsParametrosDaLinhaEABalancaDaEstacao)
{
    abreTerminal();
    EXPECT_EQ(terminal->windowTitle(), QStringLiteral("Saída da Produção"));
    EXPECT_TRUE(operador.mensagens.isEmpty());
    EXPECT_TRUE(terminal->B_Producao->isEnabled());
    EXPECT_EQ(terminal->cmbBalanca->currentText(), QStringLiteral("Balança 1"));
    EXPECT_EQ(operacoes().dadosLinha.Origem, QStringLiteral("P"));
    EXPECT_EQ(terminal->Label15->text(), QStringLiteral("Desossa"));
    EXPECT_EQ(operacoes().dadosLinha.v_especieMovimento, QStringLiteral("PRD"));
    EXPECT_DOUBLE_EQ(operacoes().dadosLinha.tipo_movimento, 51);
    EXPECT_EQ(operacoes().dadosLinha.nomeTerminal, QStringLiteral("TERMINAL-TESTE"));
    EXPECT_FALSE(terminal->Edit2->isEnabled());
    EXPECT_EQ(terminal->AdrockDateTimeEdit1->date(), QDate::currentDate());
}

TEST_F(JanelaTerminal, SemBalancaNaEstacaoAvisaEDesligaAProducao)
{
    // The station's name comes from this environment variable, which belongs to the whole process.
    // It is put back right after the window opens and before the first ASSERT, so a failure here
    // cannot leave the wrong station to later tests.
    qputenv("ClientName", "OUTRA-ESTACAO");
    abreTerminal();
    qputenv("ClientName", "TERMINAL-TESTE");
    ASSERT_EQ(operador.mensagens.size(), 1);
    EXPECT_EQ(operador.mensagens.first().texto,
              QStringLiteral("ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."));
    EXPECT_FALSE(terminal->B_Producao->isEnabled());
}

TEST_F(JanelaTerminal, DataDeImpressaoDeAmanhaVoltaParaADataDoServidorAoSairDoCampo)
{
    abreTerminal();
    terminal->Checkbox_Data->click();
    ASSERT_TRUE(terminal->AdrockDateTimeEdit1->isEnabled());
    // The date is checked on leaving the field, so the field needs the focus before its date is
    // changed.
    terminal->AdrockDateTimeEdit1->setFocus();
    terminal->AdrockDateTimeEdit1->setDate(QDate::currentDate().addDays(1));
    EXPECT_FALSE(operacoes().dadosPesagem.pesagemAtiva) << "a date being changed stops the weighing";
    // The product field is off when the terminal opens, and a disabled widget cannot take the
    // focus that has to leave the date.
    terminal->Edit2->setEnabled(true);
    terminal->Edit2->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(operador.mensagens.size(), 1);
    EXPECT_EQ(operador.mensagens.first().texto, QStringLiteral(" Data Não Pode Ser Maior Que A Atual !"));
    EXPECT_EQ(terminal->AdrockDateTimeEdit1->date(), QDate::currentDate());

    // Cleared so that the next check on messages speaks for the accepted date alone.
    operador.mensagens.clear();
    terminal->AdrockDateTimeEdit1->setFocus();
    terminal->AdrockDateTimeEdit1->setDate(QDate::currentDate()); // today, whatever the time, is accepted
    terminal->Edit2->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(operador.mensagens.isEmpty());
    // F1 is not pressed in this test: the flag was off while the date was being changed and is on
    // again because the date was settled.
    EXPECT_TRUE(operacoes().dadosPesagem.pesagemAtiva);
}

// Counts the clicked signals of five buttons. Some keys are tried twice, first with their button
// or panel unavailable and then available, so a count of 1 proves both that the key works and that
// it was held back.
TEST_F(JanelaTerminal, TeclasDeFuncaoRodamAAcaoDoBotaoOuSoQuandoPode)
{
    abreTerminal();
    int lote = 0, confirma = 0, tara = 0, pallet = 0, reabre = 0;
    QObject::connect(terminal->b_confirmaLote, &QPushButton::clicked, [&] { ++lote; });
    QObject::connect(terminal->BitBtn3, &QPushButton::clicked, [&] { ++confirma; });
    QObject::connect(terminal->B_Tara, &QToolButton::clicked, [&] { ++tara; });
    QObject::connect(terminal->b_pallet, &QPushButton::clicked, [&] { ++pallet; });
    QObject::connect(terminal->b_reabrirpallet, &QPushButton::clicked, [&] { ++reabre; });
    auto tecla = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // A real key press goes to the widget with the focus; the window itself takes it when
        // nothing has the focus.
        QWidget *alvo = QApplication::focusWidget() ? QApplication::focusWidget() : terminal.get();
        QTest::keyClick(alvo, k, m);
    };

    // The keys arrive at the grid of the last boxes (a combo box would take F4 for its list).
    terminal->DBCtrlGrid1->setFocus();
    terminal->BitBtn3->setEnabled(false);
    tecla(Qt::Key_F5); // the lot panel is hidden: F5 runs the print confirmation, which checks its own state
    terminal->pnlLoteAbate->show();
    tecla(Qt::Key_F5); // now the lot confirmation can take the focus
    // One F5 went to each action. The print confirmation was counted although BitBtn3 was
    // disabled, so its disabled state does not hold F5 back, unlike B_Tara with Alt+F6 below.
    EXPECT_EQ(confirma, 1);
    EXPECT_EQ(lote, 1);

    terminal->B_Tara->setEnabled(false);
    // Alt+F6 is the tare and plain F6 reopens a pallet, so the modifier has to be told apart. Of
    // the two presses the first meets a disabled button and must not count.
    tecla(Qt::Key_F6, Qt::AltModifier);
    terminal->B_Tara->setEnabled(true);
    tecla(Qt::Key_F6, Qt::AltModifier);
    EXPECT_EQ(tara, 1);

    tecla(Qt::Key_F4);
    tecla(Qt::Key_F6);
    EXPECT_EQ(pallet + reabre, 0) << "the pallet panel is hidden";
    terminal->PnlPallet->show();
    tecla(Qt::Key_F4);
    tecla(Qt::Key_F6);
    EXPECT_EQ(pallet, 1);
    EXPECT_EQ(reabre, 1);
    // The last key pressed is kept as the plain Qt key code.
    EXPECT_EQ(operacoes().dadosPesagem.teclaPressionada, int(Qt::Key_F6));
}

// F9 reads a pre-label only while weighing: before F1 the operator is told so.
TEST_F(JanelaTerminal, F9SemPesagemAtivaAvisa)
{
    abreTerminal();
    QString texto;
    // The step has to be queued before the key is pressed: the dialog blocks the test until it is
    // answered, and its text can be read only while it is open. The returned value becomes the
    // dialog's result.
    operador.passosModais << [&](QDialog &dialogo) {
        texto = dialogo.findChild<QLabel *>(QStringLiteral("lblMsg"))->text();
        return static_cast<int>(mrOk);
    };
    terminal->DBCtrlGrid1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    EXPECT_EQ(operador.modaisExibidos, QStringList{QStringLiteral("F_MensagemPadrao")});
    EXPECT_EQ(texto, QStringLiteral("Atenção! Pesagem não esta ativa!"));
}

// The language chosen while the terminal is open: its captions, the origin of the line and the
// messages it gives from then on are in that language; back to 1, Portuguese again.
struct CasoIdioma {
    // The expected texts are held as UTF-8 bytes and turned into QString with fromUtf8 when
    // compared. The fields are filled by position in the list of cases, so a new caption must be
    // added in the same place in each case.
    int idioma;
    const char *titulo, *producao, *balanca, *pesoPadrao, *origem, *todos, *avisoF9;
};

// Googletest finds this function by the type's namespace and uses it to name the case in its
// output; without it the struct would be printed as raw bytes.
void PrintTo(const CasoIdioma &caso, std::ostream *saida)
{
    *saida << "idioma " << caso.idioma;
}

class IdiomaDoTerminal : public JanelaTerminal, public ::testing::WithParamInterface<CasoIdioma> { };

TEST_P(IdiomaDoTerminal, TrocaComOTerminalAbertoTraduzLegendasEMensagens)
{
    const CasoIdioma caso = GetParam();
    abreTerminal();
    DespachanteIdioma despachante;
    despachante.setActiveLanguage(caso.idioma);
    // The language change reaches the widgets as posted events. No event loop is running here, so
    // the pending ones are delivered now, for all objects, before the captions are compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(terminal->windowTitle(), QString::fromUtf8(caso.titulo));
    EXPECT_EQ(terminal->B_Producao->text(), QString::fromUtf8(caso.producao));
    EXPECT_EQ(terminal->lblBalanca->text(), QString::fromUtf8(caso.balanca));
    EXPECT_EQ(terminal->CheckBox5->text(), QString::fromUtf8(caso.pesoPadrao));
    EXPECT_EQ(terminal->Label15->text(), QString::fromUtf8(caso.origem));
    EXPECT_EQ(terminal->cmbItens->itemText(0), QString::fromUtf8(caso.todos));
    EXPECT_EQ(terminal->cmbBalanca->currentText(), QStringLiteral("Balança 1")) << "the database's text stays";
    QString texto;
    operador.passosModais << [&](QDialog &dialogo) {
        texto = dialogo.findChild<QLabel *>(QStringLiteral("lblMsg"))->text();
        return static_cast<int>(mrOk);
    };
    terminal->DBCtrlGrid1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    EXPECT_EQ(texto, QString::fromUtf8(caso.avisoF9));
    // The way back is checked in each case, and it also leaves Portuguese for the tests that
    // follow, which compare Portuguese captions.
    despachante.setActiveLanguage(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(terminal->B_Producao->text(), QStringLiteral("<F1> Pr&odução"));
}

// Captions the terminal writes while running (F1, the line's origin, the weighing panel) were
// written in English here; a switch to Spanish still finds their source.
TEST_F(JanelaTerminal, LegendasEscritasEmOutroIdiomaSeguemATroca)
{
    DespachanteIdioma despachante;
    // The language is set before the window opens, so the captions written at run time are in
    // English from the start. The change to Spanish then has to start from their source text,
    // since the English on the screen is no key for a translation.
    despachante.setActiveLanguage(3);
    abreTerminal();
    ASSERT_EQ(terminal->B_Producao->text(), QStringLiteral("<F1> Pr&oduction"));
    despachante.setActiveLanguage(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(terminal->B_Producao->text(), QStringLiteral("<F1> Pr&oducción"));
    EXPECT_EQ(terminal->Label15->text(), QStringLiteral("Desosado"));
    despachante.setActiveLanguage(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(terminal->B_Producao->text(), QStringLiteral("<F1> Pr&odução"));
    EXPECT_EQ(terminal->lblConfirmaPesagem->text(), QStringLiteral("Pesagem\nRealizada"));
}

// Case 1 selects the language already in use and must change nothing. The text for all items is
// the same in Portuguese and Spanish, so for that caption only the English case shows a
// translation.
INSTANTIATE_TEST_SUITE_P(
    Idiomas, IdiomaDoTerminal,
    ::testing::Values(CasoIdioma{1, "Saída da Produção", "<F1> Pr&odução", "Balança", "Peso Padrão", "Desossa", "Todos",
                                 "Atenção! Pesagem não esta ativa!"},
                      CasoIdioma{2, "Salida de la Producción", "<F1> Pr&oducción", "Balanza", "Peso Estándar",
                                 "Desosado", "Todos", "¡Atención! ¡El pesaje no está activo!"},
                      CasoIdioma{3, "Production Output", "<F1> Pr&oduction", "Scale", "Standard Weight", "Deboning",
                                 "All", "Attention! Weighing is not active!"}));

// A line change leaves the standard weight with the scale switch and the confirmation off.
TEST_F(JanelaTerminal, TrocaDeLinhaDeixaAChaveDaBalancaDesligada)
{
    abreTerminal();
    // The standard weight box is made usable by hand, because click() would not tick it while it
    // is disabled.
    terminal->CheckBox5->setEnabled(true);
    terminal->CheckBox5->setVisible(true);
    terminal->CheckBox5->click();
    ASSERT_TRUE(terminal->CheckBox5->isChecked());
    escolheLinha(11);
    // With the terminal already open, choosing a line is followed by this handler, which does the
    // work of the change. A line chosen before abreTerminal needs no such call.
    operacoes().linha().DBLookupComboBox2CloseUp();
    EXPECT_FALSE(terminal->CheckBox5->isChecked());
    EXPECT_FALSE(terminal->b_Liga->isChecked());
    EXPECT_FALSE(terminal->LedConfirma->property("acesa").toBool());
    EXPECT_FALSE(terminal->BitBtn3->isEnabled());
}

// The separators are process-wide: the terminal works with a decimal point, the rest of the
// process with a decimal comma. The check comes after the window is both closed and destroyed.
TEST_F(JanelaTerminal, SeparadoresDoProcessoVoltamAoFechar)
{
    abreTerminal();
    EXPECT_EQ(FormatSettings::atual()->DecimalSeparator, QLatin1Char('.'));
    EXPECT_EQ(FormatSettings::atual()->ThousandSeparator, QLatin1Char(','));
    terminal->close();
    terminal.reset();
    EXPECT_EQ(FormatSettings::atual()->DecimalSeparator, QLatin1Char(','));
    EXPECT_EQ(FormatSettings::atual()->ThousandSeparator, QLatin1Char('.'));
}

TEST_F(JanelaTerminal, GradeDeProdutosDe400PixelsMostra7Linhas)
{
    abreTerminal();
    terminal->pnlProdutosProcessos->show(); // as on a line with stages
    terminal->ctrlProdutos->setFixedHeight(400);
    // One more pixel of width makes this a real resize; asking for the size the window already has
    // would send no resize event.
    terminal->resize(terminal->width() + 1, terminal->height());
    QCoreApplication::processEvents();
    const int altura = terminal->ctrlProdutos->verticalHeader()->defaultSectionSize();
    // The whole division counts complete rows. With a viewport of 398 pixels, for instance, a row
    // height from 50 to 56 gives 7, while 49 gives 8 and 57 gives 6.
    EXPECT_EQ(terminal->ctrlProdutos->viewport()->height() / altura, 7);
}

// With a start at 06:00, the time 05:59 on the 15th still belongs to the 14th, and 06:00 itself
// already belongs to the 15th. When no start is given the calendar day stands, even at 00:10.
TEST(DiaDeProducao, AntesDaHoraDeInicioAindaEhOntem)
{
    const QDate hoje(2026, 12, 15);
    EXPECT_EQ(ConfiguracaoLinha::diaDeProducao(hoje, QStringLiteral("05:59"), QStringLiteral("06:00")),
              hoje.addDays(-1));
    EXPECT_EQ(ConfiguracaoLinha::diaDeProducao(hoje, QStringLiteral("06:00"), QStringLiteral("06:00")), hoje);
    EXPECT_EQ(ConfiguracaoLinha::diaDeProducao(hoje, QStringLiteral("00:10"), QString()), hoje);
}

class Ordens : public JanelaTerminal {
protected:
    void SetUp() override
    {
        // Items are deleted before the orders they belong to. The tables are emptied here and not
        // after a test, so these rows stay in the database until something else removes them.
        BancoTeste::executa(QStringLiteral(R"SQL(
DELETE FROM norta_pcp.historico_horas_tabela_pcp; DELETE FROM norta_pcp.item_tabela_pcp; DELETE FROM norta_pcp.tabela_pcp;
INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao, prioridade, situacao)
  VALUES (500, 1, 10, 'Programada hoje', TRUNC(oracle.sysdate()), 5, 'A'),
         (501, 1, 10, 'Genérica', NULL, 1, 'A'),
         (502, 1, 10, 'Programada ontem', TRUNC(oracle.sysdate()) - 1, 3, 'A'),
         (600, 1, 11, 'Industrializada hoje', TRUNC(oracle.sysdate()), 5, 'A'),
         (601, 1, 11, 'Industrializada genérica', NULL, 1, 'A');
INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao)
  VALUES (5000, 500, 1, 'A', 1), (5010, 501, 1, 'A', 1), (5020, 502, 1, 'A', 1), (6000, 600, 1, 'A', 1), (6010, 601, 1, 'A', 1);
)SQL"));
        JanelaTerminal::SetUp();
    }
};

TEST_F(Ordens, ProgramadaParaODiaVemAntesDaGenericaDeMaiorPrioridade)
{
    abreTerminal();
    localiza(QStringLiteral("1001"));
    // Order 500 is for today and wins with priority 5 over 501, which has priority 1 but no date.
    // The date therefore counts before the priority when the order is chosen, while the list below
    // goes by priority alone: 1, 3, 5.
    EXPECT_DOUBLE_EQ(operacoes().produto.vIdTabelaPcP, 500);
    EXPECT_DOUBLE_EQ(operacoes().produto.generica, 0);
    // The list offers the orders of the query used, by the orders' priority.
    EXPECT_EQ(ordensListadas(), (QStringList{QStringLiteral("501"), QStringLiteral("502"), QStringLiteral("500")}));
    EXPECT_TRUE(terminal->cmbPrioridadeOP->isEnabled());
}

TEST_F(Ordens, AntesDaHoraDeInicioDoDiaProcuraAsOrdensDeOntem)
{
    const QString agora = valorDe(QStringLiteral("SELECT TO_CHAR(oracle.sysdate(), 'HH24:MI')")).toString();
    // Comparing as text is enough, since both times have two digits for hours and minutes. From
    // 23:58 on, the server's clock could reach the 23:59 set below while the test runs, and the
    // day would no longer be yesterday's.
    if (agora >= QLatin1String("23:58"))
        GTEST_SKIP() << "no start of the day after the server's time";
    BancoTeste::executa(
        QStringLiteral("UPDATE norta_pcp.parametros SET hora_inicio_dia = TO_TIMESTAMP('23:59', 'HH24:MI')"));
    abreTerminal();
    localiza(QStringLiteral("1001"));
    // The time is before 23:59, so the production day is yesterday and its order 502 is found
    // instead of today's 500.
    EXPECT_DOUBLE_EQ(operacoes().produto.vIdTabelaPcP, 502);
}

TEST_F(Ordens, LinhaDeIndustrializadosNuncaUsaAOrdemPadrao)
{
    abreTerminal();
    escolheLinha(11);
    operacoes().linha().DBLookupComboBox2CloseUp();
    localiza(QStringLiteral("1001"));
    EXPECT_DOUBLE_EQ(operacoes().produto.vIdTabelaPcP, 601) << "the priority query's order, not the programmed 600";
    EXPECT_DOUBLE_EQ(operacoes().produto.generica, 1);
}

// The search writes the list's numbers under key 9 of clausula_in. A marker row is added there by
// hand; a rebuild would clear it, so finding it after the next search proves that the list was
// kept.
TEST_F(Ordens, MesmoProdutoEItemNaoReconstroemALista)
{
    abreTerminal();
    localiza(QStringLiteral("1001"));
    localiza(QStringLiteral("1001")); // the list's first item became the product's item: settled now
    const double chave9 = conta(QStringLiteral("SELECT COUNT(*) FROM norta.clausula_in WHERE chave = 9"));
    // Makes sure the search does use key 9; otherwise the marker would survive for the wrong
    // reason.
    EXPECT_GT(chave9, 0);
    Query marca;
    marca.SQL << "INSERT INTO norta.clausula_in (chave, numero) VALUES (9, 999)";
    marca.ExecSQL();
    localiza(QStringLiteral("1001"));
    EXPECT_DOUBLE_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM norta.clausula_in WHERE chave = 9 AND numero = 999")),
                     1)
        << "the list was rebuilt";
}

TEST_F(Ordens, LinhaQueNaoDeixaEscolherMostraSoOPrimeiroItem)
{
    abreTerminal();
    escolheLinha(12);
    operacoes().linha().DBLookupComboBox2CloseUp();
    BancoTeste::executa(
        QStringLiteral("UPDATE norta_pcp.tabela_pcp SET id_linha_producao = 12 WHERE id_linha_producao = 10"));
    localiza(QStringLiteral("1001"));
    // Every order is listed; only the first by the priorities carries its item.
    EXPECT_EQ(ordensListadas(), (QStringList{QStringLiteral("501"), QStringLiteral("502"), QStringLiteral("500")}));
    QStringList itens;
    for (Query &o = operacoes().ordem().Q_OrdemProducao; !o.Eof(); o.Next())
        itens << o.FieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).AsString();
    // Order 501, with priority 1, comes first and carries item 5010. The item column of the other
    // two is empty, which reads as an empty string.
    EXPECT_EQ(itens, (QStringList{QStringLiteral("5010"), QString(), QString()}));
    EXPECT_FALSE(terminal->cmbPrioridadeOP->isEnabled());
}

// An order the list leaves out (programmed for tomorrow) does not take the only item, and an
// order with two items of the product is listed once.
TEST_F(Ordens, SoAsOrdensListadasDisputamOItemEUmaLinhaPorOrdem)
{
    abreTerminal();
    escolheLinha(12);
    operacoes().linha().DBLookupComboBox2CloseUp();
    // Order 503 has priority 0 and would come before 501 if tomorrow's orders took part. Item 5011
    // gives order 501 a second item of the same product, with item priority 2 against the 1 of
    // 5010.
    BancoTeste::executa(QStringLiteral(R"SQL(
UPDATE norta_pcp.tabela_pcp SET id_linha_producao = 12 WHERE id_linha_producao = 10;
INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao, prioridade, situacao)
  VALUES (503, 1, 12, 'Programada amanhã', TRUNC(oracle.sysdate()) + 1, 0, 'A');
INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao)
  VALUES (5030, 503, 1, 'A', 1), (5011, 501, 1, 'A', 2);
)SQL"));
    localiza(QStringLiteral("1001"));
    EXPECT_EQ(ordensListadas(), (QStringList{QStringLiteral("501"), QStringLiteral("502"), QStringLiteral("500")}));
    Query &ordens = operacoes().ordem().Q_OrdemProducao;
    ordens.First();
    // 5010 shows two things at once: 503 did not take the item, and within 501 the item with the
    // lower priority number was used.
    EXPECT_EQ(ordens.FieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).AsString(), QStringLiteral("5010"));
}

TEST_F(Ordens, TrocarDeLinhaEsvaziaAListaDeOrdens)
{
    abreTerminal();
    // The line text last emptied for lives as long as the library: two changes make sure this
    // one is a change.
    escolheLinha(11);
    operacoes().linha().DBLookupComboBox2CloseUp();
    localiza(QStringLiteral("1001"));
    // The list must hold something first, or finding it empty after the next change would prove
    // nothing.
    ASSERT_FALSE(ordensListadas().isEmpty());
    escolheLinha(12);
    operacoes().linha().DBLookupComboBox2CloseUp();
    EXPECT_TRUE(operacoes().ordem().Q_OrdemProducao.IsEmpty());
    EXPECT_FALSE(terminal->cmbPrioridadeOP->isEnabled());
    EXPECT_TRUE(terminal->Edit2->text().isEmpty());
}

} // namespace

namespace {

// The product record the weighing reads, and the balance window that follows it.
TEST_F(Ordens, DetalhesDoProdutoEJanelaDeSaldo)
{
    BancoTeste::executa(
        QStringLiteral("UPDATE norta_pcp.item_tabela_pcp SET quantidade_produzir = 100, tolerancia = 10, "
                       "data_etiqueta = TRUNC(oracle.sysdate()), dias_validade = 30 WHERE id_item_tabela_pcp = 5000"));
    abreTerminal();
    localiza(QStringLiteral("1001"));
    // The details are opened for a given order and item. The weight file tests pass 0 and no item
    // instead and still get the product's record.
    operacoes().entradaProduto().reabreDetalhesProduto(500, QStringLiteral("5000"), QStringLiteral("1001"));
    ASSERT_FALSE(operacoes().entradaProduto().Q_DetalhesProduto.IsEmpty());
    Query &d = operacoes().entradaProduto().Q_DetalhesProduto;
    EXPECT_EQ(d.FieldByName(QStringLiteral("DESCRICAO")).AsString(), QStringLiteral("COSTELA BOVINA"));
    EXPECT_DOUBLE_EQ(d.FieldByName(QStringLiteral("QUANTIDADE_PRODUZIR")).AsFloat(), 110); // with its tolerance
    // The expiry date is the item's label date, set to today above, plus its 30 days.
    EXPECT_EQ(d.FieldByName(QStringLiteral("DATA_VALIDADE")).AsDateTime().date(), QDate::currentDate().addDays(30));
    EXPECT_DOUBLE_EQ(d.FieldByName(QStringLiteral("LIMITE_PESO")).AsFloat(), 20); // no minimum, no variation
    EXPECT_EQ(d.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString(), QStringLiteral("U"));

    terminal->B_SaldoProducao->setEnabled(true);
    // The click returns while the window is still open, so the balance window does not block the
    // terminal and has to be closed by the test.
    terminal->B_SaldoProducao->click();
    ASSERT_TRUE(terminal->F_ImpressaoEtiquetaSaldoProducao->isVisible());
    terminal->F_ImpressaoEtiquetaSaldoProducao->close();
}

} // namespace

namespace {

TEST_F(JanelaTerminal, EnterNasPecasVaiParaOProdutoEPecasSemProdutoAvisam)
{
    abreTerminal();
    terminal->AdrockSpinEdit1->setEnabled(true);
    terminal->Edit2->setEnabled(true);
    // Entering the pieces field is enough to raise the message, because no product has been typed
    // yet.
    terminal->AdrockSpinEdit1->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(operador.mensagens.size(), 0); // the standard message goes through its own dialog
    EXPECT_EQ(operador.modaisExibidos, QStringList{QStringLiteral("F_MensagemPadrao")}) << "no product yet";
    // Leaving the product field enters the product: it has an order on the terminal's line.
    BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, prioridade, situacao)
  SELECT 900, 1, id_linha_producao, 'Pecas', 1, 'A' FROM norta_pcp.linha_producao WHERE id_linha_producao = %1;
INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, prioridade_producao)
  VALUES (9000, 900, 1, 'A', 1);
)SQL")
                            .arg(login->sessao.idLinha()));
    // The order inserted above is on the session's current line. Without it, leaving the product
    // field would find no order for 1001.
    terminal->Edit2->setText(QStringLiteral("1001"));
    terminal->AdrockSpinEdit1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(terminal->AdrockSpinEdit1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), terminal->Edit2);
    // The items go before their order. This test runs on the plain fixture, not on Ordens, so it
    // removes its own rows.
    BancoTeste::executa(QStringLiteral("DELETE FROM norta_pcp.item_tabela_pcp WHERE id_tabela_pcp = 900;"
                                       "DELETE FROM norta_pcp.tabela_pcp WHERE id_tabela_pcp = 900"));
}

} // namespace

namespace {

// The terminal stands on the line the operator chose at the login, not on the list's first one.
TEST_F(JanelaTerminal, AbreNaLinhaEscolhidaNoLogin)
{
    // The line is chosen before the window exists, as at the login, so opening alone has to place
    // the combo box and load the line's settings.
    escolheLinha(11);
    abreTerminal();
    EXPECT_EQ(login->sessao.Q_Linha.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsInteger(), 11);
    EXPECT_EQ(terminal->DBLookupComboBox2->currentText(), QStringLiteral("Industrializados B"));
    EXPECT_EQ(operacoes().dadosLinha.Origem, QStringLiteral("I"));
    EXPECT_TRUE(terminal->pnlProcesso->isHidden()) << "a line without stages";
    EXPECT_TRUE(terminal->pnlProdutosProcessos->isHidden());
}

} // namespace

namespace {

// A network scale on loopback, played by the test: frames reach the terminal after F1, are read
// by the generic reader and shown; the terminal reconnects when the scale drops.
class CapturaDeRede : public JanelaTerminal {
protected:
    // The server listens before the row is written, because the port is picked by the system and
    // known only then. The positions do not count the start character: state at 1, digits from 2.
    void SetUp() override
    {
        ASSERT_TRUE(balanca.listen(QHostAddress::LocalHost, 0));
        BancoTeste::executa(
            QStringLiteral(
                "UPDATE norta_pcp.parametro_balanca_item SET comunicacao = 'I', ip = '127.0.0.1', ip_porta = %1, "
                "inicio_string = 2, fim_string = 13, tamanho_buffer = 8, posicoes_estab = 1, caracter_estab = 'E', "
                "caracter_zerada = 'I', posicoes_peso = 2, tamanho_string = 6, numero_decimais = 3, "
                "utiliza_estabilizacao_balanca = 1, quantidade_verificacao_peso = 1 WHERE id_parametro_balanca_item = "
                "71")
                .arg(balanca.serverPort()));
        JanelaTerminal::SetUp();
    }

    // The frame settings written by SetUp stay in the row; the connection fields are the ones
    // cleared.
    void TearDown() override
    {
        JanelaTerminal::TearDown();
        BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.parametro_balanca_item SET comunicacao = NULL, ip = NULL, "
                                           "ip_porta = NULL WHERE id_parametro_balanca_item = 71"));
    }

    // Waits, within a bound, for the scale's client to connect.
    QTcpSocket *esperaCliente()
    {
        // Waits at most 100 times 50 ms, about 5 seconds. QTest::qWait keeps the event loop
        // running, without which neither the terminal nor this server would make any progress.
        for (int i = 0; i < 100 && !balanca.hasPendingConnections(); ++i)
            QTest::qWait(50);
        // Null when the time runs out, so callers must check. The socket is a child of the server,
        // which deletes it; the tests do not free it.
        return balanca.hasPendingConnections() ? balanca.nextPendingConnection() : nullptr;
    }

    // Sends the frame to the terminal, byte by byte when `picado`, and lets it read.
    static void envia(QTcpSocket &cliente, const QByteArray &quadro, bool picado = false)
    {
        if (!picado) {
            cliente.write(quadro);
        } else {
            // Flushing after each byte, with a short wait, lets the terminal receive the frame in
            // pieces, so its reader has to join them again.
            for (char byte : quadro) {
                cliente.write(&byte, 1);
                cliente.flush();
                QTest::qWait(2);
            }
        }
        cliente.flush();
        // Gives the event loop time to deliver and read the frame, so the callers can look at the
        // labels straight away.
        QTest::qWait(50);
    }

    bool lampadaConfirma() const { return terminal->LedConfirma->property("acesa").toBool(); }

    QTcpServer balanca;
};

TEST_F(CapturaDeRede, F1ConectaEOPesoEstavelAcendeAConfirmacao)
{
    abreTerminal();
    terminal->B_Producao->click();
    QTcpSocket *cliente = esperaCliente();
    ASSERT_NE(cliente, nullptr) << "F1 connects the chosen network scale";
    EXPECT_TRUE(operacoes().dadosPesagem.pesagemAtiva);
    // The same weighing runs twice on one connection, with whole frames and then with frames split
    // at every byte. The empty frame at the start of a pass ends the weighing before it, and the
    // button must go off again.
    for (bool picado : {false, true}) {
        envia(*cliente, QByteArray("\x02I000000\r"), picado); // the scale is seen empty: a new weighing may come
        EXPECT_FALSE(terminal->BitBtn3->isEnabled());
        envia(*cliente,
              QByteArray("\x02"
                         "E020350\r"),
              picado);
        // The same frame is sent again before the lamp and the button are checked. The
        // reconnection test, which looks only at the weight, sends it once.
        envia(*cliente,
              QByteArray("\x02"
                         "E020350\r"),
              picado);
        // The six digits 020350 with three decimals read as 20.350.
        EXPECT_EQ(terminal->lblPesoBruto->text(), QStringLiteral("20.350")) << "split at every byte: " << picado;
        EXPECT_TRUE(lampadaConfirma());
        EXPECT_TRUE(terminal->BitBtn3->isEnabled());
    }
    QTest::qWait(600);
    EXPECT_TRUE(terminal->StatusBalanca->property("acesa").toBool()) << "the connection lamp";
}

TEST_F(CapturaDeRede, PesoPadraoIgnoraOsQuadros)
{
    abreTerminal();
    terminal->B_Producao->click();
    QTcpSocket *cliente = esperaCliente();
    ASSERT_NE(cliente, nullptr);
    // The standard weight is switched on after the scale has connected, so the frames below do
    // reach the terminal and are ignored for the switch alone. They are the same frames that light
    // the confirmation in the F1 test.
    terminal->CheckBox5->setEnabled(true);
    terminal->CheckBox5->setVisible(true);
    terminal->CheckBox5->click();
    ASSERT_TRUE(terminal->CheckBox5->isChecked());
    envia(*cliente, QByteArray("\x02I000000\r"));
    envia(*cliente,
          QByteArray("\x02"
                     "E020350\r"));
    envia(*cliente,
          QByteArray("\x02"
                     "E020350\r"));
    EXPECT_EQ(terminal->lblPesoBruto->text(), QStringLiteral("0.000"));
    EXPECT_FALSE(lampadaConfirma());
}

TEST_F(CapturaDeRede, BalancaQueCaiEhReconectadaSemAvisos)
{
    abreTerminal();
    terminal->B_Producao->click();
    QTcpSocket *cliente = esperaCliente();
    ASSERT_NE(cliente, nullptr);
    // Messages are counted from here, so that whatever was said earlier does not disturb the last
    // check.
    const int avisos = operador.mensagens.size();
    cliente->abort(); // the scale switched off
    QTest::qWait(700);
    EXPECT_FALSE(terminal->StatusBalanca->property("acesa").toBool());
    // The old socket is finished, so the new connection arrives as another socket and the frames
    // must go to that one. Each call waits about 5 seconds at most, and 20 tries make an upper
    // limit near 100 seconds.
    QTcpSocket *denovo = nullptr;
    for (int i = 0; i < 20 && !denovo; ++i) // the terminal tries again every three seconds
        denovo = esperaCliente();
    ASSERT_NE(denovo, nullptr) << "reconnected without the operator";
    envia(*denovo, QByteArray("\x02I000000\r"));
    envia(*denovo,
          QByteArray("\x02"
                     "E020350\r"));
    EXPECT_EQ(terminal->lblPesoBruto->text(), QStringLiteral("20.350"));
    EXPECT_EQ(operador.mensagens.size(), avisos) << "no message while the scale is away";
}

TEST_F(CapturaDeRede, QuadroSemOCaracterDeInicioNaoChegaAoLeitor)
{
    abreTerminal();
    terminal->B_Producao->click();
    QTcpSocket *cliente = esperaCliente();
    ASSERT_NE(cliente, nullptr);
    // These frames are well formed but for the missing start character 2, and they end in 13 as
    // configured. The second write holds two of them, so a carriage return followed by a new frame
    // must not be taken for a start either.
    envia(*cliente, QByteArray("I000000\r"));
    envia(*cliente, QByteArray("E020350\rE020350\r"));
    EXPECT_EQ(terminal->lblPesoBruto->text(), QStringLiteral("0.000"));
}

// One scale item: the choice is shown but locked; no scale port: the choice is hidden and F1
// opens nothing.
TEST_F(CapturaDeRede, EscolhaDaBalancaTravadaComUmItemEOcultaSemPorta)
{
    abreTerminal();
    // Asks whether the combo box would show if the window did, so the answer does not depend on
    // the window being on a screen.
    EXPECT_TRUE(terminal->cmbBalanca->isVisibleTo(terminal.get()));
    EXPECT_FALSE(terminal->cmbBalanca->isEnabled());
    // The window is destroyed and opened again so that it meets the changed setting from its
    // opening on.
    terminal.reset();
    BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.parametro_balanca SET terminal_sem_porta_serial = 1 "
                                       "WHERE id_parametro_balanca = 7"));
    abreTerminal();
    EXPECT_FALSE(terminal->cmbBalanca->isVisibleTo(terminal.get()));
    EXPECT_FALSE(terminal->lblBalanca->isVisibleTo(terminal.get()));
    terminal->B_Producao->click();
    QTest::qWait(300);
    // F1 was pressed and the server is still listening, so a terminal that ignored the setting
    // would have had time to connect.
    EXPECT_FALSE(balanca.hasPendingConnections());
    // TearDown resets the scale item's row but not this table, so the setting is put back here.
    BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.parametro_balanca SET terminal_sem_porta_serial = 0 "
                                       "WHERE id_parametro_balanca = 7"));
}

// Frames that arrive before F1 (no weighing active) change nothing.
TEST_F(CapturaDeRede, SemPesagemAtivaNadaMuda)
{
    abreTerminal();
    terminal->B_Producao->click();
    QTcpSocket *cliente = esperaCliente();
    ASSERT_NE(cliente, nullptr);
    // F1 is pressed to get a connection and the flag is then cleared by hand. The frames thus
    // arrive on an open socket, and the inactive weighing is what makes the terminal ignore them.
    operacoes().dadosPesagem.pesagemAtiva = false;
    envia(*cliente, QByteArray("\x02I000000\r"));
    envia(*cliente,
          QByteArray("\x02"
                     "E020350\r"));
    EXPECT_EQ(terminal->lblPesoBruto->text(), QStringLiteral("0.000"));
}

} // namespace

namespace {

// A serial scale on a pseudo-terminal, with the request/reply protocol: F1 connects the port; the
// operator's confirmation sends the read command, and the scale's answer is read as a frame.
class CapturaSerial : public JanelaTerminal {
protected:
    // The path of the pseudo-terminal goes into the row as the port. A serial packet keeps its
    // start character, which moves the state to position 2 and the digits to 3, one further than
    // for the network scale.
    void SetUp() override
    {
        BancoTeste::executa(
            QStringLiteral(
                "UPDATE norta_pcp.parametro_balanca_item SET comunicacao = 'S', porta = '%1', detectar_porta_serial = "
                "0, tamanho_buffer = 0, "
                "inicio_string = 2, fim_string = 13, posicoes_estab = 2, caracter_estab = 'E', caracter_zerada = 'I', "
                "posicoes_peso = 3, tamanho_string = 6, numero_decimais = 3, utiliza_estabilizacao_balanca = 1, "
                "quantidade_verificacao_peso = 1, protocolo_captura_peso = 1, comando_leitura_balanca = 5 "
                "WHERE id_parametro_balanca_item = 71")
                .arg(dispositivo.caminho()));
        JanelaTerminal::SetUp();
    }

    // The device, a member of the fixture, still exists while the base fixture finishes with the
    // terminal, since members are destroyed after TearDown.
    void TearDown() override
    {
        JanelaTerminal::TearDown();
        BancoTeste::executa(
            QStringLiteral("UPDATE norta_pcp.parametro_balanca_item SET comunicacao = NULL, porta = NULL, "
                           "protocolo_captura_peso = NULL, comando_leitura_balanca = NULL "
                           "WHERE id_parametro_balanca_item = 71"));
    }

    // Writes the answer and waits until the label leaves 0.000, for 120 times 25 ms or 3 seconds
    // at most. It suits the first weight of a test: once a weight is shown the loop ends at once
    // and only the last 50 ms remain.
    void responde(const QByteArray &quadro)
    {
        dispositivo.escreve(quadro);
        for (int i = 0; i < 120 && terminal->lblPesoBruto->text() == QStringLiteral("0.000"); ++i)
            QTest::qWait(25);
        QTest::qWait(50);
    }

    PseudoTerminal dispositivo;
};

TEST_F(CapturaSerial, ConfirmarPedeUmaLeituraEARespostaEhLida)
{
    abreTerminal();
    terminal->B_Producao->click();
    ASSERT_TRUE(operacoes().dadosPesagem.pesagemAtiva);
    // In this protocol no frame comes before the request, so nothing has enabled the button yet,
    // and a disabled one would ignore the click.
    terminal->BitBtn3->setEnabled(true);
    terminal->BitBtn3->click(); // the operator confirms
    QTest::qWait(100);          // the port writes from the event loop
    // Exactly one byte is expected: the 5 of comando_leitura_balanca, sent as a character code and
    // not as the digit.
    EXPECT_EQ(dispositivo.le(), QByteArray(1, '\x05')) << "the read command, one character";
    responde(QByteArray("\x02"
                        "E020350\r")); // a packet keeps its start character: positions count it
    EXPECT_EQ(terminal->lblPesoBruto->text(), QStringLiteral("20.350"));
    QTest::qWait(100);
    // If the answer led to another request, reading and asking would go round without end.
    EXPECT_TRUE(dispositivo.le(200).isEmpty()) << "the answer's own confirmation asks for nothing more";
}

// The weight file another program writes: read each half second while the switch is on, then deleted.
class CapturaArquivo : public JanelaTerminal {
protected:
    // Scale model 3 is added if it is not there yet and the station's item is pointed at it. The
    // session's file path is set after the base SetUp and before a test opens the terminal.
    void SetUp() override
    {
        BancoTeste::executa(QStringLiteral(
            "INSERT INTO norta_pcp.balanca (id_balanca, nome_modelo_balanca, rotina) "
            "VALUES (3, 'LIDER', 'L') ON CONFLICT DO NOTHING; "
            "UPDATE norta_pcp.parametro_balanca_item SET id_balanca = 3 WHERE id_parametro_balanca_item = 71"));
        JanelaTerminal::SetUp();
        login->sessao.arquivo_balanca = arquivo.fileName();
    }

    void TearDown() override
    {
        JanelaTerminal::TearDown();
        BancoTeste::executa(QStringLiteral(
            "UPDATE norta_pcp.parametro_balanca_item SET id_balanca = 1 WHERE id_parametro_balanca_item = 71"));
    }

    // Writes the weight as the other program does and waits for the terminal to take it.
    void pesa(const char *peso)
    {
        QFile f(arquivo.fileName());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(peso);
        f.write("\n");
        f.close();
        // The file disappearing is the sign that the weight was taken, so one call cannot
        // overwrite a weight that has not been read. The limit is 40 times 50 ms, or 2 seconds,
        // against a reading every half second.
        for (int i = 0; i < 40 && f.exists(); ++i)
            QTest::qWait(50);
        // An ASSERT in a helper leaves the helper and not the test, which goes on with its next
        // line marked as failed.
        ASSERT_FALSE(f.exists()) << "the terminal deletes the file it read";
    }

    // Must stay before arquivo, whose initial value uses the folder, because members are built in
    // the order they are declared. The member arquivo only carries the path; pesa opens a QFile of
    // its own.
    QTemporaryDir pasta;
    QFile arquivo{pasta.filePath(QStringLiteral("peso.txt"))};
};

TEST_F(CapturaArquivo, TresLeiturasIguaisConfirmamDepoisDaBalancaVazia)
{
    abreTerminal();
    terminal->B_Producao->click();
    ASSERT_TRUE(terminal->b_Liga->isChecked()) << "F1 switches the file reading on";
    terminal->Edit2->setText(QStringLiteral("1001"));
    // Loads the product's record, with order 0 and no item, before the first weight is written.
    operacoes().entradaProduto().reabreDetalhesProduto(0, QString(), QStringLiteral("1001"));
    ASSERT_FALSE(operacoes().entradaProduto().Q_DetalhesProduto.IsEmpty());
    pesa("0020.350"); // a box already on the scale when it was switched on
    // The file was read and deleted, yet the weight is not shown: a box has to be preceded by an
    // empty scale.
    EXPECT_EQ(terminal->lblPesoBruto->text(), QStringLiteral("0.000"));
    // The empty scale opens the way for the next weight; the three equal readings after it then
    // confirm the box. The leading zeros of 0020.350 do not reach the label.
    pesa("0000.000");
    for (int i = 0; i < 3; ++i)
        pesa("0020.350");
    EXPECT_EQ(terminal->lblPesoBruto->text(), QStringLiteral("20.350"));
    EXPECT_TRUE(terminal->BitBtn3->isEnabled());
    EXPECT_EQ(operacoes().dadosPesagem.leituras.habilita_botao, 1);
}

} // namespace
