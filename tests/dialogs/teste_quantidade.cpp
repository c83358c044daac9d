// The multiple-labels dialog on the development server: the company's maximum, Imprimir while a
// run goes, a quantity of nothing, Cancela with no run, and the terminal left out of
// multiple-label mode however the dialog closes.
#include "common/tnumedit.h"
#include "dialogs/terminalquantidade.h"
#include "dialogs/tf_impressaoetiquetaquantidade.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"
#include "suporte/bancoteste.h"
#include "suporte/interacaoroteirizada.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class TerminalDeTeste : public TerminalQuantidade {
public:
    void defineMultiplasEtiquetas(bool valor) override { multiplas = valor; }
    QVariant empresaParametros() const override { return 1; }
    bool geracaoEmAndamento() const override { return emAndamento; }
    bool terminaGeracao() override
    {
        ++pedidosDeParada;
        return existeGeracao;
    }
    void imprimeEtiquetas(int quantidade) override { impressas << quantidade; }

    bool multiplas = false;
    bool emAndamento = false;
    bool existeGeracao = false;
    int pedidosDeParada = 0;
    QList<int> impressas;
};

class Quantidade : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i)
            operador.passosModais << [this](QDialog &mensagem) {
                if (const auto *texto = mensagem.findChild<QLabel *>(QStringLiteral("lblMsg")))
                    mensagens << texto->text().replace(QLatin1Char('\n'), QLatin1Char('\r')); // shown as lines
                return 1;
            };
    }

    void TearDown() override { dialogo.close(); }

    void maximo(const char *valor)
    {
        BancoTeste::executa(
            QStringLiteral("INSERT INTO norta_pcp.parametros (id_parametros, codigo_empresa, "
                           "quantidade_max_etiq_multipla) VALUES (1, 1, %1) ON CONFLICT (codigo_empresa) "
                           "DO UPDATE SET quantidade_max_etiq_multipla = EXCLUDED.quantidade_max_etiq_multipla")
                .arg(QLatin1String(valor)));
    }

    void imprime(const QString &quantidade)
    {
        dialogo.nedQtdEtq->setText(quantidade);
        executaHandler([this] { dialogo.SpeedButton2Click(); });
    }

    InteracaoRoteirizada operador;
    TerminalDeTeste terminal;
    TF_ImpressaoEtiquetaQuantidade dialogo{terminal};
    QStringList mensagens;
};

// The maximum fills the field on show and bounds what Imprimir accepts; without one the field
// keeps what it held and any quantity goes.
TEST_F(Quantidade, MaximoDaEmpresa)
{
    maximo("7");
    dialogo.show();
    EXPECT_TRUE(terminal.multiplas);
    EXPECT_EQ(dialogo.nedQtdEtq->Value(), 7);
    EXPECT_EQ(dialogo.Gauge1->value(), 0);
    EXPECT_TRUE(dialogo.B_Sair->isEnabled());
    EXPECT_FALSE(dialogo.SpeedButton1->isEnabled());
    imprime(QStringLiteral("8"));
    EXPECT_EQ(mensagens,
              QStringList{QStringLiteral("A quantidade máxima de etiquetas múltiplas não pode exceder o "
                                         "valor de 7!\rEste parâmetro está definido na guia Etiquetas.")});
    EXPECT_TRUE(terminal.impressas.isEmpty());
    dialogo.close();

    maximo("0");
    dialogo.nedQtdEtq->setText(QStringLiteral("3"));
    dialogo.show();
    EXPECT_EQ(dialogo.nedQtdEtq->text(), QStringLiteral("3")) << "no maximum: the last value stays";
    imprime(QStringLiteral("250"));
    EXPECT_EQ(terminal.impressas, QList<int>{250});
}

struct CasoImpressao {
    const char *nome;
    const char *quantidade;
    bool emAndamento;
    const char *mensagem; // empty: the run starts
    QList<int> impressas;
};

void PrintTo(const CasoImpressao &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

class Imprimir : public Quantidade, public ::testing::WithParamInterface<CasoImpressao> { };

// Imprimir starts one run of the whole labels typed, unless a run still goes or nothing was asked.
TEST_P(Imprimir, IniciaOuRecusa)
{
    const CasoImpressao &caso = GetParam();
    maximo("0");
    dialogo.show();
    terminal.emAndamento = caso.emAndamento;
    imprime(QString::fromLatin1(caso.quantidade));
    const QString mensagem = QString::fromUtf8(caso.mensagem);
    EXPECT_EQ(mensagens, mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    EXPECT_EQ(terminal.impressas, caso.impressas);
    EXPECT_EQ(dialogo.SpeedButton1->isEnabled(), mensagem.isEmpty()) << "Cancela only once a run started";
    EXPECT_EQ(dialogo.Label2->text(),
              mensagem.isEmpty() ? QStringLiteral("Processando Impressão de Etiquetas...") : QString());
}

INSTANTIATE_TEST_SUITE_P(
    Quantidades, Imprimir,
    ::testing::Values(
        CasoImpressao{"cinco", "5", false, "", {5}},
        CasoImpressao{"durante_outra_geracao", "5", true, "Processo em andamento !!!\r\rAguarde o encerramento", {}},
        CasoImpressao{"zero", "0", false, "Informe a quantidade de Etiquetas!", {}},
        CasoImpressao{"vazio", "", false, "Informe a quantidade de Etiquetas!", {}},
        CasoImpressao{"negativo", "-2", false, "Informe a quantidade de Etiquetas!", {}}),
    [](const auto &info) { return std::string(info.param.nome); });

// Cancela asks the run to stop; with none to ask it only turns itself off.
TEST_F(Quantidade, CancelaComESemGeracao)
{
    maximo("0");
    dialogo.show();
    imprime(QStringLiteral("5"));
    terminal.existeGeracao = true;
    dialogo.SpeedButton1->click();
    EXPECT_EQ(terminal.pedidosDeParada, 1);
    EXPECT_EQ(dialogo.Label2->text(), QStringLiteral("Processo Cancelado"));
    EXPECT_FALSE(dialogo.SpeedButton1->isEnabled());
    EXPECT_TRUE(dialogo.B_Sair->isEnabled());

    dialogo.Label2->clear();
    dialogo.SpeedButton1->setEnabled(true);
    terminal.existeGeracao = false;
    dialogo.SpeedButton1->click();
    EXPECT_TRUE(dialogo.Label2->text().isEmpty()) << "no run: only the buttons change";
    EXPECT_FALSE(dialogo.SpeedButton1->isEnabled());
}

// Sair, or the window closed, asks the run to stop and takes the terminal out of multiple-label mode.
TEST_F(Quantidade, FecharDeixaOModoMultiplo)
{
    maximo("0");
    dialogo.show();
    ASSERT_TRUE(terminal.multiplas);
    dialogo.B_Sair->click();
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_FALSE(terminal.multiplas);
    EXPECT_EQ(terminal.pedidosDeParada, 1);
    dialogo.show();
    dialogo.close();
    EXPECT_FALSE(terminal.multiplas);
    EXPECT_EQ(terminal.pedidosDeParada, 2);
}

} // namespace
