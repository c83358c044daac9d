/*
 * Gathers the separate view interfaces into a single type purely by inheritance, adding no members
 * of its own. Code holding a VisaoTerminal can pass it wherever one of the bases is expected,
 * through the implicit upcast. The headers must be included in full, since a base class has to be
 * a complete type and a forward declaration would not compile.
 */
#pragma once
// Everything the terminal's operations may ask of its window, one narrow interface per
// operation; the window implements them all, and each operation sees only its own.
#include "terminal/estorno/visaoestorno.h"
#include "terminal/etiqueta/visaoetiqueta.h"
#include "terminal/grf/visaopacotesgrf.h"
#include "terminal/leitores/visaoleitores.h"
#include "terminal/linha/visaolinha.h"
#include "terminal/lote/visaolote.h"
#include "terminal/lote/visaoloteabate.h"
#include "terminal/multiplas/visaomultiplas.h"
#include "terminal/ordem/visaoordem.h"
#include "terminal/ordem/visaoprogresso.h"
#include "terminal/pallet/visaopallet.h"
#include "terminal/pesagem/visaobalanca.h"
#include "terminal/pesagem/visaoleitura.h"
#include "terminal/pesagem/visaopesagem.h"
#include "terminal/preetiqueta/visaopreetiqueta.h"
#include "terminal/produto/visaoproduto.h"
#include "terminal/segundavia/visaosegundavia.h"
#include "terminal/tara/visaotara.h"

// Public inheritance is what permits the upcast from outside the class. If two bases declare a
// virtual function with the same signature, one override answers for both.
class VisaoTerminal : public VisaoLinha,
                      public VisaoBalanca,
                      public VisaoLeitura,
                      public VisaoOrdem,
                      public VisaoProgresso,
                      public VisaoProduto,
                      public VisaoPesagem,
                      public VisaoLote,
                      public VisaoLoteAbate,
                      public VisaoTara,
                      public VisaoEtiqueta,
                      public VisaoEstorno,
                      public VisaoSegundaVia,
                      public VisaoPallet,
                      public VisaoPacotesGRF,
                      public VisaoPreEtiqueta,
                      public VisaoMultiplasEtiquetas,
                      public VisaoLeitores { };
