// The terminal on the station's screen: it fits a 1024x768 desk display whatever its line shows,
// opens maximised where its design size does not fit, and its weights grow with the window.
#include "janelaterminal.h"

#include "terminal/componentesterminal.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>

using namespace ComponentesTerminal;

namespace {

// Checks the window's use of the screen at two levels. The functions naoCabeNaTela and
// pontosDoPeso are tried with plain numbers, which needs no window; then the real terminal is
// opened and must agree with them. The panel cases switch on sets of panels through this struct's
// flags and measure the smallest size the layout accepts.
struct PaineisVisiveis {
    const char *nome;
    bool etapas, leituraEtiqueta, lotes, pallet, parada, recipiente, rastreabilidade;
};

class TerminalNaTela : public JanelaTerminal, public ::testing::WithParamInterface<PaineisVisiveis> { };

TEST_P(TerminalNaTela, CabeNumaTelaDe1024x768ComMolduraEUltimaLinha)
{
    abreTerminal();
    const PaineisVisiveis &p = GetParam();
    VisaoTerminal &visao = *terminal;
    visao.ajustaPaineisDaLinha(p.etapas, p.leituraEtiqueta);
    terminal->pnlLoteAbate->setVisible(p.lotes);
    terminal->PnlPallet->setVisible(p.pallet);
    visao.exibeParar(p.parada);
    visao.exibePainelRecipiente(p.recipiente);
    visao.exibeRastreabilidade(p.rastreabilidade);
    // Read after the panels are switched, because hidden widgets take no room in a layout.
    const QSize minimo = terminal->minimumSizeHint();
    EXPECT_FALSE(naoCabeNaTela(minimo.width(), minimo.height(), 1024, 768)) << minimo.width() << "x" << minimo.height();
}

INSTANTIATE_TEST_SUITE_P(Linhas, TerminalNaTela,
                         ::testing::Values(PaineisVisiveis{"desossa", false, false, true, false, false, false, false},
                                           PaineisVisiveis{"comEtapas", true, false, false, false, false, false, false},
                                           PaineisVisiveis{"tudoAVista", true, true, true, true, true, true, true},
                                           PaineisVisiveis{"desossaComTudo", false, true, true, true, true, true,
                                                           true}),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoTela {
    int largura, altura, larguraTela, alturaTela;
    bool maximiza;
};

TEST(TerminalNaTela, MaximizaQuandoOTamanhoDeProjetoComMolduraNaoCabe)
{
    // The window frame counts as well: 1023x757 is smaller than 1024x768 and still does not fit.
    // On 1366x768 the width has room, so the 11 pixels left in height decide; with a height of 700
    // there are 68 left and it fits. In the last case the single pixel left in width decides.
    const CasoTela casos[] = {
        {1023, 757, 1024, 768, true},   {1023, 757, 1366, 768, true},  {770, 757, 1366, 768, true},
        {1023, 757, 1280, 1024, false}, {770, 757, 1920, 1080, false}, {1023, 700, 1366, 768, false},
        {1023, 700, 1024, 768, true},
    };
    for (const CasoTela &c : casos)
        EXPECT_EQ(naoCabeNaTela(c.largura, c.altura, c.larguraTela, c.alturaTela), c.maximiza)
            << c.largura << "x" << c.altura << " on " << c.larguraTela << "x" << c.alturaTela;
}

TEST(TerminalNaTela, PesosCrescemComAJanelaENuncaEncolhem)
{
    EXPECT_EQ(pontosDoPeso(1023, 757, 1023, 757), kPontosPeso);
    EXPECT_EQ(pontosDoPeso(800, 600, 1023, 757), kPontosPeso);
    // The smaller ratio wins: 1920/1023 is about 1.88 and 1080/757 about 1.43, so the font grows
    // by 1.43 and is cut to a whole number.
    EXPECT_EQ(pontosDoPeso(1920, 1080, 1023, 757), int(kPontosPeso * 1080 / 757.0)); // the height limits
    EXPECT_EQ(pontosDoPeso(1366, 1080, 770, 757), int(kPontosPeso * 1080 / 757.0));
    // Both ratios are above 7 here, so this is the upper limit of three times the base size.
    EXPECT_EQ(pontosDoPeso(8000, 8000, 1023, 757), 3 * kPontosPeso);
}

TEST_F(JanelaTerminal, AbreMaximizadoSoQuandoOTamanhoDeProjetoNaoCabeNaTela)
{
    abreTerminal();
    // The result depends on the machine's display, so the test compares the window with the
    // function and expects no fixed answer.
    const QRect tela = terminal->screen()->availableGeometry();
    EXPECT_EQ(terminal->isMaximized(), naoCabeNaTela(kLarguraSemEtapas, kAlturaProjeto, tela.width(), tela.height()))
        << tela.width() << "x" << tela.height();
}

TEST_F(JanelaTerminal, PesosDaJanelaCrescemAoMaximizarEVoltamAoTamanhoDeProjeto)
{
    abreTerminal();
    // The window may have opened maximised; it has to be normal before a size of its own is given.
    terminal->showNormal();
    terminal->resize(1920, 1080);
    QCoreApplication::processEvents();
    EXPECT_GT(terminal->lblPesoLiq->font().pointSize(), kPontosPeso);
    EXPECT_EQ(terminal->lblPesoBruto->font().pointSize(), terminal->lblPesoLiq->font().pointSize());
    terminal->resize(kLarguraSemEtapas, kAlturaProjeto);
    QCoreApplication::processEvents();
    EXPECT_EQ(terminal->lblPesoLiq->font().pointSize(), kPontosPeso);
}

} // namespace
