/*
 * Carries a box from the operator's confirmation to its printed label, and handles production
 * start, stoppages, the piece range and the print date. BitBtn31Click runs the pass:
 * validaConfirmacao, dataImpressaoPermitida, imprimeConfirmacao, then aposImpressao, with
 * rearmaPesagem run by a guard on the way out. A check refuses in one of two ways:
 * ConfirmacaoRecusada ends the pass, while clearing validou only skips the label. The steps hand
 * weights, pieces and flags to each other through t.dadosPesagem and the product and item through
 * t.produto, so their order matters.
 */
#include "terminal/pesagem/pesagem.h"

#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "dialogs/tf_mensagempadrao.h"
#include "host/u_norta.h"
#include "platform/rtl/conversoes.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "terminal/camposconsulta.h"
#include "terminal/etiqueta/requisicaoetiqueta.h"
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
#include "terminal/pesagem/visaopesagem.h"
#include "terminal/preetiqueta/preetiqueta.h"
#include "terminal/produto/produtoterminal.h"
#include "terminal/sessao/sessao.h"
#include "terminal/tara/tara.h"
#include "terminal/terminal.h"

#include <QCoreApplication>
#include <QScopeGuard>

Pesagem::Pesagem(Terminal &terminal, VisaoPesagem &visao) : t(terminal), visao(visao) { }

void Pesagem::Habilita_Desabilita_Botoes(bool situacao)
{
    // AbortaProcesso follows the lock: false once the input is open, true while it is locked.
    if (situacao) {
        visao.liberaEntrada(informaPecas(), porCodigoBarras());
        t.linha().ajustaEstornos();
        t.dadosPesagem.AbortaProcesso = false;
        return;
    }
    const QString &origem = t.dadosLinha.Origem;
    // The confirm button survives the lock for multiple labels and for origins P and E. With
    // origin D and replicar 0 it is switched off with the rest.
    visao.travaEntrada(t.dadosPesagem.replicar != 0 || origem == QLatin1String("P") || origem == QLatin1String("E"));
    t.dadosPesagem.AbortaProcesso = true;
}

// The product is read by a barcode reader rather than typed.
bool Pesagem::porCodigoBarras()
{
    return t.sessao.linha(QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA")).AsFloat() == 0
        && t.sessao.linha(QStringLiteral("IDENTIFICA_PRODUTO_PRODUZIR")).AsString() == QLatin1String("B");
}

// The line asks for the pieces, unless the product's internal labels count them.
bool Pesagem::informaPecas()
{
    return t.sessao.linha(QStringLiteral("INFORMAR_QTDE_PECAS")).AsFloat() == 1
        && !t.produto.vProdutoExigeLeituraEtiqueta;
}

void Pesagem::B_ProducaoClick()
{
    if (!visao.producaoHabilitada())
        return;
    if (!visao.pesagemAutomaticaMarcada())
        visao.ligaChaveBalanca();
    // Kept before the mode fields change, so the test further down sees the state on entry
    // whatever the calls in between do.
    const bool reprocessando = t.modo.reprocessa;
    t.modo.Operacao = QStringLiteral("PR");
    t.modo.producao = true;
    // No product or item from earlier work may carry over into the new production run.
    t.produto.codigo_produto_new.clear();
    t.produto.id_item_tabela_pcp_new.clear();
    t.lotes().BuscaLote();
    t.balanca().iniciaCaptura();
    static const QStringList origensQuePesam{QStringLiteral("D"), QStringLiteral("T"), QStringLiteral("E"),
                                             QStringLiteral("M"), QStringLiteral("I")};
    // An origin outside the list, such as P, leaves the product entry as it stands. The origin
    // comes from the session here, while Habilita_Desabilita_Botoes and imprime read
    // dadosLinha.Origem.
    if (origensQuePesam.contains(t.sessao.v_origem)) {
        visao.abreEntradaProducao(informaPecas(), porCodigoBarras());
        t.linha().ajustaEstornos();
    }
    if (reprocessando) { // production start ends a reprocessing run
        t.modo.iniciaProducao();
        t.linha().ajustaEstornos();
    }
    visao.entraEmProducao();
    if (t.sessao.possuiEtapas())
        t.progresso().atualizaGradeProdutos();
    // A product already in the field can be weighed at once, so the request/reply scale waits for
    // the confirmation. A standard weight needs no reading.
    if (t.balanca().parametroPeriferico.protocoloBalancaPrix == 1 && !visao.pesoPadraoMarcado()
        && !visao.textoProduto().isEmpty())
        visao.aguardaPesagem();
    // Comes last because it enables the pre-label button from pesagemAtiva as the steps above left
    // it.
    t.preEtiqueta().HabilitaLeituraPreEtiqueta();
}

void Pesagem::b_pararClick()
{
    if (!visao.pararVisivel())
        return;
    // The order is handed over before the stoppage is activated, so that the stoppage belongs to
    // the current order.
    t.parada().setIdTabelaPCP(t.ordem().idOrdemAtual());
    t.parada().ativaParadaProducao();
}

namespace {

// Planned and produced quantity of the item: counted in boxes for products made by the unit,
// otherwise weighed.
const char *const SQL_QUANTIDADE_UNIDADES = R"(select /*PRG# 4902*/ p.codigo_produto,
       nvl(i.quantidade_produzir, 0) quantidade_produzir,
       (select count(*) from norta_pcp.lote_entrada le
         where le.id_item_tabela_pcp = i.id_item_tabela_pcp and le.producao = 1) quantidade_produzida
  from norta_pcp.item_tabela_pcp i
  join norta_ven.produto p on p.sequencial_produto = i.sequencial_produto
 where i.id_item_tabela_pcp = :id_item_tabela_pcp
   and p.codigo_produto = :codigo_produto)";

// The sum needs its nvl because it is null when the item has no entries yet; the count in the
// query above gives 0 by itself.
const char *const SQL_QUANTIDADE_PESO = R"(select p.codigo_produto,
       nvl(i.quantidade_produzir, 0) quantidade_produzir,
       (select nvl(sum(le.peso), 0) from norta_pcp.lote_entrada le
         where le.id_item_tabela_pcp = i.id_item_tabela_pcp and le.producao = 1) quantidade_produzida
  from norta_pcp.item_tabela_pcp i
  join norta_ven.produto p on p.sequencial_produto = i.sequencial_produto
 where i.id_item_tabela_pcp = :id_item_tabela_pcp
   and p.codigo_produto = :codigo_produto)";

// C is the situation that verificaItemConcluido later refuses as already concluded.
const char *const SQL_CONCLUI_ITEM = R"(update /*PRG# 4902*/ norta_pcp.item_tabela_pcp
   set situacao = 'C'
 where id_item_tabela_pcp = :id_item_tabela_pcp
   and sequencial_produto = :sequencial_produto)";

// The commit inside the block ends the whole transaction of its database session, so changes still
// pending there are committed with it.
const char *const SQL_ENCERRA_ORDEM = R"(begin /*PRG# 4902*/
  norta_pcp.pkg_tabela_pcp.encerra_ordem_producao(:id_tabela_pcp);
  commit;
end;)";

const char *const SQL_SITUACAO_ITEM = R"(select /*PRG# 4902*/ i.situacao, i.quantidade_produzida
  from norta_pcp.item_tabela_pcp i
  join norta_ven.produto p on p.sequencial_produto = i.sequencial_produto
 where i.id_item_tabela_pcp = :id_item_tabela_pcp)";

// A null limit becomes 0 here and a missing row becomes 0 in dataImpressaoPermitida, so both count
// as not configured.
const char *const SQL_DIAS_LIMITE = R"(SELECT /*PRG# 4902*/ NVL(P.DIAS_LIMITE_PRODUCAO,0) DIAS_LIMITE_PRODUCAO
  FROM NORTA_PCP.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

const char *const SQL_PESO_LIQUIDO_PRODUTO = R"(SELECT /*PRG# 4902*/ PESO_LIQUIDO
  FROM NORTA_VEN.PRODUTO
 WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO)";

// A refusal of the confirmation: the operator was told and the pass stops.
struct ConfirmacaoRecusada { };

// The context must match the one in the QT_TRANSLATE_NOOP marks at the callers. With another
// context the lookup misses and the source text is shown.
QString traduz(const char *texto)
{
    return QCoreApplication::translate("Pesagem", texto);
}

} // namespace

// Compares the plan with the entries recorded in the database, not with a running count, so a box
// counts only once its entry is visible there. With 10 boxes planned, 9 recorded leave the item
// open and the tenth closes it. A missing plan reads as 0 and closes the item even with nothing
// produced.
void Pesagem::VerificaQuantidadeProduzida()
{
    if (visao.textoProduto().trimmed().isEmpty())
        return;
    Query &detalhes = t.entradaProduto().Q_DetalhesProduto;
    if (!detalhes.Active() || detalhes.IsEmpty())
        return;
    const double item = detalhes.FieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).AsFloat();
    const bool porUnidade
        = detalhes.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).AsString() == QLatin1String("U");
    Query quantidade;
    // Both queries return the same column names, so the comparison below works for boxes and for
    // weight alike.
    quantidade.setSQL(QString::fromUtf8(porUnidade ? SQL_QUANTIDADE_UNIDADES : SQL_QUANTIDADE_PESO));
    quantidade.ParamByName(QStringLiteral("id_item_tabela_pcp")).setAsFloat(item);
    quantidade.ParamByName(QStringLiteral("codigo_produto"))
        .setAsString(detalhes.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString());
    quantidade.Open();
    // Produced equal to planned closes the item too.
    if (!quantidade.IsEmpty()
        && quantidade.FieldByName(QStringLiteral("QUANTIDADE_PRODUZIR")).AsFloat()
            <= quantidade.FieldByName(QStringLiteral("QUANTIDADE_PRODUZIDA")).AsFloat()) {
        Query conclui;
        conclui.setSQL(QString::fromUtf8(SQL_CONCLUI_ITEM));
        conclui.ParamByName(QStringLiteral("id_item_tabela_pcp")).setAsFloat(item);
        conclui.ParamByName(QStringLiteral("sequencial_produto"))
            .setAsFloat(detalhes.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat());
        conclui.ExecSQL();
    }
    // An id of 0 means there is no current order, and then the package is not called.
    const double ordem = t.ordem().idOrdemAtual();
    if (ordem != 0) { // on every call: the package decides whether the order is finished
        Query encerra;
        encerra.setSQL(QString::fromUtf8(SQL_ENCERRA_ORDEM));
        encerra.ParamByName(QStringLiteral("id_tabela_pcp")).setAsFloat(ordem);
        encerra.ExecSQL();
    }
}

void Pesagem::BitBtn31Click(bool doPacote)
{
    CapturaBalanca &balanca = t.balanca();
    // With a request/reply scale the operator's click only asks for a weight. The answer calls
    // this method again with doPacote true, which passes this test and runs the real pass. A
    // standard weight has nothing to ask for and goes straight on.
    if (balanca.parametroPeriferico.protocoloBalancaPrix == 1 && !visao.pesoPadraoMarcado() && !doPacote) {
        balanca.solicitaLeitura(); // the scale's answer confirms again
        return;
    }
    t.requisicao().antecipaGeracao();
    if (visao.pararVisivel())
        t.parada().registraAtividade();
    // Only aplicaPesoPadraoVariavel fills this. Without the reset, a box of another kind would
    // keep the measured weight of an earlier one.
    t.dadosPesagem.vPesoPadraoReal = 0;
    bool passouAteOFim = false;
    {
        // Runs on each way out of the block, also for an exception that the catch below does not
        // take, so a stopped pass still leaves the scale ready for the next one.
        const auto rearma = qScopeGuard([this] { rearmaPesagem(); });
        try {
            validaConfirmacao();
            // The result is not needed here, because a refusal travels through validou, which
            // imprimeConfirmacao tests.
            dataImpressaoPermitida(); // a refused date prints nothing, the rest of the pass goes on
            if (imprimeConfirmacao()) {
                aposImpressao();
                passouAteOFim = true;
            }
        } catch (const ConfirmacaoRecusada &) { }
    }
    // Must stay after the block: rearmaPesagem reads the product field to decide whether to prompt
    // the scale, and clearing it earlier would suppress that prompt. A refused pass or a
    // multiple-labels run keeps the product.
    if (passouAteOFim && numeroAtual(t.linha().Q_Parametros, QStringLiteral("CONFIRMAR_PRODUTO_SAIDA_PROD")) == 1)
        visao.limpaProduto();
}

// The checks before anything is written, in their order; a refusal stops the pass.
void Pesagem::validaConfirmacao()
{
    // Pending slaughter lots switch the button off first, so the next test ends the pass without a
    // message.
    if (visao.loteAbatePendente())
        visao.habilitaBotaoConfirma(false);
    if (!visao.confirmacaoHabilitada() || visao.textoProduto().trimmed().isEmpty())
        throw ConfirmacaoRecusada{};
    ProdutoAtual &produto = t.produto;
    // Reopened with the current product so that the item id is up to date. When no order row is
    // found, the id already held is kept.
    Query &ordens = t.ordem().Q_OrdemProducao;
    ordens.Close();
    ordens.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(produto.codigo_produto_new);
    ordens.Open();
    if (!ordens.IsEmpty())
        produto.id_item_tabela_pcp_new = ordens.FieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).AsString();
    // The details are reopened before the checks read them, as the label requirement, piece range
    // and weight variation must belong to this product and item.
    t.entradaProduto().reabreDetalhesProduto(t.ordem().idOrdemAtual(), produto.id_item_tabela_pcp_new,
                                             produto.codigo_produto_new);
    Query &detalhes = t.entradaProduto().Q_DetalhesProduto;
    if (numeroAtual(detalhes, QStringLiteral("EXIGE_ETIQUETA_INTERNA")) == 1
        && t.entradaProduto().internas.etiquetaInterna.isEmpty())
        recusaFocando(traduz(QT_TRANSLATE_NOOP("Pesagem", "É necessário informar as etiquetas Internas <F3> ")));
    if (!t.lotesAbate().preparaLotesDaCaixa())
        recusaFocando(traduz(QT_TRANSLATE_NOOP("Pesagem", "É necessário confirmar os Lotes <F3> ")));
    verificaItemConcluido();
    if (produto.vIdTabelaPcP <= 0)
        recusaFocando(traduz(
            QT_TRANSLATE_NOOP("Pesagem",
                              "Ordem de Produção inválida!\rVerifique se a OP existe e foi iniciada pelo controle de "
                              "Produção")));
    // Set only after the checks above have passed. The print date or the variable standard weight
    // can still clear it before the label is made.
    validou = true;
    visao.habilitaBotaoConfirma(false); // no second confirmation while this one runs
    t.requisicao().VerificaPrateleira();
}

// Does not return: it ends by throwing ConfirmacaoRecusada, and callers rely on nothing after the
// call being run.
void Pesagem::recusaFocando(const QString &texto)
{
    validou = false;
    ExibeMensagemPadrao(texto, 18, true);
    visao.focaProduto();
    throw ConfirmacaoRecusada{};
}

void Pesagem::verificaItemConcluido()
{
    // The stored situation is looked up only while one of the two item ids is empty, and it is the
    // old id that is asked for. With both set the check passes without a query, and it also passes
    // when no row is found.
    const ProdutoAtual &produto = t.produto;
    if (!produto.id_item_tabela_pcp_new.isEmpty() && !produto.id_item_tabela_pcp_old.isEmpty())
        return;
    Query situacao;
    situacao.setSQL(QString::fromUtf8(SQL_SITUACAO_ITEM));
    situacao.ParamByName(QStringLiteral("id_item_tabela_pcp")).setAsString(produto.id_item_tabela_pcp_old);
    situacao.Open();
    if (!situacao.IsEmpty() && situacao.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("C"))
        recusaFocando(traduz(QT_TRANSLATE_NOOP("Pesagem", "Item já concluído!")));
}

// The print date within the company's days around the server's day, both bounds included; a
// company without the days configured makes no label at all.
bool Pesagem::dataImpressaoPermitida()
{
    Query limite;
    limite.setSQL(QString::fromUtf8(SQL_DIAS_LIMITE));
    limite.ParamByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(t.sessao.empresaDaLinha());
    limite.Open();
    const double dias = limite.IsEmpty() ? 0 : limite.FieldByName(QStringLiteral("DIAS_LIMITE_PRODUCAO")).AsFloat();
    if (dias == 0) {
        MessageDlg(traduz(QT_TRANSLATE_NOOP(
                       "Pesagem",
                       "É necessário parametrizar \"Dias Limite de Produção\" no cadastro de parâmetro de "
                       "produção, aba Pesagem Desossa")),
                   TipoMensagem::mtWarning, mbOK | mbCancel);
        visao.focaDataImpressao();
        validou = false;
        // Ends the confirmation here, unlike a date out of range, which returns false and lets the
        // pass go on.
        Abort();
    }
    // The server's clock decides, not the terminal's. With a limit of 2 and the server on day 10,
    // days 8 to 12 are accepted. A fraction in the limit is cut off by the cast.
    const QDate hoje = DataHoraServidor().date();
    const QDate inicio = hoje.addDays(-static_cast<qint64>(dias)), fim = hoje.addDays(static_cast<qint64>(dias));
    const QDate impressa = visao.dataImpressao();
    if (impressa >= inicio && impressa <= fim)
        return true;
    MessageDlg(
        traduz(QT_TRANSLATE_NOOP(
                   "Pesagem",
                   "Data de Impressão não permitida! \r\nSão válidas apenas datas entre %1 e %2 conforme limite de "
                   "%3 dias configurado nos parametros de produção, aba Pesagem Desossa!"))
            .arg(DateToStr(inicio), DateToStr(fim), QString::number(dias)),
        TipoMensagem::mtWarning, mbOK | mbCancel);
    visao.focaDataImpressao();
    validou = false;
    return false;
}

// The weight, the pre-label and the standard weight; then the label, while still valid. False
// when a multiple-labels run took the pass over, which ends there.
bool Pesagem::imprimeConfirmacao()
{
    EstadoPesagem &pesagem = t.dadosPesagem;
    pesagem.p_data = visao.dataImpressao();
    pesagem.p_quantidade = visao.pecasInformadas();
    // The weight recorded is the one on the caption. Zero passes the test below; only a negative
    // net weight, such as a tare above the gross, is refused.
    pesagem.Peso_Gravar = visao.pesoLiquidoMostrado();
    if (pesagem.Peso_Gravar < 0) {
        ExibeMensagemPadrao(
            traduz(QT_TRANSLATE_NOOP("Pesagem", "Peso Líquido inválido!\rVerifique o peso para não ser negativo")), 18,
            true);
        throw ConfirmacaoRecusada{};
    }
    // An id of 0 means no pre-label has been read; PreEtiqueta resets it to 0 before each reading.
    if (pesagem.vUtilizaPrePesagem && pesagem.vPreEtiquetasID == 0) {
        ExibeMensagemPadrao(traduz(QT_TRANSLATE_NOOP("Pesagem", "É Necessário ler a Pré-Etiqueta!")), 18, true);
        throw ConfirmacaoRecusada{};
    }
    t.tara().estado.p_tara = visao.taraMostrada();
    if (visao.pesoPadraoVariavelMarcado())
        aplicaPesoPadraoVariavel();
    // When validou was cleared the label is skipped but the result is still true, so aposImpressao
    // runs. Otherwise imprime decides.
    return !validou || imprime();
}

void Pesagem::aplicaPesoPadraoVariavel()
{
    Query &detalhes = t.entradaProduto().Q_DetalhesProduto;
    const double padrao = numeroAtual(detalhes, QStringLiteral("PESO_LIQUIDO"));
    const double minimo = padrao - numeroAtual(detalhes, QStringLiteral("VARIACAO_PESO_PADRAO_MINIMO"));
    const double maximo = padrao + numeroAtual(detalhes, QStringLiteral("VARIACAO_PESO_PADRAO_MAXIMO"));
    EstadoPesagem &pesagem = t.dadosPesagem;
    if (pesagem.Peso_Gravar < minimo || pesagem.Peso_Gravar > maximo) {
        const QString formato = QStringLiteral("###,###,###,##0.000");
        ExibeMensagemPadrao(
            traduz(QT_TRANSLATE_NOOP("Pesagem", "Peso Líquido Inválido\rDeve estar entre %1 Kg e %2 Kg !"))
                .arg(FormatFloat(formato, minimo), FormatFloat(formato, maximo)),
            20, true);
        // Nothing is thrown here; the cleared flag makes imprimeConfirmacao skip the label.
        validou = false;
        visao.focaPesoPadrao();
        return;
    }
    // The measured weight has to be saved before Peso_Gravar is overwritten below, or it would be
    // lost.
    pesagem.vPesoPadraoReal = pesagem.Peso_Gravar;
    Query produto;
    produto.setSQL(QString::fromUtf8(SQL_PESO_LIQUIDO_PRODUTO));
    produto.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(visao.textoProduto().trimmed());
    produto.Open();
    // A product code that is not found gives a weight of 0.
    pesagem.Peso_Gravar = produto.IsEmpty() ? 0 : produto.FieldByName(QStringLiteral("PESO_LIQUIDO")).AsFloat();
}

bool Pesagem::imprime()
{
    AdrockSpinEdit1Exit(); // the engine checks the pieces again
    CapturaBalanca &balanca = t.balanca();
    EstadoPesagem &pesagem = t.dadosPesagem;
    // The readings kept from this box are cleared so that they do not count towards the next one.
    if (balanca.parametrizado) {
        pesagem.leituras.nPeso1 = pesagem.leituras.nPeso2 = pesagem.leituras.nPeso3 = 0;
        pesagem.leituras.Nova_Pesagem = false;
    }
    if (t.dadosLinha.Origem == QLatin1String("T"))
        visao.ligaConfirmacao();
    // The multiple-labels run replaces the single label. Returning false makes BitBtn31Click skip
    // aposImpressao and keep the product in the field.
    if (pesagem.replicar == 1) {
        t.multiplas().imprimeMultiplas();
        return false;
    }
    t.pallet().concluiPalletCheio(); // the box goes onto the next pallet
    t.requisicao().ImprimeEtiqueta(1, QString(), false);
    const bool automatica = visao.pesagemAutomaticaMarcada(), padrao = visao.pesoPadraoMarcado();
    if (!automatica && !padrao) { // weighing starts over for the next box
        // Switching on starts the switch's timer and switching off stops it, so the pair restarts
        // it.
        visao.chaveBalanca(false);
        visao.chaveBalanca(true);
    }
    // Leaves the confirmation off after the label when a LIDER scale supplies the weight. With
    // weights from a file or a standard weight the button is left alone.
    if (balanca.modeloBalanca() == QLatin1String("LIDER") && !t.sessao.pesoDeArquivo() && !padrao) {
        if (!automatica)
            balanca.limpaBuffersBalanca();
        visao.desligaConfirmacao();
    }
    if (padrao && balanca.parametrizado) { // the standard weight prepares the next label at once
        visao.chaveBalanca(true);
        t.quadros().ConfirmaPesagemEstabilizada();
        visao.ligaConfirmacao();
        t.tara().ndtPesoPadraoExit();
    } else {
        visao.focaProduto();
    }
    return true;
}

void Pesagem::aposImpressao()
{
    // The lot is fetched again after each pass that gets here, even when the label was skipped.
    t.lotes().BuscaLote();
    ProdutoAtual &produto = t.produto;
    // A portioned label names its own product, so the next box starts with no product or item.
    // vIdTabelaPcP is not cleared, because the production summary is still fetched for that order.
    if (produto.leituraEtiquetaPorcionado) {
        produto.codigo_produto_old.clear();
        produto.codigo_produto_new.clear();
        produto.id_item_tabela_pcp_new.clear();
        visao.reiniciaAposPorcionado();
        t.progresso().BuscaResumoProducao(UsuarioBanco(), produto.vIdTabelaPcP);
    }
}

// After every pass that got past the read request: the scale's buffers emptied, the
// request/reply scale prompted again, weighing active.
void Pesagem::rearmaPesagem()
{
    CapturaBalanca &balanca = t.balanca();
    balanca.limpaBuffersBalanca();
    // Without a product there is nothing to confirm, and a standard weight needs no reading, so in
    // both cases the scale is not prompted.
    if (balanca.parametroPeriferico.protocoloBalancaPrix == 1 && !visao.pesoPadraoMarcado()
        && !visao.textoProduto().trimmed().isEmpty())
        visao.aguardaPesagemApos(kIntervaloReleitura);
    t.dadosPesagem.pesagemAtiva = true;
}

// The pieces against the product's range; a count of 0 is always accepted.
bool Pesagem::AdrockSpinEdit1Exit()
{
    // With no product there is no range to check, and the count is accepted.
    if (visao.textoProduto().trimmed().isEmpty())
        return true;
    Query &detalhes = t.entradaProduto().Q_DetalhesProduto;
    const int minimo = static_cast<int>(numeroAtual(detalhes, QStringLiteral("QTD_MINIMA_PECAS")));
    const int maximo = static_cast<int>(numeroAtual(detalhes, QStringLiteral("QTD_MAXIMA_PECAS")));
    // Comes before the standard weight is shown, since that display is given the tare.
    t.tara().Atualiza_Tara();
    const int pecas = visao.pecasInformadas();
    // With a range of 5 to 8, counts of 5, 8 and 0 are accepted and 9 is not.
    const bool aceita = (pecas >= minimo && pecas <= maximo) || pecas == 0;
    if (aceita) {
        if (visao.pesoPadraoMarcado())
            visao.mostraPesoPadrao(t.produto.leituraEtiquetaPorcionado, t.produto.etiquetaPorcionado,
                                   t.tara().estado.p_tara);
        if (visao.pesagemAutomaticaMarcada() && !t.balanca().parametrizado)
            visao.chaveBalanca(true);
    } else if (t.lotes().estado.valida_qtde_peca == 1) {
        F_ImpressaoEtiquetasMensagem->exibe(
            traduz(
                QT_TRANSLATE_NOOP(
                    "Pesagem",
                    "A quantidade de peças informada está fora do intervalo configurado em Programação de Produção - "
                    "Detalhes Programação de Produção - Aba - Produtos a Produzir (%1 a %2) !"))
                .arg(minimo)
                .arg(maximo),
            13);
        // Products with slaughter lots on the label have the count set back to 0, a value this
        // check accepts; for others the operator is sent back to correct it.
        if (numeroAtual(detalhes, QStringLiteral("LOTE_ABATE_ETIQUETA")) != 0)
            visao.zeraPecas();
        else
            visao.focaPecas();
        return false;
    }
    // Also reached by a count out of range when valida_qtde_peca is not 1: no message appears and
    // weighing goes on, but the result is still false.
    if (!t.sessao.pesoDeArquivo())
        t.dadosPesagem.pesagemAtiva = true;
    return aceita;
}

void Pesagem::CheckBox1Click()
{
    // A value of 1 sends the next label to the multiple-labels run in imprime and keeps the
    // confirm button through a lock.
    t.dadosPesagem.replicar = visao.multiplasEtiquetasMarcada() ? 1 : 0;
}

void Pesagem::retomaPesagem()
{
    // With weights from a file neither the flag nor the buffers are touched.
    if (t.sessao.pesoDeArquivo())
        return;
    t.dadosPesagem.pesagemAtiva = true;
    t.balanca().limpaBuffersBalanca();
}

void Pesagem::AdrockDateTimeEdit1PropertiesChange()
{
    // While the date is being changed, weighing is inactive and pre-label reading is refused;
    // leaving the field resumes it.
    t.dadosPesagem.pesagemAtiva = false;
    t.balanca().limpaBuffersBalanca();
}

void Pesagem::AdrockDateTimeEdit1Exit()
{
    // Weighing resumes before the date is checked, so that the Abort below cannot leave it
    // stopped. Today is accepted and a later day is replaced by the server's day. This is narrower
    // than dataImpressaoPermitida, whose range also reaches past today.
    retomaPesagem();
    const QDateTime servidor = DataHoraServidor();
    if (visao.dataImpressao() > servidor.date()) {
        MessageDlg(QCoreApplication::translate("Pesagem", " Data Não Pode Ser Maior Que A Atual !"),
                   TipoMensagem::mtError, mbOK);
        visao.defineDataImpressao(servidor.date());
        Abort();
    }
}
