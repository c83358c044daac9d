// Labels of units already produced, as the operator asks for them at the terminal: a second copy
// (F10) of a label chosen in the label detail dialog with a reason, within the company's limit of
// copies per label; the station's last label again (F8); both after the password typed again by a
// user with the right. And reprocessing, whose unit is read in the same dialog.
#include "janelaterminal.h"
#include "simuladorbalanca.h"

#include "dialogs/tf_impressaoetiquetasdetalhe.h"
#include "dialogs/tf_verificasenha.h"
#include "labels/tgeraetiquetatesteira.h"
#include "platform/devices/portaserial.h"
#include "platform/ui/interacao.h"
#include "suporte/bancoteste.h"
#include "suporte/pseudoterminal.h"
#include "terminal/etiqueta/requisicaoetiqueta.h"
#include "terminal/leitores/leitores.h"
#include "terminal/segundavia/segundavia.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Fixture for the tests that drive a real terminal window against the test database. SetUp writes
// the order, product, layout, reason and rights, then queues responde as the answer to modal
// dialogs; a test adds units with unidade, opens the terminal with abreNaLinha and presses a key
// with tecla. The printer port is a file in a temporary folder, so the printed label can be read
// back as text and compared with the rows left in lote_entrada and segunda_via. Members such as
// senhaDigitada and etiquetaEscolhida are read when a dialog opens, so they must be set before the
// key or click that brings it up.
class SegundasVias : public JanelaTerminal {
protected:
    // Data goes in before the base SetUp runs, and the dialog answers are queued after it.
    void SetUp() override
    {
        // Rows are deleted before being inserted again, so units and log rows of an earlier run
        // cannot change the counts. Log rows with unit 0 go too, because a reprint by F8 writes
        // its row under that id. Product, layout and reason are not deleted, hence their ON
        // CONFLICT DO NOTHING. The updates restore the rights, the limit of 3 copies and the
        // absence of a reader, which tests here change.
        for (const char *sql :
             {"DELETE FROM norta_pcp.segunda_via WHERE id_lote_entrada BETWEEN 14000 AND 14099 OR id_lote_entrada = 0",
              "DELETE FROM norta_pcp.lote_entrada WHERE id_lote_entrada BETWEEN 14000 AND 14099",
              // No order list kept from an earlier terminal on the line: the station has no order chosen.
              "DELETE FROM norta.clausula_in WHERE chave = 9",
              "DELETE FROM norta_pcp.item_tabela_pcp WHERE id_tabela_pcp = 1400",
              "DELETE FROM norta_pcp.tabela_pcp WHERE id_tabela_pcp = 1400",
              "INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, "
              "prioridade, situacao, operacao, origem) VALUES (1400, 1, 10, 'Desossa', 1, 'A', 'P', 'P')",
              "INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
              "id_linha, imprimir_etiqueta_producao) VALUES (14, '1401', 'FRALDINHA', 1, 1, 1) "
              "ON CONFLICT DO NOTHING",
              "INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta) "
              "VALUES (14001, 'CAIXA', 1, 1, 'select :NUMERO_CAIXA CAIXA, to_char(:PESO_LIQUIDO, ''FM9999990.000'') "
              "PESO from dual', '^XA^FD<<CAIXA>>|<<PESO>>^FS^XZ') ON CONFLICT DO NOTHING",
              "INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
              "situacao, id_layout_exp) VALUES (14000, 1400, 14, 'A', 14001)",
              "INSERT INTO norta_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) "
              "VALUES (1401, 'ETIQUETA DANIFICADA') ON CONFLICT DO NOTHING",
              "UPDATE norta_rh.funcionario SET permite_impressao_2_via = 1, permite_reimpressao_etiquetas = 1 "
              "WHERE username = 'NORTA'",
              "UPDATE norta_pcp.parametros SET quantidade_segunda_via = 3 WHERE codigo_empresa = 1",
              "UPDATE norta_pcp.parametro_balanca SET tipo_leitor = NULL, porta_leitor = NULL, "
              "resolucao_impressora_zebra = '1' WHERE id_parametro_balanca = 7"})
            BancoTeste::executa(QString::fromUtf8(sql));
        JanelaTerminal::SetUp();
        // The same handler is queued ten times: responde decides by the type of the dialog, so a
        // test need not know in which order the dialogs come.
        for (int i = 0; i < 10; ++i)
            operador.passosModais << [this](QDialog &dialogo) { return responde(dialogo); };
        // The file does not exist yet; until something is printed, etiquetasImpressas gives an
        // empty string.
        arquivoEtiquetas = pasta.filePath(QStringLiteral("etiquetas.prn"));
    }

    void TearDown() override
    {
        // Lets a label request still in progress end before the base class takes the terminal
        // down. A test that never opened a terminal passes straight through.
        espera([this] { return !terminal || !operacoes().requisicao().v_gera_etiqueta; }, 10000);
        JanelaTerminal::TearDown();
    }

    // The password typed again, the label chosen in the detail dialog; other dialogs read and closed.
    int responde(QDialog &dialogo)
    {
        // The dialog's own result is returned, so a wrong senhaDigitada is judged by the dialog's
        // code and not by the test.
        if (auto *senha = qobject_cast<TF_VerificaSenha *>(&dialogo)) {
            senha->Senha->setText(senhaDigitada);
            senha->SpeedButton2Click();
            return senha->result();
        }
        if (auto *detalhe = qobject_cast<TF_ImpressaoEtiquetasDetalhe *>(&dialogo)) {
            // Noted before any answer is given, even for a cancelled dialog: an empty
            // titulosDetalhe therefore shows that the label dialog was never reached.
            titulosDetalhe << detalhe->windowTitle();
            if (etiquetaEscolhida.isEmpty())
                return int(mrCancel);
            // setText does not move the focus, so the exit handlers that normally follow leaving a
            // field are called by hand. 1401 is the id of the reason inserted in SetUp; the
            // product code happens to have the same digits.
            detalhe->AdrockRadioButton2->click();
            detalhe->Edit1->setText(etiquetaEscolhida);
            detalhe->Edit1Exit();
            detalhe->Edit3->setText(QStringLiteral("1401"));
            detalhe->Edit3Exit();
            // A label edited after its lookup reaches the terminal as typed.
            if (!etiquetaDigitadaAoConfirmar.isEmpty())
                detalhe->Edit1->setText(etiquetaDigitadaAoConfirmar);
            detalhe->SpeedButton2->click();
            // The condition groups as (result is mrOk or a label was retyped) ? mrOk : mrCancel.
            // With a retyped label the terminal gets mrOk whatever the dialog itself concluded.
            return detalhe->result() == int(mrOk) || !etiquetaDigitadaAoConfirmar.isEmpty() ? int(mrOk) : int(mrCancel);
        }
        // Line breaks inside a label become carriage returns, which leaves the newline as the
        // separator that mostrado puts between texts.
        for (QLabel *rotulo : dialogo.findChildren<QLabel *>())
            if (!rotulo->text().isEmpty())
                textosModais << rotulo->text().replace(QLatin1Char('\n'), QLatin1Char('\r'));
        // Equals QDialog::Accepted.
        return 1;
    }

    // A unit of the order printed at this station, `segundos` from now.
    static void unidade(int id, int segundaVia = 0, int segundos = 0)
    {
        BancoTeste::executa(QStringLiteral("INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, numero_caixa, "
                                           "sequencial_produto, peso, quantidade, producao, id_tabela_pcp, "
                                           "id_item_tabela_pcp, id_linha_producao, nome_terminal, data_producao, "
                                           "estorno, expedido, segunda_via, data_etiqueta) VALUES (%1, '0140%1', 14, "
                                           "%1.5, 1, 1, 1400, 14000, 10, 'TERMINAL-TESTE', CURRENT_DATE, 0, 0, %2, "
                                           "oracle.sysdate() + interval '%3 seconds')")
                                .arg(id)
                                .arg(segundaVia)
                                .arg(segundos));
    }
    // Must stay in step with the numero_caixa built in unidade.
    static QString caixa(int id) { return QStringLiteral("0140%1").arg(id); }

    static double valor(const QString &sql)
    {
        // Gives -1 when no row comes back, which keeps a missing unit apart from a flag or count
        // of 0. A NULL reads as 0.
        QSqlQuery consulta(BancoTeste::banco().conexao());
        EXPECT_TRUE(consulta.exec(sql)) << sql.toStdString();
        return consulta.next() ? consulta.value(0).toDouble() : -1;
    }
    static double copias(int id)
    {
        // Counts by unit id, so the log row of a reprint, stored under unit 0, is not included.
        return valor(QStringLiteral("SELECT count(*) FROM norta_pcp.segunda_via WHERE id_lote_entrada = %1").arg(id));
    }

    void abreNaLinha()
    {
        // Line and printer port are set before the terminal opens; the click then puts it in
        // production, the state from which the tests ask for labels.
        escolheLinha(10);
        login->sessao.portaImpressora = arquivoEtiquetas;
        abreTerminal();
        terminal->B_Producao->click();
    }

    void tecla(Qt::Key tecla)
    {
        // The key goes to whichever widget holds the focus once the combo box has been given it,
        // as with an operator's keyboard. Waiting for v_gera_etiqueta to clear keeps the caller
        // from reading the file and the tables too early. A timeout marks the test as failed but
        // leaves just this helper, since ASSERT_TRUE returns from the function it stands in.
        ativa(*terminal);
        terminal->DBLookupComboBox2->setFocus();
        QTest::keyClick(QApplication::focusWidget(), tecla);
        ASSERT_TRUE(espera([this] { return !operacoes().requisicao().v_gera_etiqueta; }, 10000));
    }

    QString etiquetasImpressas() const
    {
        // Returns the whole file, so comparing it with one label also shows that no second label
        // was printed.
        QFile arquivo(arquivoEtiquetas);
        return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()).trimmed() : QString();
    }

    std::string mostrado() const
    {
        // Joins texts read from modal dialogs with the messages kept by operador, so a test need
        // not care which way the terminal showed a text.
        QStringList textos = textosModais;
        for (const Mensagem &m : operador.mensagens)
            textos << m.texto;
        return textos.join(QLatin1Char('\n')).toStdString();
    }
    bool foiMostrado(const QString &texto) const { return QString::fromStdString(mostrado()).contains(texto); }

    // The default is the password that lets the user through; a test replaces it to have the check
    // fail.
    QString senhaDigitada = QStringLiteral("norta");
    // Box number to choose; while empty, the detail dialog is cancelled.
    QString etiquetaEscolhida;
    // When filled, replaces the box number after the lookup and just before the confirming click.
    QString etiquetaDigitadaAoConfirmar;
    QStringList titulosDetalhe;
    QStringList textosModais;
    QTemporaryDir pasta;
    QString arquivoEtiquetas;
};

// One row of the limit test: the state before F10 and, in mensagem and imprime, what must follow.
struct CasoLimite {
    const char *nome;
    int limite;
    int copiasAnteriores;
    int marcada; // the unit's SEGUNDA_VIA flag
    bool mensagem;
    bool imprime;
};

class LimiteSegundaVia : public SegundasVias, public ::testing::WithParamInterface<CasoLimite> { };

// Checks message and printing apart, because reaching the limit does not by itself stop the copy:
// with the limit reached, the unit is refused if its flag is 1 and still printed if it is 0.
TEST_P(LimiteSegundaVia, MensagemEImpressaoPeloLimiteEPelaMarca)
{
    const CasoLimite caso = GetParam();
    BancoTeste::executa(
        QStringLiteral("UPDATE norta_pcp.parametros SET quantidade_segunda_via = %1 WHERE codigo_empresa = 1")
            .arg(caso.limite));
    unidade(14001, caso.marcada);
    // Earlier copies carry another station's name, so the later count by TERMINAL-TESTE finds just
    // the copy made here.
    for (int i = 0; i < caso.copiasAnteriores; ++i)
        BancoTeste::executa(QStringLiteral("INSERT INTO norta_pcp.segunda_via (id_lote_entrada, "
                                           "id_motivo_segunda_via, estacao) VALUES (14001, 1401, 'OUTRA')"));
    abreNaLinha();
    ASSERT_TRUE(terminal->B_SegundaVia->isEnabled());
    etiquetaEscolhida = caixa(14001);
    tecla(Qt::Key_F10);

    EXPECT_EQ(titulosDetalhe, QStringList{QStringLiteral("Segunda Via")});
    const QString limite
        = QStringLiteral("A quantidade permitida de 2° Via para etiqueta \"%1\" foi atingida. Limite: %2")
              .arg(caixa(14001))
              .arg(caso.limite);
    EXPECT_EQ(foiMostrado(limite), caso.mensagem) << mostrado();
    EXPECT_EQ(etiquetasImpressas(),
              caso.imprime ? QStringLiteral("^XA^FD%1|14001.500^FS^XZ").arg(caixa(14001)) : QString());
    // A printed copy adds one log row, a refused one adds none: 1 becomes 2 in the first case, 2
    // stays 2 in the second.
    EXPECT_EQ(copias(14001), caso.copiasAnteriores + (caso.imprime ? 1 : 0));
    if (caso.imprime) {
        EXPECT_EQ(valor("SELECT segunda_via FROM norta_pcp.lote_entrada WHERE id_lote_entrada = 14001"), 1);
        EXPECT_EQ(valor("SELECT count(*) FROM norta_pcp.segunda_via WHERE id_lote_entrada = 14001 AND "
                        "id_motivo_segunda_via = 1401 AND estacao = 'TERMINAL-TESTE'"),
                  1);
    }
    // Production stays stopped until F1; the next label request ends the copy's mode.
    EXPECT_TRUE(operacoes().modo.producao);
    EXPECT_TRUE(operacoes().modo.segunda_via);
    EXPECT_FALSE(terminal->Edit2->isEnabled());
}

// The message comes when the copies made are not below the limit: 1 against 3 is silent, 2 against
// 2 and 0 against 0 are not. The names become part of the test names, so they must be unique and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Casos, LimiteSegundaVia,
                         ::testing::Values(CasoLimite{"abaixoDoLimite", 3, 1, 1, false, true},
                                           CasoLimite{"limiteAtingidoUnidadeMarcada", 2, 2, 1, true, false},
                                           CasoLimite{"limiteAtingidoUltimaCopiaNaoImpressa", 2, 2, 0, true, true},
                                           CasoLimite{"limiteZeroNaPrimeiraCopia", 0, 0, 0, true, true}),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(SegundasVias, SegundaViaRecusadaSemDireitoOuComSenhaErrada)
{
    unidade(14002);
    abreNaLinha();
    etiquetaEscolhida = caixa(14002);
    // Withdrawn with the terminal already open: the right has to be looked up when the copy is
    // asked for, not kept from the opening.
    BancoTeste::executa(
        QStringLiteral("UPDATE norta_rh.funcionario SET permite_impressao_2_via = 0 WHERE username = 'NORTA'"));
    tecla(Qt::Key_F10);
    EXPECT_TRUE(foiMostrado(QStringLiteral("Usuário sem permissão para emitir segunda via de etiqueta! Verifique as "
                                           "permissões no cadastro de funcionário!")))
        << mostrado();
    EXPECT_TRUE(titulosDetalhe.isEmpty());

    BancoTeste::executa(
        QStringLiteral("UPDATE norta_rh.funcionario SET permite_impressao_2_via = 1 WHERE username = 'NORTA'"));
    senhaDigitada = QStringLiteral("errada");
    // Enabled by hand so that the button's state after the first refusal does not decide the
    // second attempt; the password alone is under test here.
    terminal->B_SegundaVia->setEnabled(true);
    tecla(Qt::Key_F10);
    // The list accumulates over both attempts, so this covers the refused right as well as the
    // wrong password.
    EXPECT_TRUE(titulosDetalhe.isEmpty());
    EXPECT_EQ(etiquetasImpressas(), QString());
    EXPECT_EQ(copias(14002), 0);
}

TEST_F(SegundasVias, UltimaEtiquetaDaEstacaoNaOrdemImpressaDeNovo)
{
    // Times ahead of now place these units after labels the station may have received from other
    // tests. 14003 loses by time; 14004 and 14005 tie at 120 seconds and the higher id wins.
    unidade(14003, 0, 60);
    unidade(14004, 0, 120);
    unidade(14005, 0, 120); // the same second: the later unit
    abreNaLinha();
    ASSERT_TRUE(terminal->B_UltimaEtiqueta->isEnabled());
    tecla(Qt::Key_F8);
    EXPECT_EQ(etiquetasImpressas(), QStringLiteral("^XA^FD%1|14005.500^FS^XZ").arg(caixa(14005))) << mostrado();
    EXPECT_EQ(valor("SELECT segunda_via FROM norta_pcp.lote_entrada WHERE id_lote_entrada = 14005"), 1);
    // The reprint knows only the box number: its log row carries no unit, reason or station.
    EXPECT_EQ(valor("SELECT count(*) FROM norta_pcp.segunda_via WHERE id_lote_entrada = 0 AND "
                    "id_motivo_segunda_via = 0 AND estacao IS NULL"),
              1);
    EXPECT_FALSE(terminal->BitBtn3->isEnabled());
    EXPECT_FALSE(terminal->Edit2->isEnabled());
}

// The station's serial reader, let go while a copy is chosen or the last label printed again, is
// open again afterwards: the next scans reach the terminal.
TEST_F(SegundasVias, LeitorSerialVoltaAoTerminalDepoisDaCopiaEDaReimpressao)
{
    unidade(14008, 0, 60);
    PseudoTerminal leitor;
    // The reader has to be configured before the terminal opens, since SetUp leaves the station
    // without one.
    leitorSerialEm(leitor.caminho());
    abreNaLinha();
    const PortaSerial &porta = *operacoes().leitores().ComPortLeitor;
    ASSERT_TRUE(porta.Connected()) << mostrado();
    etiquetaEscolhida = caixa(14008);
    tecla(Qt::Key_F10);
    // Makes sure the copy got as far as the label dialog; otherwise the port could be open simply
    // because nothing had touched it.
    ASSERT_EQ(titulosDetalhe.size(), 1) << mostrado();
    EXPECT_TRUE(porta.Connected()) << "after the copy";
    terminal->B_UltimaEtiqueta->setEnabled(true);
    tecla(Qt::Key_F8);
    EXPECT_TRUE(porta.Connected()) << "after the reprint";
}

TEST_F(SegundasVias, UltimaEtiquetaInexistenteHabilitaProducao)
{
    // Removes the station's produced units whatever their id, as one left by another test would be
    // found as the last label.
    BancoTeste::executa(
        QStringLiteral("DELETE FROM norta_pcp.lote_entrada WHERE nome_terminal = 'TERMINAL-TESTE' AND producao = 1"));
    abreNaLinha();
    // Disabled first, so that finding it enabled afterwards can be put down to the F8 request.
    terminal->B_Producao->setEnabled(false);
    tecla(Qt::Key_F8);
    EXPECT_TRUE(foiMostrado(QStringLiteral("Etiqueta Inexistente!"))) << mostrado();
    EXPECT_TRUE(terminal->B_Producao->isEnabled());
    EXPECT_EQ(etiquetasImpressas(), QString());
    // The mode stays on although nothing was printed; when the right is missing, as in the next
    // test, it is not entered.
    EXPECT_TRUE(operacoes().modo.ultima_etiqueta);
}

TEST_F(SegundasVias, UltimaEtiquetaSemDireitoDeReimprimir)
{
    unidade(14006, 0, 60);
    BancoTeste::executa(
        QStringLiteral("UPDATE norta_rh.funcionario SET permite_reimpressao_etiquetas = 0 WHERE username = 'NORTA'"));
    abreNaLinha();
    tecla(Qt::Key_F8);
    EXPECT_TRUE(foiMostrado(QStringLiteral("Usuário sem permissão para Reimprimir Etiquetas! Verificar permissões no "
                                           "cadastro de Funcionários, aba \"Produção\"!")))
        << mostrado();
    EXPECT_EQ(etiquetasImpressas(), QString());
    // The flag still has the 0 written by unidade, so the refusal came before the unit was
    // touched.
    EXPECT_EQ(valor("SELECT segunda_via FROM norta_pcp.lote_entrada WHERE id_lote_entrada = 14006"), 0);
    EXPECT_FALSE(operacoes().modo.ultima_etiqueta);
}

TEST_F(SegundasVias, ReprocessamentoDeEtiquetaInexistenteZeraAUnidadeAnterior)
{
    unidade(14007);
    abreNaLinha();
    terminal->B_Reprocessamento->setEnabled(true);
    etiquetaEscolhida = caixa(14007);
    // A plain click instead of tecla: reading the unit to reprocess opens the same detail dialog,
    // told apart here by its title.
    terminal->B_Reprocessamento->click();
    EXPECT_EQ(titulosDetalhe, QStringList{QStringLiteral("Informe o Número da Etiqueta....")});
    // The first pass must succeed, or the zero expected at the end would prove nothing.
    EXPECT_DOUBLE_EQ(operacoes().produto.id_lote_anterior, 14007);
    EXPECT_EQ(terminal->Edit2->text(), QStringLiteral("1401"));
    EXPECT_TRUE(operacoes().modo.reprocessa);
    EXPECT_EQ(operacoes().modo.Operacao, QStringLiteral("RP"));
    EXPECT_FALSE(terminal->B_SegundaVia->isEnabled());

    // The dialog still looks up 14007 and is then confirmed with 999999 in the field, so the
    // terminal's own search is the one that fails. The id must drop to 0 rather than keep 14007,
    // or the next unit would be tied to the wrong origin.
    etiquetaDigitadaAoConfirmar = QStringLiteral("999999");
    terminal->B_Reprocessamento->click();
    EXPECT_TRUE(foiMostrado(QStringLiteral("Etiqueta \"999999\" não localizada/disponível !"))) << mostrado();
    EXPECT_DOUBLE_EQ(operacoes().produto.id_lote_anterior, 0);
}

} // namespace
