// Pallet assembly as the operator drives it: boxes confirmed on a palletised order item fill the
// open pallet, the full pallet is closed and labelled and the next one opened; F4 and F6; the
// weight unit's figures; one pallet per station or one shared; and two stations recording boxes
// on the same pallet at once through their own connections.
#include "janelaproducao.h"

#include "labels/escolhapallet.h"
#include "labels/tgeraetiquetatesteira.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/interacao.h"
#include "suporte/bancoteste.h"
#include "terminal/pallet/pallet.h"

#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QThread>

#include <mutex>
#include <thread>

namespace {

// The item 9100 of order 910, product 1030, goes onto pallets of `capacidade` units of `unidade`
// ('C' boxes, 'P' kilograms), labelled by the pallet layout 1150: "PALLET <id>" and "<boxes> CX".
void preparaItemPalletizado(double capacidade, const QString &unidade, int distinto)
{
    BancoTeste::executa(QStringLiteral(R"SQL(
DELETE FROM norta_pcp.lote_entrada WHERE id_item_tabela_pcp = 9100;
DELETE FROM norta_pcp.pallet WHERE id_item_tabela_pcp = 9100;
DELETE FROM norta_pcp.item_tabela_pcp WHERE id_tabela_pcp = 910;
DELETE FROM norta_pcp.tabela_pcp WHERE id_tabela_pcp = 910;
UPDATE norta_ven.layout_exp SET data_utilizacao = NULL WHERE id_layout_exp = 1150;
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
  VALUES (1149, 'Caixa do pallet', 1, 1, 'select :NUMERO_CAIXA NUMERO_CAIXA from dual',
          '^XA^FDCAIXA <<NUMERO_CAIXA>>^FS^XZ') ON CONFLICT DO NOTHING;
INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql)
  VALUES (1150, 'Pallet', 1, 0,
          'select p.id_pallet ID_PALLET, (select count(*) from norta_pcp.lote_entrada l
                                           where l.id_pallet = p.id_pallet) CAIXAS
             from norta_pcp.pallet p where p.id_pallet = :id_pallet') ON CONFLICT DO NOTHING;
INSERT INTO norta_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)
  VALUES (1151, 1150, 1, 0), (1152, 1150, 2, 0) ON CONFLICT DO NOTHING;
INSERT INTO norta_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo)
  VALUES (1153, 1151, 1, 'C', NULL, NULL, 'PALLET '), (1154, 1151, 2, 'V', 'FM9999990', NULL, 'ID_PALLET'),
         (1155, 1152, 1, 'V', 'FM990', NULL, 'CAIXAS'), (1156, 1152, 2, 'C', NULL, NULL, ' CX')
  ON CONFLICT DO NOTHING;
INSERT INTO norta_mat.material (codigo_material, codigo_almoxarifado, id_layout_exp) VALUES (9, 3, 950)
  ON CONFLICT DO NOTHING;
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_linha, peso_bruto,
  id_embalagem, imprimir_etiqueta_producao, dias_validade)
  VALUES (30, '1030', 'ACEM', 9, 1, 20, 1, 1, 30) ON CONFLICT DO NOTHING;
DELETE FROM norta_ven.produto_ean WHERE sequencial_produto = 30;
INSERT INTO norta_ven.produto_ean (sequencial_produto, codigo_ean, codigo_empresa, padrao)
  VALUES (30, '7891234510303', 1, '13');
INSERT INTO norta_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao,
  valida_peso, valida_qtde_peca) VALUES (9500, 1, 95, 'Lote da desossa', 'D', 'PR', 0, 0) ON CONFLICT DO NOTHING;
INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, prioridade, situacao, operacao)
  VALUES (910, 1, 16, 'Desossa em pallets', 1, 'A', 'P');
)SQL"));
    BancoTeste::executa(
        QStringLiteral(
            "INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao, "
            "prioridade_producao, id_layout_exp, limite_minimo_peso, limite_maximo_peso, quantidade_produzir, "
            "id_parametro_lote, imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, "
            "unidade_produzida_pallet, pallet_distinto, enderecar_automaticamente) "
            "VALUES (9100, 910, 30, 'A', 1, 1149, 0, 0, 100000, 9500, 1, 1150, %1, '%2', %3, 0)")
            .arg(capacidade)
            .arg(unidade)
            .arg(distinto));
}

// Units of the item put straight on a pallet, as another station's boxes.
void caixasNoPallet(double pallet, int quantas, double peso = 10)
{
    for (int i = 0; i < quantas; ++i)
        BancoTeste::executa(QStringLiteral("INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, numero_caixa, peso, "
                                           "id_item_tabela_pcp, id_pallet) "
                                           "VALUES (nextval('norta_pcp.sq_lote_entrada'), 'OUTRA', %1, 9100, %2)")
                                .arg(peso)
                                .arg(pallet));
}

class PalletNaJanela : public JanelaProducao {
protected:
    // The line must exist before the login opens.
    void SetUp() override
    {
        preparaItemPalletizado(3, QStringLiteral("C"), 0);
        JanelaProducao::SetUp();
    }

    void produzindo(double capacidade, const QString &unidade = QStringLiteral("C"), int distinto = 0)
    {
        BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.item_tabela_pcp SET quantidade_produzida_pallet = %1, "
                                           "unidade_produzida_pallet = '%2', pallet_distinto = %3 "
                                           "WHERE id_item_tabela_pcp = 9100")
                                .arg(capacidade)
                                .arg(unidade)
                                .arg(distinto));
        balancaPesando(QStringLiteral("12.345"));
        abreNaLinha(16);
        digitaProduto(QStringLiteral("1030"));
    }

    Pallet &pallet() { return operacoes().pallet(); }
    double aberto() { return pallet().estado.nId_Pallet; }

    // A function key as the operator presses it, at the grid of the last boxes (a combo box would
    // take F4 for its list).
    void tecla(Qt::Key k)
    {
        terminal->DBCtrlGrid1->setFocus();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : terminal.get(), k);
    }

    QString situacao(double id)
    {
        const QStringList s
            = linhas(QStringLiteral("SELECT situacao FROM norta_pcp.pallet WHERE id_pallet = %1").arg(id));
        return s.isEmpty() ? QString() : s.first();
    }

    int caixasDoPallet(double id)
    {
        return linhas(QStringLiteral("SELECT count(*) FROM norta_pcp.lote_entrada WHERE id_pallet = %1").arg(id))
            .value(0)
            .toInt();
    }

    // A box confirmed and its run ended (the label run refreshes the pallet at its end).
    void confirmaCaixa()
    {
        const int antes
            = linhas(QStringLiteral("SELECT count(*) FROM norta_pcp.lote_entrada WHERE id_item_tabela_pcp = 9100"))
                  .value(0)
                  .toInt();
        terminal->lblPesoBruto->setText(QStringLiteral("12.345"));
        terminal->lblPesoLiq->setText(QStringLiteral("12.345"));
        terminal->BitBtn3->setEnabled(true);
        terminal->BitBtn3->click();
        ASSERT_TRUE(espera(
            [&] {
                return !operacoes().requisicao().v_gera_etiqueta
                    && linhas(QStringLiteral(
                                  "SELECT count(*) FROM norta_pcp.lote_entrada WHERE id_item_tabela_pcp = 9100"))
                           .value(0)
                           .toInt()
                    > antes;
            },
            10000))
            << mostrado();
    }
};

TEST_F(PalletNaJanela, PrimeiraAberturaCriaOPalletDaEstacaoEMostraSuasFiguras)
{
    produzindo(3);
    ASSERT_GT(aberto(), 0) << mostrado();
    EXPECT_TRUE(terminal->PnlPallet->isVisibleTo(terminal.get()));
    EXPECT_EQ(terminal->lb_Pallet->text(), QString::number(aberto()));
    EXPECT_EQ(terminal->lb_Programado->text(), QStringLiteral("3"));
    EXPECT_EQ(terminal->lb_Produzido->text(), QStringLiteral("0"));
    EXPECT_EQ(terminal->lb_Saldo->text(), QStringLiteral("3"));
    EXPECT_EQ(terminal->lb_UndSaldo->text(), QStringLiteral("Cx"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT situacao || origem || tipo || nome_terminal || sequencial_produto "
                                    "FROM norta_pcp.pallet WHERE id_pallet = %1")
                         .arg(aberto())),
              QStringList{QStringLiteral("IPNTERMINAL-TESTE30")});
}

// The last box that fits leaves the balance at 0: the run's refresh closes the pallet and prints
// its label while the run still holds the printing lock, and the next box goes on a new pallet.
TEST_F(PalletNaJanela, PalletCheioEhEncerradoEEtiquetadoPelaAtualizacaoDaGeracao)
{
    produzindo(3);
    const double primeiro = aberto();
    for (int i = 0; i < 3; ++i)
        confirmaCaixa();
    EXPECT_EQ(situacao(primeiro), QStringLiteral("C"));
    EXPECT_EQ(caixasDoPallet(primeiro), 3);
    EXPECT_EQ(etiquetasImpressas(), QStringLiteral("PALLET %1\r\n3 CX\r\n").arg(primeiro));
    const double segundo = aberto();
    EXPECT_GT(segundo, primeiro);
    EXPECT_EQ(situacao(segundo), QStringLiteral("I"));
    EXPECT_EQ(terminal->lb_Produzido->text(), QStringLiteral("0"));
    confirmaCaixa();
    EXPECT_EQ(caixasDoPallet(segundo), 1);
    EXPECT_EQ(caixasDoPallet(primeiro), 3);
    EXPECT_TRUE(etiquetasImpressas().startsWith(QStringLiteral("^XA^FDCAIXA"))) << "no second pallet label";
}

// Boxes of another station filled the pallet while this station still shows room on it: the next
// confirmation closes and labels the full pallet before the box is printed, on a new pallet.
TEST_F(PalletNaJanela, PalletCheioPorOutraEstacaoFechaAntesDaProximaCaixa)
{
    produzindo(3);
    const double primeiro = aberto();
    caixasNoPallet(primeiro, 3);
    confirmaCaixa();
    EXPECT_EQ(caixasDoPallet(primeiro), 3) << "never more boxes than the pallet holds";
    EXPECT_EQ(situacao(primeiro), QStringLiteral("C"));
    EXPECT_TRUE(etiquetasImpressas().startsWith(QStringLiteral("^XA^FDCAIXA"))) << "the box printed after the pallet";
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*) FROM norta_ven.layout_exp "
                                    "WHERE id_layout_exp = 1150 AND data_utilizacao IS NOT NULL")),
              QStringList{QStringLiteral("1")})
        << "the pallet label was printed";
    EXPECT_NE(aberto(), primeiro);
    EXPECT_EQ(caixasDoPallet(aberto()), 1);
    EXPECT_EQ(terminal->lb_Produzido->text(), QStringLiteral("1"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*) FROM norta_pcp.pallet WHERE situacao = 'I'")), QStringList{"1"})
        << "one open pallet";
}

TEST_F(PalletNaJanela, F4EmPalletVazioAvisaENaoMudaNada)
{
    produzindo(3);
    const double id = aberto();
    tecla(Qt::Key_F4);
    EXPECT_NE(mostrado().find("Atenção! Não é possível encerrar um pallet que ainda não começou a ser produzido!"),
              std::string::npos)
        << mostrado();
    EXPECT_EQ(situacao(id), QStringLiteral("I"));
    EXPECT_EQ(aberto(), id);
    EXPECT_TRUE(etiquetasImpressas().isEmpty());
}

// F4 on a started pallet closes and labels it; F6 then brings it back and swaps the empty one out.
TEST_F(PalletNaJanela, F4EncerraEF6ReabreOAnterior)
{
    produzindo(5);
    const double primeiro = aberto();
    confirmaCaixa();
    operador.respostas << mrYes;
    tecla(Qt::Key_F4);
    EXPECT_EQ(operador.mensagens.value(0).texto,
              QStringLiteral("Deseja encerrar o Pallet: %1 e emitir a etiqueta do mesmo?").arg(primeiro));
    EXPECT_EQ(situacao(primeiro), QStringLiteral("C"));
    EXPECT_EQ(etiquetasImpressas(), QStringLiteral("PALLET %1\r\n1 CX\r\n").arg(primeiro));
    const double segundo = aberto();
    ASSERT_NE(segundo, primeiro);
    EXPECT_FALSE(terminal->b_reabrirpallet->isHidden());
    EXPECT_EQ(terminal->b_reabrirpallet->text(), QStringLiteral("<F6> Reabrir %1").arg(primeiro));

    operador.respostas << mrYes;
    tecla(Qt::Key_F6);
    EXPECT_EQ(operador.mensagens.value(1).texto, QStringLiteral("Deseja reabrir o Pallet: %1 ?").arg(primeiro));
    EXPECT_EQ(situacao(primeiro), QStringLiteral("I"));
    EXPECT_EQ(situacao(segundo), QStringLiteral("E"));
    EXPECT_EQ(aberto(), primeiro);
    EXPECT_EQ(terminal->lb_Pallet->text(), QString::number(primeiro));
    EXPECT_EQ(terminal->lb_Produzido->text(), QStringLiteral("1"));
}

// An inactive pallet layout stops the label with its message; the pallet stays closed.
TEST_F(PalletNaJanela, LayoutInativoAvisaENaoImprimeMasOPalletFicaEncerrado)
{
    produzindo(5);
    const double id = aberto();
    confirmaCaixa();
    BancoTeste::executa(QStringLiteral("UPDATE norta_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = 1150"));
    const QString caixa = etiquetasImpressas();
    operador.respostas << mrYes;
    tecla(Qt::Key_F4);
    BancoTeste::executa(QStringLiteral("UPDATE norta_ven.layout_exp SET ativo = 1 WHERE id_layout_exp = 1150"));
    EXPECT_EQ(operador.mensagens.value(1).texto,
              QStringLiteral("O Layout (1150) encontra-se inativo! Por favor, verifique! "));
    EXPECT_EQ(situacao(id), QStringLiteral("C"));
    EXPECT_EQ(etiquetasImpressas(), caixa) << "no pallet label";
}

// The figures follow the process's number format (this test process: "." decimal, "," thousands).
TEST_F(PalletNaJanela, PalletEmQuilosMostraTresDecimaisEMilhar)
{
    produzindo(2000, QStringLiteral("P"));
    caixasNoPallet(aberto(), 1, 1234.5);
    pallet().atualizaPalletAberto();
    EXPECT_EQ(terminal->lb_UndProduzido->text(), QStringLiteral("Kg"));
    EXPECT_EQ(terminal->lb_Programado->text(), QStringLiteral("2,000.000"));
    EXPECT_EQ(terminal->lb_Produzido->text(), QStringLiteral("1,234.500"));
    EXPECT_EQ(terminal->lb_Saldo->text(), QStringLiteral("765.500"));
}

// With distinct pallets each station fills its own; otherwise both fill the same one.
class PalletPorEstacao : public PalletNaJanela, public ::testing::WithParamInterface<int> { };

TEST_P(PalletPorEstacao, SegundaEstacaoUsaOPalletConformeOItem)
{
    const int distinto = GetParam();
    produzindo(5, QStringLiteral("C"), distinto);
    const double daPrimeira = aberto();
    operacoes().dadosLinha.nomeTerminal = QStringLiteral("OUTRA-ESTACAO");
    pallet().habilitarPallet(true);
    const double daSegunda = aberto();
    if (distinto == 1) {
        EXPECT_NE(daSegunda, daPrimeira);
        EXPECT_EQ(
            linhas(QStringLiteral("SELECT nome_terminal FROM norta_pcp.pallet WHERE id_pallet = %1").arg(daSegunda)),
            QStringList{QStringLiteral("OUTRA-ESTACAO")});
    } else {
        EXPECT_EQ(daSegunda, daPrimeira);
    }
    EXPECT_EQ(situacao(daPrimeira), QStringLiteral("I"));
}

INSTANTIATE_TEST_SUITE_P(Pallet, PalletPorEstacao, ::testing::Values(0, 1),
                         [](const auto &info) { return info.param ? "Distinto" : "Compartilhado"; });

// The engine's worker holds the printing lock while the user-interface thread refreshes the
// pallet; the label of the full pallet printed then must not wait for that lock.
TEST_F(PalletNaJanela, EtiquetaDoPalletNaoEsperaATravaDeImpressao)
{
    produzindo(2);
    const double id = aberto();
    caixasNoPallet(id, 2);
    std::unique_lock<std::mutex> trava(TGeraEtiquetaTesteira::travaImpressao());
    pallet().atualizaPalletAberto();
    EXPECT_EQ(etiquetasImpressas(), QStringLiteral("PALLET %1\r\n2 CX\r\n").arg(id));
    EXPECT_EQ(situacao(id), QStringLiteral("C"));
}

// Two stations, two connections: the first records the last box that fits and holds its
// transaction open; the second, recording a box for the same pallet meanwhile, waits for the
// item's lock and then goes on the next open pallet.
TEST(PalletConcorrente, CaixaQuePerdeADisputaVaiParaOProximoPallet)
{
    preparaItemPalletizado(2, QStringLiteral("C"), 0);
    BancoTeste::executa(QStringLiteral(
        "INSERT INTO norta_pcp.pallet (id_pallet, sequencial_produto, situacao, codigo_almoxarifado, tipo, "
        "id_item_tabela_pcp, origem, nome_terminal) VALUES (1190, 30, 'I', 3, 'N', 9100, 'P', 'A')"));
    caixasNoPallet(1190, 1);
    Database &banco = BancoTeste::banco();
    auto registra = [](const QString &estacao) {
        const QVariant pallet = EscolhaPallet::palletDaCaixa(1190.0, estacao);
        Query insere;
        insere.setSQL(
            QStringLiteral("INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, numero_caixa, peso, "
                           "id_item_tabela_pcp, id_pallet) VALUES (norta_pcp.sq_lote_entrada.NEXTVAL, :estacao, 10, "
                           "9100, :pallet)"));
        insere.ParamByName(QStringLiteral("estacao")).setAsString(estacao);
        insere.ParamByName(QStringLiteral("pallet")).setAsFloat(pallet.toDouble());
        insere.ExecSQL();
        return pallet.toDouble();
    };
    ConexaoEmprestada primeira = banco.paraThread(QThread::currentThread());
    double palletPrimeira = 0, palletSegunda = 0;
    QString erroSegunda;
    {
        EscopoDatabase escopo(primeira.database());
        primeira.database().StartTransaction();
        palletPrimeira = registra(QStringLiteral("A"));
    }
    QThread segunda;
    auto *emprestimo = new ConexaoEmprestada(banco.paraThread(&segunda));
    QObject::connect(&segunda, &QThread::started, [&, emprestimo] {
        try {
            EscopoDatabase escopo(emprestimo->database());
            emprestimo->database().StartTransaction();
            palletSegunda = registra(QStringLiteral("B"));
            emprestimo->database().Commit();
        } catch (const std::exception &erro) {
            erroSegunda = QString::fromUtf8(erro.what());
        }
        delete emprestimo;
        QThread::currentThread()->quit();
    });
    segunda.start();
    primeira.database().Commit();
    segunda.wait();
    EXPECT_TRUE(erroSegunda.isEmpty()) << erroSegunda.toStdString();
    EXPECT_EQ(palletPrimeira, 1190);
    EXPECT_NE(palletSegunda, 1190);
    EXPECT_GT(palletSegunda, 0);
    QSqlQuery contagem(banco.conexao());
    ASSERT_TRUE(contagem.exec(QStringLiteral("SELECT count(*) FROM norta_pcp.lote_entrada WHERE id_pallet = 1190")));
    ASSERT_TRUE(contagem.next());
    EXPECT_EQ(contagem.value(0).toInt(), 2) << "never more boxes than the pallet holds";
    ASSERT_TRUE(contagem.exec(
        QStringLiteral(
            "SELECT situacao || id_item_tabela_pcp || nome_terminal FROM norta_pcp.pallet WHERE id_pallet = %1")
            .arg(palletSegunda)));
    ASSERT_TRUE(contagem.next());
    EXPECT_EQ(contagem.value(0).toString(), QStringLiteral("I9100B"));
}

} // namespace
