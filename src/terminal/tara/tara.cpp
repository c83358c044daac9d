#include "terminal/tara/tara.h"

#include "terminal/linha/configuracaolinha.h"
#include "terminal/pesagem/capturabalanca.h"
#include "terminal/pesagem/pesagem.h"
#include "terminal/sessao/sessao.h"
#include "terminal/tara/visaotara.h"
#include "terminal/terminal.h"

Tara::Tara(Terminal &terminal, VisaoTara &visao) : t(terminal), visao(visao) { }

void Tara::CheckBox5Click()
{
    Atualiza_Tara();
    if (visao.pesoPadraoMarcado()) {
        visao.entraPesoPadrao();
        AtualizaPesoPadrao();
        if (!t.sessao.pesoDeArquivo())
            t.dadosPesagem.pesagemAtiva = false;
        visao.focaPesoPadrao();
        return;
    }
    visao.saiPesoPadrao(!t.balanca().parametroPeriferico.protocoloBalancaPrix);
    t.pesagem().retomaPesagem();
    t.linha().marcaPesagemAutomaticaDaOrigem();
}

// Filled by tares and standard weight.
void Tara::ConfiguraRecipienteIndustrial() { }
void Tara::RecuperaUltimoRecipiente() { }
void Tara::CalculaTaraRecipiente() { }
void Tara::Atualiza_Tara() { }
void Tara::AtualizaPesoPadrao() { }
void Tara::ndtPesoPadraoExit() { }
