// The pre-label dialog on the development server: the pre-label looked for by product and number,
// the sample collection, the order, the box already made from it, the piece-quantity label and the
// pre-weighed product, and a refused pre-label that Enter must not confirm afterwards.
#include "dialogs/terminalpreetiqueta.h"
#include "dialogs/tf_leiturapreetiqueta.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"
#include "suporte/bancoteste.h"
#include "suporte/interacaoroteirizada.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace {

class TerminalDeTeste : public TerminalPreEtiqueta {
public:
    double utilizaPreEtqQuantidade() const override { return quantidade; }
    double utilizaColetaAmostraLote() const override { return coletaAmostra; }
    double ordemProducaoAtual() const override { return ordem; }
    bool utilizaPrePesagem() const override { return prePesagem; }
    void defineUtilizaPrePesagem(bool utiliza) override { prePesagem = utiliza; }
    void informaProduto(const QString &codigoProduto) override { produtos << codigoProduto; }

    double quantidade = 0;
    double coletaAmostra = 0;
    double ordem = 1600;
    bool prePesagem = false;
    QStringList produtos;
};

// A scan: the product code in 9 digits and the pre-label number in 10.
QString leitura(int produto, int preEtiqueta)
{
    return QStringLiteral("%1%2").arg(produto, 9, 10, QLatin1Char('0')).arg(preEtiqueta, 10, 10, QLatin1Char('0'));
}

class PreEtiqueta : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static bool semeado = false; // every suite of cases derived from this one comes here
        if (std::exchange(semeado, true))
            return;
        BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, descricao, utiliza_pre_pesagem)
  VALUES (1601, '16001', 'ACÉM', 0), (1602, '16002', 'ACÉM PRÉ-PESADO', 1);
INSERT INTO norta_pcp.pre_etiqueta (id_pre_etiqueta, id_linha_producao, sequencial_produto, id_tabela_pcp, pecas,
  amostra, data_coleta_amostra) VALUES
  (160001, 16, 1601, 1600, 4, 'N', NULL),
  (160002, 16, 1601, NULL, 5, NULL, NULL),
  (160003, 16, 1601, 0, 6, NULL, NULL),
  (160004, 16, 1601, 1699, 4, NULL, NULL),
  (160005, 16, 1601, 1600, 4, 'S', NULL),
  (160006, 16, 1601, 1600, 4, 'S', DATE '2026-12-17'),
  (160007, 16, 1601, 1600, 4, NULL, NULL),
  (160008, 16, 1602, 1600, 8, NULL, NULL),
  (160009, 16, 1601, 1600, 3, NULL, NULL),
  (160010, 16, 1602, 1600, 8, NULL, NULL);
INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, producao)
  VALUES (16070, '0016070001', 1601, 20, 1), (16071, '0016071001', 1602, 20, 1);
-- 160009's automation failed: no box. 160007 and 160010 made one.
INSERT INTO norta_pcp.producao_automatica (id_producao_automatica, id_pre_etiqueta, id_lote_entrada, mensagem_erro)
  VALUES (16001, 160007, 16070, 'Gerado'), (16002, 160009, NULL, 'Falha na balança'), (16003, 160010, 16071, 'Gerado');
)SQL"));
    }

    // Every standard message the dialog shows is read and closed.
    void SetUp() override
    {
        for (int i = 0; i < 10; ++i)
            operador.passosModais << [this](QDialog &dialogo) {
                if (const auto *texto = dialogo.findChild<QLabel *>(QStringLiteral("lblMsg")))
                    mensagens << texto->text();
                return 1;
            };
    }

    // The scan in the field and the field left, as the operator's Enter or Tab leaves it.
    void le(const QString &codigo)
    {
        dialogo.edtEtiqueta->setText(codigo);
        executaHandler([this] { dialogo.edtEtiquetaExit(); });
    }

    // A key where the dialog's focus is, the dialog active again after a message.
    void teclaNoDialogo(Qt::Key tecla)
    {
        QApplication::setActiveWindow(&dialogo);
        QWidget *foco = dialogo.focusWidget() ? dialogo.focusWidget() : dialogo.edtEtiqueta;
        QTest::keyClick(foco, tecla);
    }

    InteracaoRoteirizada operador;
    TerminalDeTeste terminal;
    TF_LeituraPreEtiqueta dialogo{terminal};
    QStringList mensagens;
};

struct CasoLeitura {
    const char *nome;
    QString codigo;
    double coletaAmostra;
    const char *mensagem; // empty: accepted
    const char *produtoInformado;
};

void PrintTo(const CasoLeitura &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

class LeituraPre : public PreEtiqueta, public ::testing::WithParamInterface<CasoLeitura> { };

// An accepted pre-label is read (the piece-quantity label comes next); a refused one leaves
// nothing read. The product goes to the terminal before the order is checked.
TEST_P(LeituraPre, AceitaOuRecusa)
{
    const CasoLeitura &caso = GetParam();
    terminal.quantidade = 1;
    terminal.coletaAmostra = caso.coletaAmostra;
    le(caso.codigo);
    const QString esperada = QString::fromUtf8(caso.mensagem);
    EXPECT_EQ(mensagens, esperada.isEmpty() ? QStringList() : QStringList{esperada});
    EXPECT_EQ(terminal.produtos.join(QLatin1Char(',')), QString::fromLatin1(caso.produtoInformado));
    EXPECT_DOUBLE_EQ(dialogo.vID_PreEtiqueta, esperada.isEmpty() ? caso.codigo.mid(9).toDouble() : 0);
    EXPECT_EQ(dialogo.FNumeroCaixa.isEmpty(), !esperada.isEmpty());
    EXPECT_NE(dialogo.result(), mrOk);
}

INSTANTIATE_TEST_SUITE_P(
    PreEtiquetas, LeituraPre,
    ::testing::Values(
        CasoLeitura{"daOrdem", leitura(16001, 160001), 0, "", "16001"},
        CasoLeitura{"semOrdem", leitura(16001, 160002), 0, "", "16001"},
        CasoLeitura{"ordemZero", leitura(16001, 160003), 0, "", "16001"},
        CasoLeitura{"automacaoSemCaixa", leitura(16001, 160009), 0, "", "16001"},
        CasoLeitura{"inexistente", leitura(16001, 169999), 0,
                    "ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)", ""},
        CasoLeitura{"deOutroProduto", leitura(16002, 160001), 0,
                    "ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)", ""},
        CasoLeitura{"naoNumerica", QStringLiteral("ABCDEFGHI0000160001"), 0,
                    "ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)", ""},
        CasoLeitura{"deOutraOrdem", leitura(16001, 160004), 0,
                    "Operação não permitida! Pré Etiqueta pertente a OP 1699", "16001"},
        CasoLeitura{"amostraNaoColetada", leitura(16001, 160005), 1,
                    "Operação não permitida! Essa etiqueta ainda não foi apontada no Controle de Coleta de Amostra!",
                    ""},
        CasoLeitura{"amostraSemControleDeColeta", leitura(16001, 160005), 0, "", "16001"},
        CasoLeitura{"amostraColetada", leitura(16001, 160006), 1, "", "16001"},
        CasoLeitura{"caixaJaGerada", leitura(16001, 160007), 0,
                    "ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)", "16001"}),
    [](const ::testing::TestParamInfo<CasoLeitura> &info) { return std::string(info.param.nome); });

// A scan too short to hold a pre-label number is not looked for at all.
TEST_F(PreEtiqueta, LeituraCurtaNaoFazNada)
{
    for (const QString &curta : {QStringLiteral("000016001"), QStringLiteral("0000160"), QString()}) {
        le(curta);
        EXPECT_TRUE(dialogo.FNumeroCaixa.isEmpty()) << curta.toStdString();
    }
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_TRUE(terminal.produtos.isEmpty());
    EXPECT_DOUBLE_EQ(dialogo.vID_PreEtiqueta, 0);
    EXPECT_NE(dialogo.result(), mrOk);
}

// With a piece-quantity label the dialog waits for it: zero is refused, a count enables the
// confirm button, and only the button ends the dialog.
TEST_F(PreEtiqueta, EtiquetaDeQuantidadeEsperaAQuantidade)
{
    terminal.quantidade = 1;
    dialogo.habilitaCamposPrePesagem(false);
    le(leitura(16001, 160001));
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_NE(dialogo.result(), mrOk);
    EXPECT_DOUBLE_EQ(dialogo.vID_PreEtiqueta, 160001);
    EXPECT_TRUE(dialogo.edtQtdePecas->text().isEmpty()) << "an editable count is not the pre-label's";
    EXPECT_FALSE(dialogo.btnConfirmar->isEnabled());

    dialogo.edtQtdePecas->setText(QStringLiteral("0"));
    executaHandler([this] { dialogo.edtQtdePecasExit(); });
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("A quantidade de peças não pode ser zero.")});
    EXPECT_FALSE(dialogo.btnConfirmar->isEnabled());

    dialogo.edtQtdePecas->setText(QStringLiteral("12"));
    executaHandler([this] { dialogo.edtQtdePecasExit(); });
    EXPECT_EQ(dialogo.FQtdePecas, QStringLiteral("12"));
    EXPECT_TRUE(dialogo.btnConfirmar->isEnabled());
    EXPECT_NE(dialogo.result(), mrOk);
    dialogo.btnConfirmar->click();
    EXPECT_EQ(dialogo.result(), mrOk);
}

// A pre-weighed product's pieces are the pre-label's: the read-only count receives them and
// leaving it confirms at once.
TEST_F(PreEtiqueta, ProdutoPrePesadoTomaAsPecasDaPreEtiqueta)
{
    terminal.quantidade = 1;
    le(leitura(16002, 160008));
    EXPECT_TRUE(terminal.prePesagem);
    EXPECT_TRUE(dialogo.edtQtdePecas->isReadOnly());
    EXPECT_EQ(dialogo.edtQtdePecas->text(), QStringLiteral("8"));
    EXPECT_NE(dialogo.result(), mrOk);
    executaHandler([this] { dialogo.edtQtdePecasExit(); });
    EXPECT_TRUE(mensagens.isEmpty());
    EXPECT_EQ(dialogo.result(), mrOk);
    EXPECT_EQ(dialogo.FQtdePecas, QStringLiteral("8"));
}

// Without a quantity label the dialog confirms at once with the count already in the field: the
// pre-label's pieces for a pre-weighed product; an empty count is refused.
TEST_F(PreEtiqueta, SemEtiquetaDeQuantidadeConfirmaComAsPecasDoCampo)
{
    le(leitura(16002, 160008));
    EXPECT_EQ(dialogo.result(), mrOk);
    EXPECT_EQ(dialogo.FQtdePecas, QStringLiteral("8"));
    EXPECT_TRUE(mensagens.isEmpty());

    TF_LeituraPreEtiqueta semPecas{terminal};
    semPecas.habilitaCamposPrePesagem(false);
    semPecas.edtEtiqueta->setText(leitura(16001, 160001));
    executaHandler([&] { semPecas.edtEtiquetaExit(); });
    EXPECT_EQ(mensagens,
              QStringList{QStringLiteral("A leitura da etiqueta de quantidade de peças não foi realizada.")});
    EXPECT_NE(semPecas.result(), mrOk);
}

// The operator scans a pre-label whose box exists and keeps pressing Enter: the dialog stays
// open, nothing is read, and Esc leaves it.
TEST_F(PreEtiqueta, PreEtiquetaRecusadaNaoSeConfirmaComEnter)
{
    terminal.quantidade = 1;
    bool abertoAposEnter = false;
    double idAposEnter = -1;
    operador.passosModais.prepend([&](QDialog &) {
        dialogo.edtEtiqueta->setFocus();
        QTest::keyClicks(dialogo.edtEtiqueta, leitura(16002, 160010));
        QTest::keyClick(dialogo.edtEtiqueta, Qt::Key_Return);
        for (int i = 0; i < 3; ++i)
            teclaNoDialogo(Qt::Key_Return);
        abertoAposEnter = dialogo.isVisible() && dialogo.result() != mrOk;
        idAposEnter = dialogo.vID_PreEtiqueta;
        teclaNoDialogo(Qt::Key_Escape);
        return dialogo.result();
    });
    EXPECT_EQ(ExibeModal(dialogo), mrCancel);
    EXPECT_TRUE(abertoAposEnter);
    EXPECT_DOUBLE_EQ(idAposEnter, 0);
    ASSERT_FALSE(mensagens.isEmpty());
    EXPECT_EQ(mensagens.first(),
              QStringLiteral("ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)"));
    EXPECT_TRUE(mensagens.contains(QStringLiteral("A leitura da Pré-Etiqueta não foi realizada.")))
        << mensagens.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(dialogo.btnConfirmar->isEnabled());
}

// A valid pre-label of a pre-weighed product confirmed by the Enter of a keyboard reader.
TEST_F(PreEtiqueta, PreEtiquetaValidaConfirmaComEnter)
{
    operador.passosModais.prepend([&](QDialog &) {
        dialogo.edtEtiqueta->setFocus();
        QTest::keyClicks(dialogo.edtEtiqueta, leitura(16002, 160008));
        QTest::keyClick(dialogo.edtEtiqueta, Qt::Key_Return);
        return dialogo.result();
    });
    EXPECT_EQ(ExibeModal(dialogo), mrOk);
    EXPECT_DOUBLE_EQ(dialogo.vID_PreEtiqueta, 160008);
    EXPECT_EQ(dialogo.FQtdePecas, QStringLiteral("8"));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(QLatin1Char('|')).toStdString();
}

// Another text in the field is another scan: the pre-label read before no longer counts.
TEST_F(PreEtiqueta, OutroTextoDesfazALeituraAnterior)
{
    terminal.quantidade = 1;
    le(leitura(16001, 160001));
    dialogo.edtQtdePecas->setText(QStringLiteral("4"));
    executaHandler([this] { dialogo.edtQtdePecasExit(); });
    ASSERT_TRUE(dialogo.btnConfirmar->isEnabled());
    QTest::keyClick(dialogo.edtEtiqueta, Qt::Key_Backspace);
    EXPECT_FALSE(dialogo.btnConfirmar->isEnabled());
    executaHandler([this] { dialogo.btnConfirmarClick(); });
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("A leitura da Pré-Etiqueta não foi realizada.")});
    EXPECT_NE(dialogo.result(), mrOk);
}

} // namespace
