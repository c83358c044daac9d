#include "terminal/lote/lotes.h"

#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "terminal/lote/visaolote.h"
#include "terminal/terminal.h"

Lotes::Lotes(Terminal &terminal, VisaoLote &visao) : t(terminal), visao(visao) { }

QString Lotes::origemLote() const
{
    return t.dadosLinha.Origem;
}

QString Lotes::operacaoLote() const
{
    return t.modo.Operacao;
}

TF_ImpressaoEtiquetasMensagem &Lotes::mensagemEtiquetas()
{
    return *F_ImpressaoEtiquetasMensagem;
}

void Lotes::aplicaLote(double parametroLote, double validaQtdePeca, bool validaPeso, const QString &numeroLote,
                       const QString &descricao)
{
    estado.parametro_lote = parametroLote;
    estado.valida_qtde_peca = validaQtdePeca;
    estado.validaPesoMinimoMaximo = validaPeso;
    visao.mostraLote(numeroLote, descricao);
}

// Filled by lot selection.
void Lotes::BuscaLote() { }
void Lotes::ConfiguraPainelLoteAbate() { }
void Lotes::CarregaLotesAbateOrdem(double) { }
void Lotes::RecuperaUltimosLotesAbate() { }
