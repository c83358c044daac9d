#include "terminal/preetiqueta/preetiqueta.h"

#include "common/cursorespera.h"
#include "dialogs/tf_mensagempadrao.h"
#include "terminal/terminal.h"

#include <QCoreApplication>

PreEtiqueta::PreEtiqueta(Terminal &terminal) : t(terminal) { }

// Filled by pre-label reading.
void PreEtiqueta::HabilitaLeituraPreEtiqueta() { }
void PreEtiqueta::LeituraPreEtiqueta() { }

void PreEtiqueta::btnLerPreEtiquetaClick()
{
    CursorEspera espera;
    if (!t.dadosPesagem.pesagemAtiva) {
        ExibeMensagemPadrao(QCoreApplication::translate("PreEtiqueta", "Atenção! Pesagem não esta ativa! "), 15, false);
        return;
    }
    t.dadosPesagem.vPreEtiquetasID = 0;
    t.dadosPesagem.vPreEtiquetasQtdePecas = 0;
    t.dadosPesagem.vPreEtiquetasEtiqueta.clear();
    LeituraPreEtiqueta();
}
