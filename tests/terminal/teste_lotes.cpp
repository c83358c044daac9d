// The lots of the box, as the operator drives them: the production lot found for the order and
// product, the operator's own lot and the way back; the slaughter lots typed in their panel,
// checked against the order's raw material, brought back from the product's last box (F3) and
// recorded with the box.
#include "janelaproducao.h"

#include "labels/tgeraetiquetatesteira.h"

#include "dialogs/tf_impressaoetiquetasalteralote.h"
#include "suporte/bancoteste.h"
#include "terminal/lote/lotes.h"
#include "terminal/lote/lotesabate.h"
#include "terminal/lote/pecaslote.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QTableView>

namespace {

// The pieces of the box while a lot row is posted.
TEST(PecasLote, AntesDoPost)
{
    struct Caso {
        int caixa, anteriores, linha;
        bool editada;
        int esperado;
    };
    const Caso casos[] = {
        {25, 10, 4, true, 19},  // the edited row's old pieces give way to the new ones
        {3, 10, 4, true, 4},    // never below zero before the new pieces are added
        {25, 10, 10, true, 35}, // an edit that kept the pieces adds them, as a new row does
        {25, 10, 4, false, 29}, // a new row adds its pieces
        {0, 0, 0, false, 0},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(PecasLote::antesDoPost(c.caixa, c.anteriores, c.linha, c.editada), c.esperado)
            << c.caixa << " " << c.anteriores << " " << c.linha << " " << c.editada;
}

// The terminal's own lot of the operation (9500) gives way to this suite's for its tests.
// Line 21 makes 1046 on a programmed order that asks for slaughter lots (its raw material: the
// lots of sequences 1 and 2; 3 exists but is not the order's) and whose item carries lot 92, and
// 1047 on a generic order, whose lot is the operation's (91).
class LotesTeste : public JanelaProducao {
protected:
    void SetUp() override
    {
        BancoTeste::executa(QStringLiteral(R"SQL(
DELETE FROM norta_pcp.lote_entrada_lote_abate
 WHERE id_lote_entrada IN (SELECT id_lote_entrada FROM norta_pcp.lote_entrada WHERE id_tabela_pcp IN (945, 946));
DELETE FROM norta_pcp.lote_entrada WHERE id_tabela_pcp IN (945, 946);
DELETE FROM norta_pcp.ordem_producao_lote WHERE id_ordem_producao = 945;
DELETE FROM norta_pcp.ordem_producao WHERE id_ordem_producao = 945;
DELETE FROM norta_pcp.item_tabela_pcp WHERE id_tabela_pcp IN (945, 946);
DELETE FROM norta_pcp.tabela_pcp WHERE id_tabela_pcp IN (945, 946);
INSERT INTO norta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
  possui_etapas_producao, permite_selecionar_op, codigo_fabrica, identifica_produto_produzir,
  localiza_op_said_prod_codbarra, informar_qtde_pecas, lote_abate_etiqueta_op_destino)
  VALUES (21, 1, 'Desossa Lotes', 'D', 1, 0, 1, '07', 'D', 0, 1, 0) ON CONFLICT DO NOTHING;
INSERT INTO norta_pcp.usuario_linha_producao (usuario, id_linha_producao)
  SELECT 'NORTA', 21 WHERE NOT EXISTS (SELECT 1 FROM norta_pcp.usuario_linha_producao
                                        WHERE usuario = 'NORTA' AND id_linha_producao = 21);
UPDATE norta_pcp.parametros SET dias_limite_producao = 3, confirmar_produto_saida_prod = 0 WHERE codigo_empresa = 1;
DELETE FROM norta_pcp.parametro_numero_etiqueta WHERE codigo_empresa = 1;
INSERT INTO norta_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa) VALUES (1, NULL, 1);
UPDATE norta_pcp.parametro_balanca SET resolucao_impressora_zebra = '1' WHERE id_parametro_balanca = 7;
UPDATE norta_rh.funcionario SET permite_alterar_lote_imp_eqta = 1, solicita_senha_altera_lote = 0
 WHERE username = 'NORTA';
INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta)
  VALUES (950, 'Caixa', 1, 1,
          'select :NUMERO_CAIXA NUMERO_CAIXA, to_char(:PESO_LIQUIDO, ''FM990.000'') PESO_LIQUIDO from dual',
          '^XA^FO20,20^FD<<NUMERO_CAIXA>> <<PESO_LIQUIDO>> kg^FS^XZ')
  ON CONFLICT DO NOTHING;
INSERT INTO norta_mat.material (codigo_material, codigo_almoxarifado, id_layout_exp) VALUES (9, 3, 950)
  ON CONFLICT DO NOTHING;
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_linha, peso_bruto,
  id_embalagem, imprimir_etiqueta_producao, dias_validade)
  VALUES (46, '1046', 'MÚSCULO', 9, 1, 20, 1, 1, 30), (47, '1047', 'PATINHO', 9, 1, 20, 1, 1, 30)
  ON CONFLICT DO NOTHING;
DELETE FROM norta_ven.produto_ean WHERE sequencial_produto IN (46, 47);
INSERT INTO norta_ven.produto_ean (sequencial_produto, codigo_ean, codigo_empresa, padrao)
  VALUES (46, '7891234510464', 1, '13'), (47, '7891234510471', 1, '13');
INSERT INTO norta_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao,
  valida_peso, valida_qtde_peca, sobra_producao)
  VALUES (9520, 1, 91, 'Lote geral', 'P', 'PR', 0, 0, 0), (9521, 1, 92, 'Lote do item', 'P', 'PE', 0, 0, 0)
  ON CONFLICT DO NOTHING;
DELETE FROM norta_pcp.parametro_lote_usuario WHERE id_parametro_lote IN (9500, 9520, 9521);
INSERT INTO norta_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (9520, 'NORTA'), (9521, 'NORTA');
INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, prioridade, situacao,
  operacao, data_programacao, lote_abate_etiqueta)
  VALUES (945, 1, 21, 'Desossa rastreada', 1, 'A', 'P', CURRENT_DATE, 1),
         (946, 1, 21, 'Desossa de estoque', 2, 'A', 'P', NULL, 0);
INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
  prioridade_producao, id_layout_exp, limite_minimo_peso, limite_maximo_peso, quantidade_produzir, id_parametro_lote)
  VALUES (9450, 945, 46, 'A', 1, 950, 0, 0, 1000, 9521), (9460, 946, 47, 'A', 1, 950, 0, 0, 1000, 9521);
INSERT INTO norta_pec.lote_abate (id_lote_abate, numero_lote, sequencia)
  VALUES (9701, 801, 1), (9702, 802, 2), (9703, 803, 3) ON CONFLICT DO NOTHING;
INSERT INTO norta_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (945, 945);
INSERT INTO norta_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, id_lote_abate)
  VALUES (9451, 945, 9701), (9452, 945, 9702);
)SQL"));
        JanelaProducao::SetUp();
    }

    void TearDown() override
    {
        JanelaProducao::TearDown();
        BancoTeste::executa(QStringLiteral(
            "INSERT INTO norta_pcp.parametro_lote_usuario (id_parametro_lote, usuario) SELECT 9500, 'NORTA' "
            "WHERE NOT EXISTS (SELECT 1 FROM norta_pcp.parametro_lote_usuario WHERE id_parametro_lote = 9500)"));
    }

    void produzindo(const QString &produto)
    {
        abreNaLinha(21);
        digitaProduto(produto);
    }

    LotesAbate &lotesAbate() { return operacoes().lotesAbate(); }
    Query &lista() { return lotesAbate().Q_LoteAbate; }

    // A slaughter lot typed as the operator does: its sequence, Enter, its pieces, Enter.
    void digitaLote(const QString &sequencia, const QString &pecas)
    {
        terminal->dbeNumeroLote->setFocus();
        terminal->dbeNumeroLote->selectAll();
        QTest::keyClicks(terminal->dbeNumeroLote, sequencia);
        QTest::keyClick(terminal->dbeNumeroLote, Qt::Key_Return);
        terminal->dbeQuantidadePecas->selectAll();
        QTest::keyClicks(terminal->dbeQuantidadePecas, pecas);
        QTest::keyClick(terminal->dbeQuantidadePecas, Qt::Key_Return);
    }

    // The list as the grid shows it: "sequence:pieces" per row.
    QStringList linhasDaGrade()
    {
        const QAbstractItemModel *modelo = terminal->DBCtrlGrid3->model();
        QStringList linhas;
        for (int linha = 0; linha < modelo->rowCount(); ++linha)
            linhas << modelo->index(linha, 0).data().toString() + QLatin1Char(':')
                    + modelo->index(linha, 1).data().toString();
        return linhas;
    }

    int pecas() const { return terminal->AdrockSpinEdit1->value(); }

    bool mostrou(const QString &texto) const { return textosModais.contains(texto); }

    // A unit of 1046 made before, with its slaughter lots.
    static void caixaAnterior()
    {
        BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, sequencial_produto, id_tabela_pcp, numero_caixa, peso)
  VALUES (94501, 46, 945, '94501', 10);
INSERT INTO norta_pcp.lote_entrada_lote_abate (id_lote_entrada_lote_abate, id_lote_entrada, id_lote_abate, quantidade_peca)
  VALUES (94511, 94501, 9701, 7), (94512, 94501, 9702, 3);
)SQL"));
    }
};

// A programmed order takes its item's lot; a generic one the lot of the current operation.
TEST_F(LotesTeste, LoteDoItemOuDaOperacao)
{
    const struct {
        const char *produto, *lote, *descricao;
        bool doItem;
    } casos[] = {{"1046", "92", "Lote do item", true}, {"1047", "91", "Lote geral", false}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.produto);
        produzindo(QString::fromLatin1(caso.produto));
        EXPECT_EQ(terminal->Label22->text(), QString::fromLatin1(caso.lote)) << mostrado();
        EXPECT_EQ(terminal->Label16->text(), QString::fromUtf8(caso.descricao));
        const QString usado = operacoes().lotes().Q_BuscaLote.SQL.join(QLatin1Char('\n'));
        EXPECT_EQ(usado.contains(QStringLiteral(":operacao")), !caso.doItem) << usado.toStdString();
        EXPECT_EQ(terminal->Label22->palette().color(QPalette::WindowText), QColor(Qt::blue));
        EXPECT_EQ(operacoes().lotes().estado.parametro_lote, caso.doItem ? 9521 : 9520);
        terminal.reset();
    }
}

// No lot of the operation for the user: the lot number is cleared and the operator told why.
TEST_F(LotesTeste, SemLoteDaOperacaoLimpaONumero)
{
    BancoTeste::executa(
        QStringLiteral("DELETE FROM norta_pcp.parametro_lote_usuario WHERE id_parametro_lote IN (9500, 9520)"));
    produzindo(QStringLiteral("1047"));
    EXPECT_TRUE(terminal->Label22->text().isEmpty());
    EXPECT_TRUE(mostrou(QStringLiteral("Lote não cadastrado nos lotes de produção para este tipo de operação ou "
                                       "usuário sem permissão para o mesmo!")))
        << mostrado();
}

// The operator's own lot from the lot dialog is kept, in red, until the lot button brings the
// automatic lot back in blue.
TEST_F(LotesTeste, LoteDoOperadorEVolta)
{
    produzindo(QStringLiteral("1046"));
    ASSERT_EQ(terminal->Label22->text(), QStringLiteral("92"));
    operador.passosModais.prepend([](QDialog &dialogo) {
        auto &lote = dynamic_cast<TF_ImpressaoEtiquetasAlteraLote &>(dialogo);
        lote.Edit1->setText(QStringLiteral("91"));
        lote.SpeedButton2Click();
        return int(mrOk);
    });
    terminal->B_Lote->click();
    Lotes &lotes = operacoes().lotes();
    EXPECT_TRUE(lotes.estado.gerandoCaixaEmLoteEspecificadoPeloUsuario) << mostrado();
    EXPECT_EQ(terminal->Label22->text(), QStringLiteral("91"));
    EXPECT_EQ(terminal->Label16->text(), QStringLiteral("Lote geral"));
    EXPECT_EQ(lotes.estado.parametro_lote, 9520);
    EXPECT_EQ(terminal->B_Lote->text(), QStringLiteral("<F9>&Voltar Lote"));
    EXPECT_EQ(terminal->Label22->palette().color(QPalette::WindowText), QColor(Qt::red));
    lotes.BuscaLote(); // the next box keeps the operator's lot
    EXPECT_EQ(terminal->Label22->text(), QStringLiteral("91"));

    terminal->B_Lote->click();
    EXPECT_FALSE(lotes.estado.gerandoCaixaEmLoteEspecificadoPeloUsuario);
    EXPECT_EQ(terminal->B_Lote->text(), QStringLiteral("<F9>&Lote"));
    EXPECT_EQ(terminal->Label22->text(), QStringLiteral("92"));
    EXPECT_EQ(lotes.estado.parametro_lote, 9521);
    EXPECT_EQ(terminal->Label22->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

// Each row is checked against the order's raw material when it is posted, unless its pieces are 0.
TEST_F(LotesTeste, LinhaConferidaComAMateriaPrimaDaOrdem)
{
    const struct {
        const char *sequencia, *pecas, *mensagem;
        double idLoteAbate;
    } casos[] = {
        {"1", "5", nullptr, 9701},
        {"3", "0", nullptr, 0}, // not the order's, but without pieces: posted unchecked
        {"3", "5", "Lote de Abate 3 não informado na Matéria-Prima da OP!", 0},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.sequencia + std::string(":") + caso.pecas);
        textosModais.clear();
        produzindo(QStringLiteral("1046"));
        ASSERT_TRUE(terminal->pnlLoteAbate->isVisibleTo(terminal.get()));
        ASSERT_TRUE(lista().Active());
        digitaLote(QString::fromLatin1(caso.sequencia), QString::fromLatin1(caso.pecas));
        if (caso.mensagem) {
            EXPECT_TRUE(mostrou(QString::fromUtf8(caso.mensagem))) << mostrado();
            EXPECT_EQ(lista().State(), EstadoDataSet::dsInsert) << "the row is not posted";
            EXPECT_EQ(lista().RecordCount(), 1);
        } else {
            EXPECT_TRUE(textosModais.isEmpty()) << mostrado();
            EXPECT_EQ(lista().RecordCount(), 2) << "the row posted and a new one to type";
            lista().First();
            EXPECT_EQ(lista().FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsFloat(), caso.idLoteAbate);
            EXPECT_EQ(pecas(), QString::fromLatin1(caso.pecas).toInt());
        }
        terminal.reset();
    }
}

// A row edited from 10 to 4 pieces while the box shows 25: 19 while it is posted, then the sum
// of the list.
TEST_F(LotesTeste, PecasDeUmaLinhaEditada)
{
    produzindo(QStringLiteral("1046"));
    digitaLote(QStringLiteral("1"), QStringLiteral("10"));
    digitaLote(QStringLiteral("2"), QStringLiteral("20"));
    ASSERT_EQ(pecas(), 30) << mostrado();
    terminal->AdrockSpinEdit1->setValue(25);
    QTest::keyClick(terminal->dbeNumeroLote, Qt::Key_Up); // the empty new row goes, row 2
    QTest::keyClick(terminal->dbeNumeroLote, Qt::Key_Up); // row 1
    ASSERT_EQ(terminal->dbeNumeroLote->text(), QStringLiteral("1"));
    ASSERT_EQ(terminal->dbeQuantidadePecas->text(), QStringLiteral("10"));
    int pecasNoPost = -1;
    const auto validacao = lista().BeforePost;
    lista().BeforePost = [&](Query &q) {
        validacao(q);
        pecasNoPost = pecas();
    };
    terminal->dbeQuantidadePecas->setFocus();
    terminal->dbeQuantidadePecas->selectAll();
    QTest::keyClicks(terminal->dbeQuantidadePecas, QStringLiteral("4"));
    QTest::keyClick(terminal->dbeQuantidadePecas, Qt::Key_Down);
    EXPECT_EQ(pecasNoPost, 19);
    EXPECT_EQ(pecas(), 24);
    EXPECT_EQ(linhasDaGrade(), (QStringList{QStringLiteral("1:4"), QStringLiteral("2:20")}));
}

// F3 on an empty list brings back the last box's lots; on a list with rows it only drops a
// trailing empty row.
TEST_F(LotesTeste, F3RecuperaOsLotesDaUltimaCaixa)
{
    caixaAnterior();
    produzindo(QStringLiteral("1046"));
    // Entering the lots' group already brought them back.
    const QStringList ultima{QStringLiteral("1:7"), QStringLiteral("2:3")};
    ASSERT_EQ(linhasDaGrade(), ultima) << mostrado();
    EXPECT_EQ(pecas(), 10);
    EXPECT_FALSE(terminal->BitBtn3->isEnabled()) << "the weights wait for the lots' confirmation";
    EXPECT_TRUE(terminal->b_confirmaLote->isEnabled());

    terminal->dbeNumeroLote->setFocus();
    QTest::keyClick(terminal->dbeNumeroLote, Qt::Key_Down); // row 2
    QTest::keyClick(terminal->dbeNumeroLote, Qt::Key_Down); // a new row at the end
    ASSERT_EQ(lista().RecordCount(), 3);
    QTest::keyClick(terminal->dbeNumeroLote, Qt::Key_F3);
    EXPECT_EQ(linhasDaGrade(), ultima);
    EXPECT_EQ(terminal->focusWidget(), terminal->dbeQuantidadePecas) << "F3 moves from the lot to its pieces";

    for (int linha = 0; linha < 2; ++linha)
        QTest::keyClick(terminal->dbeQuantidadePecas, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_TRUE(lista().IsEmpty());
    EXPECT_EQ(pecas(), 0);
    QTest::keyClick(terminal->dbeQuantidadePecas, Qt::Key_F3);
    EXPECT_EQ(linhasDaGrade(), ultima);
    EXPECT_EQ(pecas(), 10);
}

// Confirming an empty list is refused; the box waits for the lots.
TEST_F(LotesTeste, ConfirmarSemLotes)
{
    produzindo(QStringLiteral("1046"));
    ASSERT_TRUE(lista().IsEmpty());
    QTest::keyClick(terminal->dbeNumeroLote, Qt::Key_F5);
    EXPECT_TRUE(mostrou(QStringLiteral("É necessário Informar Lote Abate e a Quantidade de Peças!"))) << mostrado();
    EXPECT_TRUE(terminal->b_confirmaLote->isEnabled());
}

// A box with two slaughter lots, end to end: typed, confirmed (F5), weighed and confirmed; the
// unit records each lot with the pieces the grid showed, and the summary shows them under it.
TEST_F(LotesTeste, CaixaGravaSeusLotesDeAbate)
{
    balancaPesando(QStringLiteral("12.345"));
    produzindo(QStringLiteral("1046"));
    digitaLote(QStringLiteral("1"), QStringLiteral("4"));
    digitaLote(QStringLiteral("2"), QStringLiteral("6"));
    const QStringList mostradas{QStringLiteral("1:4"), QStringLiteral("2:6")};
    ASSERT_EQ(linhasDaGrade().mid(0, 2), mostradas) << mostrado();
    QTest::keyClick(terminal->dbeNumeroLote, Qt::Key_F5);
    EXPECT_FALSE(terminal->b_confirmaLote->isEnabled());
    EXPECT_EQ(pecas(), 10);
    ASSERT_TRUE(espera([&] { return confirmada(); })) << mostrado();
    terminal->BitBtn3->click();
    const QString sql = QStringLiteral(
        "SELECT lo.sequencia || ':' || ll.quantidade_peca || ':' || le.quantidade "
        "FROM norta_pcp.lote_entrada le JOIN norta_pcp.lote_entrada_lote_abate ll ON ll.id_lote_entrada = "
        "le.id_lote_entrada "
        "JOIN norta_pec.lote_abate lo ON lo.id_lote_abate = ll.id_lote_abate WHERE le.id_tabela_pcp = 945 "
        "ORDER BY lo.sequencia");
    ASSERT_TRUE(espera([&] { return linhas(sql).size() == 2; }, 10000)) << mostrado();
    EXPECT_EQ(linhas(sql), (QStringList{QStringLiteral("1:4:10"), QStringLiteral("2:6:10")}));
    const QAbstractItemModel *resumo = terminal->grdResumoLote->model();
    QStringList noResumo;
    for (int linha = 0; linha < resumo->rowCount(); ++linha)
        noResumo << resumo->index(linha, 0).data().toString() + QLatin1Char(':')
                + resumo->index(linha, 1).data().toString();
    noResumo.sort();
    EXPECT_EQ(noResumo, (QStringList{QStringLiteral("801:4"), QStringLiteral("802:6")}));
}

} // namespace

namespace {

// After a box the order is found again and its list emptied: the next box waits for its lots,
// which F3 brings back from the box just recorded, and records the same pieces.
TEST_F(LotesTeste, CaixaSeguinteRetomaOsLotesComF3)
{
    balancaComRoteiro("8.200 E 3000\n0.000 I 1500\n9.100 I 500\n9.100 E 60000\n");
    produzindo(QStringLiteral("1046"));
    digitaLote(QStringLiteral("1"), QStringLiteral("4"));
    digitaLote(QStringLiteral("2"), QStringLiteral("6"));
    QTest::keyClick(terminal->dbeNumeroLote, Qt::Key_F5);
    terminal->CheckBox2->setChecked(true);
    const QString sql = QStringLiteral(
        "SELECT le.quantidade || ':' || (SELECT string_agg(ll.quantidade_peca::text, ',' ORDER BY ll.id_lote_abate) "
        "FROM norta_pcp.lote_entrada_lote_abate ll WHERE ll.id_lote_entrada = le.id_lote_entrada) "
        "FROM norta_pcp.lote_entrada le WHERE le.id_tabela_pcp = 945 ORDER BY le.id_lote_entrada");
    ASSERT_TRUE(espera([&] { return linhas(sql) == QStringList{QStringLiteral("10:4,6")}; }, 10000)) << mostrado();
    ASSERT_TRUE(espera([&] { return lista().IsEmpty() && terminal->b_confirmaLote->isEnabled(); })) << mostrado();
    EXPECT_FALSE(terminal->BitBtn3->isEnabled()) << "no box before its lots";
    QTest::keyClick(terminal->focusWidget(), Qt::Key_F3);
    ASSERT_EQ(linhasDaGrade(), (QStringList{QStringLiteral("1:4"), QStringLiteral("2:6")}));
    QTest::keyClick(terminal->focusWidget(), Qt::Key_F5);
    EXPECT_EQ(pecas(), 10);
    // The next box confirmed by hand, at the weight the scale holds.
    terminal->CheckBox2->setChecked(false);
    terminal->lblPesoBruto->setText(QStringLiteral("9.100"));
    terminal->lblPesoLiq->setText(QStringLiteral("9.100"));
    terminal->BitBtn3->setEnabled(true);
    terminal->BitBtn3->click();
    ASSERT_TRUE(espera([&] { return linhas(sql).size() == 2; }, 15000)) << mostrado();
    EXPECT_EQ(linhas(sql), (QStringList{QStringLiteral("10:4,6"), QStringLiteral("10:4,6")}));
}

} // namespace
