/*
 * Puts the database and the library into a known state for each login test and gives the tests
 * their window and keyboard helpers. The suite opens one connection per role and loads the library
 * once. Before each test the plant rows are deleted and inserted again, the library is
 * synchronised as OPERADOR, and a handler starts collecting reported errors in a list. The
 * tear-down fails the test if that list still holds anything, so a test that provokes an error on
 * purpose must empty it first.
 */
#include "fixturelogin.h"

#include "host/biblioteca.h"
#include "papeisteste.h"
#include "platform/ui/manipulador.h"
#include "suporte/bancoteste.h"
#include "suporte/consulta.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QTest>

// One statement at a time: of several sent together the driver reports only the first one's
// outcome, and a later failure would silently undo them all.
void executaComandos(const QString &comandos)
{
    // The split knows nothing of SQL quoting: a semicolon inside a literal or an SQL comment would
    // cut the statement in two. The trimmed check drops the blank piece left between the last
    // semicolon and the end of a raw string.
    for (const QString &comando : comandos.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!comando.trimmed().isEmpty())
            BancoTeste::executa(comando);
}

namespace {

// Each entry serves both as the Qt connection name and as the key from which PapeisTeste::nome
// builds the database role.
const QStringList kConexoes = {QStringLiteral("OPERADOR"), QStringLiteral("SEMDIREITO")};

// Each test starts from the same plant.
void semeia()
{
    const QString op = PapeisTeste::nome(QStringLiteral("OPERADOR"));
    const QString sem = PapeisTeste::nome(QStringLiteral("SEMDIREITO"));
    executaComandos(QStringLiteral(R"(
      DELETE FROM norta_pcp.historico_horas_tabela_pcp;
      DELETE FROM norta_pcp.tabela_pcp;
      DELETE FROM norta_pcp.linha_producao_processo;
      DELETE FROM norta_pcp.processo;
      DELETE FROM norta_pcp.usuario_linha_producao;
      DELETE FROM norta_pcp.linha_producao;
      DELETE FROM norta_pcp.local_producao_usuario;
      DELETE FROM norta_pcp.local_producao;
      DELETE FROM norta_pcp.parametros;
      DELETE FROM norta_pcp.parametro_usuario_estorno;
      DELETE FROM norta_rh.funcionario;
      DELETE FROM norta_pcp.parametro_balanca_item;
      DELETE FROM norta_pcp.parametro_balanca;
      DELETE FROM norta_pcp.balanca;
      DELETE FROM norta_pcp.parametro_numero_etiqueta;
      DELETE FROM norta_mat.tipo_movimentacao;
      DELETE FROM norta.config_norta;
      DELETE FROM norta.usuario_empresa;
      DELETE FROM norta_fis.empresa;

      INSERT INTO norta_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Um'), (2, 'Frigorífico Dois');
      INSERT INTO norta_pcp.linha_producao
             (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa, possui_etapas_producao,
              localiza_op_said_prod_codbarra)
      VALUES (10, 1, 'Desossa A', 'D', 1, 0, 0),
             (20, 2, 'Miúdos B', 'M', 1, 1, 1),
             (30, 1, 'Tendal C', 'T', 1, 0, 0),
             (40, 1, 'Desossa Velha', 'D', 0, 0, 0);
      INSERT INTO norta_pcp.usuario_linha_producao (usuario, id_linha_producao)
      VALUES ('%1', 10), ('%1', 20), ('%1', 30), ('%1', 40), ('%2', 10);
      INSERT INTO norta_rh.funcionario
             (codigo_funcionario, username, imprimir_etiqueta_desossa, imprimir_etiqueta_miudos,
              imprimir_etiqueta_tendal, imprimir_etiqueta_embutidos, imprimir_etiq_industrializado)
      VALUES (1, '%1', 1, 1, 0, 0, 0), (2, '%2', 0, 0, 0, 0, 0);
      INSERT INTO norta_pcp.processo (id_processo, descricao) VALUES (1, 'Corte'), (2, 'Embalagem'), (3, 'Serra');
      INSERT INTO norta_pcp.linha_producao_processo
             (id_linha_producao_processo, id_linha_producao, id_processo, sequencia, pesagem_entrada, pesagem_saida)
      VALUES (201, 20, 2, 2, 'A', 'M'), (202, 20, 1, 1, 'M', 'M'), (203, 20, 3, 0, 'M', 'A');
      INSERT INTO norta_pcp.parametros (id_parametros, codigo_empresa, producao_por_local, producao)
      VALUES (1, 1, 0, '51'), (2, 2, 1, '51');
      INSERT INTO norta_mat.tipo_movimentacao (codigo_tipo_movimentacao, codigo_especie) VALUES ('51', 'PRD');
      INSERT INTO norta_pcp.parametro_usuario_estorno (codigo_empresa, usuario, tipo_permissao_estorno, forma_leitura)
      VALUES (1, lower('%1'), 'T', 'L'), (2, '%1', 'U', NULL);
      INSERT INTO norta_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, porta_impressora_1)
      VALUES (7, 1, 'ESTACAO-LOGIN', 'LPT2'), (8, 1, 'OUTRA-ESTACAO', 'COM1'), (9, 2, 'ESTACAO-LOGIN', 'LPT1');
      -- The terminal the login opens finds a scale for the station in either company.
      INSERT INTO norta_pcp.balanca (id_balanca, nome_modelo_balanca) VALUES (1, 'GENERICA');
      INSERT INTO norta_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, padrao,
                                                    descricao_balanca)
      VALUES (71, 7, 1, 1, 'Balança da desossa'), (91, 9, 1, 1, 'Balança dos miúdos');
      INSERT INTO norta.config_norta (arquivo_balanca) VALUES ('/tmp/peso-login.txt');
      INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao)
      VALUES (100, 1, 10, 'Ordem da desossa'), (200, 2, 20, 'Ordem dos miúdos');
      INSERT INTO norta_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio)
      VALUES (1, 100, 'A', localtimestamp(0) - interval '1 day'), (2, 100, 'A', localtimestamp(0)), (3, 200, 'S', localtimestamp(0));
    )")
                        .arg(op, sem));
}

} // namespace

void ativa(QWidget &janela)
{
    janela.show();
    janela.activateWindow();
    // activateWindow only asks the window system, which may answer late or not at all; this sets
    // Qt's own active window, on which focusWidget depends. The pending events are then handled
    // before a step looks at the focus.
    QApplication::setActiveWindow(&janela);
    QCoreApplication::processEvents();
}

void digita(const QString &texto)
{
    QWidget *alvo = QApplication::focusWidget();
    // A failed ASSERT returns from this helper only; the calling test step goes on with the
    // failure recorded.
    ASSERT_NE(alvo, nullptr);
    QTest::keyClicks(alvo, texto);
}

void tecla(Qt::Key codigo)
{
    // With no focused control the key goes to the active window, so window-level keys such as
    // Escape still arrive.
    QWidget *alvo = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    ASSERT_NE(alvo, nullptr);
    QTest::keyClick(alvo, codigo);
}

// Needs the roles to exist already, which the global environment in papeisteste.cpp sees to. The
// station is given in lower case while the seeded rows hold ESTACAO-LOGIN, so a test that expects
// that row's port also covers the difference in case.
void LoginNoServidor::SetUpTestSuite()
{
    // The station's name, as a remote-desktop client would give it.
    qputenv("ClientName", "estacao-login");
    for (const QString &papel : kConexoes)
        PapeisTeste::abreConexao(papel, papel);
    Biblioteca::carrega();
}

void LoginNoServidor::TearDownTestSuite()
{
    // The library is shut down while its connections still exist. The handle returned by
    // database() is a temporary that is gone by the next statement, since Qt warns when a
    // connection is removed with a handle still alive; false keeps the call from opening a closed
    // connection.
    Biblioteca::encerra();
    for (const QString &papel : kConexoes) {
        QSqlDatabase::database(papel, false).close();
        QSqlDatabase::removeDatabase(papel);
    }
}

void LoginNoServidor::SetUp()
{
    semeia();
    // OPERADOR is the default; a test for another role calls sincronizaComo again before it opens
    // the login.
    sincronizaComo(QStringLiteral("OPERADOR"));
    // An error that reaches the error dialog is a fault of the test's subject.
    instalaTratadorErro([this](const QString &mensagem) { errosInesperados << mensagem; });
}

void LoginNoServidor::TearDown()
{
    // The handler captures this fixture, which is destroyed after the test, so it must not stay
    // installed. criaLogin is static and would likewise carry over into the next test.
    instalaTratadorErro({});
    Biblioteca::criaLogin = nullptr;
    EXPECT_TRUE(errosInesperados.isEmpty()) << errosInesperados.join(QLatin1Char('\n')).toStdString();
}

void LoginNoServidor::sincronizaComo(const QString &papel)
{
    // Expects the short key, under which SetUpTestSuite opened the connection, not the full role
    // name that usuario returns.
    Biblioteca::sincroniza(papel);
}

QString LoginNoServidor::usuario(const QString &papel)
{
    return PapeisTeste::nome(papel);
}

// Gives the role's oid as a double, the form in which the tests compare it with
// sessao.codigo_user. An oid has 32 bits, so a double holds it exactly.
double LoginNoServidor::oidDe(const QString &papel)
{
    return valorDe(QStringLiteral("select oid from pg_roles where rolname = :nome"),
                   [&](Query &q) { q.ParamByName(QStringLiteral("nome")).setAsString(usuario(papel)); })
        .toDouble();
}
