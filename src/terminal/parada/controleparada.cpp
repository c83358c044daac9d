/*
 * Passes the terminal's events on to the stoppage form it owns, reading the line from the session
 * at the moment of the call, so the session must already hold the new line when
 * AlteraLinhaControleParada runs.
 */
#include "terminal/parada/controleparada.h"

#include "dialogs/tf_controleparadaproducao.h"
#include "terminal/sessao/sessao.h"
#include "terminal/terminal.h"

#include <QCoreApplication>
#include <QEvent>

ControleParada::ControleParada(Terminal &terminal, QObject *janela)
    : t(terminal),
      F_ControleParadaProducao(std::make_unique<TF_ControleParadaProducao>(qobject_cast<QWidget *>(janela)))
{ }

// Defined here because unique_ptr needs the form's complete type to delete it, and the header only
// declares it.
ControleParada::~ControleParada() = default;

void ControleParada::IniciaControleParada()
{
    F_ControleParadaProducao->gerenciarParada(TPrograma::SaidaProducao, t.sessao.idLinha());
}

void ControleParada::AlteraLinhaControleParada()
{
    F_ControleParadaProducao->atualizaLinhaProducao(t.sessao.idLinha());
}

void ControleParada::setIdTabelaPCP(double idTabelaPcp)
{
    F_ControleParadaProducao->setIdTabelaPCP(idTabelaPcp);
}

void ControleParada::ativaParadaProducao()
{
    F_ControleParadaProducao->ativaParadaProducao();
}

// Posted, as a print confirmed is: the stoppage control sees it among the application's events.
void ControleParada::registraAtividade()
{
    // postEvent takes ownership of the event, so it must be allocated on the heap.
    QCoreApplication::postEvent(F_ControleParadaProducao.get(),
                                new QEvent(TF_ControleParadaProducao::eventoAtividade()));
}
