// The terminal and its stoppage control: watched only where the company uses it, F12 stops on
// the station's order, and a stoppage left open is on screen as the terminal opens.
#include "janelaterminal.h"

#include "dialogs/tf_controleparadaproducao.h"
#include "terminal/parada/controleparada.h"

#include <QSqlQuery>
#include <QTest>
#include <QWidget>

namespace {

// Each test picks the line and opens the terminal itself, so rows and flags changed at the top of
// a test body are in place before the window first looks at them.
class ParadaTerminal : public JanelaTerminal {
protected:
    void SetUp() override
    {
        JanelaTerminal::SetUp();
        // The flag starts at 1 for each test, and a test that needs it off overrides it before
        // opening the window. Order 1360 is not deleted in TearDown, so ON CONFLICT lets later
        // tests reuse it.
        BancoTeste::executa(QStringLiteral(R"SQL(
UPDATE norta_pcp.parametros SET utiliza_controle_paradas = 1 WHERE id_parametros = 1;
INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, prioridade, situacao)
  VALUES (1360, 1, 10, 'Ordem da parada', 1, 'A') ON CONFLICT DO NOTHING;
)SQL"));
    }

    void TearDown() override
    {
        JanelaTerminal::TearDown();
        // Box 1361 has a fixed id and two tests insert it, so it has to go between them. A
        // stoppage left open would also bring up its dialog in the next test's terminal.
        BancoTeste::executa(
            QStringLiteral("UPDATE norta_pcp.parametros SET utiliza_controle_paradas = NULL WHERE id_parametros = 1; "
                           "DELETE FROM norta_pcp.controle_parada_producao; "
                           "DELETE FROM norta_pcp.lote_entrada WHERE id_lote_entrada = 1361"));
    }

    // A box the station labelled today on the order F12 stops (the window's current one, if any).
    double etiquetaDeHoje()
    {
        // May be called before the terminal exists: the null check then gives 0 and the box goes
        // on order 1360. With a window open, its current order wins when its id is above 0.
        const double atual = terminal ? operacoes().ordem().idOrdemAtual() : 0;
        const double ordem = atual > 0 ? atual : 1360;
        BancoTeste::executa(
            QStringLiteral("INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, id_linha_producao, "
                           "nome_terminal, data_producao) VALUES (1361, %1, 10, 'TERMINAL-TESTE', CURRENT_DATE)")
                .arg(ordem));
        return ordem;
    }

    void f12()
    {
        // With no focused child the key goes to the window itself.
        QWidget *foco = terminal->focusWidget();
        QTest::keyClick(foco ? foco : terminal.get(), Qt::Key_F12);
    }

    QStringList mensagens() const
    {
        QStringList textos;
        for (const Mensagem &m : operador.mensagens)
            textos << m.texto;
        return textos;
    }
};

TEST_F(ParadaTerminal, F12SemOrdemAtivaAvisaEComOrdemAbreAParada)
{
    escolheLinha(10);
    abreTerminal();
    ASSERT_TRUE(!terminal->pnlParar->isHidden());
    f12();
    // No box has been inserted yet, so this first F12 finds no order to stop.
    EXPECT_EQ(mensagens(), QStringList{"ATENÇÃO! Não existe Ordem de Produção Ativa."});
    EXPECT_TRUE(operador.modaisExibidos.isEmpty());

    const double ordem = etiquetaDeHoje();
    // Queued before the key press, because the modal dialog runs inside it and needs its answer
    // ready.
    operador.passosModais << [](QDialog &) { return 2; };
    f12();
    EXPECT_EQ(operador.modaisExibidos, QStringList{"F_ControleParadaProducao"});
    QSqlQuery parada(BancoTeste::banco().conexao());
    // The row must still be open and carry the order returned by etiquetaDeHoje; a count of 1 also
    // rules out a duplicate.
    ASSERT_TRUE(parada.exec(QStringLiteral("SELECT count(*) FROM norta_pcp.controle_parada_producao "
                                           "WHERE estacao_trabalho = 'TERMINAL-TESTE' AND id_linha_producao = 10 "
                                           "AND origem_parada = 1 AND data_hora_final IS NULL "
                                           "AND id_tabela_pcp = %1")
                                .arg(ordem)));
    ASSERT_TRUE(parada.next());
    EXPECT_EQ(parada.value(0).toInt(), 1);
}

TEST_F(ParadaTerminal, ParadaAbertaApareceNaAberturaDoTerminal)
{
    BancoTeste::executa(QStringLiteral(
        "INSERT INTO norta_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao, "
        "id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada) "
        "VALUES (1362, 10, 1360, 'TERMINAL-TESTE', oracle.sysdate(), 'OUTRO', 1)"));
    // The dialog comes up while the terminal opens, so its answer is queued first.
    operador.passosModais << [](QDialog &) { return 2; };
    escolheLinha(10);
    abreTerminal();
    EXPECT_EQ(operador.modaisExibidos, QStringList{"F_ControleParadaProducao"});
}

TEST_F(ParadaTerminal, SemControleDeParadasNadaVigia)
{
    BancoTeste::executa(
        QStringLiteral("UPDATE norta_pcp.parametros SET utiliza_controle_paradas = 0 WHERE id_parametros = 1"));
    // With a box in place, the silence after F12 comes from the flag and not from a lack of
    // orders, which would give a warning.
    etiquetaDeHoje();
    escolheLinha(10);
    abreTerminal();
    EXPECT_FALSE(!terminal->pnlParar->isHidden());
    f12();
    EXPECT_TRUE(operador.modaisExibidos.isEmpty());
    EXPECT_TRUE(mensagens().isEmpty());
}

} // namespace
