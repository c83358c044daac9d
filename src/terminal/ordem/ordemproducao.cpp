/*
 * Finds the production order for the product entered and keeps the order list, the pallet state
 * and the slaughter date in step with it. LocalizaOrdemProducao tries the default order, then the
 * orders by priority, and last resolves the typed text as an EAN code. The ids from the query used
 * go into IN-list key 9 and the order list is reopened, which fires the handler that decides on
 * pallets. The list's current row then feeds the status check, the box summary and the slaughter
 * lots, so the list must be settled before they run.
 */
#include "terminal/ordem/ordemproducao.h"

#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "dialogs/tf_mensagempadrao.h"
#include "host/u_norta.h"
#include "platform/ui/abort.h"
#include "terminal/linha/configuracaolinha.h"
#include "terminal/lote/lotes.h"
#include "terminal/lote/lotesabate.h"
#include "terminal/multiplas/multiplasetiquetas.h"
#include "terminal/ordem/consultasordem.h"
#include "terminal/ordem/progressoproducao.h"
#include "terminal/ordem/visaoordem.h"
#include "terminal/pallet/pallet.h"
#include "terminal/pesagem/pesagem.h"
#include "terminal/produto/produtoterminal.h"
#include "terminal/sessao/sessao.h"
#include "terminal/terminal.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

// The outer join keeps the order's row even when the product is not among its items; the slaughter
// date is then today and the print flag null. If the product has several items, the one with the
// lowest priority number comes first, and only that row is read.
const char *const SQL_SITUACAO_ORDEM
    = R"(SELECT /*PRG# 4902*/ t.situacao, t.operacao, NVL(i.data_abate, TRUNC(SYSDATE)) data_abate,
       i.imprimir_data_abate_reprocesso
  FROM norta_pcp.tabela_pcp t
  LEFT JOIN (SELECT it.* FROM norta_pcp.item_tabela_pcp it
               JOIN norta_ven.produto p ON p.sequencial_produto = it.sequencial_produto
              WHERE it.id_tabela_pcp = :id_tabela_pcp AND p.codigo_produto = :codigo_produto) i
    ON i.id_tabela_pcp = t.id_tabela_pcp
 WHERE t.id_tabela_pcp = :id_tabela_pcp
 ORDER BY i.prioridade_producao)";

// The outer join still returns the parameters row when the configured layout does not exist, with
// a null ativo.
const char *const SQL_LAYOUT_PALLET_HOMOGENEO = R"(SELECT /*PRG# 4902*/ p.layout_pallet_homogeneo, l.ativo
  FROM norta_pcp.parametros p
  LEFT JOIN norta_ven.layout_exp l ON l.id_layout_exp = p.layout_pallet_homogeneo
 WHERE p.codigo_empresa = :codigo_empresa)";

// Only marked for translation here; each use passes it to translate with the same context,
// "OrdemProducao", or the translation would not be found.
const char *const kProdutoEncerrado
    = QT_TRANSLATE_NOOP("OrdemProducao", "Produto encerrado e não existente em outra Ordem de Produção!");

// The line or process text the order list was last emptied for, kept for the library's life.
QString &textoLinhaLembrado()
{
    // One text shared by all instances. It starts empty, so the first check against a line that
    // has a description empties the list.
    static QString texto;
    return texto;
}

} // namespace

OrdemProducao::OrdemProducao(Terminal &terminal, VisaoOrdem &visao) : t(terminal), visao(visao)
{
    Q_OrdemProducao.setSQL(ConsultasOrdem::ordemProducao());
    // The handlers capture this, so the object must stay at the same address for as long as its
    // queries can fire.
    Q_OrdemProducao.AfterOpen = [this](Query &) { Q_OrdemProducaoAfterOpen(); };
    Q_OrdemProducao.AfterScroll = [this](Query &) { Q_OrdemProducaoAfterScroll(); };
    Q_OrdemProducaoDefault.setSQL(ConsultasOrdem::ordemDefault());
    Q_Prioridade_OP.setSQL(ConsultasOrdem::prioridade());
    Q_CodigoBarra.setSQL(ConsultasOrdem::codigoBarra());
}

// A process id that is empty or not numeric becomes 0.
double OrdemProducao::idProcessoAtual()
{
    return t.sessao.idProcesso().toDouble();
}

// Reads the current row of the query given, so callers first check that ID_TABELA_PCP is not
// empty.
void OrdemProducao::aplicaOrdemEncontrada(Query &origem)
{
    t.produto.generica = origem.FieldByName(QStringLiteral("GENERICA")).AsFloat();
    t.produto.vIdTabelaPcP = origem.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsString().toDouble();
    t.produto.data_etiqueta_informada_op = !origem.FieldByName(QStringLiteral("DATA_ETIQUETA")).IsNull();
}

double OrdemProducao::idOrdemAtual() const
{
    // verificaSituacaoOrdem takes the 0 returned for a closed or empty list to mean that there is
    // nothing to check.
    if (Q_OrdemProducao.Active() && !Q_OrdemProducao.IsEmpty())
        return const_cast<Query &>(Q_OrdemProducao).FieldByName(QStringLiteral("ID_TABELA_PCP")).AsFloat();
    return 0;
}

void OrdemProducao::abreOrdemDefault(const QString &codigo_produto)
{
    Q_OrdemProducaoDefault.Close();
    Q_OrdemProducaoDefault.ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(t.sessao.empresaDaLinha());
    // With no code, or with the product field empty, the code "0" is searched, so the query still
    // opens and its fields can be read right after.
    Q_OrdemProducaoDefault.ParamByName(QStringLiteral("codigo_produto"))
        .setAsString(!codigo_produto.isEmpty() && !visao.textoProduto().isEmpty() ? codigo_produto
                                                                                  : QStringLiteral("0"));
    Q_OrdemProducaoDefault.ParamByName(QStringLiteral("id_linha_producao")).setAsFloat(t.sessao.idLinha());
    Q_OrdemProducaoDefault.ParamByName(QStringLiteral("id_processo")).setAsFloat(idProcessoAtual());
    Q_OrdemProducaoDefault.ParamByName(QStringLiteral("data")).setAsDate(t.linha().diaProducao());
    Q_OrdemProducaoDefault.Open();
}

// One product entry may run this twice, the second time with the code resolved from the EAN; the
// later rows replace the earlier ones in the same query.
void OrdemProducao::abrePrioridade(const QString &codigoProduto)
{
    Q_Prioridade_OP.Close();
    Q_Prioridade_OP.ParamByName(QStringLiteral("codigo_produto")).setAsString(codigoProduto);
    Q_Prioridade_OP.ParamByName(QStringLiteral("id_linha_producao")).setAsFloat(t.sessao.idLinha());
    Q_Prioridade_OP.ParamByName(QStringLiteral("id_processo")).setAsFloat(idProcessoAtual());
    Q_Prioridade_OP.Open();
}

void OrdemProducao::LocalizaOrdemProducao(const QString &codigo_produto)
{
    ProdutoAtual &p = t.produto;
    // Read before the list is reopened, because reopening it can change what the window shows as
    // chosen.
    const QVariant ordemAnterior = visao.ordemEscolhida();
    // Stays -1 in this method unless aplicaOrdemEncontrada stores the id of an order found.
    p.vIdTabelaPcP = -1;
    Q_Prioridade_OP.Close();
    abreOrdemDefault(codigo_produto);

    Query *usada = &Q_OrdemProducaoDefault;
    // For process type "I" a default order is passed over even when there is one, and the order
    // comes from the priority query.
    const bool industrializados = t.sessao.linha(QStringLiteral("TIPO_PROCESSO")).AsString() == QLatin1String("I");
    if (!Q_OrdemProducaoDefault.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsString().isEmpty()
        && !industrializados) {
        aplicaOrdemEncontrada(Q_OrdemProducaoDefault);
    } else {
        // LocalizaProximaOrdem reopens this same query, so the pointer stays right whichever of
        // the two searches finds the order.
        usada = &Q_Prioridade_OP;
        abrePrioridade(codigo_produto);
        if (!Q_Prioridade_OP.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsString().isEmpty())
            aplicaOrdemEncontrada(Q_Prioridade_OP);
        else
            LocalizaProximaOrdem();
    }

    // Entering the same product and item again leaves the list and its choice alone. With product
    // 1020 and item 77 remembered, 1020 with item 77 skips this block, while 1020 with item 78
    // rebuilds the list.
    if (!p.codigo_produto_new.isEmpty()
        && (p.codigo_produto_new != p.codigo_produto_old || p.id_item_tabela_pcp_new != p.id_item_tabela_pcp_old)) {
        p.codigo_produto_old = p.codigo_produto_new;
        p.id_item_tabela_pcp_old = p.id_item_tabela_pcp_new;
        reconstroiListaOrdens(*usada);
        // The order shown before stays chosen when the operator may choose and it is still listed.
        const bool ficaNaAnterior
            = visao.listaOrdensHabilitada() && ordemAnterior.isValid() && visao.escolheOrdem(ordemAnterior);
        if (!ficaNaAnterior)
            Q_OrdemProducao.First();
    }
    // Must follow the rebuilding of the list, since the order checked is the one in the list's
    // current row.
    verificaSituacaoOrdem(codigo_produto);
    t.progresso().BuscaResumoProducao(QString(), idOrdemAtual());

    // Set only after the earlier choice was restored above, so that test sees the state left by
    // the previous entry, or the disabled state left by esvaziaListaOrdens.
    visao.habilitaListaOrdens(t.sessao.linha(QStringLiteral("PERMITE_SELECIONAR_OP")).AsFloat() == 1);
    t.lotesAbate().ConfiguraPainelLoteAbate();
    t.lotesAbate().CarregaLotesAbateOrdem(idOrdemAtual());

    // The operator is told that no order exists only when the default query, the priority query
    // and the list all came back without rows.
    if (Q_OrdemProducaoDefault.IsEmpty() && (!Q_OrdemProducao.Active() || Q_OrdemProducao.IsEmpty())
        && Q_Prioridade_OP.IsEmpty()) {
        F_ImpressaoEtiquetasMensagem->exibe(
            QCoreApplication::translate("OrdemProducao", "Não existe Ordem de Produção ativa para o Produto ")
                + codigo_produto + QStringLiteral("!"),
            13);
        t.pesagem().Habilita_Desabilita_Botoes(false);
        t.entradaProduto().internas.codigoProtudoEtiquetaInterna.clear();
    } else if (Q_OrdemProducao.Active() && !Q_OrdemProducao.IsEmpty() && visao.nenhumaOrdemEscolhida()) {
        Q_OrdemProducao.First();
    }
}

// IN-list key 9 gets the orders of the query used, in its order, and the order list is reopened.
void OrdemProducao::reconstroiListaOrdens(Query &usada)
{
    // The key is cleared first so that orders of the previous product do not remain. Rows 501 and
    // 498 add those two ids; a closed or empty query leaves the key empty. The loop moves the
    // query's current row, so aplicaOrdemEncontrada has to read the order before this.
    LimpaClausulaIn(9);
    if (usada.Active())
        for (usada.First(); !usada.Eof(); usada.Next())
            InsereClausulaIn(9, usada.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsString().toDouble());
    reabreOrdens();
}

void OrdemProducao::reabreOrdens()
{
    Q_OrdemProducao.Close();
    Q_OrdemProducao.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(t.produto.codigo_produto_new);
    Q_OrdemProducao.ParamByName(QStringLiteral("PERMITE_SELECIONAR_OP"))
        .setAsFloat(t.sessao.linha(QStringLiteral("PERMITE_SELECIONAR_OP")).AsFloat());
    // Opening runs Q_OrdemProducaoAfterOpen, so the pallet state is decided before the item of the
    // first row is taken over below.
    Q_OrdemProducao.Open();
    if (!Q_OrdemProducao.IsEmpty())
        t.produto.id_item_tabela_pcp_new = Q_OrdemProducao.FieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).AsString();
}

void OrdemProducao::travaOrdemInativa()
{
    // This does not stop the caller: LocalizaOrdemProducao still loads the box summary and the
    // slaughter lots of the inactive order.
    F_ImpressaoEtiquetasMensagem->Label1->clear();
    F_ImpressaoEtiquetasMensagem->exibe(
        QCoreApplication::translate("OrdemProducao", "A Ordem de Produção escolhida como padrão (") + visao.textoOrdem()
            + QCoreApplication::translate("OrdemProducao", ") está Inativa! "),
        13);
    t.pesagem().Habilita_Desabilita_Botoes(false);
    visao.bloqueiaReimpressoesEEstornos();
    visao.exibeDataAbate(false);
}

// An inactive order locks the input; otherwise the slaughter date of reprocessing follows the item.
void OrdemProducao::verificaSituacaoOrdem(const QString &codigo_produto)
{
    // Cleared before the early returns, so a missing or inactive order does not keep the flag of
    // the product before.
    t.produto.v_imprime_data_abate_reprocesso = false;
    const double ordem = idOrdemAtual();
    if (ordem == 0)
        return;
    Query q;
    q.setSQL(QString::fromUtf8(SQL_SITUACAO_ORDEM));
    q.ParamByName(QStringLiteral("id_tabela_pcp")).setAsFloat(ordem);
    q.ParamByName(QStringLiteral("codigo_produto")).setAsString(codigo_produto);
    q.Open();
    if (q.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("I")) {
        travaOrdemInativa();
        return;
    }
    const bool imprimeAbate = q.FieldByName(QStringLiteral("IMPRIMIR_DATA_ABATE_REPROCESSO")).AsFloat() == 1;
    // When the item prints the date but the line does not allow it, neither branch runs and the
    // field's visibility is left as it was.
    if (imprimeAbate && t.dadosLinha.v_permite_data_abate_impres_etq) {
        visao.exibeDataAbate(true);
        t.produto.v_imprime_data_abate_reprocesso = true;
        // For the product code already remembered, the date in the window is kept.
        if (codigo_produto != t.produto.codigo_produto_old)
            visao.defineDataAbate(q.FieldByName(QStringLiteral("DATA_ABATE")).AsDateTime().date());
    } else if (!imprimeAbate) {
        visao.exibeDataAbate(false);
    }
}

// With multiple labels the product is shown again for the next order; otherwise it is entered again.
void OrdemProducao::mostraProdutoDaProximaOrdem(const QString &produto)
{
    Query &detalhes = t.entradaProduto().Q_DetalhesProduto;
    t.entradaProduto().reabreDetalhesProduto(
        idOrdemAtual(), Q_Prioridade_OP.FieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).AsString(), produto);
    // Without details for the next order the product counts as closed, and confirmation is
    // switched off before the message shows.
    if (!detalhes.IsEmpty()) {
        visao.mostraDescricaoProduto(detalhes.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        return;
    }
    visao.desligaConfirmacao();
    F_ImpressaoEtiquetasMensagem->exibe(QCoreApplication::translate("OrdemProducao", kProdutoEncerrado), 11);
}

// The typed text may be an EAN or a product code. An EAN registered for product 1020 searches the
// orders of 1020; a typed 1020 with no EAN row is searched as it stands.
void OrdemProducao::LocalizaProximaOrdem()
{
    const QString digitado = visao.textoProduto().trimmed();
    Q_CodigoBarra.Close();
    Q_CodigoBarra.ParamByName(QStringLiteral("CODIGO_BARRA")).setAsString(digitado);
    Q_CodigoBarra.Open();
    const QString doCodigo = Q_CodigoBarra.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
    const QString produto = Q_CodigoBarra.IsEmpty() ? digitado : doCodigo;
    abrePrioridade(produto);
    if (!Q_Prioridade_OP.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsString().isEmpty()) {
        aplicaOrdemEncontrada(Q_Prioridade_OP);
        if (t.dadosPesagem.replicar) {
            mostraProdutoDaProximaOrdem(produto);
        } else {
            visao.defineTextoProduto(doCodigo);
            t.entradaProduto().Edit2Exit();
        }
        return;
    }
    // Without both flags nothing is reported here; LocalizaOrdemProducao gives its own message if
    // its queries are all empty.
    if (t.dadosPesagem.replicar && t.dadosPesagem.multiplas_etiquetas) {
        t.multiplas().fechaDialogo();
        visao.descartaProduto();
        F_ImpressaoEtiquetasMensagem->exibe(QCoreApplication::translate("OrdemProducao", kProdutoEncerrado), 11);
    }
}

// Runs at each opening of the list, also when it is reopened to be emptied. Without an order, or
// with one that prints no pallet label, the pallet id is reset so it does not carry over.
void OrdemProducao::Q_OrdemProducaoAfterOpen()
{
    if (Q_OrdemProducao.IsEmpty()
        || Q_OrdemProducao.FieldByName(QStringLiteral("IMPRIME_ETIQUETA_PALLET")).AsFloat() != 1) {
        t.pallet().habilitarPallet(false);
        t.pallet().estado.nId_Pallet = 0;
        return;
    }
    // The order's own pallet layout is enough; the company's homogeneous layout is queried only
    // when the order has none.
    if (!Q_OrdemProducao.FieldByName(QStringLiteral("ID_LAYOUT_ETIQUETA_PALLET")).IsNull()
        || layoutPalletHomogeneoAtivo()) {
        t.pallet().habilitarPallet(true);
        return;
    }
    ExibeMensagemPadrao(QCoreApplication::translate(
                            "OrdemProducao",
                            "Não existe Layout Pallet Homogêneo configurado nos parametros de produção ou o mesmo "
                            "encontra-se Inativo!"),
                        15, false);
    t.pesagem().Habilita_Desabilita_Botoes(false);
    // Abort comes last, because the message and the button lock must be done before it breaks off
    // the opening.
    Abort();
}

bool OrdemProducao::layoutPalletHomogeneoAtivo()
{
    Query q;
    q.setSQL(QString::fromUtf8(SQL_LAYOUT_PALLET_HOMOGENEO));
    q.ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(t.sessao.empresaDaLinha());
    q.Open();
    // Both conditions are needed: a configured layout whose ativo is 0 counts the same as none
    // configured.
    return !q.FieldByName(QStringLiteral("LAYOUT_PALLET_HOMOGENEO")).IsNull()
        && q.FieldByName(QStringLiteral("ATIVO")).AsFloat() == 1;
}

// Orders in one list can differ in this flag, so the pallet label's visibility follows each change
// of row.
void OrdemProducao::Q_OrdemProducaoAfterScroll()
{
    visao.exibeEtiquetaPallet(Q_OrdemProducao.FieldByName(QStringLiteral("IMPRIME_ETIQUETA_PALLET")).AsFloat() == 1);
}

void OrdemProducao::cmbPrioridadeOPEnter()
{
    // Format 'f' with no decimals keeps the id whole; the default format would turn 1234567 into
    // 1.23457e+06. Without an order the text is "0".
    t.produto.id_tabela_pcp_old = QString::number(idOrdemAtual(), 'f', 0);
}

// By now the list's current row is taken as the order chosen, and the product details, slaughter
// lots and print date are reloaded for it, after the product field's enter step.
void OrdemProducao::cmbPrioridadeOPClick()
{
    t.entradaProduto().Edit2Enter();
    t.entradaProduto().reabreDetalhesProduto(
        idOrdemAtual(), Q_OrdemProducao.FieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).AsString(),
        t.produto.codigo_produto_new);
    t.lotesAbate().CarregaLotesAbateOrdem(idOrdemAtual());
    t.entradaProduto().ConfiguraDataImpressao();
}

void OrdemProducao::cmbPrioridadeOPCloseUp()
{
    // Only lines with stages have the progress grid, which must be reloaded for the order now
    // current.
    if (t.sessao.possuiEtapas())
        t.progresso().atualizaGradeProdutos();
    t.pallet().habilitarPallet(Q_OrdemProducao.FieldByName(QStringLiteral("IMPRIME_ETIQUETA_PALLET")).AsFloat() == 1);
}

void OrdemProducao::esvaziaListaOrdens()
{
    // With the list disabled, the next product entry does not try to restore the earlier choice.
    visao.habilitaListaOrdens(false);
    LimpaClausulaIn(9);
    reabreOrdens();
    textoLinhaLembrado() = t.sessao.linha(QStringLiteral("DESCRICAO")).AsString();
}

// Compares descriptions, not ids, so two lines with the same description count as one and the list
// is kept.
void OrdemProducao::esvaziaListaSeOutraLinha()
{
    if (t.sessao.linha(QStringLiteral("DESCRICAO")).AsString() != textoLinhaLembrado())
        esvaziaListaOrdens();
}
