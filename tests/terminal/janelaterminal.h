/*
 * Builds the login and terminal windows anew for each test over one database whose base rows are
 * inserted once per program. SetUp shows the login and starts collecting reported errors; a test
 * then picks a line, opens the terminal and drives it through the helpers; TearDown destroys the
 * windows and fails the test if an error was collected. Since rows outlive a test, a setting that
 * one test changes is seen by the next unless it is put back.
 */
#pragma once
// The terminal window over a login that holds its line, on the test database: the fixture of the
// terminal's tests.
#include "common/comboconsulta.h"
#include "login/tf_impressaoetiquetaslogin.h"
#include "platform/db/query.h"
#include "platform/ui/manipulador.h"
#include "suporte/bancoteste.h"
#include "suporte/interacaoroteirizada.h"
#include "terminal/ordem/ordemproducao.h"
#include "terminal/terminal.h"
#include "terminal/tf_impressaoetiquetas.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

// Handles the pending events before returning, so the activation is delivered by the time a test
// moves the focus.
inline void ativa(QWidget &janela)
{
    janela.activateWindow();
    QApplication::setActiveWindow(&janela);
    QCoreApplication::processEvents();
}

class JanelaTerminal : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        qputenv("ClientName", "TERMINAL-TESTE");
        static bool semeado = false;
        // This runs once for every suite built on the fixture, and they share this one flag.
        // exchange returns false the first time and true afterwards, so a second suite in the same
        // program skips inserts whose fixed keys are already there. The flag is set before the
        // insert, so a failed seed is not tried again.
        if (std::exchange(semeado, true))
            return;
        BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Um');
INSERT INTO norta_pcp.parametros (id_parametros, codigo_empresa, producao) VALUES (1, 1, '51');
INSERT INTO norta_mat.tipo_movimentacao (codigo_tipo_movimentacao, codigo_especie) VALUES ('51', 'PRD');
INSERT INTO norta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
  possui_etapas_producao, permite_selecionar_op, codigo_fabrica)
  VALUES (10, 1, 'Desossa A', 'D', 1, 0, 1, '01'), (11, 1, 'Industrializados B', 'I', 1, 0, 1, '01'),
         (12, 1, 'Desossa C', 'D', 1, 0, 0, '01');
INSERT INTO norta_pcp.usuario_linha_producao (usuario, id_linha_producao) VALUES ('NORTA', 10), ('NORTA', 11), ('NORTA', 12);
INSERT INTO norta_rh.funcionario (codigo_funcionario, username, imprimir_etiqueta_desossa, imprimir_etiq_industrializado)
  VALUES (1, 'NORTA', 1, 1);
INSERT INTO norta_pcp.balanca (id_balanca, nome_modelo_balanca) VALUES (1, 'GENERICA');
INSERT INTO norta_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao) VALUES (7, 1, 'TERMINAL-TESTE');
INSERT INTO norta_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, padrao, descricao_balanca)
  VALUES (71, 7, 1, 1, 'Balança 1');
INSERT INTO norta_mat.material (codigo_material, codigo_almoxarifado) VALUES (1, 3);
INSERT INTO norta_ven.linha (id_linha, origem) VALUES (1, 'P');
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_linha, peso_bruto)
  VALUES (1, '1001', 'COSTELA BOVINA', 1, 1, 20);
INSERT INTO norta_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao,
  valida_peso, valida_qtde_peca, sobra_producao)
  VALUES (9500, 1, 95, 'Lote da desossa', 'P', 'PR', 0, 0, 0), (9002, 1, 89, 'Lote dos industrializados', 'I', 'PR', 0, 0, 0);
INSERT INTO norta_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (9500, 'NORTA'), (9002, 'NORTA');
)SQL"));
    }

    void SetUp() override
    {
        // The database lasts for the whole run, so a start hour set by an earlier test would
        // otherwise carry over.
        BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.parametros SET hora_inicio_dia = NULL"));
        login = std::make_unique<TF_ImpressaoEtiquetasLogin>();
        login->show(); // its show step opens the line and rights queries the terminal reads
        login->sessao.Q_DireitosUsuarioEstorno.Open();
        instalaTratadorErro([this](const QString &erro) { erros << erro; });
    }

    void TearDown() override
    {
        // The handler captures this fixture, so it is replaced before the fixture goes. The
        // terminal is destroyed ahead of the login because it was built on the login's session.
        instalaTratadorErro({});
        terminal.reset();
        login.reset();
        // An error reported through the handler fails the test even when its own checks passed; a
        // test that provokes one on purpose must clear the list first.
        EXPECT_TRUE(erros.isEmpty()) << erros.join(QLatin1Char('\n')).toStdString();
    }

    // Creates the terminal over the login and shows it, as the login does.
    void abreTerminal()
    {
        // On a second call the new terminal is built before reset deletes the previous one, so
        // both exist for a moment.
        terminal.reset(new TF_ImpressaoEtiquetas(login->sessao, login.get()));
        terminal->show();
        ativa(*terminal);
    }

    // The station's reader is a serial one on `porta`, its codes between `inicio` and CR LF.
    static void leitorSerialEm(const QString &porta, const QString &inicio = QString())
    {
        QSqlQuery q(BancoTeste::banco().conexao());
        q.prepare(QStringLiteral(
            "UPDATE norta_pcp.parametro_balanca SET tipo_leitor = 'S', porta_leitor = ?, string_inicio_leitor = ?, "
            "string_fim_leitor = chr(13) || chr(10), bits_segundos_leitor = 9600, bits_dados_leitor = 8, "
            "bits_parada_leitor = 1, paridade_leitor = 'NENHUM', controle_fluxo_leitor = 'NENHUM' "
            "WHERE id_parametro_balanca = 7"));
        q.addBindValue(porta);
        q.addBindValue(inicio);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }

    void escolheLinha(double id)
    {
        // A failed ASSERT leaves just this helper: the failure is recorded, but the test goes on
        // without the line chosen.
        ASSERT_TRUE(login->DBLookupComboBox2->setKeyValue(id));
        login->DBLookupComboBox2CloseUp();
    }

    // The product typed by the operator, as product entry hands it to the order search.
    void localiza(const QString &produto)
    {
        // Fills both the edit and the product state, then calls the search directly, with no key
        // events. The terminal must already be open.
        terminal->Edit2->setText(produto);
        operacoes().produto.codigo_produto_new = produto;
        operacoes().ordem().LocalizaOrdemProducao(produto);
    }

    QStringList ordensListadas()
    {
        QStringList ids;
        Query &ordens = operacoes().ordem().Q_OrdemProducao;
        // Walks the terminal's own query, not a copy, so its cursor moves. Afterwards the first
        // row is current, whichever row was before; with no orders the list comes back empty.
        for (ordens.First(); !ordens.Eof(); ordens.Next())
            ids << ordens.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsString();
        ordens.First();
        return ids;
    }

    Terminal &operacoes() { return terminal->terminal(); }

    // Members are destroyed in reverse order, so the terminal goes before the login and the
    // scripted operator outlives both windows, even if TearDown did not reset them.
    InteracaoRoteirizada operador;
    std::unique_ptr<TF_ImpressaoEtiquetasLogin> login;
    std::unique_ptr<TF_ImpressaoEtiquetas> terminal;
    QStringList erros;
};
