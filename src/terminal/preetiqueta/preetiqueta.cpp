/*
 * Reads a pre-label for the box being weighed and stores its id, text and pieces in
 * t.dadosPesagem, where the confirmation of the weighing looks for them. The dialog receives this
 * object and calls back through the overridden methods for settings and the current order, and to
 * enter the product.
 */
#include "terminal/preetiqueta/preetiqueta.h"

#include "common/cursorespera.h"
#include "dialogs/tf_leiturapreetiqueta.h"
#include "dialogs/tf_mensagempadrao.h"
#include "peripherals/leiturapreetiqueta.h"
#include "platform/ui/interacao.h"
#include "terminal/linha/configuracaolinha.h"
#include "terminal/ordem/ordemproducao.h"
#include "terminal/pesagem/pesagem.h"
#include "terminal/preetiqueta/visaopreetiqueta.h"
#include "terminal/produto/produtoterminal.h"
#include "terminal/sessao/sessao.h"
#include "terminal/terminal.h"

#include <QCoreApplication>
#include <QLineEdit>

PreEtiqueta::PreEtiqueta(Terminal &terminal, VisaoPreEtiqueta &visao) : t(terminal), visao(visao) { }

void PreEtiqueta::HabilitaLeituraPreEtiqueta()
{
    visao.habilitaPreEtiqueta(visao.preEtiquetaVisivel() && t.dadosPesagem.pesagemAtiva);
    // The pieces come from the pre-label for such a product, so they must not be typed.
    if (t.dadosPesagem.vUtilizaPrePesagem)
        visao.travaPecasPrePesagem();
}

void PreEtiqueta::btnLerPreEtiquetaClick()
{
    CursorEspera espera;
    if (!t.dadosPesagem.pesagemAtiva) {
        ExibeMensagemPadrao(QCoreApplication::translate("PreEtiqueta", "Atenção! Pesagem não esta ativa! "), 15, false);
        return;
    }
    // Cleared before the dialog opens, so a cancelled reading leaves id 0 and a pre-weighed
    // product cannot be confirmed.
    t.dadosPesagem.vPreEtiquetasID = 0;
    t.dadosPesagem.vPreEtiquetasQtdePecas = 0;
    t.dadosPesagem.vPreEtiquetasEtiqueta.clear();
    LeituraPreEtiqueta();
}

void PreEtiqueta::LeituraPreEtiqueta()
{
    TF_LeituraPreEtiqueta dialogo(*this, visao.donoDialogoPreEtiqueta());
    dialogo.edtEtiqueta->clear();
    dialogo.edtQtdePecas->clear();
    dialogo.habilitaCamposPrePesagem(t.dadosPesagem.vUtilizaPrePesagem);
    if (ExibeModal(dialogo) != mrOk)
        return;
    EstadoPesagem &pesagem = t.dadosPesagem;
    pesagem.vPreEtiquetasID = dialogo.vID_PreEtiqueta;
    pesagem.vPreEtiquetasEtiqueta = dialogo.edtEtiqueta->text();
    visao.paraLeitorUSB();
    visao.definePecasPreEtiqueta(::LeituraPreEtiqueta::pecasOuZero(dialogo.FQtdePecas));
    // Read back from the window, so the stored count is the one the field really holds.
    pesagem.vPreEtiquetasQtdePecas = visao.pecasInformadas();
    // The piece check works on the field just filled, and the fields are locked only afterwards.
    t.pesagem().AdrockSpinEdit1Exit();
    visao.travaProdutoEPecas();
}

double PreEtiqueta::utilizaPreEtqQuantidade() const
{
    return t.sessao.linha(QStringLiteral("UTILIZA_PRE_ETQ_QUANTIDADE")).AsFloat();
}

double PreEtiqueta::utilizaColetaAmostraLote() const
{
    Query &parametros = t.linha().Q_Parametros;
    // A closed or empty parameter query counts as the setting being off.
    if (!parametros.Active() || parametros.IsEmpty())
        return 0;
    return parametros.FieldByName(QStringLiteral("UTILIZA_COLETA_AMOSTRA_LOTE")).AsFloat();
}

double PreEtiqueta::ordemProducaoAtual() const
{
    return t.ordem().idOrdemAtual();
}

bool PreEtiqueta::utilizaPrePesagem() const
{
    return t.dadosPesagem.vUtilizaPrePesagem;
}

void PreEtiqueta::defineUtilizaPrePesagem(bool utiliza)
{
    t.dadosPesagem.vUtilizaPrePesagem = utiliza;
}

void PreEtiqueta::informaProduto(const QString &codigoProduto)
{
    visao.defineTextoProduto(codigoProduto);
    t.entradaProduto().Edit2Exit();
}
