#include "terminal/multiplas/multiplasetiquetas.h"

#include "dialogs/tf_impressaoetiquetaquantidade.h"
#include "labels/tgeraetiquetatesteira.h"
#include "platform/ui/interacao.h"
#include "terminal/etiqueta/requisicaoetiqueta.h"
#include "terminal/linha/configuracaolinha.h"
#include "terminal/multiplas/visaomultiplas.h"
#include "terminal/pesagem/capturabalanca.h"
#include "terminal/sessao/sessao.h"
#include "terminal/tara/tara.h"
#include "terminal/terminal.h"

#include <utility>

MultiplasEtiquetas::MultiplasEtiquetas(Terminal &terminal, VisaoMultiplasEtiquetas &visao) : t(terminal), visao(visao)
{ }

void MultiplasEtiquetas::imprimeMultiplas()
{
    visao.suspendeBalanca();
    const bool pesagemAtiva = std::exchange(t.dadosPesagem.pesagemAtiva, false);
    peso_bruto_repl = visao.pesoBrutoMostrado();
    peso_liq_repl = visao.pesoLiquidoMostrado();
    tara_repl = visao.taraMostrada();
    try {
        if (TF_ImpressaoEtiquetaQuantidade *dialogo = visao.dialogoQuantidade())
            ExibeModal(*dialogo);
    } catch (...) {
        restauraPesagem(pesagemAtiva);
        throw;
    }
    restauraPesagem(pesagemAtiva);
}

// However the dialog ended: the confirmation off, the run's box list and the copies gone, the
// check box unchecked, and weighing as it was, started over where the scale is read by the switch.
void MultiplasEtiquetas::restauraPesagem(bool pesagemAtiva)
{
    visao.encerraMultiplas();
    EstadoPesagem &pesagem = t.dadosPesagem;
    pesagem.clausula_in.clear();
    pesagem.replicar = 0;
    pesagem.multiplas_etiquetas = false; // also when the dialog could not be shown
    peso_bruto_repl = peso_liq_repl = tara_repl = 0;
    pesagem.pesagemAtiva = pesagemAtiva;
    const bool parametrizado = t.balanca().parametrizado;
    if (!visao.pesagemAutomaticaMarcada() && parametrizado && t.sessao.pesoDeArquivo())
        visao.reiniciaChaveBalanca();
    if (visao.pesoPadraoMarcado() && parametrizado) {
        visao.chaveBalanca(true);
        t.tara().ndtPesoPadraoExit();
    }
}

void MultiplasEtiquetas::fechaDialogo()
{
    TF_ImpressaoEtiquetaQuantidade *dialogo = visao.dialogoQuantidade();
    if (!dialogo || !dialogo->isVisible())
        return;
    dialogo->SpeedButton1Click();
    dialogo->B_SairClick();
}

void MultiplasEtiquetas::defineMultiplasEtiquetas(bool multiplas)
{
    t.dadosPesagem.multiplas_etiquetas = multiplas;
}

QVariant MultiplasEtiquetas::empresaParametros() const
{
    return t.linha().Q_Parametros.ParamByName(QStringLiteral("codigo_empresa")).Value();
}

bool MultiplasEtiquetas::geracaoEmAndamento() const
{
    return t.requisicao().geracaoEmAndamento();
}

// The terminal keeps its handle on a run asked to stop: it clears itself when the run ends, and
// until then closing the terminal still waits for the label in progress.
bool MultiplasEtiquetas::terminaGeracao()
{
    TGeraEtiquetaTesteira *geracao = t.requisicao().v_gera_etiqueta.data();
    if (!geracao)
        return false;
    geracao->Terminate();
    return true;
}

void MultiplasEtiquetas::imprimeEtiquetas(int quantidade)
{
    t.requisicao().ImprimeEtiqueta(quantidade, QString(), false);
}
