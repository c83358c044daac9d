/*
 * Answers the label detail dialog by reading the terminal's state afresh at each call, so the
 * dialog sees what the running operation has just set. Nothing is cached here; the default
 * language is the one value written back, into the product state.
 */
#include "terminal/estorno/detalheterminal.h"

#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "terminal/estado/modooperacao.h"
#include "terminal/linha/configuracaolinha.h"
#include "terminal/sessao/sessao.h"
#include "terminal/terminal.h"

bool DetalheTerminal::utilizaPrePesagem() const
{
    return t.dadosPesagem.vUtilizaPrePesagem;
}

bool DetalheTerminal::esteiraAutomatizada() const
{
    return t.sessao.linha(QStringLiteral("UTILIZA_ESTEIRA_AUTOMATIZADA")).AsFloat() == 1;
}

bool DetalheTerminal::reprocessando() const
{
    return t.modo.reprocessa;
}

bool DetalheTerminal::segundaViaOuEstorno() const
{
    // The dialog gets one answer for both modes and can't tell from it which of them is running.
    return t.modo.segunda_via || t.modo.Estorno;
}

double DetalheTerminal::limiteTempoEstorno() const
{
    return t.linha().Q_Parametros.FieldByName(QStringLiteral("LIMITE_TEMPO_ESTORNO_ETIQUETA")).AsFloat();
}

TF_ImpressaoEtiquetasMensagem &DetalheTerminal::mensagemEtiquetas()
{
    return *F_ImpressaoEtiquetasMensagem;
}

void DetalheTerminal::defineIdiomaPadrao(double idIdioma)
{
    t.produto.idioma_padrao = idIdioma;
}
