// The terminal weighing what the scale simulator sends, the simulator running as a program of
// its own as on the demo station: a network scale (killed and started again), a serial scale on a
// pseudo-terminal, a request/reply scale and the weight file.
#include "janelaterminal.h"
#include "simuladorbalanca.h"

#include "terminal/pesagem/capturabalanca.h"
#include "terminal/produto/produtoterminal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Weighs through a simulator process. A test writes the settings into scale row 71, opens the
// terminal, presses B_Producao and polls with espera until the label shows the simulated weight.
// The simulator's resposta supplies the port or device path for the row; the weight file case
// agrees on a path beforehand and starts the simulator last. Row 71 is shared database state, so
// TearDown puts its connection fields back.
class ComSimulador : public JanelaTerminal {
protected:
    // The text is pasted between SET and WHERE as it stands, so it must be a list of assignments
    // with its own quotes and no comma at the end.
    void configura(const QString &sql)
    {
        BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.parametro_balanca_item SET ") + sql
                            + QStringLiteral(" WHERE id_parametro_balanca_item = 71"));
    }

    // The positions and the settings of kQuadro are not put back, so a new test has to set those
    // it needs; id_balanca = 1 undoes the file case.
    void TearDown() override
    {
        JanelaTerminal::TearDown();
        configura(QStringLiteral(
            "comunicacao = NULL, ip = NULL, ip_porta = NULL, porta = NULL, protocolo_captura_peso = NULL, "
            "comando_leitura_balanca = NULL, id_balanca = 1"));
    }

    // Button and lamp must agree. The lamp keeps its state in the dynamic property acesa, which
    // reads as false until it is set.
    bool confirmada() const
    {
        return terminal->BitBtn3->isEnabled() && terminal->LedConfirma->property("acesa").toBool();
    }

    bool pesoMostrado(const QString &peso) const { return terminal->lblPesoBruto->text() == peso; }
};

// The start character is not counted here: in E020350 the state letter is at 1 and the digits
// begin at 2. A serial packet keeps that character, so the same fields move to 2 and 3 in
// kGenericaSerial.
const QString kGenericaRede = QStringLiteral("tamanho_buffer = 8, posicoes_estab = 1, posicoes_peso = 2, ");
const QString kGenericaSerial = QStringLiteral("tamanho_buffer = 0, posicoes_estab = 2, posicoes_peso = 3, ");
// With no comma at its end, this part goes last in the text for configura. Six digits with three
// decimals turn 020350 into 20.350.
const QString kQuadro
    = QStringLiteral("inicio_string = 2, fim_string = 13, caracter_estab = 'E', caracter_zerada = 'I', "
                     "tamanho_string = 6, numero_decimais = 3, utiliza_estabilizacao_balanca = 1, "
                     "quantidade_verificacao_peso = 2, detectar_porta_serial = 0");

TEST_F(ComSimulador, BalancaDeRedeConfirmaEVoltaSozinhaDepoisDeReiniciada)
{
    auto simulador = std::make_unique<Simulador>(
        QStringList{QStringLiteral("--porta"), QStringLiteral("0"), QStringLiteral("--peso"), QStringLiteral("20.350")},
        QStringLiteral("listening on"));
    ASSERT_FALSE(simulador->resposta.isEmpty()) << simulador->saida.toStdString();
    const QString porta = simulador->resposta.section(QLatin1Char(':'), 1);
    configura(QStringLiteral("comunicacao = 'I', ip = '127.0.0.1', ip_porta = ") + porta + QStringLiteral(", ")
              + kGenericaRede + kQuadro);
    abreTerminal();
    terminal->B_Producao->click();
    ASSERT_TRUE(espera([&] { return confirmada(); }));
    EXPECT_TRUE(pesoMostrado(QStringLiteral("20.350")));

    simulador->encerra(); // the scale switched off
    // Waiting for the lamp to go out makes sure the drop was noticed before a new scale appears.
    ASSERT_TRUE(espera([&] { return !terminal->StatusBalanca->property("acesa").toBool(); }));
    // The port must be the same, since row 71 still names it. The new simulator is built before
    // the old object is released, so encerra has to come first. The other weight tells a new
    // reading from the 20.350 left on the label.
    simulador = std::make_unique<Simulador>(
        QStringList{QStringLiteral("--porta"), porta, QStringLiteral("--peso"), QStringLiteral("12.500")},
        QStringLiteral("listening on"));
    ASSERT_FALSE(simulador->resposta.isEmpty()) << simulador->saida.toStdString();
    EXPECT_TRUE(espera([&] { return pesoMostrado(QStringLiteral("12.500")); }, 15000))
        << "connected again without the operator";
    EXPECT_TRUE(operador.mensagens.isEmpty());
}

TEST_F(ComSimulador, BalancaSerialConfirma)
{
    Simulador simulador({QStringLiteral("--porta"), QStringLiteral("0"), QStringLiteral("--pty"),
                         QStringLiteral("--peso"), QStringLiteral("20.350")},
                        QStringLiteral("serial scale on"));
    ASSERT_FALSE(simulador.resposta.isEmpty()) << simulador.saida.toStdString();
    configura(QStringLiteral("comunicacao = 'S', porta = '") + simulador.resposta + QStringLiteral("', ")
              + kGenericaSerial + kQuadro);
    abreTerminal();
    terminal->B_Producao->click();
    EXPECT_TRUE(espera([&] { return confirmada() && pesoMostrado(QStringLiteral("20.350")); }));
}

TEST_F(ComSimulador, BalancaDePedidoERespostaSoFalaQuandoConfirmam)
{
    Simulador simulador({QStringLiteral("--porta"), QStringLiteral("0"), QStringLiteral("--pty"),
                         QStringLiteral("--peso"), QStringLiteral("20.350"), QStringLiteral("--comando-leitura"),
                         QStringLiteral("5")},
                        QStringLiteral("serial scale on"));
    ASSERT_FALSE(simulador.resposta.isEmpty()) << simulador.saida.toStdString();
    configura(QStringLiteral("comunicacao = 'S', porta = '") + simulador.resposta
              + QStringLiteral("', protocolo_captura_peso = 1, comando_leitura_balanca = 5, ") + kGenericaSerial
              + kQuadro);
    abreTerminal();
    terminal->B_Producao->click();
    QTest::qWait(1000);
    EXPECT_TRUE(pesoMostrado(QStringLiteral("0.000"))) << "the scale sends nothing unasked";
    // No frame has come to enable the button, and click() on a disabled button does nothing.
    terminal->BitBtn3->setEnabled(true);
    terminal->BitBtn3->click(); // the operator confirms: one frame is asked for
    EXPECT_TRUE(espera([&] { return pesoMostrado(QStringLiteral("20.350")); }));
}

// The box put on an empty scale: the file shows the empty scale first, then the box.
TEST_F(ComSimulador, ArquivoDePesoConfirma)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("peso.txt"));
    const QString roteiro = pasta.filePath(QStringLiteral("roteiro.txt"));
    QFile passos(roteiro);
    ASSERT_TRUE(passos.open(QIODevice::WriteOnly));
    passos.write("0.000 E 2000\n20.350 E 60000\n");
    // Closing writes out the buffered script before the simulator's process opens it.
    passos.close();
    BancoTeste::executa(QStringLiteral("INSERT INTO norta_pcp.balanca (id_balanca, nome_modelo_balanca, rotina) "
                                       "VALUES (3, 'LIDER', 'L') ON CONFLICT DO NOTHING"));
    configura(QStringLiteral("id_balanca = 3"));
    login->sessao.arquivo_balanca = arquivo;
    abreTerminal();
    terminal->Edit2->setText(QStringLiteral("1001"));
    operacoes().entradaProduto().reabreDetalhesProduto(0, QString(), QStringLiteral("1001"));
    terminal->B_Producao->click(); // switches the file reading on
    // Started after the reading is on, so that the empty scale at the head of the script arrives
    // while the terminal is reading.
    Simulador simulador({QStringLiteral("--porta"), QStringLiteral("0"), QStringLiteral("--roteiro"), roteiro,
                         QStringLiteral("--arquivo"), arquivo, QStringLiteral("--modelo"), QStringLiteral("LIDER")},
                        QStringLiteral("listening on"));
    ASSERT_FALSE(simulador.resposta.isEmpty()) << simulador.saida.toStdString();
    EXPECT_TRUE(espera([&] { return confirmada() && pesoMostrado(QStringLiteral("20.350")); }, 10000));
}

} // namespace
