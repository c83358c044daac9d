#pragma once
// The terminal's composition root: the state its operations share and the operations
// themselves, one object each, which reach one another through it. The window builds it over
// the operator's session and its own view, and hands every event to an operation.
#include "terminal/estado/estadolinha.h"
#include "terminal/estado/estadopesagem.h"
#include "terminal/estado/modooperacao.h"
#include "terminal/estado/produtoatual.h"

#include <memory>

class CapturaBalanca;
class Estorno;
class PacotesGRF;
class ConfiguracaoLinha;
class ControleParada;
class Leitores;
class LeituraQuadros;
class Lotes;
class LotesAbate;
class MultiplasEtiquetas;
class OrdemProducao;
class Pallet;
class Pesagem;
class PreEtiqueta;
class ProdutoTerminal;
class ProgressoProducao;
class QObject;
class RequisicaoEtiqueta;
class SegundaVia;
class Sessao;
class Tara;
class VisaoLinha;
class VisaoTerminal;

class Terminal {
public:
    // `dono` owns the scale and reader connections (the window, whose life they share).
    Terminal(Sessao &sessao, VisaoTerminal &visao, QObject *dono);
    ~Terminal();
    Terminal(const Terminal &) = delete;
    Terminal &operator=(const Terminal &) = delete;

    Sessao &sessao;

    // Shared by the operations.
    ModoOperacao modo;
    EstadoLinha dadosLinha;
    EstadoPesagem dadosPesagem;
    ProdutoAtual produto;

    ConfiguracaoLinha &linha() { return *linha_; }
    CapturaBalanca &balanca() { return *balanca_; }
    LeituraQuadros &quadros() { return *quadros_; }
    Leitores &leitores() { return *leitores_; }
    OrdemProducao &ordem() { return *ordem_; }
    ProgressoProducao &progresso() { return *progresso_; }
    ProdutoTerminal &entradaProduto() { return *entradaProduto_; }
    Pesagem &pesagem() { return *pesagem_; }
    Lotes &lotes() { return *lotes_; }
    LotesAbate &lotesAbate() { return *lotesAbate_; }
    Tara &tara() { return *tara_; }
    Pallet &pallet() { return *pallet_; }
    ControleParada &parada() { return *parada_; }
    PreEtiqueta &preEtiqueta() { return *preEtiqueta_; }
    RequisicaoEtiqueta &requisicao() { return *requisicao_; }
    MultiplasEtiquetas &multiplas() { return *multiplas_; }
    Estorno &estorno() { return *estorno_; }
    SegundaVia &segundaVia() { return *segundaVia_; }
    PacotesGRF &pacotesGRF() { return *pacotesGRF_; }

    // The opening of the window (its show step): the session, the line's parameters, the
    // station's scales and the orders, in that order. The silent abort refuses the opening.
    void abre();
    // The window closes, and is destroyed.
    void fecha();
    void encerra();

private:
    void reiniciaSessao();
    void leConfiguracoes();

    VisaoLinha &visao; // what the opening itself shows
    std::unique_ptr<ConfiguracaoLinha> linha_;
    std::unique_ptr<CapturaBalanca> balanca_;
    std::unique_ptr<LeituraQuadros> quadros_;
    std::unique_ptr<Leitores> leitores_;
    std::unique_ptr<OrdemProducao> ordem_;
    std::unique_ptr<ProgressoProducao> progresso_;
    std::unique_ptr<ProdutoTerminal> entradaProduto_;
    std::unique_ptr<Pesagem> pesagem_;
    std::unique_ptr<Lotes> lotes_;
    std::unique_ptr<LotesAbate> lotesAbate_;
    std::unique_ptr<Tara> tara_;
    std::unique_ptr<Pallet> pallet_;
    std::unique_ptr<ControleParada> parada_;
    std::unique_ptr<PreEtiqueta> preEtiqueta_;
    std::unique_ptr<RequisicaoEtiqueta> requisicao_;
    std::unique_ptr<MultiplasEtiquetas> multiplas_;
    std::unique_ptr<Estorno> estorno_;
    std::unique_ptr<SegundaVia> segundaVia_;
    std::unique_ptr<PacotesGRF> pacotesGRF_;
};
