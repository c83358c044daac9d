// Production stoppage control: the idle timer of the station opens a stoppage (dated from the
// start of the inactivity) only on an active order and only once, the operator's stop by hand,
// the closing rules (category and reason), an open stoppage taken up again, and Logoff, which
// ends this application only.
#include "dialogs/gradeblocos.h"
#include "dialogs/tf_controleparadaproducao.h"
#include "host/u_norta.h"
#include "platform/db/query.h"
#include "suporte/bancoteste.h"
#include "suporte/interacaoroteirizada.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QToolButton>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <utility>

namespace {

// Plays the stoppage form against the test database, with a scripted operator in place of real
// modal windows. Seed rows are inserted once; SetUp clears the stoppages and the suite's boxes,
// takes on the station name and builds a new form. A typical test makes an order active with
// etiqueta(), puts the form on watch with gerenciarParada(), queues the operator's steps, and then
// starts a stoppage with ativaParadaProducao() or by letting TimerOcioso fire. Results are read
// from controle_parada_producao itself, so a form that merely looks right does not pass.
constexpr double kLinha = 1310;
constexpr double kOutraLinha = 1311;
// The ids repeat those written out in SetUpTestSuite and must change together with them: 1320 has
// no closing date, while 1321 was closed in 2020.
constexpr double kOrdem = 1320;
// The same name is spelled out in several SQL texts below, where it must match.
constexpr double kOrdemEncerrada = 1321;
const char *const kEstacao = "ESTACAO-PARADA";

// Returns the first column of the first row. No row gives a null QVariant, as does a NULL column,
// so isNull() alone does not prove that the row exists. A failing statement is reported as a test
// failure and the run goes on.
QVariant valor(const QString &sql)
{
    QSqlQuery consulta(BancoTeste::banco().conexao());
    EXPECT_TRUE(consulta.exec(sql)) << sql.toStdString();
    return consulta.next() ? consulta.value(0) : QVariant();
}

int paradas()
{
    return valor(QStringLiteral("SELECT count(*) FROM norta_pcp.controle_parada_producao")).toInt();
}

// A box the station labelled on `ordem` at `linha`, produced today or `dias` before.
void etiqueta(double ordem, double linha, int dias = 0, const char *terminal = kEstacao)
{
    // The counter runs on for the whole process, so ids do not repeat even between tests whose
    // rows were deleted. SetUp deletes by this range.
    static int id = 13300; // the range 13300-13999 is this suite's
    BancoTeste::executa(QStringLiteral("INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, "
                                       "id_linha_producao, nome_terminal, data_producao) "
                                       "VALUES (%1, %2, %3, '%4', CURRENT_DATE - %5)")
                            .arg(id++)
                            .arg(ordem)
                            .arg(linha)
                            .arg(QLatin1String(terminal))
                            .arg(dias));
}

class ControleParada : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static bool semeado = false; // once for the suites of the tables too
        if (std::exchange(semeado, true))
            return;
        // The grids show these rows in order, and the tests address them by position: category 0
        // is Equipamento, with reasons 1311 and 1312, and category 1 is Pessoal, with 1313 alone.
        // Thus categoria(0) and motivo(1) together mean 1312.
        BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_pcp.parametros (id_parametros, codigo_empresa) VALUES (1300, 1);
INSERT INTO norta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo)
  VALUES (1310, 1, 'Desossa Parada', 'D'), (1311, 1, 'Miúdos Parada', 'M');
INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, data_encerramento)
  VALUES (1320, 1, 1310, NULL), (1321, 1, 1310, TIMESTAMP '2020-01-01 10:00:00');
INSERT INTO norta_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, nome_alias)
  VALUES (1340, 1, 'ESTACAO-PARADA', 'Mesa da Parada');
INSERT INTO norta_pcp.categoria_parada (id_categoria_parada, descricao)
  VALUES (1301, 'Equipamento'), (1302, 'Pessoal');
INSERT INTO norta_pcp.categoria_parada_motivo (id_categoria_parada_motivo, id_categoria_parada, descricao)
  VALUES (1311, 1301, 'Balança'), (1312, 1301, 'Impressora'), (1313, 1302, 'Troca de turno');
)SQL"));
    }

    void SetUp() override
    {
        // The station name comes from the process environment, so it is saved here, set before the
        // form is built and put back in TearDown.
        estacaoAnterior = qgetenv("ClientName");
        qputenv("ClientName", kEstacao);
        // The false makes the setting last for the session and not just for the current
        // transaction.
        BancoTeste::executa(QStringLiteral("SELECT set_config('norta.pkg_norta.empresa', '1', false)"));
        // A stoppage left open by an earlier test would be taken up again by gerenciarParada(),
        // showing a screen that no step was queued for. The idle time goes back to NULL because
        // the table of intervals changes it.
        BancoTeste::executa(QStringLiteral("DELETE FROM norta_pcp.controle_parada_producao; "
                                           "DELETE FROM norta_pcp.lote_entrada WHERE id_lote_entrada BETWEEN 13300 AND 13999; "
                                           "DELETE FROM norta_pec.pesagem_desossa WHERE id_pesagem_desossa BETWEEN 1370 AND 1399; "
                                           "UPDATE norta_pcp.parametros SET tempo_ocioso_ctrl_paradas = NULL "
                                           "WHERE id_parametros = 1300"));
        // Built last, once the environment and the tables are ready.
        form = std::make_unique<TF_ControleParadaProducao>();
    }

    void TearDown() override
    {
        // The form goes before the station name is restored, so it lives its whole life under one
        // name.
        form.reset();
        qputenv("ClientName", estacaoAnterior);
    }

    // The event loop runs (as the station's does, idle between events) until the stoppage
    // screen has been shown and played by `passo`; bounded so that a fault cannot hang the run.
    bool rodaAteParada(const std::function<void()> &passo)
    {
        bool exibida = false;
        QEventLoop laco;
        // The step runs inside laco.exec(), so its quit() ends that loop once the modal call has
        // unwound.
        operador.passosModais << [&](QDialog &) {
            exibida = true;
            passo();
            laco.quit();
            return 2;
        };
        // With laco as the context object, the timer is dropped when the loop goes out of scope
        // and cannot fire into a later test.
        QTimer::singleShot(10000, &laco, &QEventLoop::quit);
        laco.exec();
        return exibida;
    }

    // The idle timer fires once more while the event loop idles.
    bool ociosoDispara()
    {
        // wait() runs its own event loop and returns at the first timeout, or false after ten
        // seconds without one. It may be called from inside a step, with the stoppage screen open.
        QSignalSpy disparo(form->TimerOcioso, &QTimer::timeout);
        return disparo.wait(10000);
    }

    void clica(QWidget &componente) { QTest::mouseClick(&componente, Qt::LeftButton); }
    // The index is a position in the grid, not a database id. The block is looked up at each call,
    // because choosing a category changes the reasons shown.
    QLabel &categoria(int i) { return *form->DBCtrlGrid1->blocos().at(i); }
    QLabel &motivo(int i) { return *form->DBCtrlGrid2->blocos().at(i); }

    // Texts alone; a test that cares about the kind of message reads operador.mensagens directly.
    QStringList mensagens() const
    {
        QStringList textos;
        for (const Mensagem &m : operador.mensagens)
            textos << m.texto;
        return textos;
    }

    QByteArray estacaoAnterior;
    InteracaoRoteirizada operador;
    std::unique_ptr<TF_ControleParadaProducao> form;
};

// The minutes are SQL text, so that NULL and fractions can be given as they are.
struct CasoIntervalo {
    const char *minutos;
    int intervaloMs;
};

class IntervaloOcioso : public ControleParada, public ::testing::WithParamInterface<CasoIntervalo> { };

TEST_P(IntervaloOcioso, VemDosMinutosDaEmpresaOuTrintaSegundos)
{
    // The value must be stored first, because gerenciarParada() is what turns it into the timer's
    // interval.
    BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.parametros SET tempo_ocioso_ctrl_paradas = %1 "
                                       "WHERE id_parametros = 1300")
                            .arg(QLatin1String(GetParam().minutos)));
    form->gerenciarParada(TPrograma::SaidaProducao, kLinha);
    EXPECT_EQ(form->TimerOcioso->interval(), GetParam().intervaloMs);
    EXPECT_TRUE(operador.modaisExibidos.isEmpty());
}

// Whole and fractional minutes are converted, 5 to 300000 ms and 1.5 to 90000 ms, while NULL, zero
// and negatives fall back to 30 seconds. Test names may not contain "-" or ".", so the cases are
// named by index.
INSTANTIATE_TEST_SUITE_P(Tabela, IntervaloOcioso,
                         ::testing::Values(CasoIntervalo{"NULL", 30000}, CasoIntervalo{"0", 30000},
                                           CasoIntervalo{"-2", 30000}, CasoIntervalo{"5", 300000},
                                           CasoIntervalo{"1.5", 90000}),
                         [](const auto &info) { return "Minutos" + std::to_string(info.index); });

TEST_F(ControleParada, OciosoAbreParadaDatadaDoInicioDaInatividadeUmaSoVez)
{
    // A box labelled today on this line by this station is what makes the order active.
    etiqueta(kOrdem, kLinha);
    form->gerenciarParada(TPrograma::SaidaProducao, kLinha);
    // Set after gerenciarParada(), which would otherwise overwrite it with the company's interval.
    form->TimerOcioso->setInterval(2000);
    QDateTime exibidaEm;
    int linhasComTelaAberta = -1;
    const bool exibida = rodaAteParada([&] {
        // The server's clock is read, because the stoppage's start comes from it too; the local
        // clock could differ.
        exibidaEm = DataHoraServidor();
        // Idle again, for a whole interval, with the screen open: no second stoppage.
        form->TimerOcioso->setInterval(50);
        EXPECT_TRUE(ociosoDispara());
        // Counted while the screen is still open: a second row at this point would be the
        // duplicate looked for.
        linhasComTelaAberta = paradas();
        EXPECT_EQ(form->lblLinhaProducao->text(), "Desossa Parada");
        EXPECT_EQ(form->lblEstacaoTrabalho->text(), "Mesa da Parada");
        EXPECT_EQ(form->lblOperador->text(), "NORTA");
        // The category comes first, since it fills the grid that the reason is picked from.
        clica(categoria(0));
        clica(motivo(1));
        form->B_Sair->click();
        EXPECT_FALSE(form->isVisible());
    });
    // Without the screen there would be no row worth reading, so the test stops here.
    ASSERT_TRUE(exibida);
    EXPECT_EQ(linhasComTelaAberta, 1);
    EXPECT_EQ(paradas(), 1);
    QSqlQuery linha(BancoTeste::banco().conexao());
    ASSERT_TRUE(linha.exec(QStringLiteral(
        "SELECT id_linha_producao, id_tabela_pcp, estacao_trabalho, operador, origem_parada, "
        "data_hora_inicio, data_hora_final, id_categoria_parada_motivo FROM norta_pcp.controle_parada_producao")));
    ASSERT_TRUE(linha.next());
    EXPECT_EQ(linha.value(0).toDouble(), kLinha);
    EXPECT_EQ(linha.value(1).toDouble(), kOrdem);
    EXPECT_EQ(linha.value(2).toString(), kEstacao);
    EXPECT_EQ(linha.value(3).toString(), "NORTA");
    // Origin 1 goes with SaidaProducao; the EntradaProducao test further down expects 0.
    EXPECT_EQ(linha.value(4).toDouble(), 1);
    // The server's second when the timer fired is the second the screen appeared or the one
    // before; the stoppage starts the 2 s interval earlier.
    const qint64 antes = linha.value(5).toDateTime().secsTo(exibidaEm);
    // If the timer fires at 10:00:05, the stoppage starts at 10:00:03. Reading the clock in the
    // same second gives 2, and reading it just after the second turned gives 3.
    EXPECT_GE(antes, 2);
    EXPECT_LE(antes, 3);
    EXPECT_FALSE(linha.value(6).isNull());
    EXPECT_EQ(linha.value(7).toDouble(), 1312);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('\n').toStdString();
}

// The seeding is a function because the table of cases is built before any test runs; it is called
// later, after SetUp has cleared the boxes. An ordemInformada of 0 means that no order is given.
struct CasoSemOrdem {
    const char *nome;
    std::function<void()> semeia;
    double ordemInformada;
    bool registra;
};

class OrdemAtiva : public ControleParada, public ::testing::WithParamInterface<CasoSemOrdem> { };

// By hand: with no active order the operator is told, and nothing is recorded.
TEST_P(OrdemAtiva, ParadaManualSoComOrdemAtiva)
{
    GetParam().semeia();
    form->gerenciarParada(TPrograma::SaidaProducao, kLinha);
    // Follows gerenciarParada(), so that the order given is in place when the stoppage is started.
    form->setIdTabelaPCP(GetParam().ordemInformada);
    // Queued in the refused cases too, where no window appears and the step is left unused.
    operador.passosModais << [this](QDialog &) {
        clica(categoria(1));
        clica(motivo(0));
        form->B_Sair->click();
        return 2;
    };
    form->ativaParadaProducao();
    EXPECT_EQ(paradas(), GetParam().registra ? 1 : 0);
    EXPECT_EQ(operador.modaisExibidos.size(), GetParam().registra ? 1 : 0);
    EXPECT_EQ(mensagens(),
              GetParam().registra ? QStringList() : QStringList{"ATENÇÃO! Não existe Ordem de Produção Ativa."});
    // The order is checked as well as the count, since the row could have been recorded on the
    // wrong one.
    if (GetParam().registra) {
        EXPECT_EQ(valor(QStringLiteral("SELECT id_tabela_pcp FROM norta_pcp.controle_parada_producao")).toDouble(),
                  kOrdem);
    }
}

// Yesterday's box alone does not make the order active, but it does when the order was informed.
// The last three cases each change one thing in the accepted first one: a closed order, another
// line, another station.
INSTANTIATE_TEST_SUITE_P(
    Tabela, OrdemAtiva,
    ::testing::Values(CasoSemOrdem{"HojeNaLinha", [] { etiqueta(kOrdem, kLinha); }, 0, true},
                      CasoSemOrdem{"NadaImpresso", [] {}, 0, false},
                      CasoSemOrdem{"SoOntem", [] { etiqueta(kOrdem, kLinha, 1); }, 0, false},
                      CasoSemOrdem{"OrdemInformadaDeOntem", [] { etiqueta(kOrdem, kLinha, 1); }, kOrdem, true},
                      CasoSemOrdem{"OrdemEncerrada", [] { etiqueta(kOrdemEncerrada, kLinha); }, 0, false},
                      CasoSemOrdem{"OutraLinha", [] { etiqueta(kOrdem, kOutraLinha); }, 0, false},
                      CasoSemOrdem{"OutraEstacao", [] { etiqueta(kOrdem, kLinha, 0, "OUTRA-ESTACAO"); }, 0, false}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ControleParada, OciosoSemOrdemAtivaNaoRegistraNemAvisa)
{
    // The box is from yesterday, so there is no active order. Started by hand this would bring a
    // message; started by the timer it must stay silent, or an idle station would be interrupted
    // again and again.
    etiqueta(kOrdem, kLinha, 1);
    form->gerenciarParada(TPrograma::SaidaProducao, kLinha);
    form->TimerOcioso->setInterval(100);
    // The timer must really have fired, otherwise finding no rows would prove nothing.
    ASSERT_TRUE(ociosoDispara());
    EXPECT_EQ(paradas(), 0);
    EXPECT_TRUE(operador.modaisExibidos.isEmpty());
    EXPECT_TRUE(mensagens().isEmpty());
}

// `evento` builds a new event at each call, and the test takes ownership of it.
struct CasoAtividade {
    const char *nome;
    std::function<QEvent *()> evento;
    bool paraOcioso;
};

class Atividade : public ControleParada, public ::testing::WithParamInterface<CasoAtividade> { };

// What the operator does starts the idle time over; what the machine does does not.
TEST_P(Atividade, SoOperadorOuImpressaoReiniciamOcioso)
{
    form->gerenciarParada(TPrograma::SaidaProducao, kLinha);
    // A widget with no tie to the form: activity has to be noticed anywhere in the application.
    QWidget alvo;
    // The interval is the default 30 seconds, so the timer cannot run out by itself during the
    // test.
    form->TimerOcioso->start();
    std::unique_ptr<QEvent> evento(GetParam().evento());
    QCoreApplication::sendEvent(&alvo, evento.get());
    // sendEvent() is synchronous and no event loop runs in between, so a timer that is no longer
    // active was stopped by the event itself.
    EXPECT_EQ(form->TimerOcioso->isActive(), !GetParam().paraOcioso);
}

QEvent *mouse(Qt::MouseButton botao)
{
    return new QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), botao, botao, Qt::NoModifier);
}

// Left and right buttons count as activity and the middle one does not. A confirmed print
// announces itself with the event type the form provides, so that printing without touching the
// station also counts.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Atividade,
    ::testing::Values(
        CasoAtividade{"Tecla", [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"); }, true},
        CasoAtividade{"BotaoEsquerdo", [] { return mouse(Qt::LeftButton); }, true},
        CasoAtividade{"BotaoDireito", [] { return mouse(Qt::RightButton); }, true},
        CasoAtividade{"BotaoDoMeio", [] { return mouse(Qt::MiddleButton); }, false},
        CasoAtividade{"ImpressaoConfirmada", [] { return new QEvent(TF_ControleParadaProducao::eventoAtividade()); },
                      true},
        CasoAtividade{"Relogio", [] { return new QTimerEvent(1); }, false},
        CasoAtividade{"Pintura", [] { return new QEvent(QEvent::UpdateRequest); }, false}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ControleParada, FechaSoComCategoriaEMotivo)
{
    etiqueta(kOrdem, kLinha);
    form->gerenciarParada(TPrograma::SaidaProducao, kLinha);
    // Three attempts to leave are refused in turn: nothing chosen, a category alone, and a
    // category changed after a reason was picked. The fourth has both and closes.
    operador.passosModais << [this](QDialog &) {
        form->B_Sair->click();
        EXPECT_TRUE(form->isVisible());
        clica(categoria(0));
        EXPECT_EQ(form->DBCtrlGrid2->blocos().size(), 2); // the reasons of "Equipamento"
        form->B_Sair->click();
        EXPECT_TRUE(form->isVisible());
        clica(motivo(0));
        EXPECT_EQ(form->DBCtrlGrid2->corDe(motivo(0)), QColor(Qt::yellow));
        // Another category: its reasons, none chosen.
        clica(categoria(1));
        // Keeping the old choice would let the stoppage close with 1311, a reason of Equipamento,
        // while Pessoal is selected.
        EXPECT_EQ(form->vUltimoMotivoParadaSelecioado, 0);
        EXPECT_EQ(form->DBCtrlGrid1->corDe(categoria(1)), QColor(Qt::yellow));
        EXPECT_NE(form->DBCtrlGrid1->corDe(categoria(0)), QColor(Qt::yellow));
        EXPECT_EQ(form->DBCtrlGrid2->blocos().size(), 1);
        form->B_Sair->click();
        EXPECT_TRUE(form->isVisible());
        // A refused exit must not have written the end time.
        EXPECT_TRUE(valor(QStringLiteral("SELECT data_hora_final FROM norta_pcp.controle_parada_producao")).isNull());
        clica(motivo(0));
        form->B_Sair->click();
        EXPECT_FALSE(form->isVisible());
        return 2;
    };
    form->ativaParadaProducao();
    const QString obrigatorio = QStringLiteral("ATENÇÃO! É obrigatório informar o motivo da parada!");
    EXPECT_EQ(mensagens(), (QStringList{obrigatorio, obrigatorio, obrigatorio}));
    // Reason 0 is now the first of Pessoal, 1313, not the 1311 clicked earlier at the same
    // position.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT id_categoria_parada_motivo FROM norta_pcp.controle_parada_producao")).toDouble(),
        1313);
    EXPECT_FALSE(valor(QStringLiteral("SELECT data_hora_final FROM norta_pcp.controle_parada_producao")).isNull());
    // The chronometer must stop with the stoppage and not go on ticking behind a closed screen.
    EXPECT_FALSE(form->cronoTimer->isActive());
}

TEST_F(ControleParada, ParadaAbertaEhRetomadaNaAbertura)
{
    // Row 99 is this station's, open for two hours; row 98 is another station's on the same line
    // and order, and must be left alone.
    BancoTeste::executa(QStringLiteral(
        "INSERT INTO norta_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao, "
        "id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada) "
        "VALUES (99, 1310, 1320, 'ESTACAO-PARADA', oracle.sysdate() - interval '2 hours', 'OUTRO', 1), "
        "(98, 1310, 1320, 'OUTRA-ESTACAO', oracle.sysdate(), 'OUTRO', 1)"));
    // Read back from the table, so the comparison uses the exact value stored.
    const QDateTime inicio = valor(QStringLiteral("SELECT data_hora_inicio FROM norta_pcp.controle_parada_producao "
                                                  "WHERE id_controle_parada_producao = 99"))
                                 .toDateTime();
    operador.passosModais << [&](QDialog &) {
        EXPECT_EQ(form->dataInicial, inicio);
        // The text is compared up to the tens of minutes, so anything from 02:00 to 02:09 passes
        // on a slow run.
        EXPECT_TRUE(form->lblCronometro->text().startsWith(QLatin1String("02:0")))
            << form->lblCronometro->text().toStdString();
        // The stoppage was opened by OUTRO; whoever takes it up becomes its operator, on the
        // screen and then in the row.
        EXPECT_EQ(form->lblOperador->text(), "NORTA");
        clica(categoria(0));
        clica(motivo(0));
        form->B_Sair->click();
        return 2;
    };
    // Putting the line on watch is enough to bring the screen up; ativaParadaProducao() is not
    // called here.
    form->gerenciarParada(TPrograma::SaidaProducao, kLinha);
    ASSERT_EQ(operador.modaisExibidos.size(), 1);
    QSqlQuery linha(BancoTeste::banco().conexao());
    ASSERT_TRUE(
        linha.exec(QStringLiteral("SELECT operador, data_hora_inicio, data_hora_final, id_categoria_parada_motivo "
                                  "FROM norta_pcp.controle_parada_producao WHERE id_controle_parada_producao = 99")));
    ASSERT_TRUE(linha.next());
    EXPECT_EQ(linha.value(0).toString(), "NORTA");
    // Taking the stoppage up must keep the original start, or the two hours already lost would
    // vanish.
    EXPECT_EQ(linha.value(1).toDateTime(), inicio);
    EXPECT_FALSE(linha.value(2).isNull());
    EXPECT_EQ(linha.value(3).toDouble(), 1311);
    EXPECT_TRUE(valor(QStringLiteral("SELECT data_hora_final FROM norta_pcp.controle_parada_producao "
                                     "WHERE id_controle_parada_producao = 98"))
                    .isNull());
}

TEST_F(ControleParada, CabeEmMilEVinteQuatroPorSetecentosESessentaEOito)
{
    // Adds three categories, making five, and gives Limpeza fifteen reasons with ids 1351 to 1365,
    // enough to fill the grid.
    BancoTeste::executa(QStringLiteral("INSERT INTO norta_pcp.categoria_parada VALUES (1303, 'Limpeza'), (1304, "
                                       "'Qualidade'), (1305, 'Matéria-prima'); "
                                       "INSERT INTO norta_pcp.categoria_parada_motivo SELECT 1350 + g, 1303, 'Motivo ' "
                                       "|| g FROM generate_series(1, 15) g"));
    etiqueta(kOrdem, kLinha);
    form->gerenciarParada(TPrograma::SaidaProducao, kLinha);
    operador.passosModais << [this](QDialog &) {
        // The window leaves any maximised or full-screen state first, so that the size asked for
        // can take effect.
        form->showNormal();
        form->resize(1024, 768);
        // Lets the pending layout work run before the sizes are measured.
        QCoreApplication::processEvents();
        // If the minimum were larger, the form could not shrink to this screen.
        EXPECT_LE(form->minimumSizeHint().width(), 1024);
        EXPECT_LE(form->minimumSizeHint().height(), 768);
        EXPECT_EQ(form->size(), QSize(1024, 768));
        clica(categoria(1)); // "Limpeza": fifteen reasons, five rows of three
        QCoreApplication::processEvents();
        EXPECT_EQ(form->DBCtrlGrid1->blocos().size(), 5);
        EXPECT_EQ(form->DBCtrlGrid2->blocos().size(), 15);
        for (GradeBlocos *grade : {form->DBCtrlGrid1, form->DBCtrlGrid2})
            for (QLabel *bloco : grade->blocos()) {
                // The block's position is converted to the viewport's coordinates, so one that
                // could be reached only by scrolling fails the test.
                const QRect area(bloco->mapTo(grade->viewport(), QPoint(0, 0)), bloco->size());
                EXPECT_TRUE(grade->viewport()->rect().contains(area)) << bloco->text().toStdString();
                // 48 pixels is the least height accepted for a block, so fitting everything in
                // must not make the blocks too thin.
                EXPECT_GE(bloco->height(), 48);
            }
        // The seed is inserted once per process, so these rows would stay for the following tests
        // and move Pessoal away from position 1.
        BancoTeste::executa(
            QStringLiteral("DELETE FROM norta_pcp.categoria_parada_motivo WHERE id_categoria_parada = 1303; "
                           "DELETE FROM norta_pcp.categoria_parada WHERE id_categoria_parada > 1302"));
        return 2;
    };
    form->ativaParadaProducao();
    EXPECT_EQ(operador.modaisExibidos.size(), 1);
}

TEST_F(ControleParada, EntradaDaProducaoParaNaOrdemDaDesossa)
{
    // At the production entry the order is found through a weighing: 1371 points to production
    // order 1370, which points to order 1320. No box is labelled. Production order 1370 is not
    // removed by SetUp, hence ON CONFLICT; the weighing is in the range that SetUp clears.
    BancoTeste::executa(QStringLiteral(
        "INSERT INTO norta_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, id_linha_producao) "
        "VALUES (1370, 1320, 1310) ON CONFLICT DO NOTHING; "
        "INSERT INTO norta_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, nome_terminal, data_movimento) "
        "VALUES (1371, 1370, 'ESTACAO-PARADA', oracle.sysdate())"));
    form->gerenciarParada(TPrograma::EntradaProducao, kLinha);
    operador.passosModais << [this](QDialog &) {
        EXPECT_EQ(form->lblLinhaProducao->text(), "Desossa Parada");
        return 2;
    };
    form->ativaParadaProducao();
    ASSERT_EQ(operador.modaisExibidos.size(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT origem_parada || '/' || id_tabela_pcp || '/' || id_linha_producao "
                                   "FROM norta_pcp.controle_parada_producao"))
                  .toString(),
              "0/1320/1310");
}

// The server refuses the stoppage's rows while `gatilho` (BEFORE INSERT or BEFORE UPDATE) is there.
class Recusa {
public:
    explicit Recusa(const char *momento)
    {
        // `momento` is placed directly in the trigger's text. The function can be replaced, but
        // the trigger is created plainly, so the previous one must have been dropped.
        BancoTeste::executa(
            QStringLiteral(
                "CREATE OR REPLACE FUNCTION norta_pcp.teste_recusa_parada() RETURNS trigger LANGUAGE plpgsql AS "
                "$$BEGIN RAISE EXCEPTION 'recusada'; END$$; "
                "CREATE TRIGGER teste_recusa_parada BEFORE %1 ON norta_pcp.controle_parada_producao "
                "FOR EACH ROW EXECUTE FUNCTION norta_pcp.teste_recusa_parada()")
                .arg(QLatin1String(momento)));
    }
    // Drops the trigger even when a test leaves early; left behind, it would make the later tests
    // fail. IF EXISTS lets this run again after an explicit libera().
    ~Recusa() { libera(); }
    void libera()
    {
        BancoTeste::executa(
            QStringLiteral("DROP TRIGGER IF EXISTS teste_recusa_parada ON norta_pcp.controle_parada_producao"));
    }
};

TEST_F(ControleParada, InsercaoRecusadaAvisaENaoFicaParaAProxima)
{
    etiqueta(kOrdem, kLinha);
    form->gerenciarParada(TPrograma::SaidaProducao, kLinha);
    Recusa recusa("INSERT");
    // No step is queued, since the screen must not appear for a stoppage that was not recorded.
    form->ativaParadaProducao();
    EXPECT_EQ(mensagens(), QStringList{"Erro na inserção da Parada!"});
    EXPECT_EQ(operador.mensagens.value(0).tipo, TipoMensagem::mtWarning);
    EXPECT_TRUE(operador.modaisExibidos.isEmpty());
    recusa.libera();
    operador.passosModais << [](QDialog &) { return 2; };
    form->ativaParadaProducao();
    EXPECT_EQ(operador.modaisExibidos.size(), 1);
    // One row and not two: the refused insertion was discarded and not sent again along with the
    // second.
    EXPECT_EQ(paradas(), 1);
}

TEST_F(ControleParada, FechamentoRecusadoFechaATelaEDeixaAParadaAberta)
{
    etiqueta(kOrdem, kLinha);
    form->gerenciarParada(TPrograma::SaidaProducao, kLinha);
    operador.passosModais << [this](QDialog &) {
        // Created inside the step because the stoppage's insertion is already done by then; it
        // disappears at the end of the step.
        Recusa recusa("UPDATE");
        clica(categoria(0));
        clica(motivo(0));
        form->B_Sair->click();
        // The screen closes even though the reason was not saved, so a database error does not
        // hold the operator there.
        EXPECT_FALSE(form->isVisible());
        return 2;
    };
    form->ativaParadaProducao();
    EXPECT_EQ(mensagens(), QStringList{"Erro ao gravar o motivo da parada!"});
    EXPECT_EQ(operador.mensagens.value(0).tipo, TipoMensagem::mtError);
    EXPECT_FALSE(form->cronoTimer->isActive());
    EXPECT_EQ(paradas(), 1);
    EXPECT_TRUE(valor(QStringLiteral("SELECT data_hora_final FROM norta_pcp.controle_parada_producao")).isNull());
    // The station takes it up again when it is watched anew.
    auto outro = std::make_unique<TF_ControleParadaProducao>();
    operador.passosModais << [](QDialog &) { return 2; };
    // A new form stands for the station being started again; finding the open row, it shows the
    // second window.
    outro->gerenciarParada(TPrograma::SaidaProducao, kLinha);
    EXPECT_EQ(operador.modaisExibidos.size(), 2);
}

// A harmless program that carries this program's own file name, as another session of it would.
class MesmoNome {
public:
    MesmoNome()
    {
        // The copy takes this executable's own file name, so a Logoff that ended processes by name
        // would hit it as well.
        const QString nome = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        const QString copia = pasta.filePath(nome);
        // If the copy fails, nothing is started, vivo() is false and the test stops at its first
        // assertion.
        if (!QFile::copy(QStringLiteral("/bin/sleep"), copia))
            return;
        // Two minutes is well beyond the ten-second guard, so the process cannot end by itself
        // during the test.
        processo.start(copia, {QStringLiteral("120")});
        processo.waitForStarted(5000);
    }
    ~MesmoNome()
    {
        if (processo.state() != QProcess::NotRunning) {
            processo.kill(); // by its id, as a child of this test
            processo.waitForFinished(5000);
        }
    }
    // Signal 0 delivers nothing and merely asks whether the process exists.
    bool vivo() const { return processo.state() == QProcess::Running && ::kill(processo.processId(), 0) == 0; }

    // Declared before the process, so the folder is removed after the process object is gone.
    QTemporaryDir pasta;
    QProcess processo;
};

TEST_F(ControleParada, LogoffEncerraSoEstaAplicacaoDepoisDeGravarAParada)
{
    MesmoNome outro;
    ASSERT_TRUE(outro.vivo());
    etiqueta(kOrdem, kLinha);
    form->gerenciarParada(TPrograma::SaidaProducao, kLinha);
    // The answers are used in order: the first click on Logoff gets No and the second gets Yes.
    operador.respostas << mrNo << mrYes;
    bool aindaAbertaAposNao = false;
    operador.passosModais << [&](QDialog &) {
        form->B_Logoff->click(); // answered No: the stoppage screen stays
        aindaAbertaAposNao = form->isVisible();
        form->B_Logoff->click();
        return 2;
    };
    // The application's own loop, as a host runs it: Logoff makes it return.
    bool guarda = false;
    // Queued and not called directly, because Logoff ends a running event loop and exec() has not
    // started yet.
    QTimer::singleShot(0, form.get(), [this] { form->ativaParadaProducao(); });
    // If Logoff fails to end the loop, this does so after ten seconds with code 1, which the
    // expected 0 tells apart.
    QTimer::singleShot(10000, [&guarda] {
        guarda = true;
        QCoreApplication::exit(1);
    });
    const int retorno = QCoreApplication::exec();
    EXPECT_FALSE(guarda);
    EXPECT_EQ(retorno, 0);
    EXPECT_TRUE(aindaAbertaAposNao);
    EXPECT_EQ(mensagens(), (QStringList{"Confirma o Logoff da Aplicação?", "Confirma o Logoff da Aplicação?"}));
    // Checked after the loop has ended, when a kill by name would already have taken effect.
    EXPECT_TRUE(outro.vivo());
    // The stoppage stays open in the database, taken up at the next start.
    EXPECT_EQ(paradas(), 1);
    // Logoff does not pass through the closing rules, so the row keeps no end time.
    EXPECT_TRUE(valor(QStringLiteral("SELECT data_hora_final FROM norta_pcp.controle_parada_producao")).isNull());
    EXPECT_EQ(valor(QStringLiteral("SELECT estacao_trabalho FROM norta_pcp.controle_parada_producao")).toString(),
              kEstacao);
}

// The operator in front of real modal windows: each one runs its own loop, every question is
// answered Yes.
class ModaisReais : public InteracaoRoteirizada {
public:
    // Takes no queued step: the window stays until something closes it, which is how the test sees
    // whether Logoff really does.
    int exibeModal(QDialog &dialogo) override
    {
        modaisExibidos << dialogo.objectName();
        return dialogo.exec();
    }
};

// As in a modal host: the terminal's modal run, the stoppage screen's over it; Logoff unwinds
// both, and the host gets its control back.
TEST_F(ControleParada, LogoffDesfazAsTelasModaisAteOHospedeiro)
{
    etiqueta(kOrdem, kLinha);
    form->gerenciarParada(TPrograma::SaidaProducao, kLinha);
    ModaisReais operadorReal;
    QDialog terminal;
    bool paradaVoltou = false;
    bool terminalVoltou = false;
    QTimer::singleShot(0, &terminal, [&] {
        // Queued before the call below, which does not return while the stoppage screen is open;
        // the click is delivered by a modal loop.
        QTimer::singleShot(0, form.get(), [this] { form->B_Logoff->click(); }); // in the stoppage screen
        form->ativaParadaProducao();
        // Reached after the modal call has returned, so the flag proves that the stoppage screen
        // was unwound and not just hidden.
        paradaVoltou = true;
    });
    // exec() blocks in the same way, so terminalVoltou turns true only once the terminal's own run
    // is over.
    QTimer::singleShot(0, [&] {
        terminal.exec();
        terminalVoltou = true;
    });
    bool guarda = false;
    QTimer::singleShot(10000, [&guarda] {
        guarda = true;
        QCoreApplication::exit(1);
    });
    // The host's loop must end with 0; the guard would end it with 1.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(guarda);
    EXPECT_TRUE(paradaVoltou);
    EXPECT_TRUE(terminalVoltou);
    // The terminal is opened with exec() directly, so the stoppage screen is the one window
    // recorded.
    EXPECT_EQ(operadorReal.modaisExibidos, QStringList{"F_ControleParadaProducao"});
    EXPECT_EQ(paradas(), 1);
}

} // namespace
