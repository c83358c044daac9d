// Multiple labels of one weighing on the test database, printed to a network printer on loopback:
// a run of five, Imprimir pressed again while it goes and then cancelled while its second label
// is made, ends with two boxes recorded and two labels printed, and the terminal leaves
// multiple-label mode.
#include "labels/impressoraredeteste.h"
#include "terminal/producaoteste.h"

#include "common/tnumedit.h"
#include "dialogs/tf_impressaoetiquetaquantidade.h"
#include "labels/tgeraetiquetatesteira.h"
#include "terminal/etiqueta/requisicaoetiqueta.h"

#include <QCheckBox>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolButton>

#include <memory>

namespace {

class Multiplas : public Producao {
protected:
    void SetUp() override
    {
        Producao::SetUp();
        produtoDePesoPadraoFixo();
        impressora = std::make_unique<ImpressoraRedeTeste>(ImpressoraRedeTeste::Estado::Pronta);
        arquivoEtiquetas = QStringLiteral("tcp://127.0.0.1:%1").arg(impressora->porta());
    }

    // The box numbers of the labels the printer received.
    QStringList numerosImpressos() const
    {
        QStringList numeros;
        static const QRegularExpression numero(QStringLiteral("\\^FD(\\S+) [0-9.]+ kg"));
        for (auto achado = numero.globalMatch(QString::fromLatin1(impressora->recebido())); achado.hasNext();)
            numeros << achado.next().captured(1);
        return numeros;
    }

    QStringList numerosGravados(int item = 9002)
    {
        return linhas(QStringLiteral("SELECT numero_caixa FROM norta_pcp.lote_entrada WHERE id_item_tabela_pcp = %1 "
                                     "ORDER BY id_lote_entrada")
                          .arg(item));
    }

    std::unique_ptr<ImpressoraRedeTeste> impressora;
};

TEST_F(Multiplas, CincoCanceladasNaSegundaGravamEImprimemDuas)
{
    produzindo(QStringLiteral("1022"));
    ASSERT_TRUE(terminal->CheckBox5->isChecked()) << mostrado();
    ASSERT_TRUE(terminal->CheckBox1->isEnabled()) << mostrado();
    terminal->CheckBox1->click();
    digitaPesoPadrao(QStringLiteral("5.000"));
    ASSERT_TRUE(espera([&] { return confirmada(); })) << mostrado();

    QString durante, aoCancelar, statusFinal;
    int progressoFinal = -1;
    bool modoMultiplo = false;
    qsizetype emAndamento = 0;
    operador.passosModais.prepend([&](QDialog &janela) {
        auto *dialogo = qobject_cast<TF_ImpressaoEtiquetaQuantidade *>(&janela);
        if (!dialogo)
            return int(mrCancel);
        modoMultiplo = operacoes().dadosPesagem.multiplas_etiquetas;
        dialogo->nedQtdEtq->setText(QStringLiteral("5"));
        dialogo->SpeedButton2->click();
        durante = dialogo->Label2->text();
        // Imprimir again while the run goes: the operator is told, and nothing more starts.
        dialogo->SpeedButton2->click();
        emAndamento = operador.modaisExibidos.count(QStringLiteral("F_MensagemPadrao"));
        // The second box recorded: its label is on its way, the third not begun.
        espera([&] { return numerosGravados().size() >= 2; }, 20000);
        dialogo->SpeedButton1->click();
        aoCancelar = dialogo->Label2->text();
        espera([&] { return !operacoes().requisicao().geracaoEmAndamento(); }, 20000);
        progressoFinal = dialogo->Gauge1->value();
        statusFinal = dialogo->BarEtiquetas->currentMessage();
        dialogo->B_Sair->click();
        return dialogo->result();
    });
    terminal->BitBtn3->click();

    EXPECT_TRUE(modoMultiplo);
    EXPECT_EQ(durante, QStringLiteral("Processando Impressão de Etiquetas..."));
    EXPECT_EQ(emAndamento, 1) << "the in-progress message";
    EXPECT_EQ(aoCancelar, QStringLiteral("Processo Cancelado"));
    const QStringList gravados = numerosGravados();
    ASSERT_EQ(gravados.size(), 2) << mostrado();
    EXPECT_NE(gravados[0], gravados[1]);
    EXPECT_EQ(numerosImpressos(), gravados) << "one label for each box, and none for a box not recorded";
    EXPECT_EQ(progressoFinal, 2);
    EXPECT_EQ(statusFinal, QStringLiteral("Etiquetas Impressas: 2 de 5"));
    EXPECT_FALSE(terminal->CheckBox1->isChecked());
    EXPECT_EQ(operacoes().dadosPesagem.replicar, 0);
    EXPECT_FALSE(operacoes().dadosPesagem.multiplas_etiquetas);
    EXPECT_TRUE(operacoes().dadosPesagem.clausula_in.isEmpty());
}

} // namespace
