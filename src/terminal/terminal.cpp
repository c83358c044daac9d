/*
 * Builds the terminal's operations and carries them through the life of a window: opening, closing
 * and destruction. Each operation receives the Terminal itself and reaches the others through its
 * accessors, while the mode and the line, weighing and product state sit in its public members. An
 * opening first clears what the last showing left, then loads the settings, the line's parameters,
 * the scales and the orders, and finally prepares panels and tares. Closing only stops weighing
 * and the serial reader; the scale connections are released by a separate call made on
 * destruction.
 */
#include "terminal/terminal.h"

#include "host/u_norta.h"
#include "platform/db/database.h"
#include "terminal/estorno/estorno.h"
#include "terminal/etiqueta/requisicaoetiqueta.h"
#include "terminal/grf/pacotesgrf.h"
#include "terminal/leitores/leitores.h"
#include "terminal/linha/configuracaolinha.h"
#include "terminal/lote/lotes.h"
#include "terminal/lote/lotesabate.h"
#include "terminal/multiplas/multiplasetiquetas.h"
#include "terminal/ordem/ordemproducao.h"
#include "terminal/ordem/progressoproducao.h"
#include "terminal/pallet/pallet.h"
#include "terminal/parada/controleparada.h"
#include "terminal/pesagem/capturabalanca.h"
#include "terminal/pesagem/leituraquadros.h"
#include "terminal/pesagem/pesagem.h"
#include "terminal/preetiqueta/preetiqueta.h"
#include "terminal/produto/produtoterminal.h"
#include "terminal/segundavia/segundavia.h"
#include "terminal/sessao/sessao.h"
#include "terminal/tara/tara.h"
#include "terminal/visaoterminal.h"

// Members are built in the order the header declares them, not the order written here. The
// session, the view and the shared state come first, so an operation's constructor may use those,
// but it must not reach an operation declared after it, whose pointer is still null.
Terminal::Terminal(Sessao &sessao, VisaoTerminal &visao, QObject *dono)
    : sessao(sessao),
      visao(visao),
      linha_(std::make_unique<ConfiguracaoLinha>(*this, visao)),
      balanca_(std::make_unique<CapturaBalanca>(*this, visao, dono)),
      quadros_(std::make_unique<LeituraQuadros>(*this, visao)),
      leitores_(std::make_unique<Leitores>(*this, visao, dono)),
      ordem_(std::make_unique<OrdemProducao>(*this, visao)),
      progresso_(std::make_unique<ProgressoProducao>(*this, visao)),
      entradaProduto_(std::make_unique<ProdutoTerminal>(*this, visao)),
      pesagem_(std::make_unique<Pesagem>(*this, visao)),
      lotes_(std::make_unique<Lotes>(*this, visao)),
      lotesAbate_(std::make_unique<LotesAbate>(*this, visao)),
      tara_(std::make_unique<Tara>(*this, visao)),
      pallet_(std::make_unique<Pallet>(*this, visao)),
      parada_(std::make_unique<ControleParada>(*this, dono)),
      preEtiqueta_(std::make_unique<PreEtiqueta>(*this, visao)),
      requisicao_(std::make_unique<RequisicaoEtiqueta>(*this, visao)),
      multiplas_(std::make_unique<MultiplasEtiquetas>(*this, visao)),
      estorno_(std::make_unique<Estorno>(*this, visao)),
      segundaVia_(std::make_unique<SegundaVia>(*this, visao)),
      pacotesGRF_(std::make_unique<PacotesGRF>(*this, visao))
{ }

// Defined here because the header only forward-declares the operations, and unique_ptr needs their
// complete types to delete them.
Terminal::~Terminal() = default;

// Each showing starts without weighing, tares, lot or product of the last one.
void Terminal::reiniciaSessao()
{
    dadosPesagem.reinicia();
    produto.reinicia();
    lotes_->estado.qtdePecaLoteOld = 0;
    tara_->estado = EstadoTara{};
    visao.limpaEntrada();
}

void Terminal::leConfiguracoes()
{
    // A null setting is stored as 0, so readers of utiliza_rendimento find a number and not a
    // null; any other value is kept as it came.
    const QVariant rendimento = BuscaConfiguracao(QStringLiteral("utiliza_rendimento"));
    dadosLinha.utiliza_rendimento = rendimento.isNull() ? QVariant(0) : rendimento;
    // Only the value 1 permits it: a null setting converts to 0 and therefore reads as not
    // permitted.
    dadosLinha.v_permite_data_abate_impres_etq
        = BuscaConfiguracao(QStringLiteral("permite_data_abate_impres_etq")).toDouble() == 1;
}

void Terminal::abre()
{
    reiniciaSessao();
    linha_->reiniciaModoOperacao();
    leConfiguracoes();
    linha_->AjustaProcessoLinha();
    balanca_->limpaBuffersBalanca();
    // Q_Parametros is read on the next line and again for the stop control, so the parameters must
    // be opened before both.
    linha_->abreParametros(sessao.empresaDaLinha());
    dadosLinha.vHabilitado_UE = linha_->Q_Parametros.FieldByName(QStringLiteral("HABILITADO_UE")).AsFloat() == 1;
    balanca_->carregaBalancas();
    const QString tipo = sessao.linha(QStringLiteral("TIPO_PROCESSO")).AsString();
    // Types D and E leave the confirmation as it is; any other type, an empty one included, turns
    // it off.
    if (tipo != QLatin1String("D") && tipo != QLatin1String("E"))
        visao.desligaConfirmacao();
    linha_->ajustaOrigem(false);
    linha_->ajustaPesoPadraoPermitido();
    linha_->verificaCodigoFabrica();
    linha_->ajustaEstornos();
    ordem_->reabreOrdens();
    dadosLinha.nomeTerminal = NomeEstacao();
    lotesAbate_->ConfiguraPainelLoteAbate();
    lotesAbate_->CarregaLotesAbateOrdem(0);
    visao.travaLeituraEtiquetaOP();
    const bool paradas = linha_->Q_Parametros.FieldByName(QStringLiteral("UTILIZA_CONTROLE_PARADAS")).AsFloat() == 1;
    visao.exibeParar(paradas);
    if (paradas)
        parada_->IniciaControleParada();
    if (sessao.possuiEtapas()) {
        visao.defineFiltroMinhaEstacao(progresso_->estacaoTemTerminalDeSaida());
        progresso_->atualizaGradeProdutos();
    }
    visao.reiniciaConfirmacao();
    tara_->ConfiguraRecipienteIndustrial();
    tara_->RecuperaUltimoRecipiente();
    tara_->CalculaTaraRecipiente();
    preEtiqueta_->HabilitaLeituraPreEtiqueta();
    // The commit is issued only with the orders' query active and a transaction really open; in
    // the other cases the opening leaves the database as it stands.
    if (ordem_->Q_OrdemProducao.Active() && Database::porNome(QStringLiteral("Data_Base")).InTransaction())
        Database::porNome(QStringLiteral("Data_Base")).Commit();
}

// The objects and the scale connections survive this call; encerra releases the connections when
// the window is destroyed.
void Terminal::fecha()
{
    dadosPesagem.pesagemAtiva = false;
    if (leitores_->leitorSerial())
        leitores_->fechaLeitor();
}

void Terminal::encerra()
{
    balanca_->liberaConexoes();
}
