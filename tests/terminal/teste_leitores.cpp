// The station's serial barcode reader on the terminal: a code sent by the simulator's reader (a
// program of its own, on a pseudo-terminal) enters its product on a line that names products by
// code and on one that reads EAN-13 barcodes; a blank packet only empties the product; the same
// product scanned again comes back whole; the reader lent to the label conference comes back when
// the conference closes.
#include "producaoteste.h"

#include "dialogs/tf_impressaoetiquetaconferencia.h"
#include "labels/tgeraetiquetatesteira.h"
#include "platform/devices/portaserial.h"
#include "suporte/pseudoterminal.h"
#include "terminal/leitores/leitores.h"

#include <QScopeGuard>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

namespace {

class LeitorSerial : public Producao {
protected:
    void TearDown() override
    {
        Producao::TearDown();
        BancoTeste::executa(QStringLiteral(
            "UPDATE norta_pcp.parametro_balanca SET tipo_leitor = NULL, porta_leitor = NULL, "
            "string_inicio_leitor = NULL, string_fim_leitor = NULL WHERE id_parametro_balanca = 7;"
            "UPDATE norta_pcp.linha_producao SET identifica_produto_produzir = 'D' WHERE id_linha_producao = 16"));
    }

    PortaSerial &portaDoTerminal() { return *operacoes().leitores().ComPortLeitor; }
};

struct CasoLeitura {
    const char *nome;
    const char *identificacao; // the line's IDENTIFICA_PRODUTO_PRODUZIR
    const char *codigo;
};

class LeituraPeloSimulador : public LeitorSerial, public ::testing::WithParamInterface<CasoLeitura> { };

TEST_P(LeituraPeloSimulador, OCodigoLidoEntraComoProduto)
{
    BancoTeste::executa(QStringLiteral("UPDATE norta_pcp.linha_producao SET identifica_produto_produzir = '%1' "
                                       "WHERE id_linha_producao = 16")
                            .arg(QLatin1String(GetParam().identificacao)));
    simulador = std::make_unique<Simulador>(QStringList{QStringLiteral("--porta"), QStringLiteral("0"),
                                                        QStringLiteral("--leitor-pty"),
                                                        QStringLiteral("--leitor-inicio"), QStringLiteral("\\x02"),
                                                        QStringLiteral("--leitor-fim"), QStringLiteral("\\r\\n")},
                                            QStringLiteral("barcode reader on"));
    ASSERT_FALSE(simulador->resposta.isEmpty()) << simulador->saida.toStdString();
    leitorSerialEm(simulador->resposta, QStringLiteral("\x02"));
    abreNaLinha(16);
    ASSERT_TRUE(portaDoTerminal().Connected()) << mostrado();

    simulador->escreve(QByteArray(GetParam().codigo) + '\n');
    ASSERT_TRUE(espera([&] { return terminal->Label5->text() == QStringLiteral("CUPIM"); })) << mostrado();
    EXPECT_EQ(terminal->Edit2->text(), QStringLiteral("1020"));
    EXPECT_TRUE(operador.mensagens.isEmpty() && textosModais.isEmpty()) << mostrado();
    EXPECT_FALSE(portaDoTerminal().DescartaNulos) << "the reader's steps around the code ended";
}

INSTANTIATE_TEST_SUITE_P(Linhas, LeituraPeloSimulador,
                         ::testing::Values(CasoLeitura{"CodigoDoProduto", "D", "1020"},
                                           CasoLeitura{"Ean13", "B", "7891234510204"}),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// A packet of blanks switches the scale file off and empties the product, its description and the
// pieces; no product is looked up.
TEST_F(LeitorSerial, PacoteEmBrancoSoEsvaziaOProduto)
{
    PseudoTerminal leitor;
    leitorSerialEm(leitor.caminho(), QStringLiteral("\x02"));
    produzindo(QStringLiteral("1020"));
    ASSERT_EQ(terminal->Label5->text(), QStringLiteral("CUPIM")) << mostrado();
    ASSERT_TRUE(portaDoTerminal().Connected());
    ASSERT_TRUE(terminal->B_SaldoProducao->isEnabled());
    terminal->AdrockSpinEdit1->setValue(3);
    terminal->b_Liga->setChecked(true);

    leitor.escreve("\x02   \r\n");
    ASSERT_TRUE(espera([&] { return terminal->Edit2->text().isEmpty(); })) << mostrado();
    EXPECT_TRUE(terminal->Label5->text().isEmpty());
    EXPECT_EQ(terminal->AdrockSpinEdit1->value(), 0);
    EXPECT_FALSE(terminal->b_Liga->isChecked());
    EXPECT_TRUE(terminal->B_SaldoProducao->isEnabled()) << "the product field's exit did not run";
    EXPECT_FALSE(portaDoTerminal().DescartaNulos);
    EXPECT_TRUE(portaDoTerminal().Connected());
    EXPECT_TRUE(operador.mensagens.isEmpty() && textosModais.isEmpty()) << mostrado();
}

// The conference of a product with internal labels takes the station's reader while it shows and
// gives it back when it closes, so the next scan reaches the terminal.
TEST_F(LeitorSerial, LeitorEmprestadoAConferenciaVoltaAoTerminal)
{
    const auto semEtiquetas = qScopeGuard([] {
        BancoTeste::executa(
            QStringLiteral("UPDATE norta_ven.produto SET exige_etiqueta_interna = NULL WHERE sequencial_produto = 20"));
    });
    BancoTeste::executa(
        QStringLiteral("UPDATE norta_ven.produto SET exige_etiqueta_interna = 1 WHERE sequencial_produto = 20"));
    PseudoTerminal leitor;
    leitorSerialEm(leitor.caminho(), QStringLiteral("\x02"));
    bool conferenciaComLeitor = false, terminalComLeitor = true, campoSomenteLeitura = false;
    operador.passosModais.prepend([&](QDialog &dialogo) {
        if (auto *conferencia = qobject_cast<TF_ImpressaoEtiquetaConferencia *>(&dialogo)) {
            conferenciaComLeitor = conferencia->ComPortLeitor->Connected();
            terminalComLeitor = portaDoTerminal().Connected();
            campoSomenteLeitura = conferencia->edtCodBarManual->isReadOnly();
        }
        return 0;
    });
    produzindo(QStringLiteral("1020"));
    ASSERT_TRUE(operador.modaisExibidos.contains(QStringLiteral("F_ImpressaoEtiquetaConferencia"))) << mostrado();
    EXPECT_TRUE(conferenciaComLeitor);
    EXPECT_FALSE(terminalComLeitor);
    EXPECT_TRUE(campoSomenteLeitura) << "a serial reader's codes are not typed";
    ASSERT_TRUE(portaDoTerminal().Connected()) << "the reader is back on the terminal";

    leitor.escreve("\x02"
                   "1021\r\n");
    EXPECT_TRUE(espera([&] { return terminal->Label5->text() == QStringLiteral("FRALDINHA"); })) << mostrado();
}

// The same product scanned again after the operator came back to its field: the scan empties the
// description and the pieces, and the product comes back whole, as from any other scan.
TEST_F(LeitorSerial, MesmoProdutoLidoDeNovoVoltaComDescricaoEPecas)
{
    PseudoTerminal leitor;
    leitorSerialEm(leitor.caminho(), QStringLiteral("\x02"));
    produzindo(QStringLiteral("1020"));
    ASSERT_EQ(terminal->Label5->text(), QStringLiteral("CUPIM")) << mostrado();
    const int pecas = terminal->AdrockSpinEdit1->value();
    ASSERT_GT(pecas, 0);
    terminal->DBCtrlGrid1->setFocus();
    terminal->Edit2->setFocus(Qt::TabFocusReason); // the field entered again, its product remembered

    leitor.escreve("\x02"
                   "1020\r\n");
    ASSERT_TRUE(espera([&] { return !terminal->Label5->text().isEmpty(); }, 3000)) << mostrado();
    EXPECT_EQ(terminal->Label5->text(), QStringLiteral("CUPIM"));
    EXPECT_EQ(terminal->Edit2->text(), QStringLiteral("1020"));
    EXPECT_EQ(terminal->AdrockSpinEdit1->value(), pecas);
}

} // namespace
