// Label reversal at the terminal, as the operator drives it: F11 with a label typed in the label
// detail dialog, Alt+F11 for the station's last label. The user's reading rights, the line kind,
// the closed pallet, the time limit, the pre-label and the empty summary; and two stations
// reversing the same unit at once on two connections.
#include "janelaterminal.h"

#include "dialogs/tf_impressaoetiquetasdetalhe.h"
#include "platform/db/database.h"
#include "platform/devices/portaserial.h"
#include "platform/ui/interacao.h"
#include "suporte/bancoteste.h"
#include "suporte/pseudoterminal.h"
#include "terminal/estorno/estorno.h"
#include "terminal/estorno/estornounidade.h"
#include "terminal/leitores/leitores.h"
#include "terminal/linha/configuracaolinha.h"
#include "terminal/ordem/progressoproducao.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <optional>

namespace {

// Fixture for the reversal tests. SetUp rewrites the rows the tests depend on and scripts the
// operator's answers to modal dialogs. A test then adds its units with unidade(), opens the
// terminal with abreNaLinha() and reverses through estornaPeloDialogo() or estornaUltima().
// Results are read from the database with valor() and from the screen texts with foiMostrado().
// The ids of the units stay between 13000 and 13099, the range SetUp clears, so a unit outside it
// would survive into the next test.
class Estornos : public JanelaTerminal {
protected:
    // Rows that name a unit are deleted before the units, and the units before their pallets, so
    // no delete meets a row that still refers to it. Settings a single test changes, such as the
    // time limit, the reading right, the reader and the product's pre-weighing, are put back here
    // at the start of the next test and not at the end of the one that changed them.
    void SetUp() override
    {
        // One statement at a time: each one's failure is reported on its own.
        for (const char *sql :
             {"DELETE FROM norta_pcp.conta_corrente_lote WHERE id_lote_entrada BETWEEN 13000 AND 13099",
              "DELETE FROM norta_pcp.producao_automatica WHERE id_producao_automatica BETWEEN 13000 AND 13099",
              "DELETE FROM norta_pcp.item_prateleira WHERE id_item_prateleira BETWEEN 13000 AND 13099",
              "DELETE FROM norta_pcp.etiqueta_interna WHERE id_etiqueta_interna BETWEEN 13000 AND 13099",
              "DELETE FROM norta_pcp.lote_entrada WHERE id_lote_entrada BETWEEN 13000 AND 13099",
              "DELETE FROM norta_pcp.pallet WHERE id_pallet BETWEEN 1300 AND 1399", "DELETE FROM norta.config_norta",
              // Other suites of this program empty the orders: each test brings its own.
              "DELETE FROM norta_pcp.item_tabela_pcp WHERE id_tabela_pcp IN (1300, 1301)",
              "DELETE FROM norta_pcp.tabela_pcp WHERE id_tabela_pcp IN (1300, 1301)",
              "INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, "
              "prioridade, "
              "situacao, operacao, origem) VALUES (1300, 1, 10, 'Desossa', 1, 'A', 'P', 'P'), "
              "(1301, 1, 10, 'Desossa em pallets', 2, 'A', 'P', 'P')",
              "INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, "
              "imprime_etiqueta_pallet) VALUES (13000, 1300, 1, 'A', 0), (13010, 1301, 1, 'A', 1)",
              // An offal line, the user's reversal rights and a reason.
              "INSERT INTO norta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, "
              "ativa, "
              "possui_etapas_producao, permite_selecionar_op, codigo_fabrica) "
              "VALUES (1213, 1, 'Miúdos E', 'M', 1, 0, 1, '01') ON CONFLICT DO NOTHING",
              "INSERT INTO norta_pcp.usuario_linha_producao (usuario, id_linha_producao) SELECT 'NORTA', 1213 "
              "WHERE NOT EXISTS (SELECT 1 FROM norta_pcp.usuario_linha_producao WHERE usuario = 'NORTA' "
              "AND id_linha_producao = 1213)",
              "UPDATE norta_rh.funcionario SET imprimir_etiqueta_miudos = 1 WHERE codigo_funcionario = 1",
              "UPDATE norta_ven.produto SET utiliza_pre_pesagem = NULL WHERE sequencial_produto = 1",
              "DELETE FROM norta_pcp.parametro_usuario_estorno WHERE usuario = 'NORTA'",
              "INSERT INTO norta_pcp.parametro_usuario_estorno (codigo_empresa, usuario, tipo_permissao_estorno, "
              "forma_leitura) VALUES (1, 'NORTA', 'T', 'A')",
              "INSERT INTO norta_pcp.motivo_estorno_producao (id_motivo_estorno, descricao) "
              "VALUES (1201, 'AVARIA NA EMBALAGEM') ON CONFLICT DO NOTHING",
              "UPDATE norta_pcp.parametros SET id_motivo_estorno = 1201, limite_tempo_estorno_etiqueta = NULL "
              "WHERE codigo_empresa = 1",
              "UPDATE norta_pcp.parametro_balanca SET tipo_leitor = NULL, porta_leitor = NULL "
              "WHERE id_parametro_balanca = 7"})
            BancoTeste::executa(QString::fromUtf8(sql));
        // The base fixture starts only after the rows are in place. The modal steps are added
        // after it, and each reads `noDetalhe` when its dialog opens, so a test may set or replace
        // that function at any time before the key press.
        JanelaTerminal::SetUp();
        // Every modal dialog: the detail dialog plays `noDetalhe`, the others are read and closed.
        for (int i = 0; i < 10; ++i)
            operador.passosModais << [this](QDialog &dialogo) {
                if (auto *detalhe = qobject_cast<TF_ImpressaoEtiquetasDetalhe *>(&dialogo))
                    return noDetalhe ? noDetalhe(*detalhe) : int(mrCancel);
                // A line break inside a label becomes a carriage return, so an expected text that
                // spans lines has to be written with that character.
                for (QLabel *rotulo : dialogo.findChildren<QLabel *>())
                    if (!rotulo->text().isEmpty())
                        textosModais << rotulo->text().replace(QLatin1Char('\n'), QLatin1Char('\r'));
                // 1 is the value of QDialog::Accepted, so these dialogs end as accepted.
                return 1;
            };
    }

    // A unit of the order printed at this station `segundos` ago.
    static void unidade(int id, int ordem = 1300, int segundos = 1, const QString &extras = {})
    {
        // The box number is the id behind a fixed prefix, as in caixa(): id 13001 gives
        // 0100013001. Order 1300 gets its item 13000 and any other order gets 13010, the item of
        // order 1301 that prints pallet labels. The label's time is the database clock minus
        // `segundos`, which is what the time limit tests rely on.
        BancoTeste::executa(QStringLiteral("INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, numero_caixa, "
                                           "sequencial_produto, peso, quantidade, producao, id_tabela_pcp, "
                                           "id_item_tabela_pcp, id_linha_producao, nome_terminal, data_producao, "
                                           "estorno, expedido, data_etiqueta) VALUES (%1, '01000%1', 1, 20, 1, 1, "
                                           "%2, %3, 10, 'TERMINAL-TESTE', CURRENT_DATE, 0, 0, "
                                           "oracle.sysdate() - interval '%4 seconds')")
                                .arg(id)
                                .arg(ordem)
                                .arg(ordem == 1300 ? 13000 : 13010)
                                .arg(segundos));
        // The extra statements run after the insert, so they can refer to the new unit. They are
        // split at each semicolon, therefore none may hold a semicolon inside a literal or a
        // function body.
        for (const QString &sql : extras.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            BancoTeste::executa(sql);
    }

    static QString caixa(int id) { return QStringLiteral("01000%1").arg(id); }

    // First column of the first row as a number. No row, or a query that fails, gives -1, which
    // cannot be confused with a count; a NULL reads as 0.
    static double valor(const QString &sql)
    {
        QSqlQuery consulta(BancoTeste::banco().conexao());
        EXPECT_TRUE(consulta.exec(sql)) << sql.toStdString();
        return consulta.next() ? consulta.value(0).toDouble() : -1;
    }

    // 1 for a reversed unit, 0 for one still standing and -1 when the unit does not exist, so a
    // check for 0 also proves that the unit is there.
    static double estornada(int id)
    {
        return valor(QStringLiteral("SELECT estorno FROM norta_pcp.lote_entrada WHERE id_lote_entrada = %1").arg(id));
    }

    void abreNaLinha(double linha)
    {
        // Closing and opening the query reads the user's rights again, so a change a test made to
        // them after SetUp reaches the terminal. This has to come before the window opens and
        // production starts.
        login->sessao.Q_DireitosUsuarioEstorno.Close();
        login->sessao.Q_DireitosUsuarioEstorno.Open();
        escolheLinha(linha);
        abreTerminal();
        terminal->B_Producao->click(); // production starts: the reversal buttons by the user's right
    }

    // F11, the label typed in manual mode with the reason, and OK.
    void estornaPeloDialogo(const QString &numero, const QString &motivo = QStringLiteral("1201"))
    {
        // The number and the reason are captured by value because the function stays in
        // `noDetalhe` after this call has returned and would play again for a later detail dialog.
        noDetalhe = [numero, motivo](TF_ImpressaoEtiquetasDetalhe &d) {
            d.AdrockRadioButton2->click();
            d.Edit1->setText(numero);
            // Setting the text from code moves no focus, so the field's exit handler is called by
            // hand, before the reason is filled in and OK is pressed.
            d.Edit1Exit();
            d.edtMotivoEstorno->setText(motivo);
            d.SpeedButton2->click();
            return d.result();
        };
        tecla();
    }

    void estornaUltima(int ordem = 1300)
    {
        // The production summary of the order is fetched first, since no label is typed on this
        // path. The default order is the same as in unidade(), so a test that puts its unit in
        // another order must pass that order here too.
        operacoes().progresso().BuscaResumoProducao(QString(), ordem);
        tecla(Qt::AltModifier);
    }

    // F11 (Alt+F11) pressed where the operator's focus is in the window.
    void tecla(Qt::KeyboardModifiers modificadores = Qt::NoModifier)
    {
        ativa(*terminal);
        QWidget *foco = QApplication::focusWidget();
        // Focus may be nowhere or still in another window, for example after a dialog has closed.
        // The line list then takes it, so that the key goes to a widget of the terminal.
        if (!foco || foco->window() != terminal.get()) {
            terminal->DBLookupComboBox2->setFocus();
            foco = QApplication::focusWidget();
        }
        // A fatal assertion in a helper leaves only the helper: the test goes on without the key
        // press, and its own checks run against an unchanged state.
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, Qt::Key_F11, modificadores);
    }

    // Texts of the modal dialogs come first and the operator's messages after them, whatever the
    // order in which they appeared. Use it to ask whether something was shown, not when.
    std::string mostrado() const
    {
        QStringList textos = textosModais;
        for (const Mensagem &m : operador.mensagens)
            textos << m.texto;
        return textos.join(QLatin1Char('\n')).toStdString();
    }

    bool foiMostrado(const QString &trecho) const { return QString::fromStdString(mostrado()).contains(trecho); }

    // Plays the operator in the detail dialog and returns the dialog's result. While it is empty
    // the dialog is cancelled.
    std::function<int(TF_ImpressaoEtiquetasDetalhe &)> noDetalhe;
    // Grows over the whole test. A test that reverses twice clears it in between, so that the
    // second check does not read the first reversal's dialogs.
    QStringList textosModais;
};

// The unit sits on a shelf and has an internal label. The reversal must remove both links, set the
// flag and write one ledger row; a second try on the same label must be refused and leave that
// count at one.
TEST_F(Estornos, PorEtiquetaLiberaVinculosEEstornaUmaVez)
{
    unidade(
        13001, 1300, 1,
        QStringLiteral("INSERT INTO norta_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, "
                       "id_lote_entrada) VALUES (13001, 1, 1, 13001);"
                       "INSERT INTO norta_pcp.etiqueta_interna (id_etiqueta_interna, id_lote_entrada, codigo_barra) "
                       "VALUES (13001, 13001, '2612150001000010010001');"));
    abreNaLinha(10);
    estornaPeloDialogo(caixa(13001));
    EXPECT_EQ(estornada(13001), 1);
    EXPECT_EQ(valor("SELECT count(*) FROM norta_pcp.item_prateleira WHERE id_lote_entrada = 13001"), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM norta_pcp.etiqueta_interna WHERE id_lote_entrada = 13001"), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM norta_pcp.conta_corrente_lote WHERE id_lote_entrada = 13001"), 1);
    // Without the workflow setting the reversal goes for approval.
    EXPECT_TRUE(foiMostrado(QStringLiteral("Estorno encaminhado para aprovação!"))) << mostrado();
    // The terminal must leave reversal mode by itself and still be producing, otherwise the second
    // F11 below would start from another state.
    EXPECT_FALSE(operacoes().modo.Estorno);
    EXPECT_TRUE(operacoes().modo.producao);

    textosModais.clear();
    estornaPeloDialogo(caixa(13001));
    EXPECT_TRUE(foiMostrado(QStringLiteral("A Etiqueta %1 já passou pelo Estorno!").arg(caixa(13001)))) << mostrado();
    EXPECT_EQ(valor("SELECT count(*) FROM norta_pcp.conta_corrente_lote WHERE id_lote_entrada = 13001"), 1);
}

TEST_F(Estornos, SemFluxoDeAprovacaoRealizado)
{
    // SetUp leaves this table empty, which is the approval case of the test above. The row with 0
    // has to exist before the terminal opens for the reversal to be reported as done at once.
    BancoTeste::executa(QStringLiteral("INSERT INTO norta.config_norta (utiliza_wf_producao) VALUES (0)"));
    unidade(13002);
    abreNaLinha(10);
    estornaPeloDialogo(caixa(13002));
    EXPECT_EQ(estornada(13002), 1);
    EXPECT_TRUE(foiMostrado(QStringLiteral("Estorno de Etiqueta realizado com sucesso!"))) << mostrado();
}

// The station's serial reader, let go while the reversal's dialog reads labels, is open again
// once the reversal is done: the next scans reach the terminal.
TEST_F(Estornos, LeitorSerialVoltaAoTerminalDepoisDoEstorno)
{
    unidade(13004);
    PseudoTerminal leitor;
    leitorSerialEm(leitor.caminho());
    abreNaLinha(10);
    const PortaSerial &porta = *operacoes().leitores().ComPortLeitor;
    // Without a port that is open beforehand, the last check would say nothing about the reader
    // coming back.
    ASSERT_TRUE(porta.Connected()) << mostrado();
    estornaPeloDialogo(caixa(13004));
    EXPECT_EQ(estornada(13004), 1) << mostrado();
    EXPECT_TRUE(porta.Connected());
}

TEST_F(Estornos, EtiquetaDaDesossaRecusadaNosMiudos)
{
    unidade(13003);
    abreNaLinha(1213);
    estornaPeloDialogo(caixa(13003));
    EXPECT_EQ(estornada(13003), 0);
    EXPECT_TRUE(foiMostrado(QStringLiteral("A Etiqueta %1 deverá ser estornada pela Desossa!").arg(caixa(13003))))
        << mostrado();
}

TEST_F(Estornos, SemPermissaoDeLeitura)
{
    // With no reading form set, F11 must stop at the message. The check on the displayed dialogs
    // proves that the detail dialog was not even opened, which a cancelled dialog would not show.
    BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.parametro_usuario_estorno SET forma_leitura = NULL"));
    abreNaLinha(10);
    tecla();
    EXPECT_TRUE(foiMostrado(QStringLiteral("É necessário configurar a permissão de Estorno Produção"))) << mostrado();
    EXPECT_FALSE(operador.modaisExibidos.contains(QStringLiteral("F_ImpressaoEtiquetasDetalhe")));
}

// A reading form as stored in the user's rights, and the state expected of the two entries:
// enabled and checked for the reader's button, then the same for the manual one.
struct CasoLeitura {
    const char *forma;
    bool leitorLigado, leitorMarcado, manualLigado, manualMarcado;
};

// Estornos is already a test class, so only the parameter interface is added; TestWithParam would
// bring in a second test base. The other parameterised fixtures below are built the same way.
class FormaLeitura : public Estornos, public ::testing::WithParamInterface<CasoLeitura> { };

// The station has a serial reader: the user's reading right decides which entry the dialog offers.
TEST_P(FormaLeitura, BotoesDoDialogo)
{
    const CasoLeitura &caso = GetParam();
    BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.parametro_usuario_estorno SET forma_leitura = '%1'")
                            .arg(QString::fromLatin1(caso.forma)));
    BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.parametro_balanca SET tipo_leitor = 'S', "
                                       "porta_leitor = '/dev/saida-sem-leitor' WHERE id_parametro_balanca = 7"));
    abreNaLinha(10);
    // Everything starts false. Each case expects at least one true value, so a dialog that never
    // opens fails the test instead of passing unnoticed.
    bool estados[4] = {};
    noDetalhe = [&estados](TF_ImpressaoEtiquetasDetalhe &d) {
        estados[0] = d.AdrockRadioButton1->isEnabled();
        estados[1] = d.AdrockRadioButton1->isChecked();
        estados[2] = d.AdrockRadioButton2->isEnabled();
        estados[3] = d.AdrockRadioButton2->isChecked();
        return int(mrCancel);
    };
    tecla();
    EXPECT_EQ(estados[0], caso.leitorLigado);
    EXPECT_EQ(estados[1], caso.leitorMarcado);
    EXPECT_EQ(estados[2], caso.manualLigado);
    EXPECT_EQ(estados[3], caso.manualMarcado);
}

// L offers the reader alone and M typing alone. A enables both and starts on the reader, which is
// why estornaPeloDialogo() clicks the manual button before it types.
INSTANTIATE_TEST_SUITE_P(Formas, FormaLeitura,
                         ::testing::Values(CasoLeitura{"L", true, true, false, false},
                                           CasoLeitura{"M", false, false, true, true},
                                           CasoLeitura{"A", true, true, true, false}),
                         [](const auto &info) { return std::string(info.param.forma); });

struct CasoPallet {
    const char *nome;
    int unidades;
    bool pergunta;
};

class PalletFechado : public Estornos, public ::testing::WithParamInterface<CasoPallet> { };

// Taking a unit off a finished pallet of several asks first; the answer No keeps it.
TEST_P(PalletFechado, ConfirmacaoENao)
{
    const CasoPallet &caso = GetParam();
    BancoTeste::executa(
        QStringLiteral("INSERT INTO norta_pcp.pallet (id_pallet, situacao, origem) VALUES (1300, 'C', 'P')"));
    // With two units, 13010 and 13011 end up on pallet 1300. Only 13010 is reversed, so the second
    // exists just to make the pallet one of several.
    for (int i = 0; i < caso.unidades; ++i)
        unidade(13010 + i, 1301, 1,
                QStringLiteral("UPDATE norta_pcp.lote_entrada SET id_pallet = 1300 WHERE id_lote_entrada = %1")
                    .arg(13010 + i));
    abreNaLinha(10);
    operador.respostas << mrNo;
    estornaPeloDialogo(caixa(13010));
    EXPECT_EQ(foiMostrado(QStringLiteral("Atenção! Essa etiqueta pertence ao Pallet 1300 já finalizado")),
              caso.pergunta)
        << mostrado();
    // When the question is asked, the queued No keeps the unit at 0. With a single unit there is
    // no question and the reversal goes through to 1.
    EXPECT_EQ(estornada(13010), caso.pergunta ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Pallets, PalletFechado,
                         ::testing::Values(CasoPallet{"DuasUnidades", 2, true}, CasoPallet{"SoEstaUnidade", 1, false}),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Estornos, UltimaSemEtiquetaNaoMudaNada)
{
    abreNaLinha(10);
    estornaUltima();
    EXPECT_TRUE(foiMostrado(QStringLiteral("Não foi encontrada a última etiqueta para esta Estação de Trabalho")))
        << mostrado();
    EXPECT_FALSE(operacoes().modo.Estorno);
}

struct CasoLimite {
    const char *nome;
    // Goes into the statement without quotes, so the text NULL becomes an SQL NULL and the others
    // become numbers of seconds.
    const char *limite; // LIMITE_TEMPO_ESTORNO_ETIQUETA
    bool estorna;
};

class LimiteTempo : public Estornos, public ::testing::WithParamInterface<CasoLimite> { };

// The last label printed 10 seconds ago.
TEST_P(LimiteTempo, UltimaEtiqueta)
{
    const CasoLimite &caso = GetParam();
    BancoTeste::executa(
        QStringLiteral("UPDATE norta_pcp.parametros SET limite_tempo_estorno_etiqueta = %1").arg(caso.limite));
    // Ten seconds lie over a limit of 5 and well under one of 60, which leaves about 50 seconds
    // for the window to open before the accepted case could turn into a refusal. A NULL limit must
    // refuse the same label that 5 refuses.
    unidade(13020, 1300, 10);
    abreNaLinha(10);
    estornaUltima();
    EXPECT_EQ(estornada(13020), caso.estorna ? 1 : 0);
    EXPECT_EQ(foiMostrado(QStringLiteral("ultrapassou o limite de")), !caso.estorna) << mostrado();
    EXPECT_FALSE(operacoes().modo.Estorno);
}

INSTANTIATE_TEST_SUITE_P(Limites, LimiteTempo,
                         ::testing::Values(CasoLimite{"Cinco", "5", false}, CasoLimite{"NuloValeCinco", "NULL", false},
                                           CasoLimite{"Sessenta", "60", true}),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Estornos, UltimaDaPreEtiquetaRecusada)
{
    // The row in producao_automatica ties the unit to pre-label 777, and that link alone must be
    // enough to refuse Alt+F11.
    unidade(13030, 1300, 1,
            QStringLiteral("INSERT INTO norta_pcp.producao_automatica (id_producao_automatica, id_pre_etiqueta, "
                           "id_lote_entrada) VALUES (13030, 777, 13030)"));
    abreNaLinha(10);
    estornaUltima();
    EXPECT_EQ(estornada(13030), 0);
    EXPECT_TRUE(foiMostrado(QStringLiteral("Operação não permitida! Última etiqueta gerada através da Pré-Etiqueta.")))
        << mostrado();
}

TEST_F(Estornos, UltimaExpedidaRecusada)
{
    unidade(13040, 1300, 1,
            QStringLiteral("UPDATE norta_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = 13040"));
    // A wide limit keeps the time check from answering first when the window is slow to open, so
    // the refusal can only come from the dispatch flag.
    BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.parametros SET limite_tempo_estorno_etiqueta = 60"));
    abreNaLinha(10);
    estornaUltima();
    EXPECT_EQ(estornada(13040), 0);
    EXPECT_TRUE(foiMostrado(QStringLiteral("A Etiqueta %1 já foi Expedida!").arg(caixa(13040)))) << mostrado();
}

// Two stations reverse the same unit at the same moment: the second waits for the first, then
// is refused; the unit leaves the stock once.
TEST_F(Estornos, DuasEstacoesAoMesmoTempo)
{
    unidade(13050);
    Database &estacaoA = BancoTeste::banco();
    EstornoUnidade::Pedido pedido;
    pedido.idLoteEntrada = 13050;
    pedido.idMotivoEstorno = 1201.0;

    // The transaction is opened by the test, so the reversal's lock on the unit outlives the call
    // and is held until the Commit below.
    estacaoA.StartTransaction();
    ASSERT_EQ(EstornoUnidade(estacaoA).estorna(pedido), EstornoUnidade::Resultado::Estornado);

    QThread estacaoB;
    // A Qt database connection belongs to one thread, so station B gets its own instead of sharing
    // A's. It is also deleted inside that thread, once the reversal has ended.
    auto *conexaoB = new ConexaoEmprestada(estacaoA.paraThread(&estacaoB));
    // Stays empty if B throws or never finishes, which keeps those cases apart from a real result.
    std::optional<EstornoUnidade::Resultado> resultadoB;
    QString erroB;
    // The signal is emitted by the new thread and the connection has no receiver object, so this
    // code runs in station B's thread. An exception must not escape into Qt, hence the text kept
    // in `erroB`.
    QObject::connect(&estacaoB, &QThread::started, [&, conexaoB] {
        try {
            resultadoB = EstornoUnidade(conexaoB->database()).estorna(pedido);
        } catch (const std::exception &erro) {
            erroB = QString::fromUtf8(erro.what());
        }
        delete conexaoB;
        QThread::currentThread()->quit();
    });
    estacaoB.start();
    // Station B is held by A's lock on the unit.
    bool esperando = false;
    for (int i = 0; i < 200 && !esperando; ++i) {
        // Asks the server whether a session of this database is waiting for a lock. Up to 200
        // rounds of 50 ms give B about 10 seconds to get there.
        esperando = valor("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                          "AND wait_event_type = 'Lock'")
            > 0;
        if (!esperando)
            QThread::msleep(50);
    }
    // If B never waited, the two reversals ran one after the other and the test would prove
    // nothing about simultaneous stations. It is not a fatal check, so the commit and the wait for
    // the thread still follow.
    EXPECT_TRUE(esperando);
    estacaoA.Commit();
    ASSERT_TRUE(estacaoB.wait(30000));
    EXPECT_TRUE(erroB.isEmpty()) << erroB.toStdString();
    ASSERT_TRUE(resultadoB.has_value());
    EXPECT_EQ(*resultadoB, EstornoUnidade::Resultado::JaEstornado);
    EXPECT_EQ(estornada(13050), 1);
    EXPECT_EQ(valor("SELECT count(*) FROM norta_pcp.conta_corrente_lote WHERE id_lote_entrada = 13050"), 1);
}

// The ERP's reversal fails: what was freed before it is put back, nothing is half done.
TEST_F(Estornos, FalhaDoEstornoDesfazOQueLiberou)
{
    unidade(13060, 1300, 1,
            QStringLiteral("INSERT INTO norta_pcp.item_prateleira (id_item_prateleira, id_prateleira, ordem, "
                           "id_lote_entrada) VALUES (13060, 1, 1, 13060)"));
    // The trigger fires only when the flag of unit 13060 is updated, so the steps before that
    // update succeed and there is something to undo. The script runs as one statement text because
    // its body holds semicolons, which the extras of unidade() would split.
    BancoTeste::executa(QStringLiteral(R"SQL(
CREATE FUNCTION pg_temp.recusa_estorno() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  RAISE EXCEPTION 'estoque fechado';
END $$;
CREATE TRIGGER recusa_estorno BEFORE UPDATE OF estorno ON norta_pcp.lote_entrada
  FOR EACH ROW WHEN (NEW.id_lote_entrada = 13060) EXECUTE FUNCTION pg_temp.recusa_estorno();
)SQL"));
    EstornoUnidade::Pedido pedido;
    pedido.idLoteEntrada = 13060;
    // No transaction is open here, unlike in the two-station test, so the reversal has to roll
    // back its own work. The checks below expect no transaction left open, the flag at 0 and the
    // shelf row back.
    EXPECT_ANY_THROW(EstornoUnidade(BancoTeste::banco()).estorna(pedido));
    // The function is temporary but the trigger sits on a permanent table, so it is dropped before
    // the checks.
    BancoTeste::executa(QStringLiteral("DROP TRIGGER recusa_estorno ON norta_pcp.lote_entrada"));
    EXPECT_FALSE(BancoTeste::banco().InTransaction());
    EXPECT_EQ(estornada(13060), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM norta_pcp.item_prateleira WHERE id_lote_entrada = 13060"), 1);
}

// A box made from a pre-label, read by its pre-label: the pre-label's production is freed and
// says why.
TEST_F(Estornos, PorPreEtiquetaLiberaAProducaoAutomatica)
{
    unidade(13070, 1300, 1,
            QStringLiteral("UPDATE norta_ven.produto SET utiliza_pre_pesagem = 1 WHERE sequencial_produto = 1;"
                           "INSERT INTO norta_pcp.producao_automatica (id_producao_automatica, id_pre_etiqueta, "
                           "id_lote_entrada) VALUES (13070, 888, 13070)"));
    abreNaLinha(10);
    noDetalhe = [](TF_ImpressaoEtiquetasDetalhe &d) {
        d.AdrockRadioButton2->click();
        // Switches the dialog to pre-label entry, so the number goes into Edit4 and not Edit1.
        // Both fields share the same exit handler.
        d.CheckBox3Click();
        d.Edit4->setText(QStringLiteral("888"));
        d.Edit1Exit();
        d.edtMotivoEstorno->setText(QStringLiteral("1201"));
        d.SpeedButton2->click();
        return d.result();
    };
    tecla();
    EXPECT_EQ(estornada(13070), 1);
    QSqlQuery automatica(BancoTeste::banco().conexao());
    ASSERT_TRUE(automatica.exec(QStringLiteral("SELECT id_lote_entrada, mensagem_erro FROM "
                                               "norta_pcp.producao_automatica WHERE id_producao_automatica = 13070")));
    ASSERT_TRUE(automatica.next());
    // The row must survive with its unit link emptied, unlike the shelf and internal label rows,
    // which are deleted. Its message carries the description of reason 1201.
    EXPECT_TRUE(automatica.value(0).isNull());
    EXPECT_EQ(automatica.value(1).toString(), QStringLiteral("REGISTRO ESTORNADO - < AVARIA NA EMBALAGEM > "));
}

} // namespace
