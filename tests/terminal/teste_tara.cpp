// The tare as the operator sees it: the product typed, the tare caption, the net weight of a box
// on the simulated scale, the box recorded with the tare shown; the container panel with its
// rods, and the standard weight typed instead of read.
#include "janelaproducao.h"

#include "common/tnumedit.h"
#include "labels/tgeraetiquetatesteira.h"
#include "suporte/bancoteste.h"
#include "terminal/etiqueta/requisicaoetiqueta.h"
#include "terminal/tara/tara.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <string>

namespace {

class TaraNaTela : public JanelaProducao {
protected:
    void SetUp() override
    {
        // Products of the line: 1031 in a 0.8 kg box, 1032 in a 0.05 kg bag inside a 0.8 kg box,
        // 1033 on an industrial container with rods of 0.4 kg (its packaging weighs nothing), 1034 of standard weight 5 kg in a
        // 0.3 kg box, 1035 bone-in on the company's trolley of 1.5 kg in a 0.8 kg box, 1036 with an
        // item tare of 0.1 kg and a plastic bag in a 0.8 kg box.
        BancoTeste::executa(QStringLiteral(R"SQL(
DELETE FROM norta_pcp.lote_entrada WHERE id_tabela_pcp = 910;
DELETE FROM norta_pcp.item_tabela_pcp WHERE id_tabela_pcp = 910;
DELETE FROM norta_pcp.tabela_pcp WHERE id_tabela_pcp = 910;
INSERT INTO norta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
  possui_etapas_producao, permite_selecionar_op, codigo_fabrica, identifica_produto_produzir, localiza_op_said_prod_codbarra)
  VALUES (17, 1, 'Desossa Taras', 'D', 1, 0, 1, '08', 'D', 0) ON CONFLICT DO NOTHING;
INSERT INTO norta_pcp.usuario_linha_producao (usuario, id_linha_producao)
  SELECT 'NORTA', 17 WHERE NOT EXISTS (SELECT 1 FROM norta_pcp.usuario_linha_producao
                                        WHERE usuario = 'NORTA' AND id_linha_producao = 17);
UPDATE norta_pcp.parametros SET dias_limite_producao = 3, confirmar_produto_saida_prod = 0 WHERE codigo_empresa = 1;
DELETE FROM norta_pcp.parametro_numero_etiqueta WHERE codigo_empresa = 1;
INSERT INTO norta_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa) VALUES (1, NULL, 1);
UPDATE norta_pcp.parametro_balanca SET resolucao_impressora_zebra = '1' WHERE id_parametro_balanca = 7;
UPDATE norta_rh.funcionario SET utiliza_peso_padrao = 1 WHERE username = 'NORTA';
UPDATE norta_pcp.parametros SET tara_carretilha = 1.5, tara_gancheira = 0.7 WHERE codigo_empresa = 1;
INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta)
  VALUES (953, 'Caixa com tara', 1, 1,
          'select :NUMERO_CAIXA NUMERO_CAIXA, to_char(:PESO_LIQUIDO, ''FM990.000'') PESO_LIQUIDO from dual',
          '^XA^FO20,20^FD<<NUMERO_CAIXA>> <<PESO_LIQUIDO>> kg^FS^XZ')
  ON CONFLICT DO NOTHING;
INSERT INTO norta_mat.material (codigo_material, codigo_almoxarifado, id_layout_exp) VALUES (31, 3, 953)
  ON CONFLICT DO NOTHING;
INSERT INTO norta_ven.embalagem (id_embalagem, peso, utiliza_embalagem_plastica, peso_embalagem_plastica)
  VALUES (31, 0.8, 0, 0), (32, 0.8, 1, 0.05), (33, 0.3, 0, 0), (34, 0, 0, 0) ON CONFLICT DO NOTHING;
INSERT INTO norta_pcp.recipiente_industrial (id_recipiente_industrial, codigo, descricao, peso)
  VALUES (31, 1, 'CARRINHO', 2.0), (32, 2, 'CAIXA PLÁSTICA', 1.5) ON CONFLICT DO NOTHING;
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_linha, peso_bruto,
  id_embalagem, imprimir_etiqueta_producao, dias_validade, utiliza_recipiente_industrial, tara_vara,
  permite_peso_padrao, tipo_peso_padrao, peso_liquido)
  VALUES (31, '1031', 'ACÉM EM CAIXA', 31, 1, 20, 31, 1, 30, 0, NULL, 0, NULL, NULL),
         (32, '1032', 'MÚSCULO EM SACO', 31, 1, 20, 32, 1, 30, 0, NULL, 0, NULL, NULL),
         (33, '1033', 'PALETA EM VARAS', 31, 1, 20, 34, 1, 30, 1, 0.4, 0, NULL, NULL),
         (34, '1034', 'PICANHA 5 KG', 31, 1, 5.3, 33, 1, 30, 0, NULL, 1, 'A', 5.0),
         (35, '1035', 'COSTELA COM OSSO', 31, 1, 20, 31, 1, 30, 0, NULL, 0, NULL, NULL),
         (36, '1036', 'MÚSCULO COM TARA DO ITEM', 31, 1, 20, 32, 1, 30, 0, NULL, 0, NULL, NULL)
  ON CONFLICT DO NOTHING;
UPDATE norta_ven.produto SET tipo_classificacao = 'CCO', tara_carretilha = 0, utiliza_gancheira = 0
 WHERE sequencial_produto = 35;
DELETE FROM norta_ven.produto_ean WHERE sequencial_produto IN (31, 32, 33, 34, 35, 36);
INSERT INTO norta_ven.produto_ean (sequencial_produto, codigo_ean, codigo_empresa, padrao)
  VALUES (31, '7891234510310', 1, '13'), (32, '7891234510327', 1, '13'), (33, '7891234510334', 1, '13'),
         (34, '7891234510341', 1, '13'), (35, '7891234510358', 1, '13'), (36, '7891234510365', 1, '13');
INSERT INTO norta_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao,
  valida_peso, valida_qtde_peca) VALUES (9510, 1, 96, 'Lote das taras', 'D', 'PR', 0, 0) ON CONFLICT DO NOTHING;
INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, prioridade, situacao, operacao)
  VALUES (910, 1, 17, 'Desossa com taras', 1, 'A', 'P');
INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
  prioridade_producao, id_layout_exp, limite_minimo_peso, limite_maximo_peso, quantidade_produzir, id_parametro_lote)
  VALUES (9101, 910, 31, 'A', 1, 953, 0, 0, 1000, 9510), (9102, 910, 32, 'A', 2, 953, 0, 0, 1000, 9510),
         (9103, 910, 33, 'A', 3, 953, 0, 0, 1000, 9510), (9104, 910, 34, 'A', 4, 953, 0, 0, 1000, 9510),
         (9105, 910, 35, 'A', 5, 953, 0, 0, 1000, 9510), (9106, 910, 36, 'A', 6, 953, 0, 0, 1000, 9510);
UPDATE norta_pcp.item_tabela_pcp SET tara_embalagem = 0.1 WHERE id_item_tabela_pcp = 9106;
)SQL"));
        JanelaProducao::SetUp();
    }

    void TearDown() override
    {
        JanelaProducao::TearDown();
        BancoTeste::executa(
            QStringLiteral("UPDATE norta_rh.funcionario SET utiliza_peso_padrao = 0 WHERE username = 'NORTA'"));
    }

    void abreNaLinha() { JanelaProducao::abreNaLinha(17); }

    // A number typed into a numeric edit, which is then left for the product field.
    void digitaNumero(TNumEdit *edit, const QString &numero)
    {
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, numero);
        terminal->Edit2->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

    // The unit recorded on the order: net weight, tare and the container's columns.
    QString unidade()
    {
        QSqlQuery consulta(BancoTeste::banco().conexao());
        consulta.exec(QStringLiteral(
            "SELECT peso, tara_total, id_recipiente_industrial, qtde_vara, tara_total_vara, peso_recipiente "
            "FROM norta_pcp.lote_entrada WHERE id_tabela_pcp = 910 ORDER BY id_lote_entrada"));
        if (!consulta.next())
            return QString();
        QStringList colunas;
        for (int i = 0; i < 6; ++i)
            colunas << (consulta.value(i).isNull() ? QStringLiteral("-")
                                                   : QString::number(consulta.value(i).toDouble(), 'f', 3));
        return colunas.join(QLatin1Char(' '));
    }
};

struct CasoCaixa {
    const char *nome, *produto, *tara, *bruto, *liquido, *gravada;
};

class CaixaComTara : public TaraNaTela, public ::testing::WithParamInterface<CasoCaixa> { };

// The scale weighs 12.345 kg; the net shown is what is recorded, and the tare recorded is the
// one shown, with the plastic bag's box back in and the bone-in product's trolley out.
TEST_P(CaixaComTara, PesoLiquidoEhOBrutoMenosATaraEAUnidadeGravaATara)
{
    const CasoCaixa &caso = GetParam();
    balancaPesando(QStringLiteral("12.345"));
    abreNaLinha();
    digitaProduto(QString::fromLatin1(caso.produto));
    EXPECT_EQ(terminal->lblTara->text(), QLatin1String(caso.tara)) << mostrado();
    ASSERT_TRUE(espera([&] { return confirmada(); })) << mostrado();
    EXPECT_EQ(terminal->lblPesoBruto->text(), QLatin1String(caso.bruto));
    EXPECT_EQ(terminal->lblPesoLiq->text(), QLatin1String(caso.liquido));
    terminal->BitBtn3->click();
    ASSERT_TRUE(espera([&] { return !unidade().isEmpty(); }, 10000)) << mostrado();
    EXPECT_EQ(
        unidade(),
        QStringLiteral("%1 %2 - 0.000 0.000 0.000").arg(QLatin1String(caso.liquido), QLatin1String(caso.gravada)));
    EXPECT_TRUE(operador.mensagens.isEmpty()) << mostrado();
}

INSTANTIATE_TEST_SUITE_P(Taras, CaixaComTara,
                         ::testing::Values(CasoCaixa{"Caixa", "1031", "0.800", "12.345", "11.545", "0.800"},
                                           // Only the bag is subtracted; the box is shown in the gross.
                                           CasoCaixa{"SacoPlastico", "1032", "0.050", "13.095", "12.295", "0.800"},
                                           // The product's trolley tare of 0 takes the company's.
                                           CasoCaixa{"ComOsso", "1035", "2.300", "12.345", "10.045", "0.800"}),
                         [](const ::testing::TestParamInfo<CasoCaixa> &info) { return info.param.nome; });

// The container panel shows for a product on containers: the first container, then the rods
// typed, all of it in the tare and on the unit.
TEST_F(TaraNaTela, RecipienteComVarasEntraNaTara)
{
    balancaPesando(QStringLiteral("40.000"));
    abreNaLinha();
    EXPECT_TRUE(terminal->pnlTaraRecipienteIndustrial->isHidden());
    EXPECT_FALSE(terminal->B_Tara->isEnabled());
    digitaProduto(QStringLiteral("1033"));
    ASSERT_FALSE(terminal->pnlTaraRecipienteIndustrial->isHidden()) << mostrado();
    EXPECT_TRUE(terminal->B_Tara->isEnabled());
    EXPECT_EQ(terminal->cmbRecipienteIndustrial->currentText(), QStringLiteral("CARRINHO"));
    EXPECT_EQ(terminal->lblTaraRecipiente->text(), QStringLiteral("2.000"));
    EXPECT_EQ(terminal->lblTara->text(), QStringLiteral("2.000"));
    digitaNumero(terminal->edtVaras, QStringLiteral("3"));
    EXPECT_EQ(terminal->lblTaraVara->text(), QStringLiteral("1.200"));
    EXPECT_EQ(terminal->lblTara->text(), QStringLiteral("3.200"));
    ASSERT_TRUE(espera([&] { return confirmada() && terminal->lblPesoLiq->text() == QLatin1String("36.800"); }))
        << terminal->lblPesoLiq->text().toStdString() << mostrado();
    terminal->BitBtn3->click();
    ASSERT_TRUE(espera([&] { return !unidade().isEmpty(); }, 10000)) << mostrado();
    EXPECT_EQ(unidade(), QStringLiteral("36.800 3.200 31.000 3.000 1.200 2.000"));
}

// An item tare below what the plastic bag leaves of the box makes a negative tare: the product is
// refused with the tare message and the tare caption stays.
TEST_F(TaraNaTela, TaraNegativaEhRecusada)
{
    abreNaLinha();
    digitaProduto(QStringLiteral("1036"));
    ASSERT_FALSE(operador.mensagens.isEmpty());
    EXPECT_TRUE(
        operador.mensagens.last().texto.startsWith(QStringLiteral("O valor da tara não pode ser menor que zero!")))
        << mostrado();
    EXPECT_EQ(terminal->lblTara->text(), QStringLiteral("0.000"));
}

// The next box of the day starts from the container and rods of the last one.
TEST_F(TaraNaTela, RecipienteDoDiaEhRecuperado)
{
    BancoTeste::executa(QStringLiteral(
        "INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, "
        "id_tabela_pcp, id_item_tabela_pcp, id_recipiente_industrial, qtde_vara) "
        "VALUES (-910, 'T910', CURRENT_DATE, 33, 30, 910, 9103, 32, 5)"));
    abreNaLinha();
    digitaProduto(QStringLiteral("1033"));
    EXPECT_EQ(terminal->cmbRecipienteIndustrial->currentText(), QStringLiteral("CAIXA PLÁSTICA"));
    EXPECT_EQ(terminal->edtVaras->Value(), 5);
    EXPECT_EQ(terminal->lblTaraVara->text(), QStringLiteral("2.000"));
    EXPECT_EQ(terminal->lblTara->text(), QStringLiteral("3.500"));
}

// A product of standard weight proposes its net weight with the tare on top; the operator's
// weight of 0 leaves the confirmation off, another one gives the net weight.
TEST_F(TaraNaTela, PesoPadraoDigitadoTiraATara)
{
    abreNaLinha();
    digitaProduto(QStringLiteral("1034"));
    ASSERT_TRUE(terminal->CheckBox5->isChecked()) << mostrado();
    EXPECT_EQ(terminal->lblTara->text(), QStringLiteral("0.300"));
    EXPECT_NEAR(terminal->ndtPesoPadrao->Value(), 5.3, 1e-9);
    EXPECT_EQ(terminal->lblPesoLiq->text(), QStringLiteral("5.000"));
    digitaNumero(terminal->ndtPesoPadrao, QStringLiteral("0"));
    EXPECT_FALSE(terminal->BitBtn3->isEnabled());
    EXPECT_FALSE(terminal->LedConfirma->property("acesa").toBool());
    digitaNumero(terminal->ndtPesoPadrao, QStringLiteral("5.450"));
    EXPECT_TRUE(confirmada());
    EXPECT_EQ(terminal->lblPesoLiq->text(), QStringLiteral("5.150"));
    EXPECT_NEAR(operacoes().dadosPesagem.Peso_Gravar, 5.15, 1e-9);
}

} // namespace
