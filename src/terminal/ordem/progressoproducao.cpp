/*
 * Loads how far the products of an order have come and which boxes this station made for it. The
 * order code calls BuscaResumoProducao when a product is entered, and each move in the box rows is
 * passed on to the slaughter lots. The product grid takes its order from the order list, its
 * process from the session and its filter and sorting from the window, and is reloaded when one of
 * the two combos closes. A click in the grid sends the product back through product entry, which
 * closes the circle.
 */
#include "terminal/ordem/progressoproducao.h"

#include "host/u_norta.h"
#include "terminal/lote/lotesabate.h"
#include "terminal/ordem/ordemproducao.h"
#include "terminal/produto/produtoterminal.h"
#include "terminal/sessao/sessao.h"
#include "terminal/terminal.h"

#include <QScopeGuard>

namespace {

// Progress of each product of the order at the process, for lines with production stages.
const char *const SQL_PROGRESSO = R"(SELECT /*PRG# 4902*/ x.*,
       CASE WHEN x.situacao_item = 'C' THEN 100
            ELSE ROUND(x.peso_produzido / CASE WHEN x.peso_produzir = 0 THEN 1 ELSE x.peso_produzir END * 100, 2)
       END percentual_produzido,
       CONCAT(CONCAT(CONCAT(TO_CHAR(x.peso_produzido, 'FM999G990D0'), ' / '), TO_CHAR(x.peso_produzir, 'FM999G990D0')), ' KG')
         descricao_percentual
  FROM (SELECT p.codigo_produto, p.descricao, p.codigo_unidade_medida, i.quantidade_produzir,
               NVL((SELECT SUM(le.peso) FROM norta_pcp.lote_entrada le
                     WHERE le.id_item_tabela_pcp = i.id_item_tabela_pcp), 0) peso_produzido,
               (SELECT COUNT(*) FROM norta_pcp.lote_entrada le WHERE le.id_item_tabela_pcp = i.id_item_tabela_pcp) caixas,
               CASE WHEN i.tipo_unidade_medida = 'P' THEN i.quantidade_produzir
                    ELSE ROUND(i.quantidade_produzir * NVL(p.peso_bruto, 0)) END peso_produzir,
               CASE WHEN NVL(p.peso_bruto, 0) = 0 THEN 0
                    WHEN i.tipo_unidade_medida = 'U' THEN i.quantidade_produzir
                    ELSE ROUND(i.quantidade_produzir / p.peso_bruto) END pecas_produzir,
               i.id_tabela_pcp, i.situacao situacao_item
          FROM norta_pcp.tabela_pcp t
          JOIN norta_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
          JOIN norta_ven.produto p ON p.sequencial_produto = i.sequencial_produto
         WHERE t.id_tabela_pcp = :ID_TABELA_PCP
           AND t.situacao = 'A'
           AND (:ID_PROCESSO = 0 OR i.id_processo = :ID_PROCESSO)
           AND norta_pcp.pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(t.id_tabela_pcp) = 'Iniciada'
           AND norta_pcp.pkg_historico_horas_tabela_pcp.situacao_historico(t.id_tabela_pcp) IN ('A', 'S')
           AND (:FILTRO_MINHA_ESTACAO = 0
                OR EXISTS (SELECT 1 FROM norta_pcp.linha_proc_terminal_produto tp
                             JOIN norta_pcp.linha_producao_proc_terminal pt
                               ON pt.id_linha_producao_proc_terminal = tp.id_linha_producao_proc_terminal
                             JOIN norta_pcp.parametro_balanca pb ON pb.id_parametro_balanca = pt.id_parametro_balanca
                            WHERE tp.sequencial_produto = p.sequencial_produto
                              AND pt.tipo = 'S'
                              AND pb.estacao = :NOME_COMPUTADOR))) x
/*DESCRICAO(I)*/ ORDER BY x.descricao /*DESCRICAO(F)*/
/*CODIGO_PRODUTO(R) ORDER BY x.codigo_produto CODIGO_PRODUTO(R)*/
/*MAIS_PRODUZIDO(R) ORDER BY x.peso_produzido DESC MAIS_PRODUZIDO(R)*/)";

// The newest box comes first, and the higher id wins when two boxes have the same label time, so
// the first row after opening is the latest box. With filtra_processo at 0 the process is not
// compared at all.
const char *const SQL_RESUMO
    = R"(SELECT /*PRG# 4902*/ le.id_lote_entrada, p.codigo_produto, TO_CHAR(le.data_etiqueta, 'HH24:MI') hora,
       le.numero_caixa, le.peso
  FROM norta_pcp.lote_entrada le
  JOIN norta_ven.produto p ON p.sequencial_produto = le.sequencial_produto
 WHERE le.id_tabela_pcp = :id_tabela_pcp
   AND le.nome_terminal = :nome_terminal
   AND (:filtra_processo = 0 OR le.id_processo = :id_processo)
 ORDER BY le.data_etiqueta DESC, le.id_lote_entrada DESC)";

// The inner joins count product links, not terminals: an output terminal of this station with no
// products linked adds nothing.
const char *const SQL_TERMINAL_SAIDA = R"(SELECT /*PRG# 4902*/ COUNT(*) QTDE
  FROM norta_pcp.linha_proc_terminal_produto tp
  JOIN norta_pcp.linha_producao_proc_terminal pt ON pt.id_linha_producao_proc_terminal = tp.id_linha_producao_proc_terminal
  JOIN norta_pcp.parametro_balanca pb ON pb.id_parametro_balanca = pt.id_parametro_balanca
 WHERE pt.tipo = 'S'
   AND pb.estacao = :nome_computador)";

} // namespace

ProgressoProducao::ProgressoProducao(Terminal &terminal, VisaoProgresso &visao) : t(terminal), visao(visao)
{
    // The percentage is the weight made over the weight to make: 250 kg of 1000 gives 25. An item
    // in situation C shows 100 whatever its weight, and a target of 0 is divided as 1 to avoid a
    // division by zero. For items not measured by weight the target is quantity times gross
    // weight, so 40 units of 12.5 kg make 500 kg.
    Q_SaldoProducao.setSQL(QString::fromUtf8(SQL_PROGRESSO));
    Q_Resumo.setSQL(QString::fromUtf8(SQL_RESUMO));
    Q_Resumo.AfterScroll = [this](Query &) { Q_ResumoAfterScroll(); };
}

// The slaughter lots follow the unit chosen in the station's last boxes.
void ProgressoProducao::Q_ResumoAfterScroll()
{
    // With no boxes the lots are told 0.0 instead of being handed a field of an empty query.
    t.lotesAbate().resumoMudou(Q_Resumo.IsEmpty() ? QVariant(0.0)
                                                  : Q_Resumo.FieldByName(QStringLiteral("ID_LOTE_ENTRADA")).Value());
}

// The first argument is not used; the boxes are narrowed by the terminal name of the line data. An
// order id of 0, passed when the list has no current order, is bound like any other.
void ProgressoProducao::BuscaResumoProducao(const QString &, double vIdOp)
{
    // Lines without stages show the station's boxes of the order from all processes; both
    // parameters are still bound, as 0.
    const bool porProcesso = t.sessao.possuiEtapas();
    Q_Resumo.Close();
    Q_Resumo.ParamByName(QStringLiteral("id_tabela_pcp")).setAsFloat(vIdOp);
    Q_Resumo.ParamByName(QStringLiteral("nome_terminal")).setAsString(t.dadosLinha.nomeTerminal);
    Q_Resumo.ParamByName(QStringLiteral("filtra_processo")).setAsFloat(porProcesso ? 1 : 0);
    Q_Resumo.ParamByName(QStringLiteral("id_processo")).setAsFloat(porProcesso ? t.sessao.idProcesso().toDouble() : 0);
    Q_Resumo.Open();
}

void ProgressoProducao::atualizarGridProdutosProcessos(double idTabelaPcp, double idProcessoProducao,
                                                       double filtraMinhaEstacao, const QString &vNomeTerminal,
                                                       TOrdemProdutosProcesso ordenacao)
{
    // Taken before the query closes, so the grid can return to the same product after reloading.
    const QString produtoAtual = Q_SaldoProducao.Active() && !Q_SaldoProducao.IsEmpty()
        ? Q_SaldoProducao.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString()
        : QString();
    // The grid stays detached while the query is closed, rewritten and repositioned, so it does
    // not follow the steps in between.
    Q_SaldoProducao.DisableControls();
    const auto religa = qScopeGuard([this] { Q_SaldoProducao.EnableControls(); }); // also when opening fails
    Q_SaldoProducao.Close();
    // The sequence must match the values of TOrdemProdutosProcesso, because the value is used as
    // the index: 2 picks MAIS_PRODUZIDO. The names must also match the markers in SQL_PROGRESSO.
    const QStringList blocos{QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_PRODUTO"),
                             QStringLiteral("MAIS_PRODUZIDO")};
    // The SQL keeps the block switched on by the previous call, so all three are switched off
    // first; two active ORDER BY clauses would make the statement invalid.
    AlternaTrechosSQL(Q_SaldoProducao, blocos, false);
    AlternaTrechosSQL(Q_SaldoProducao, {blocos.at(int(ordenacao))}, true);
    Q_SaldoProducao.ParamByName(QStringLiteral("ID_TABELA_PCP")).setAsFloat(idTabelaPcp);
    // A 0 here or in FILTRO_MINHA_ESTACAO turns that condition off, giving the products of all
    // processes or of all stations.
    Q_SaldoProducao.ParamByName(QStringLiteral("ID_PROCESSO")).setAsFloat(idProcessoProducao);
    Q_SaldoProducao.ParamByName(QStringLiteral("FILTRO_MINHA_ESTACAO")).setAsFloat(filtraMinhaEstacao);
    Q_SaldoProducao.ParamByName(QStringLiteral("NOME_COMPUTADOR")).setAsString(vNomeTerminal);
    Q_SaldoProducao.Open();
    if (!produtoAtual.isEmpty())
        Q_SaldoProducao.Locate(QStringLiteral("CODIGO_PRODUTO"), produtoAtual);
    // An empty result is left closed, which is why other methods test Active before they read the
    // current product.
    if (Q_SaldoProducao.IsEmpty())
        Q_SaldoProducao.Close();
}

void ProgressoProducao::atualizaGradeProdutos()
{
    // The window's filter and sorting are read afresh on each call, so the combo handlers only
    // need to call this.
    atualizarGridProdutosProcessos(t.ordem().idOrdemAtual(), t.sessao.idProcesso().toDouble(),
                                   visao.filtroMinhaEstacao() ? 1 : 0, t.dadosLinha.nomeTerminal,
                                   visao.ordenacaoProdutos());
}

bool ProgressoProducao::estacaoTemTerminalDeSaida()
{
    Query q;
    q.setSQL(QString::fromUtf8(SQL_TERMINAL_SAIDA));
    q.ParamByName(QStringLiteral("nome_computador")).setAsString(t.dadosLinha.nomeTerminal);
    q.Open();
    // COUNT returns one row even when nothing matches, so the field can be read without testing
    // for an empty result.
    return q.FieldByName(QStringLiteral("QTDE")).AsFloat() > 0;
}

void ProgressoProducao::cmbItensCloseUp()
{
    atualizaGradeProdutos();
}

void ProgressoProducao::cmbClassificarCloseUp()
{
    atualizaGradeProdutos();
}

// A click on a product of the progress grid enters that product, while product entry is open.
void ProgressoProducao::ctrlProdutosClick()
{
    if (!visao.entradaProdutoAberta() || !Q_SaldoProducao.Active() || Q_SaldoProducao.IsEmpty())
        return;
    // The code is put in the field first, because Edit2Exit then handles it as if the operator had
    // typed it and left the field.
    visao.defineTextoProduto(Q_SaldoProducao.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString());
    t.entradaProduto().Edit2Exit();
}
