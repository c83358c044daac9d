/*
 * Turns the terminal's current state into one TEtiqueta and hands it to the label engine.
 * ImprimeEtiqueta drives it: montaEtiqueta gathers line, product, lot, tare, dates and
 * destinations, the engine takes the request, and aposEntrega readies the screen for the next box.
 * The fill steps depend on each other, since later ones read the product code, order and lot
 * number that earlier ones stored in the request. Some fields are addresses of the terminal's own
 * queries and widgets, not copies. VerificaPrateleira works apart from this and leaves the shelf
 * state that the next request reads.
 */
#include "terminal/etiqueta/requisicaoetiqueta.h"

#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "host/u_norta.h"
#include "labels/numerocaixa.h"
#include "labels/tgeraetiquetatesteira.h"
#include "platform/rtl/conversoes.h"
#include "terminal/camposconsulta.h"
#include "terminal/estado/estadotara.h"
#include "terminal/etiqueta/calculoetiqueta.h"
#include "terminal/etiqueta/visaoetiqueta.h"
#include "terminal/linha/configuracaolinha.h"
#include "terminal/log.h"
#include "terminal/lote/lotes.h"
#include "terminal/lote/lotesabate.h"
#include "terminal/ordem/ordemproducao.h"
#include "terminal/ordem/progressoproducao.h"
#include "terminal/pallet/pallet.h"
#include "terminal/produto/produtoterminal.h"
#include "terminal/sessao/sessao.h"
#include "terminal/tara/tara.h"
#include "terminal/terminal.h"

#include <QColor>
#include <QCoreApplication>

namespace {

// The item's layout (its reprocessing layout when asked), with the layout's language and state.
const char *const SQL_LAYOUT_ORDEM = R"(SELECT /*PRG# 4902*/
       CASE WHEN :layout_reprocesso = 'S' THEN i.id_layout_exp_reprocesso ELSE i.id_layout_exp END id_layout_exp,
       i.id_idioma, le.ativo
  FROM norta_pcp.item_tabela_pcp i
  JOIN norta_ven.produto p ON p.sequencial_produto = i.sequencial_produto
  LEFT JOIN norta_ven.layout_exp le
    ON le.id_layout_exp = CASE WHEN :layout_reprocesso = 'S' THEN i.id_layout_exp_reprocesso ELSE i.id_layout_exp END
 WHERE p.codigo_produto = :codigo_produto
   AND i.id_tabela_pcp = :id_tabela_pcp)";

// The product's own layout, found through its material, for when the order's table has no row for
// the product.
const char *const SQL_LAYOUT = R"(SELECT /*PRG# 4902*/ M.ID_LAYOUT_EXP, L.ID_IDIOMA, L.ATIVO
  FROM NORTA_VEN.PRODUTO P
  JOIN NORTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
  LEFT JOIN NORTA_VEN.LAYOUT_EXP L ON L.ID_LAYOUT_EXP = M.ID_LAYOUT_EXP
 WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO)";

// The inner join on the layout means an item without a secondary layout returns no row at all.
const char *const SQL_LAYOUT_SECUNDARIO = R"(SELECT /*PRG# 4902*/ i.id_layout_exp_secundario, le.ativo
  FROM norta_pcp.item_tabela_pcp i
  JOIN norta_ven.produto p ON p.sequencial_produto = i.sequencial_produto
  JOIN norta_ven.layout_exp le ON le.id_layout_exp = i.id_layout_exp_secundario
 WHERE p.codigo_produto = :codigo_produto
   AND i.id_tabela_pcp = :id_tabela_pcp)";

const char *const SQL_PARAMETRO_LOTE = R"(SELECT /*PRG# 4902*/ pl.*
  FROM norta_pcp.parametro_lote pl
 WHERE pl.codigo_empresa = :codigo_empresa
   AND pl.numero_lote = :numero_lote)";

// Lists the product's slots whether taken or free, so a result only shows that the product has
// shelves.
const char *const SQL_VERIFICA_PRATELEIRA = R"(SELECT /*PRG# 4902*/ pr.id_prateleira, pr.numero_prateleira, pr.corredor,
       ip.id_item_prateleira, ip.ordem, ip.id_lote_entrada
  FROM norta_pcp.prateleira pr
  JOIN norta_pcp.item_prateleira ip ON ip.id_prateleira = pr.id_prateleira
 WHERE pr.sequencial_produto = :sequencial_produto
 ORDER BY pr.corredor, pr.numero_prateleira, ip.nivel, ip.posicao)";

// The same slots restricted to the free ones; VerificaPrateleira compares the two answers.
const char *const SQL_PRATELEIRA_PRODUTO = R"(SELECT /*PRG# 4902*/ pr.id_prateleira, ip.id_item_prateleira
  FROM norta_pcp.prateleira pr
  JOIN norta_pcp.item_prateleira ip ON ip.id_prateleira = pr.id_prateleira
 WHERE pr.sequencial_produto = :sequencial_produto
   AND ip.id_lote_entrada IS NULL
 ORDER BY pr.corredor, pr.numero_prateleira, ip.nivel, ip.posicao)";

// The count of processes in the same group includes the process itself, so only a value above 1
// means there is another one. A null group matches nothing and counts 0.
const char *const SQL_PROCESSO = R"(SELECT /*PRG# 4902*/ lpp.id_processo, lpp.pesagem_entrada, lpp.agrupar,
       lpp.imprimir_etiqueta, lpp.sequencia,
       (SELECT COUNT(*) FROM norta_pcp.linha_producao_processo irmao
         WHERE irmao.id_linha_producao = lpp.id_linha_producao
           AND irmao.agrupar = lpp.agrupar) possui_processo_irmao
  FROM norta_pcp.linha_producao_processo lpp
 WHERE lpp.id_linha_producao = :id_linha_producao
   AND lpp.id_processo = :id_processo)";

// Returns nothing for an order that didn't come from a reception.
const char *const SQL_ORIGEM_RECEPCAO = R"(SELECT /*PRG# 4902*/ P.ID_RECEPCAO_PRODUTO, P.ID_RECEPCAO_ITEM_RASTREADO
  FROM NORTA_PCP.ORDEM_PRODUCAO P
 WHERE P.ID_TABELA_PCP = :ID_TABELA_PCP
   AND P.ID_RECEPCAO_PRODUTO IS NOT NULL)";

QString textoT(const char *texto)
{
    return QString::fromUtf8(texto);
}

} // namespace

RequisicaoEtiqueta::RequisicaoEtiqueta(Terminal &terminal, VisaoEtiqueta &visao) : t(terminal), visao(visao)
{
    // The texts are set once; each search later closes its query, sets the parameters and opens it
    // again.
    Q_Layout_Ordem.setSQL(textoT(SQL_LAYOUT_ORDEM));
    Q_Layout.setSQL(textoT(SQL_LAYOUT));
    Q_Layout_Secundario.setSQL(textoT(SQL_LAYOUT_SECUNDARIO));
    Q_ParametroLote.setSQL(textoT(SQL_PARAMETRO_LOTE));
    Q_VerificaPrateleira.setSQL(textoT(SQL_VERIFICA_PRATELEIRA));
    Q_PrateleiraProduto.setSQL(textoT(SQL_PRATELEIRA_PRODUTO));
    Q_Processo.setSQL(textoT(SQL_PROCESSO));
}

QString RequisicaoEtiqueta::ImprimeEtiqueta(int qtdEtq, const QString &numeroCaixa, bool somenteImpressao)
{
    // Without a product there is no request, and the empty string tells the caller that no box
    // number was used.
    if (visao.textoProduto().trimmed().isEmpty())
        return {};
    TEtiqueta etq = montaEtiqueta(qtdEtq, numeroCaixa, somenteImpressao);
    // The pre-label ID is still set at this point; aposEntrega zeroes it at the end.
    if (t.dadosPesagem.vPreEtiquetasID > 0)
        visao.liberaProdutoPreEtiqueta();
    ultimaEtiqueta = etq;
    qCInfo(lcTerminal) << "label request: box" << etq.numeroCaixa << "labels" << etq.qtdEtiquetas;
    v_gera_etiqueta = TGeraEtiquetaTesteira::CriarEtq(etq);
    // Runs once the request has been handed over, because it clears state that montaEtiqueta
    // reads.
    aposEntrega(etq.numeroCaixa);
    return etq.numeroCaixa;
}

void RequisicaoEtiqueta::antecipaGeracao()
{
    TGeraEtiquetaTesteira::AntecipaConexao();
}

TEtiqueta RequisicaoEtiqueta::montaEtiqueta(int qtdEtq, const QString &numeroCaixa, bool somenteImpressao)
{
    TEtiqueta etq;
    EstadoLinha &linha = t.dadosLinha;
    // The setting is looked up only while the line state has no value, and the answer is stored
    // there. A missing setting is stored as 0, which makes the comparison with 1 further down
    // false.
    if (nuloOuVazio(linha.utiliza_rendimento)) {
        const QVariant configurado = BuscaConfiguracao(QStringLiteral("utiliza_rendimento"));
        linha.utiliza_rendimento = nuloOuVazio(configurado) ? QVariant(0.0) : configurado;
    }
    const EstadoPesagem &pesagem = t.dadosPesagem;
    etq.geraLoteEntrada = true;
    // A pre-label ID above zero is what marks the box as automatic production; the pre-label
    // fields are filled only then.
    etq.geraProducaoAutomatica = pesagem.vPreEtiquetasID > 0;
    if (etq.geraProducaoAutomatica) {
        etq.PreEtiquetaID = pesagem.vPreEtiquetasID;
        etq.PreEtiquetasLeitura = pesagem.vPreEtiquetasEtiqueta;
        etq.PreEtiquetaQtdePecas = pesagem.vPreEtiquetasQtdePecas;
    }
    // A print-only request skips this validation and, further down, the shelf fields, which keep
    // the defaults of TEtiqueta.
    etq.validaTesteira = !somenteImpressao;
    etq.imprimeTesteira = ImprimirEtiqueta(visao.textoProduto().trimmed());
    etq.qtdEtiquetas = qtdEtq;

    // Must come before the box number, whose format is read from this query. The company flag and
    // the SIF code below come from the same row.
    abreParametroNumeroEtiqueta();
    // A number passed in is used as it stands and takes nothing from the sequence.
    etq.numeroCaixa = numeroCaixa.isEmpty() ? proximoNumeroCaixa() : numeroCaixa;
    t.entradaProduto().DefineDataImpressao();
    etq.sqlFixaImpressao.clear();
    if (!somenteImpressao) {
        // Needs both the line's storage parameter and the result VerificaPrateleira left for the
        // product.
        etq.atualizaPrateleira = usaPrateleira() && t.pallet().estado.controla_prateleira;
        etq.tipoPrateleira = t.pallet().estado.tipo_prateleira;
    }
    Query &numeracao = t.linha().Q_ParametroNumeroEtiqueta;
    etq.imprimeCodigoFabricaCodBar = numeroAtual(numeracao, QStringLiteral("IMPRIME_EMPRESA")) == 1;
    etq.codigoFabricaCodBar = t.sessao.linha(QStringLiteral("CODIGO_FABRICA")).AsString();
    etq.dataProducao = t.produto.data_producao.toDateTime();
    etq.dataImpressa = pesagem.p_data.startOfDay();
    etq.OrdemProducaoGenerica = t.produto.generica == 0;
    etq.utilizaRendimento = linha.utiliza_rendimento.toDouble() == 1;
    etq.origemProcessoLinha = t.sessao.v_origem;
    etq.operacaoProcessoTela = t.modo.Operacao;
    // Set before preencheLote, which searches the lot's parameters by this number. A caption
    // without a number makes it 0.
    etq.numeroLote = CalculoEtiqueta::numeroDoLote(visao.numeroLoteExibido());
    etq.validaPeso = true;
    etq.pesoLiquido = pesagem.Peso_Gravar;
    etq.pesoPadraoReal = pesagem.vPesoPadraoReal;
    // Only the aggregated tare is added here: 20 net with 0.5 aggregated gives 20.5. The box's
    // tare travels separately in etq.tara.
    etq.pesoBruto = pesagem.Peso_Gravar + t.tara().estado.taraAgregada;
    // Comes early because the validity search uses the product code it stores and the reception
    // search uses the order table ID.
    preencheProduto(etq);
    etq.idLayoutImpressao = buscaLayoutImpressao();
    etq.idLayoutImpressaoSecundaria = buscaLayoutImpressaoSecundario();
    etq.portaImpressora = t.sessao.portaImpressora.trimmed();
    preencheLote(etq);
    etq.codigoSif = valorAtual(numeracao, QStringLiteral("SIF")).toString();
    etq.idParametroLote = t.lotes().estado.parametro_lote;
    etq.tipoEmbalagem = 1.0;
    // The line's default type; preencheMovimento may replace it, so it has to be set first.
    etq.tipoMovimento = linha.tipo_movimento;
    const EstadoTara &tara = t.tara().estado;
    etq.validaTara = true;
    etq.tara = CalculoEtiqueta::taraDaEtiqueta(tara.p_tara, tara.p_pesoCarretilha, tara.p_pesoGancheira,
                                               tara.peso_embalagem_agregado, tara.taraAgregada);
    etq.taraEmbalagem = tara.tara_embalagem;
    etq.taraCaixa = tara.peso_embalagem_externa;
    etq.idLinhaProducao = t.sessao.idLinha();
    preencheMovimento(etq);
    preencheDatas(etq);
    preencheDestinos(etq);
    preencheProcesso(etq);
    etq.TimerConfirmaPesagem = visao.timerConfirmacao();
    etq.pnlConfirmaPesagem = visao.painelConfirmacao();
    // Container values may linger in the tare state, so they are used only while the container
    // panel is showing.
    if (visao.painelRecipienteVisivel()) {
        etq.idRecipienteIndustrial = tara.idRecipienteIndustrial;
        etq.pesoRecipiente = tara.pesoRecipiente;
    }
    etq.taraTotalVara = tara.vTaraTotalVara;
    etq.qtdeVara = visao.varasInformadas();
    // The address of the live query is passed, so the engine works on the same rows as product
    // entry.
    etq.Q_EtiquetaInterna = &t.entradaProduto().qEtq;
    preencheOrigemRecepcao(etq);
    t.lotesAbate().entregaLotes(etq);
    return etq;
}

void RequisicaoEtiqueta::abreParametroNumeroEtiqueta()
{
    Query &numeracao = t.linha().Q_ParametroNumeroEtiqueta;
    // The company is read from the line only when its query is open. A result of zero or less
    // falls back to the session's company.
    const double empresaLinha = t.sessao.Q_Linha.Active() ? t.sessao.empresaDaLinha() : 0;
    // Closed and opened again for each request, so a change in the numbering parameters applies
    // from the next box on.
    numeracao.Close();
    numeracao.ParamByName(QStringLiteral("codigo_empresa"))
        .setAsFloat(empresaLinha > 0 ? empresaLinha : EmpresaSessao());
    numeracao.Open();
}

// The same rule as the engine's own numbering, so one run never mixes widths.
QString RequisicaoEtiqueta::proximoNumeroCaixa()
{
    Query &numeracao = t.linha().Q_ParametroNumeroEtiqueta;
    // Takes a sequence value at each call, so it should be called only for a box that will be
    // used. It relies on abreParametroNumeroEtiqueta having opened the query.
    const double sequencia = ProximoSequencial(QStringLiteral("NORTA_PCP.SQ_NUMERO_CAIXA"));
    return FormataNumeroCaixa(sequencia, valorAtual(numeracao, QStringLiteral("FORMATO_NUMERO_CAIXA")).toString(),
                              numeroAtual(numeracao, QStringLiteral("IMPRIME_EMPRESA")) == 1,
                              t.dadosLinha.vEmpresaEtiqueta);
}

bool RequisicaoEtiqueta::usaPrateleira() const
{
    Query &parametros = t.linha().Q_Parametros;
    const QString &origem = t.sessao.v_origem;
    // Origins D and E share one parameter and M has its own; other origins don't use shelves,
    // whatever the parameters say.
    if (origem == QLatin1String("D") || origem == QLatin1String("E"))
        return numeroAtual(parametros, QStringLiteral("UTILIZA_ESTOCAGEM_PRODUCAO")) == 1;
    if (origem == QLatin1String("M"))
        return numeroAtual(parametros, QStringLiteral("UTILIZA_ESTOCAGEM_MIUDOS")) == 1;
    return false;
}

void RequisicaoEtiqueta::preencheProduto(TEtiqueta &etq)
{
    Query &detalhes = t.entradaProduto().Q_DetalhesProduto;
    etq.qtdPcMinima = static_cast<int>(numeroAtual(detalhes, QStringLiteral("QTD_MINIMA_PECAS")));
    etq.qtdPcMaxima = static_cast<int>(numeroAtual(detalhes, QStringLiteral("QTD_MAXIMA_PECAS")));
    etq.unidadeMedidaProduto = valorAtual(detalhes, QStringLiteral("TIPO_UNIDADE_MEDIDA")).toString();
    etq.idIdioma = t.produto.idioma_padrao;
    etq.idOrdemVenda = valorAtual(detalhes, QStringLiteral("ID_ORDEM_VENDA"));
    etq.idTabelaPcp = valorAtual(detalhes, QStringLiteral("ID_TABELA_PCP"));
    etq.idItemTabelaPcp = valorAtual(detalhes, QStringLiteral("ID_ITEM_TABELA_PCP"));
    // Left at the request's default when the station doesn't work with production places.
    if (t.sessao.UsandoLocalProducao)
        etq.idLocalProducao = static_cast<double>(t.sessao.ID_Local_Producao);
    etq.sequencialProduto = numeroAtual(detalhes, QStringLiteral("SEQUENCIAL_PRODUTO"));
    etq.codigoProduto = valorAtual(detalhes, QStringLiteral("CODIGO_PRODUTO")).toString();
    // The cast drops a fraction, so 2.9 pieces would be sent as 2.
    etq.qtdPC = static_cast<int>(t.dadosPesagem.p_quantidade);
    // The piece-traceability grid arrives with its counters; the engine checks the pieces meanwhile.
    etq.validaPcPrdRastreabilidade = t.dadosPesagem.utilizaControlePC;
    etq.nomeTerminal = t.dadosLinha.nomeTerminal;
    // The engine gets the summary query itself, the same one mostraCaixaNoResumo writes its
    // provisional row to.
    etq.Q_Resumo = &t.progresso().Q_Resumo;
}

void RequisicaoEtiqueta::preencheLote(TEtiqueta &etq)
{
    EstadoLote &lote = t.lotes().estado;
    // Searched by company and lot number together, since the same number can exist in more than
    // one company.
    Q_ParametroLote.Close();
    Q_ParametroLote.ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(t.sessao.empresaDaLinha());
    Q_ParametroLote.ParamByName(QStringLiteral("numero_lote")).setAsFloat(etq.numeroLote);
    Q_ParametroLote.Open();
    etq.validaPesoMinimoMaximo = numeroAtual(Q_ParametroLote, QStringLiteral("VALIDA_PESO")) == 1;
    // Copied to the lot state as well, so the screen and the request follow the same rule.
    lote.validaPesoMinimoMaximo = etq.validaPesoMinimoMaximo;
    // One flag switches both piece limits; they can't be checked separately from here.
    etq.validaQtdMinima = lote.valida_qtde_peca == 1;
    etq.validaQtdMaxima = lote.valida_qtde_peca == 1;
    // The product's weight limits, as product entry set them.
    etq.pesoMinimo = t.produto.peso_minimo;
    etq.pesoMaximo = t.produto.peso_maximo;
}

void RequisicaoEtiqueta::preencheMovimento(TEtiqueta &etq)
{
    EstadoLinha &linha = t.dadosLinha;
    const ModoOperacao &modo = t.modo;
    // Production counts either from the mode flag or from the operation code PR.
    etq.producao = (modo.producao || modo.Operacao == QLatin1String("PR")) ? 1 : 0;
    etq.reimpressao = 0;
    etq.reprocessamento = modo.reprocessa ? 1 : 0;
    etq.reclassificacao = modo.reclassifica ? 1 : 0;
    if (modo.reprocessa)
        etq.idLoteAnteriorRep = t.produto.id_lote_anterior;
    // The default codes are written to the line state, not just to this request, so later ones
    // find them filled.
    if (linha.v_especieReprocessamento.isEmpty())
        linha.v_especieReprocessamento = QStringLiteral("REP");
    if (linha.v_especieReclassificacao.isEmpty())
        linha.v_especieReclassificacao = QStringLiteral("RCL");
    Query &parametros = t.linha().Q_Parametros;
    const QString &operacaoLote = t.lotes().estado.operacao_lote;
    // Reprocessing is tested before reclassification and wins when both apply. The mode and the
    // lot's operation each suffice: a lot with RP is moved as reprocessing even with the mode flag
    // off.
    if (modo.reprocessa || operacaoLote == QLatin1String("RP")) {
        etq.especieMovimento = linha.v_especieReprocessamento;
        const QVariant tipo = valorAtual(parametros, QStringLiteral("REPROCESSAMENTO"));
        // An empty parameter keeps the line's type that montaEtiqueta has already set.
        if (!nuloOuVazio(tipo))
            etq.tipoMovimento = tipo.toDouble();
    } else if (modo.reclassifica || operacaoLote == QLatin1String("RC")) {
        etq.especieMovimento = linha.v_especieReclassificacao;
        const QVariant tipo = valorAtual(parametros, QStringLiteral("RECLASSIFICACAO"));
        if (!nuloOuVazio(tipo))
            etq.tipoMovimento = tipo.toDouble();
    } else {
        etq.especieMovimento = linha.v_especieMovimento;
    }
}

void RequisicaoEtiqueta::preencheDatas(TEtiqueta &etq)
{
    Query &detalhes = t.entradaProduto().Q_DetalhesProduto;
    const QDate impressa = t.dadosPesagem.p_data;
    // Origin T takes its validity only from the number of days and gets neither freezing date nor
    // sex.
    const bool tendal = t.dadosLinha.Origem == QLatin1String("T");
    const double diasValidade = numeroAtual(detalhes, QStringLiteral("DIAS_VALIDADE"));
    const QVariant validade = valorAtual(detalhes, QStringLiteral("DATA_VALIDADE"));
    // For the other origins the first source that has a value wins: the fixed date, then the
    // item's days, then the product's days. Printed on the 1st with 5 days and no fixed date, the
    // box is valid until the 6th, at the start of the day.
    if (tendal)
        etq.dataValidade = impressa.addDays(static_cast<qint64>(diasValidade)).startOfDay();
    else if (!nuloOuVazio(validade))
        etq.dataValidade = validade.toDateTime();
    else if (diasValidade > 0)
        etq.dataValidade = impressa.addDays(static_cast<qint64>(diasValidade)).startOfDay();
    else {
        // The last resort reads the product record by the code preencheProduto stored. If that
        // gives zero days, the validity is the printed date itself.
        const double diasProduto
            = numeroOuZero(BuscaValorCampo(QStringLiteral("NORTA_VEN.PRODUTO"), QStringLiteral("DIAS_VALIDADE"),
                                           QStringLiteral("CODIGO_PRODUTO"), etq.codigoProduto));
        etq.dataValidade = impressa.addDays(static_cast<qint64>(diasProduto)).startOfDay();
    }
    etq.dataAbate = valorAtual(detalhes, QStringLiteral("DATA_ABATE"));
    const double diasCongelamento = numeroAtual(detalhes, QStringLiteral("DIAS_CONGELAMENTO"));
    // Counted from the printed date like the validity, and left unset when there are no days.
    if (!tendal && diasCongelamento > 0)
        etq.dataCongelamento = impressa.addDays(static_cast<qint64>(diasCongelamento)).startOfDay();
    if (!tendal)
        etq.sexo = valorAtual(detalhes, QStringLiteral("SEXO"));
}

// What the run refreshes and shows while it goes: pallet, multiple-labels progress, slaughter lots.
void RequisicaoEtiqueta::preencheDestinos(TEtiqueta &etq)
{
    const QVariant palletOrdem = valorAtual(t.ordem().Q_OrdemProducao, QStringLiteral("IMPRIME_ETIQUETA_PALLET"));
    // Without a pallet label on the order, the engine gets no pallet query and no pallet ID.
    if (numeroOuZero(palletOrdem) == 1) {
        etq.Q_BuscaPallet = &t.pallet().Q_BuscaPallet;
        // Zero means that no pallet is open yet, so the ID stays unset.
        if (t.pallet().estado.nId_Pallet > 0)
            etq.idPallet = t.pallet().estado.nId_Pallet;
    }
    // The progress widgets are passed only while labels are being multiplied; otherwise the engine
    // has none to update.
    if (t.dadosPesagem.replicar == 1) {
        etq.BarraProgressao = visao.barraProgressaoMultiplas();
        etq.BarraStatus = visao.barraStatusMultiplas();
    }
    // The slaughter lots of the box arrive with the slaughter-lot grid.
}

void RequisicaoEtiqueta::preencheProcesso(TEtiqueta &etq)
{
    // A line without stages keeps the request's defaults for the process fields.
    if (!t.sessao.possuiEtapas())
        return;
    // ImprimirEtiqueta may have stopped before opening this query, so it is read again here rather
    // than relied upon.
    reabreProcesso();
    etq.agruparProcesso = valorAtual(Q_Processo, QStringLiteral("AGRUPAR")).toString();
    etq.idProcesso = numeroAtual(Q_Processo, QStringLiteral("ID_PROCESSO"));
    // The count includes the process itself, so 1 means it stands alone in its group and 2 means
    // it has one companion.
    etq.utilizaProcessoProducao = numeroAtual(Q_Processo, QStringLiteral("POSSUI_PROCESSO_IRMAO")) > 1;
    etq.Q_SaldoProducao = &t.progresso().Q_SaldoProducao;
    visao.limpaEtiquetaOP();
}

void RequisicaoEtiqueta::preencheOrigemRecepcao(TEtiqueta &etq)
{
    // Only lines that demand a reception order look for the origin, which spares the others a
    // search per box.
    if (t.sessao.linha(QStringLiteral("OBRIGA_ORDEM_RECEBIMENTO_OP")).AsFloat() != 1)
        return;
    Query recepcao;
    recepcao.setSQL(textoT(SQL_ORIGEM_RECEPCAO));
    recepcao.ParamByName(QStringLiteral("ID_TABELA_PCP")).setAsFloat(numeroOuZero(etq.idTabelaPcp));
    recepcao.Open();
    if (recepcao.IsEmpty())
        return;
    etq.idRecepcaoOrigem = recepcao.FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).Value();
    const QVariant rastreio = recepcao.FieldByName(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO")).Value();
    // A null or zero tracked item leaves the field unset; the reception ID alone is then sent.
    if (numeroOuZero(rastreio) != 0)
        etq.idRastreioOrigem = rastreio;
}

// The summary read again, and the box just handed to the run shown at once at the top of the
// station's last boxes, until the run's own refresh reads it back from the database.
void RequisicaoEtiqueta::mostraCaixaNoResumo(const QString &numeroCaixa)
{
    ProgressoProducao &progresso = t.progresso();
    // The summary is reread first, because reopening it after the insert would drop the
    // provisional row.
    progresso.BuscaResumoProducao(UsuarioBanco(), t.produto.vIdTabelaPcP);
    try {
        progresso.Q_Resumo.First();
        progresso.Q_Resumo.Insert();
        progresso.Q_Resumo.FieldByName(QStringLiteral("NUMERO_CAIXA")).setAsString(numeroCaixa);
        progresso.Q_Resumo.FieldByName(QStringLiteral("PESO")).setAsFloat(t.dadosPesagem.Peso_Gravar);
        progresso.Q_Resumo.Post();
    } catch (const std::exception &erro) {
        // The box is already with the engine by now, so failing to show it is only logged and
        // doesn't fail the request.
        qCDebug(lcTerminal) << "provisional summary row not shown:" << erro.what();
    }
}

void RequisicaoEtiqueta::aposEntrega(const QString &numeroCaixa)
{
    ProdutoTerminal &produto = t.entradaProduto();
    // Taken from the product of the box just sent, before the screen moves on to the next one.
    t.produto.vProdutoExigeLeituraEtiqueta
        = numeroAtual(produto.Q_DetalhesProduto, QStringLiteral("EXIGE_ETIQUETA_INTERNA")) == 1;
    if (t.produto.vProdutoExigeLeituraEtiqueta) { // the labels read belong to this box now
        produto.internas.etiquetaInterna.clear();
        produto.internas.codigoProtudoEtiquetaInterna.clear();
        produto.internas.codigoProtudoEtiquetaInternaOLD.clear();
    }
    t.modo.aposPedidoEtiqueta();
    t.dadosPesagem.numero_caixa.clear();
    t.dadosPesagem.leituras.habilita_botao = 0;
    visao.apagaConfirmacao();
    // Collects the boxes of a multiple run as a quoted list: after A1 and A2 the text is 'A1' ,
    // 'A2'. The separator is left out for the first one.
    if (t.dadosPesagem.replicar == 1) {
        QString &clausula = t.dadosPesagem.clausula_in;
        clausula += (clausula.isEmpty() ? QString() : QStringLiteral(" , ")) + QLatin1Char('\'') + numeroCaixa
            + QLatin1Char('\'');
    }
    // Focus moves only when the window is showing. Reprocessing repeats its own entry instead of
    // going back to the product field.
    if (visao.janelaExibida()) {
        if (t.modo.reprocessa)
            visao.repeteReprocessamento();
        else
            visao.focaProduto();
    }
    // Uses Peso_Gravar for the provisional row, so the weight must still be that of this box.
    mostraCaixaNoResumo(numeroCaixa);
    produto.ConfiguraDataImpressao();
    // Cleared last so that the next request isn't taken for automatic production with the same
    // pre-label.
    t.dadosPesagem.vPreEtiquetasID = 0;
}

bool RequisicaoEtiqueta::geracaoEmAndamento() const
{
    // False before the first request too, when there is no engine object yet.
    return v_gera_etiqueta && !v_gera_etiqueta->processoTerminado();
}

void RequisicaoEtiqueta::reabreProcesso()
{
    // Reopened for the session's current line and process, since the process can change between
    // boxes.
    Q_Processo.Close();
    Q_Processo.ParamByName(QStringLiteral("id_linha_producao")).setAsFloat(t.sessao.idLinha());
    Q_Processo.ParamByName(QStringLiteral("id_processo")).setAsFloat(t.sessao.idProcesso().toDouble());
    Q_Processo.Open();
}

bool RequisicaoEtiqueta::ImprimirEtiqueta(const QString &codigo_produto)
{
    const QVariant imprime
        = BuscaValorCampo(QStringLiteral("NORTA_VEN.PRODUTO"), QStringLiteral("IMPRIMIR_ETIQUETA_PRODUCAO"),
                          QStringLiteral("CODIGO_PRODUTO"), codigo_produto);
    // The product has the first word: unless its flag is 1, nothing is printed, whatever the
    // process says.
    if (numeroOuZero(imprime) != 1)
        return false;
    if (!t.sessao.possuiEtapas())
        return true;
    reabreProcesso();
    // A process not registered for the line doesn't block printing; only a row found with the flag
    // other than 1 does.
    if (Q_Processo.IsEmpty())
        return true;
    return Q_Processo.FieldByName(QStringLiteral("IMPRIMIR_ETIQUETA")).AsFloat() == 1;
}

double RequisicaoEtiqueta::buscaLayoutImpressao()
{
    Query &detalhes = t.entradaProduto().Q_DetalhesProduto;
    // The reprocessing layout needs both the parameter and the operation RP; the parameter alone
    // still gives the normal layout.
    const bool layoutReprocesso = numeroAtual(t.linha().Q_Parametros, QStringLiteral("INFORMAR_LAYOUT_REPROCESSO")) == 1
        && t.modo.Operacao == QLatin1String("RP");
    const QString codigoProduto = valorAtual(detalhes, QStringLiteral("CODIGO_PRODUTO")).toString();
    // Both are closed first, so Q_Layout doesn't keep the row of an earlier product when the
    // order's table answers.
    Q_Layout_Ordem.Close();
    Q_Layout.Close();
    Q_Layout_Ordem.ParamByName(QStringLiteral("layout_reprocesso"))
        .setAsString(layoutReprocesso ? QStringLiteral("S") : QStringLiteral("N"));
    Q_Layout_Ordem.ParamByName(QStringLiteral("codigo_produto")).setAsString(codigoProduto);
    Q_Layout_Ordem.ParamByName(QStringLiteral("id_tabela_pcp"))
        .setAsFloat(numeroAtual(detalhes, QStringLiteral("ID_TABELA_PCP")));
    Q_Layout_Ordem.Open();
    // A row from the order's table decides the layout, and the product's own layout isn't
    // consulted then.
    if (!Q_Layout_Ordem.IsEmpty())
        return Q_Layout_Ordem.FieldByName(QStringLiteral("ID_LAYOUT_EXP")).AsFloat();
    Q_Layout.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(codigoProduto);
    Q_Layout.Open();
    // A null state raises no message; only an explicit 0 does. The message informs the user and
    // the layout's ID is still returned.
    if (!Q_Layout.IsEmpty() && !Q_Layout.FieldByName(QStringLiteral("ATIVO")).IsNull()
        && Q_Layout.FieldByName(QStringLiteral("ATIVO")).AsFloat() == 0)
        F_ImpressaoEtiquetasMensagem->exibe(
            QCoreApplication::translate("RequisicaoEtiqueta",
                                        "Layout (%1) encontra-se Inativo! Alterar o layout no Produto Origem para "
                                        "prosseguir com a copia!")
                .arg(Q_Layout.FieldByName(QStringLiteral("ID_LAYOUT_EXP")).AsString()),
            0, QColor(Qt::red));
    return valorAtual(Q_Layout, QStringLiteral("ID_LAYOUT_EXP")).toDouble();
}

double RequisicaoEtiqueta::buscaLayoutImpressaoSecundario()
{
    Query &detalhes = t.entradaProduto().Q_DetalhesProduto;
    Q_Layout_Secundario.Close();
    Q_Layout_Secundario.ParamByName(QStringLiteral("codigo_produto"))
        .setAsString(valorAtual(detalhes, QStringLiteral("CODIGO_PRODUTO")).toString());
    Q_Layout_Secundario.ParamByName(QStringLiteral("id_tabela_pcp"))
        .setAsFloat(numeroAtual(detalhes, QStringLiteral("ID_TABELA_PCP")));
    Q_Layout_Secundario.Open();
    // Zero stands for no secondary layout, both when the item has none and when it isn't marked
    // active.
    if (Q_Layout_Secundario.IsEmpty() || Q_Layout_Secundario.FieldByName(QStringLiteral("ATIVO")).AsFloat() != 1)
        return 0;
    return Q_Layout_Secundario.FieldByName(QStringLiteral("ID_LAYOUT_EXP_SECUNDARIO")).AsFloat();
}

void RequisicaoEtiqueta::VerificaPrateleira()
{
    EstadoPallet &controle = t.pallet().estado;
    // Switched off first, so the early returns below leave shelf control off instead of keeping
    // the previous product's answer.
    controle.controla_prateleira = false;
    if (!usaPrateleira())
        return;
    const QVariant sequencial
        = BuscaValorCampo(QStringLiteral("NORTA_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"),
                          QStringLiteral("CODIGO_PRODUTO"), visao.textoProduto().trimmed());
    Q_VerificaPrateleira.Close();
    Q_VerificaPrateleira.ParamByName(QStringLiteral("sequencial_produto")).setAsFloat(numeroOuZero(sequencial));
    Q_VerificaPrateleira.Open();
    // A product without slots isn't shelf controlled, and the shelf type keeps its earlier value,
    // which usaPrateleira's caller ignores while control is off.
    if (Q_VerificaPrateleira.IsEmpty())
        return;
    controle.controla_prateleira = true;
    Q_PrateleiraProduto.Close();
    Q_PrateleiraProduto.ParamByName(QStringLiteral("sequencial_produto")).setAsFloat(numeroOuZero(sequencial));
    Q_PrateleiraProduto.Open();
    // P when at least one slot of the product is free, A when they are all taken. With three slots
    // and three boxes on them the second query is empty and the type is A.
    controle.tipo_prateleira = Q_PrateleiraProduto.IsEmpty() ? QStringLiteral("A") : QStringLiteral("P");
}
