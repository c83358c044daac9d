// The main road end to end, as the operator drives it: F1, the product typed, a box on the
// simulated network scale, the confirmation; the unit recorded on the development database and
// its ZPL label written to the station's printer file by a generation run of its own.
#include "janelaterminal.h"
#include "simuladorbalanca.h"

#include "labels/tgeraetiquetatesteira.h"
#include "suporte/bancoteste.h"
#include "terminal/etiqueta/requisicaoetiqueta.h"
#include "terminal/pesagem/pesagem.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

class Producao : public JanelaTerminal {
protected:
    void SetUp() override
    {
        BancoTeste::executa(QStringLiteral(R"SQL(
DELETE FROM norta_pcp.lote_entrada WHERE id_item_tabela_pcp = 9000;
DELETE FROM norta_pcp.item_tabela_pcp WHERE id_tabela_pcp = 900;
DELETE FROM norta_pcp.tabela_pcp WHERE id_tabela_pcp = 900;
INSERT INTO norta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
  possui_etapas_producao, permite_selecionar_op, codigo_fabrica, identifica_produto_produzir, localiza_op_said_prod_codbarra)
  VALUES (16, 1, 'Desossa Etiquetas', 'D', 1, 0, 1, '07', 'D', 0) ON CONFLICT DO NOTHING;
INSERT INTO norta_pcp.usuario_linha_producao (usuario, id_linha_producao)
  SELECT 'NORTA', 16 WHERE NOT EXISTS (SELECT 1 FROM norta_pcp.usuario_linha_producao
                                        WHERE usuario = 'NORTA' AND id_linha_producao = 16);
UPDATE norta_pcp.parametros SET dias_limite_producao = 3, confirmar_produto_saida_prod = 0 WHERE codigo_empresa = 1;
DELETE FROM norta_pcp.parametro_numero_etiqueta WHERE codigo_empresa = 1;
INSERT INTO norta_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa) VALUES (1, NULL, 1);
UPDATE norta_pcp.parametro_balanca SET resolucao_impressora_zebra = '1' WHERE id_parametro_balanca = 7;
INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta)
  VALUES (950, 'Caixa', 1, 1,
          'select :NUMERO_CAIXA NUMERO_CAIXA, to_char(:PESO_LIQUIDO, ''FM990.000'') PESO_LIQUIDO from dual',
          '^XA^FO20,20^FD<<NUMERO_CAIXA>> <<PESO_LIQUIDO>> kg^FS^XZ')
  ON CONFLICT DO NOTHING;
INSERT INTO norta_mat.material (codigo_material, codigo_almoxarifado, id_layout_exp) VALUES (9, 3, 950)
  ON CONFLICT DO NOTHING;
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_linha, peso_bruto,
  id_embalagem, imprimir_etiqueta_producao, dias_validade)
  VALUES (20, '1020', 'CUPIM', 9, 1, 20, 1, 1, 30) ON CONFLICT DO NOTHING;
DELETE FROM norta_ven.produto_ean WHERE sequencial_produto = 20;
INSERT INTO norta_ven.produto_ean (sequencial_produto, codigo_ean, codigo_empresa, padrao)
  VALUES (20, '7891234510204', 1, '13');
INSERT INTO norta_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao,
  valida_peso, valida_qtde_peca) VALUES (9500, 1, 95, 'Lote da desossa', 'D', 'PR', 0, 0) ON CONFLICT DO NOTHING;
INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, prioridade, situacao, operacao)
  VALUES (900, 1, 16, 'Desossa com etiquetas', 1, 'A', 'P');
INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
  prioridade_producao, id_layout_exp, limite_minimo_peso, limite_maximo_peso, quantidade_produzir, id_parametro_lote)
  VALUES (9000, 900, 20, 'A', 1, 950, 0, 0, 1000, 9500);
)SQL"));
        JanelaTerminal::SetUp();
        for (int i = 0; i < 10; ++i) // every dialog is read and closed with its first answer
            operador.passosModais << [this](QDialog &dialogo) {
                for (QLabel *rotulo : dialogo.findChildren<QLabel *>())
                    if (!rotulo->text().isEmpty())
                        textosModais << rotulo->text();
                return 1;
            };
        arquivoEtiquetas = pasta.filePath(QStringLiteral("etiquetas.prn"));
    }

    void TearDown() override
    {
        // A run still printing belongs to this test: it ends before the window goes.
        espera([this] { return !terminal || !operacoes().requisicao().v_gera_etiqueta; }, 10000);
        JanelaTerminal::TearDown();
        BancoTeste::executa(QStringLiteral(
            "UPDATE norta_pcp.parametro_balanca_item SET comunicacao = NULL, ip = NULL, ip_porta = NULL, "
            "tamanho_buffer = NULL, posicoes_estab = NULL, posicoes_peso = NULL WHERE id_parametro_balanca_item = 71"));
    }

    // The station's scale is the simulator on the network, weighing `peso` steadily.
    void balancaPesando(const QString &peso)
    {
        simulador = std::make_unique<Simulador>(
            QStringList{QStringLiteral("--porta"), QStringLiteral("0"), QStringLiteral("--peso"), peso},
            QStringLiteral("listening on"));
        ASSERT_FALSE(simulador->resposta.isEmpty()) << simulador->saida.toStdString();
        BancoTeste::executa(
            QStringLiteral("UPDATE norta_pcp.parametro_balanca_item SET comunicacao = 'I', ip = '127.0.0.1', "
                           "ip_porta = %1, tamanho_buffer = 8, posicoes_estab = 1, posicoes_peso = 2, "
                           "inicio_string = 2, fim_string = 13, caracter_estab = 'E', caracter_zerada = 'I', "
                           "tamanho_string = 6, numero_decimais = 3, utiliza_estabilizacao_balanca = 1, "
                           "quantidade_verificacao_peso = 2, detectar_porta_serial = 0 "
                           "WHERE id_parametro_balanca_item = 71")
                .arg(simulador->resposta.section(QLatin1Char(':'), 1)));
    }

    // Login on the line with the printer port, F1, the product typed and Enter.
    void produzindo(const QString &produto)
    {
        escolheLinha(16);
        login->sessao.portaImpressora = arquivoEtiquetas;
        abreTerminal();
        terminal->B_Producao->click();
        terminal->Edit2->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(terminal->Edit2, produto);
        QTest::keyClick(terminal->Edit2, Qt::Key_Return);
    }

    bool confirmada() const
    {
        return terminal->BitBtn3->isEnabled() && terminal->LedConfirma->property("acesa").toBool();
    }

    // The units of the order's item, in the order they were made: box number and weight.
    QStringList unidades()
    {
        QSqlQuery consulta(BancoTeste::banco().conexao());
        consulta.exec(QStringLiteral("SELECT numero_caixa, peso, producao FROM norta_pcp.lote_entrada "
                                     "WHERE id_item_tabela_pcp = 9000 ORDER BY id_lote_entrada"));
        QStringList linhas;
        while (consulta.next())
            linhas << consulta.value(0).toString() + QLatin1Char(' ')
                    + QString::number(consulta.value(1).toDouble(), 'f', 3) + QLatin1Char(' ')
                    + consulta.value(2).toString();
        return linhas;
    }

    QString etiquetasImpressas() const
    {
        QFile arquivo(arquivoEtiquetas);
        return arquivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(arquivo.readAll()) : QString();
    }

    // What the operator was shown: the message boxes' texts and the modal dialogs' names.
    std::string mostrado() const
    {
        QStringList textos = operador.modaisExibidos + textosModais;
        for (const Mensagem &m : operador.mensagens)
            textos << m.texto;
        return textos.join(QLatin1Char('\n')).toStdString();
    }

    QStringList textosModais;
    QTemporaryDir pasta;
    QString arquivoEtiquetas;
    std::unique_ptr<Simulador> simulador;
};

TEST_F(Producao, CaixaConfirmadaEhGravadaEImpressa)
{
    balancaPesando(QStringLiteral("12.345"));
    produzindo(QStringLiteral("1020"));
    ASSERT_TRUE(espera([&] { return confirmada(); })) << mostrado();
    terminal->BitBtn3->click();
    ASSERT_TRUE(espera([&] { return !unidades().isEmpty() && !etiquetasImpressas().isEmpty(); }, 10000)) << mostrado();
    const QString caixa = unidades().first().section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(caixa.size(), 11) << "eight digits of the sequence and the line's factory code";
    EXPECT_TRUE(caixa.endsWith(QStringLiteral("007")));
    EXPECT_EQ(unidades(), QStringList{caixa + QStringLiteral(" 12.345 1")});
    EXPECT_EQ(etiquetasImpressas(), QStringLiteral("^XA^FO20,20^FD%1 12.345 kg^FS^XZ\r\n").arg(caixa));
    EXPECT_TRUE(operador.mensagens.isEmpty()) << mostrado();
    EXPECT_FALSE(terminal->BitBtn3->isEnabled()) << "the next box needs a new weighing";
}

// Automatic weighing: the stable weight itself confirms, once per weighing.
TEST_F(Producao, PesagemAutomaticaImprimeSemOOperador)
{
    balancaPesando(QStringLiteral("8.200"));
    produzindo(QStringLiteral("1020"));
    terminal->CheckBox2->setChecked(true);
    ASSERT_TRUE(espera([&] { return !unidades().isEmpty(); }, 10000)) << mostrado();
    EXPECT_TRUE(unidades().first().endsWith(QStringLiteral(" 8.200 1")));
    ASSERT_TRUE(espera([&] { return !etiquetasImpressas().isEmpty(); }));
    EXPECT_TRUE(etiquetasImpressas().contains(QStringLiteral("8.200 kg")));
    QTest::qWait(1500); // the box still lies on the scale: no second label for it
    EXPECT_EQ(unidades().size(), 1);
}

// A print date beyond the company's days makes no unit and no label, and says why.
TEST_F(Producao, DataDeImpressaoForaDoLimiteNaoImprime)
{
    balancaPesando(QStringLiteral("12.345"));
    produzindo(QStringLiteral("1020"));
    ASSERT_TRUE(espera([&] { return confirmada(); }));
    terminal->AdrockDateTimeEdit1->setDate(terminal->AdrockDateTimeEdit1->date().addDays(4));
    terminal->BitBtn3->setEnabled(true);
    terminal->BitBtn3->click();
    QTest::qWait(300);
    EXPECT_TRUE(unidades().isEmpty());
    EXPECT_TRUE(etiquetasImpressas().isEmpty());
    ASSERT_FALSE(operador.mensagens.isEmpty());
    EXPECT_TRUE(operador.mensagens.last().texto.startsWith(QStringLiteral("Data de Impressão não permitida!")))
        << mostrado();
}

} // namespace
