// The terminal's production order: the order found for the product entered, the order list the
// operator may choose from, the reaction to a change of line or process, the product progress
// of lines with stages and the station's last boxes. Methods of TF_ImpressaoEtiquetas.
#include "terminal/tf_impressaoetiquetas.h"

#include "common/comboconsulta.h"
#include "common/faixaferramentas.h"
#include "common/formatonumerico.h"
#include "terminal/barraprogressoproduto.h"
#include "common/tnumedit.h"
#include "peripherals/rotinas.h"
#include "dialogs/tf_impressaoetiquetasaldoproducao.h"
#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "dialogs/tf_mensagempadrao.h"
#include "host/u_norta.h"
#include "login/tf_impressaoetiquetaslogin.h"
#include "platform/db/modeloquery.h"
#include "platform/devices/pacotedados.h"
#include "platform/devices/portaserial.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"

#include <QCheckBox>
#include <QScopeGuard>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

namespace {

// Orders of the production-control companies count only once started, running or stopped.
const char *const CONTROLE_PRODUCAO = R"(
   AND (NVL((SELECT par.utiliza_controle_producao FROM norta_pcp.parametros par
              WHERE par.codigo_empresa = t.codigo_empresa), 0) <> 1
        OR (norta_pcp.pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(t.id_tabela_pcp) = 'Iniciada'
            AND norta_pcp.pkg_historico_horas_tabela_pcp.situacao_historico(t.id_tabela_pcp) IN ('A', 'S'))))";

// The orders offered for the product: those of IN-list key 9, not programmed after today, shown on
// this shift, each with its item of the product. A line that does not let the operator choose
// gives an item only to the first order by the priorities.
const char *const SQL_ORDEM_PRODUCAO = R"(SELECT /*PRG# 4902*/ t.id_tabela_pcp,
       CONCAT(CONCAT(t.id_tabela_pcp, ' - '), t.descricao) descricao, t.operacao,
       i.id_item_tabela_pcp, i.situacao, i.codigo_produto, i.prioridade_producao, i.id_tabela_pcp id_tabela_pcp_item,
       i.codigo_almoxarifado, i.imprime_etiqueta_pallet, i.id_layout_etiqueta_pallet, i.quantidade_produzida_pallet,
       CASE WHEN i.unidade_produzida_pallet = 'C' THEN 'Cx' ELSE 'Kg' END unidade_produzida_pallet,
       NVL(i.enderecar_automaticamente, 0) enderecar_automaticamente, i.id_endereco_almoxarifado, i.pallet_distinto,
       i.exige_etiqueta_interna
  FROM norta_pcp.tabela_pcp t
  LEFT JOIN (SELECT it.id_item_tabela_pcp, it.id_tabela_pcp, it.situacao, p.codigo_produto, it.prioridade_producao,
                    m.codigo_almoxarifado, it.imprime_etiqueta_pallet, it.id_layout_etiqueta_pallet,
                    it.quantidade_produzida_pallet, it.unidade_produzida_pallet, it.enderecar_automaticamente,
                    it.id_endereco_almoxarifado, it.pallet_distinto, da.exige_etiqueta_interna,
                    ROW_NUMBER() OVER (ORDER BY tp.prioridade, it.prioridade_producao) ordem_item
               FROM norta_pcp.item_tabela_pcp it
               JOIN norta_pcp.tabela_pcp tp ON tp.id_tabela_pcp = it.id_tabela_pcp
               JOIN norta_ven.produto p ON p.sequencial_produto = it.sequencial_produto
               LEFT JOIN norta_mat.material m ON m.codigo_material = p.codigo_material
               LEFT JOIN norta_ven.ordem_venda ov ON ov.id_ordem_venda = it.id_ordem_venda
               LEFT JOIN norta_pec.destino_abate da ON da.id_destino_abate = ov.id_destino_abate
              WHERE p.codigo_produto = :CODIGO_PRODUTO
                AND it.situacao <> 'C'
                AND it.id_tabela_pcp IN (SELECT c.numero FROM norta.clausula_in c WHERE c.chave = 9)) i
    ON i.id_tabela_pcp = t.id_tabela_pcp
   AND (:PERMITE_SELECIONAR_OP = 1 OR i.ordem_item = 1)
 WHERE t.id_tabela_pcp IN (SELECT c.numero FROM norta.clausula_in c WHERE c.chave = 9)
   AND TRUNC(NVL(t.data_programacao, SYSDATE)) <= TRUNC(SYSDATE)
   AND NVL(norta_pcp.pkg_linha_producao.visualizaOpTurno(t.id_tabela_pcp, t.id_linha_producao, 'I'), 1) = 1
 ORDER BY t.prioridade, i.prioridade_producao)";

// The order a product is made on by default: first the line's orders programmed for the
// production day, then every open order of the line.
QString sqlOrdemDefault()
{
    // Template for one half of the default search. %1 is the half's rank, %2 an extra date
    // condition and %3 the production-control condition. A codigo_produto of '0' and an
    // id_processo of 0 each switch their own filter off, so one text serves searches with and
    // without a product or process. GENERICA is 1 for an order with no programmed date.
    const QString conjunto = QStringLiteral(R"(SELECT TO_CHAR(t.id_tabela_pcp, 'FM000000000') id_tabela_pcp, i.id_item_tabela_pcp,
       CASE WHEN t.data_programacao IS NULL THEN 1 ELSE 0 END generica, t.id_linha_producao, i.data_etiqueta,
       t.prioridade, i.prioridade_producao, %1 ordem
  FROM norta_pcp.tabela_pcp t
  JOIN norta_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
  JOIN norta_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE t.id_linha_producao = :id_linha_producao
   AND t.situacao = 'A'
   AND i.situacao = 'A'
   AND i.situacao NOT IN ('C', 'P')
   AND (:codigo_produto = '0' OR p.codigo_produto = :codigo_produto)
   AND (:id_processo = 0 OR i.id_processo = :id_processo)%2%3)");
    // The shared condition takes the company from each order row; here that comparison is turned
    // into the parameter :codigo_empresa, which LocalizaOrdemProducao must therefore set before
    // opening. The replacement matches the text exactly, so a change of wording in
    // CONTROLE_PRODUCAO has to be repeated here, or the parameter vanishes from the query.
    const QString controle = QString::fromUtf8(CONTROLE_PRODUCAO).replace(
        QStringLiteral("par.codigo_empresa = t.codigo_empresa"), QStringLiteral("par.codigo_empresa = :codigo_empresa"));
    // The second half has no date condition, so an order programmed for the day comes back twice,
    // once with rank 1 and once with rank 2. Sorting by rank first puts the day's orders ahead of
    // the rest whatever their priority: priority 5 programmed for the day comes before priority 1
    // of another day.
    return QStringLiteral("SELECT /*PRG# 4902*/ * FROM (\n")
        + conjunto.arg(QStringLiteral("1"), QStringLiteral("\n   AND TRUNC(t.data_programacao) = :data"), controle)
        + QStringLiteral("\nUNION ALL\n") + conjunto.arg(QStringLiteral("2"), QString(), controle)
        + QStringLiteral("\n) d ORDER BY d.ordem, d.prioridade, d.prioridade_producao");
}

// The fallback search: open orders of the line for one product, whatever day they are programmed
// for, limited to those shown on the shift. Here a product is required, as '0' does not switch the
// filter off. It returns the columns aplicaOrdemEncontrada reads, under the same names as
// sqlOrdemDefault, so that either query can be passed to it.
QString sqlPrioridade()
{
    // The 3 in the ORDER BY is the third selected column, data_item: the item's label date, or
    // today when it has none. Inserting a column before it would silently change the sorting.
    return QStringLiteral(R"(SELECT /*PRG# 4902*/ TO_CHAR(t.id_tabela_pcp, 'FM000000000') id_tabela_pcp, t.prioridade,
       TRUNC(NVL(i.data_etiqueta, SYSDATE)) data_item, i.id_item_tabela_pcp,
       CASE WHEN t.data_programacao IS NULL THEN 1 ELSE 0 END generica, i.data_etiqueta, t.descricao
  FROM norta_pcp.tabela_pcp t
  JOIN norta_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
  JOIN norta_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE t.id_linha_producao = :id_linha_producao
   AND t.situacao = 'A'
   AND i.situacao = 'A'
   AND p.codigo_produto = :codigo_produto
   AND (:id_processo = 0 OR i.id_processo = :id_processo)
   AND NVL(norta_pcp.pkg_linha_producao.visualizaOpTurno(t.id_tabela_pcp, t.id_linha_producao, 'I'), 1) = 1)")
        + QString::fromUtf8(CONTROLE_PRODUCAO)
        + QStringLiteral("\n ORDER BY t.prioridade, i.prioridade_producao, 3");
}

// Finds the product that owns a scanned barcode. LocalizaProximaOrdem takes an empty result to
// mean that the text entered is itself a product code.
const char *const SQL_CODIGO_BARRA = R"(SELECT /*PRG# 4902*/ P.CODIGO_PRODUTO
  FROM NORTA_VEN.PRODUTO P
  JOIN NORTA_VEN.PRODUTO_EAN E ON E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
 WHERE E.CODIGO_EAN = :CODIGO_BARRA)";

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

// Boxes of one order recorded by one terminal, newest first; the entry's id decides between boxes
// with the same label date. With filtra_processo at 0 the process is ignored, whatever id_processo
// holds.
const char *const SQL_RESUMO = R"(SELECT /*PRG# 4902*/ le.id_lote_entrada, p.codigo_produto, TO_CHAR(le.data_etiqueta, 'HH24:MI') hora,
       le.numero_caixa, le.peso
  FROM norta_pcp.lote_entrada le
  JOIN norta_ven.produto p ON p.sequencial_produto = le.sequencial_produto
 WHERE le.id_tabela_pcp = :id_tabela_pcp
   AND le.nome_terminal = :nome_terminal
   AND (:filtra_processo = 0 OR le.id_processo = :id_processo)
 ORDER BY le.data_etiqueta DESC, le.id_lote_entrada DESC)";

// Counts the products assigned to the station's terminals of type 'S'. The joins are those of the
// station filter in SQL_PROGRESSO, so a count of 0 means that filter would leave the progress grid
// with no products.
const char *const SQL_TERMINAL_SAIDA = R"(SELECT /*PRG# 4902*/ COUNT(*) QTDE
  FROM norta_pcp.linha_proc_terminal_produto tp
  JOIN norta_pcp.linha_producao_proc_terminal pt ON pt.id_linha_producao_proc_terminal = tp.id_linha_producao_proc_terminal
  JOIN norta_pcp.parametro_balanca pb ON pb.id_parametro_balanca = pt.id_parametro_balanca
 WHERE pt.tipo = 'S'
   AND pb.estacao = :nome_computador)";

// The product record the weighing cycle and the label engine read.
const char *const SQL_DETALHES_PRODUTO = R"(SELECT /*PRG# 4902*/ DISTINCT p.sequencial_produto, p.codigo_produto, p.descricao,
       p.codigo_barra, p.id_embalagem, p.permite_peso_padrao, p.tipo_peso_padrao,
       NVL(p.quantidade_embalagem, 0) quantidade_embalagem, NVL(p.embalagem_individual, 0) embalagem_individual,
       NVL(p.embalagem_coletiva, 0) embalagem_coletiva, p.especie_volume, p.peso_liquido,
       NVL(p.peso_bruto, 0) peso_bruto, p.tipo_classificacao, p.utiliza_gancheira, p.tara_gancheira,
       p.tara_carretilha, p.valida_producao_peso_padrao, p.variacao_peso_padrao_minimo,
       p.variacao_peso_padrao_maximo, m.id_layout_exp, l.origem,
       i.id_tabela_pcp, i.id_item_tabela_pcp, i.id_ordem_venda, i.data_producao, i.operacao,
       NVL(i.qtd_minima_pecas, 0) qtd_minima_pecas, NVL(i.qtd_maxima_pecas, 0) qtd_maxima_pecas,
       i.quantidade_produzir, NVL(i.dias_validade, p.dias_validade) dias_validade,
       NVL(i.tipo_unidade_medida, 'U') tipo_unidade_medida,
       NVL(i.limite_minimo_peso, 0) limite_minimo_peso, NVL(i.limite_maximo_peso, 0) limite_maximo_peso,
       i.numero_lote, i.operacao_lote, i.id_parametro_lote, NVL(i.tara_ordem_producao, 0) tara_ordem_producao,
       NVL(i.id_idioma, le.id_idioma) id_idioma, i.data_etiqueta, NVL(i.imprime_validade, 1) imprime_validade,
       i.tara_embalagem_ordem, i.data_abate, i.dias_congelamento, i.sexo,
       NVL(i.lote_abate_etiqueta, 0) lote_abate_etiqueta, le.ativo,
       CASE WHEN NVL(p.calcula_validade_sobre, 'E') = 'E' THEN i.data_etiqueta ELSE i.data_abate END
         + NVL(i.dias_validade, p.dias_validade) data_validade,
       CASE WHEN NVL(p.peso_bruto, 0) = 0 THEN 0
            WHEN l.origem = 'T' THEN p.peso_bruto - p.peso_bruto * 0.9
            WHEN i.id_item_tabela_pcp IS NOT NULL
              THEN NVL(i.limite_minimo_peso, p.peso_bruto - p.peso_bruto * NVL(p.percentual_variacao_embalagem, 0) / 100)
            ELSE p.peso_bruto - p.peso_bruto * 0.7 END limite_peso,
       CASE WHEN i.operacao = 'P' AND (NVL(p.exige_etiqueta_interna, 0) = 1 OR NVL(i.exige_etiqueta_interna, 0) = 1)
            THEN 1 ELSE 0 END exige_etiqueta_interna
  FROM norta_ven.produto p
  JOIN norta_ven.linha l ON l.id_linha = p.id_linha
  JOIN norta_mat.material m ON m.codigo_material = p.codigo_material
  LEFT JOIN norta_ven.layout_exp le ON le.id_layout_exp = m.id_layout_exp
  LEFT JOIN (SELECT it.id_tabela_pcp, it.id_item_tabela_pcp, it.sequencial_produto,
                    NVL(t.id_ordem_venda, it.id_ordem_venda) id_ordem_venda, it.data_producao, t.operacao,
                    it.qtd_minima_pecas, it.qtd_maxima_pecas,
                    it.quantidade_produzir + it.quantidade_produzir * NVL(it.tolerancia, 0) / 100 quantidade_produzir,
                    it.dias_validade, it.tipo_unidade_medida, it.limite_minimo_peso, it.limite_maximo_peso,
                    pl.numero_lote, pl.operacao operacao_lote, it.id_parametro_lote, it.tara_ordem_producao, it.id_idioma,
                    it.data_etiqueta, it.imprime_validade, it.tara_embalagem_ordem, it.data_abate, it.dias_congelamento,
                    it.sexo, t.lote_abate_etiqueta, t.origem, da.exige_etiqueta_interna
               FROM norta_pcp.item_tabela_pcp it
               JOIN norta_pcp.tabela_pcp t ON t.id_tabela_pcp = it.id_tabela_pcp
               LEFT JOIN norta_pcp.parametro_lote pl ON pl.id_parametro_lote = it.id_parametro_lote
               LEFT JOIN norta_ven.ordem_venda ov ON ov.id_ordem_venda = NVL(t.id_ordem_venda, it.id_ordem_venda)
               LEFT JOIN norta_pec.destino_abate da ON da.id_destino_abate = ov.id_destino_abate
              WHERE it.id_tabela_pcp = :ordem_producao
                AND it.id_item_tabela_pcp = :id_item_tabela_pcp) i ON i.sequencial_produto = p.sequencial_produto
 WHERE p.codigo_produto = :codigo_produto
   AND NVL(i.origem, l.origem) = :origem)";

} // namespace

// Gives each query its text, hooks the order list's events and ties the queries to the combo and
// the two grids. It has to run before the other methods here open these queries, because they only
// set parameters and rely on the text being in place.
void TF_ImpressaoEtiquetas::montaConsultasOrdem()
{
    Q_OrdemProducao.setSQL(QString::fromUtf8(SQL_ORDEM_PRODUCAO));
    // Every opening of the order list, including the one that empties it, passes through the
    // pallet check in Q_OrdemProducaoAfterOpen. Moving to another order only updates the pallet
    // button.
    Q_OrdemProducao.AfterOpen = [this](Query &) { Q_OrdemProducaoAfterOpen(); };
    Q_OrdemProducao.AfterScroll = [this](Query &) { Q_OrdemProducaoAfterScroll(); };
    Q_OrdemProducaoDefault.setSQL(sqlOrdemDefault());
    Q_Prioridade_OP.setSQL(sqlPrioridade());
    Q_CodigoBarra.setSQL(QString::fromUtf8(SQL_CODIGO_BARRA));
    // This text carries three marked ORDER BY blocks with just the description one active.
    // atualizarGridProdutosProcessos switches them before each reading, so the markers must stay
    // in the text.
    Q_SaldoProducao.setSQL(QString::fromUtf8(SQL_PROGRESSO));
    Q_Resumo.setSQL(QString::fromUtf8(SQL_RESUMO));
    Q_DetalhesProduto.setSQL(QString::fromUtf8(SQL_DETALHES_PRODUTO));
    cmbPrioridadeOP->ligaConsulta(Q_OrdemProducao, QStringLiteral("ID_TABELA_PCP"), QStringLiteral("DESCRICAO"));
    // The column numbers used below follow the order of this list: DESCRICAO_PERCENTUAL is 2 and
    // PERCENTUAL_PRODUZIDO is 3. Adding or moving a column means changing the delegate and the
    // hidden column as well.
    modeloProdutos = new ModeloQuery(Q_SaldoProducao, this);
    modeloProdutos->defineColunas({QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("DESCRICAO"),
                                   QStringLiteral("DESCRICAO_PERCENTUAL"), QStringLiteral("PERCENTUAL_PRODUZIDO")});
    modeloProdutos->ligaVisao(ctrlProdutos);
    // The progress bar (column 3) carries the weights' text (column 2) over it.
    ctrlProdutos->setItemDelegateForColumn(3, new BarraProgressoProduto(2, ctrlProdutos));
    // Column 2 is hidden rather than left out of the model, because the progress bar still takes
    // its text from there.
    ctrlProdutos->hideColumn(2);
    ctrlProdutos->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    modeloResumo = new ModeloQuery(Q_Resumo, this);
    modeloResumo->defineColunas({QStringLiteral("HORA"), QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("NUMERO_CAIXA"),
                                 QStringLiteral("PESO")});
    modeloResumo->ligaVisao(DBCtrlGrid1);
    // Column 3 is the box weight, PESO, shown with three decimals.
    DBCtrlGrid1->setItemDelegateForColumn(3, new FormatoNumerico(QStringLiteral("###,###,###,##0.000"), DBCtrlGrid1));
}

// The production day: before the day's start hour (server time) it is still the previous day.
QDate TF_ImpressaoEtiquetas::diaDeProducao(const QDate &servidor, const QString &horaTransacao, const QString &horaInicioDia)
{
    // The hours are compared as text, which gives the right order only while both have the same
    // zero-padded format. With a start of "05:00", a transaction at "04:30" on the 10th belongs to
    // the 9th, and one at "05:00" already belongs to the 10th. With no start hour set, the
    // production day is the calendar day.
    if (!horaInicioDia.isEmpty() && horaTransacao < horaInicioDia)
        return servidor.addDays(-1);
    return servidor;
}

// Applies the day rule to the company of the current line. The parameters are opened for that
// company first, since both hours are read from Q_Parametros, and the date comes from the server
// so that the terminal's own clock does not decide the production day.
QDate TF_ImpressaoEtiquetas::diaProducao()
{
    abreParametros(empresaDaLinha());
    return diaDeProducao(DataHoraServidor().date(), Q_Parametros.FieldByName(QStringLiteral("HORA_TRANSACAO")).AsString(),
                         Q_Parametros.FieldByName(QStringLiteral("HORA_INICIO_DIA")).AsString());
}

// Copies the order found from the current row of either search query. The caller has to check
// first that the row holds an order number, as nothing is tested here. The number arrives as
// zero-padded text, so "000001234" becomes 1234.
void TF_ImpressaoEtiquetas::aplicaOrdemEncontrada(Query &origem)
{
    generica = origem.FieldByName(QStringLiteral("GENERICA")).AsFloat();
    vIdTabelaPcP = origem.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsString().toDouble();
    // True only when the order's item has a label date of its own.
    data_etiqueta_informada_op = !origem.FieldByName(QStringLiteral("DATA_ETIQUETA")).IsNull();
}

// Number of the order on the current row of the list, or 0 when the list is closed or empty. It
// follows what the operator picks, while vIdTabelaPcP keeps the order found by the last search, so
// the two can differ.
double TF_ImpressaoEtiquetas::idOrdemAtual() const
{
    // The cast is there only because FieldByName is not callable on a const query; nothing is
    // changed by the reading.
    if (Q_OrdemProducao.Active() && !Q_OrdemProducao.IsEmpty())
        return const_cast<Query &>(Q_OrdemProducao).FieldByName(QStringLiteral("ID_TABELA_PCP")).AsFloat();
    return 0;
}

// Opens the fallback search for a product on the current line and process, leaving it on the order
// with the best priority. LocalizaOrdemProducao and LocalizaProximaOrdem share this one query, so
// a second call replaces the result of the first.
void TF_ImpressaoEtiquetas::abrePrioridade(const QString &codigoProduto)
{
    Q_Prioridade_OP.Close();
    Q_Prioridade_OP.ParamByName(QStringLiteral("codigo_produto")).setAsString(codigoProduto);
    Q_Prioridade_OP.ParamByName(QStringLiteral("id_linha_producao"))
        .setAsFloat(linha().FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsFloat());
    Q_Prioridade_OP.ParamByName(QStringLiteral("id_processo")).setAsFloat(idProcessoAtual());
    Q_Prioridade_OP.Open();
}

// Finds the order for a product and brings the screen into line with it. The default search is
// tried first, then the priority search, then LocalizaProximaOrdem, which also understands
// barcodes. A change of product or item rebuilds the order list from the query that was used;
// after that the order's situation, the station's last boxes and the slaughter lots are refreshed
// from the list's current row.
void TF_ImpressaoEtiquetas::LocalizaOrdemProducao(const QString &codigo_produto)
{
    // Taken before the list is rebuilt, since reopening it moves the current row and the
    // operator's choice could no longer be read.
    const QVariant ordemAnterior = cmbPrioridadeOP->KeyValue();
    // Stays at -1 unless one of the searches finds an order.
    vIdTabelaPcP = -1;
    Q_Prioridade_OP.Close();
    Q_OrdemProducaoDefault.Close();
    // The company parameter exists only in this query; the priority search takes the company from
    // each order row.
    Q_OrdemProducaoDefault.ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaDaLinha());
    // With no product, or with the entry field empty, "0" switches the product filter off and the
    // line's first order is found whatever it makes.
    Q_OrdemProducaoDefault.ParamByName(QStringLiteral("codigo_produto"))
        .setAsString(!codigo_produto.isEmpty() && !Edit2->text().isEmpty() ? codigo_produto : QStringLiteral("0"));
    Q_OrdemProducaoDefault.ParamByName(QStringLiteral("id_linha_producao"))
        .setAsFloat(linha().FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsFloat());
    Q_OrdemProducaoDefault.ParamByName(QStringLiteral("id_processo")).setAsFloat(idProcessoAtual());
    Q_OrdemProducaoDefault.ParamByName(QStringLiteral("data")).setAsDate(diaProducao());
    Q_OrdemProducaoDefault.Open();

    // Remembers which query supplied the result, as the order list is later filled from all of its
    // rows and not just the first.
    Query *usada = &Q_OrdemProducaoDefault;
    // A line whose TIPO_PROCESSO is 'I' ignores the default search even when it found an order,
    // and goes straight to the search by priority.
    const bool industrializados = linha().FieldByName(QStringLiteral("TIPO_PROCESSO")).AsString() == QLatin1String("I");
    if (!Q_OrdemProducaoDefault.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsString().isEmpty() && !industrializados) {
        aplicaOrdemEncontrada(Q_OrdemProducaoDefault);
    } else {
        // Still right when LocalizaProximaOrdem runs below, because that method reopens this same
        // query, possibly with the product found through the barcode.
        usada = &Q_Prioridade_OP;
        abrePrioridade(codigo_produto);
        if (!Q_Prioridade_OP.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsString().isEmpty())
            aplicaOrdemEncontrada(Q_Prioridade_OP);
        else
            LocalizaProximaOrdem();
    }

    if (!codigo_produto_new.isEmpty()
        && (codigo_produto_new != codigo_produto_old || id_item_tabela_pcp_new != id_item_tabela_pcp_old)) {
        // Remembering the pair keeps the list from being rebuilt when the same product and item
        // are searched again, so the order on the current row is left alone.
        codigo_produto_old = codigo_produto_new;
        id_item_tabela_pcp_old = id_item_tabela_pcp_new;
        reconstroiListaOrdens(*usada);
        // The order shown before stays chosen when the operator may choose and it is still listed.
        const bool ficaNaAnterior =
            cmbPrioridadeOP->isEnabled() && ordemAnterior.isValid() && cmbPrioridadeOP->setKeyValue(ordemAnterior);
        if (!ficaNaAnterior)
            Q_OrdemProducao.First();
    }
    // These steps read the order through idOrdemAtual, so they have to come after the list has
    // been rebuilt and positioned.
    verificaSituacaoOrdem(codigo_produto);
    BuscaResumoProducao(QString(), idOrdemAtual());

    // Set only now, after the rebuild above has looked at the combo's earlier state. Because
    // esvaziaListaOrdens disables the combo, the first search after a change of line does not try
    // to keep an order of the previous line.
    cmbPrioridadeOP->setEnabled(linha().FieldByName(QStringLiteral("PERMITE_SELECIONAR_OP")).AsFloat() == 1);
    ConfiguraPainelLoteAbate();
    CarregaLotesAbateOrdem(idOrdemAtual());

    // The message appears only when neither search nor the list has an order. A row in the default
    // search is enough to suppress it, even on a line of type 'I', which did not use that row.
    if (Q_OrdemProducaoDefault.IsEmpty() && (!Q_OrdemProducao.Active() || Q_OrdemProducao.IsEmpty())
        && Q_Prioridade_OP.IsEmpty()) {
        F_ImpressaoEtiquetasMensagem->exibe(
            QStringLiteral("Não existe Ordem de Produção ativa para o Produto ") + codigo_produto + QStringLiteral("!"), 13);
        Habilita_Desabilita_Botoes(false);
        codigoProtudoEtiquetaInterna.clear();
    } else if (Q_OrdemProducao.Active() && !Q_OrdemProducao.IsEmpty() && cmbPrioridadeOP->currentIndex() < 0) {
        // The list has orders but the combo shows none of them, so the first by priority is made
        // current.
        Q_OrdemProducao.First();
    }
}

// IN-list key 9 gets the orders of the query used, in its order, and the order list is reopened.
void TF_ImpressaoEtiquetas::reconstroiListaOrdens(Query &usada)
{
    // Without emptying the key first, the orders of the previous product would stay in the list.
    // If the query passed in is closed, nothing is inserted and the list opens empty.
    LimpaClausulaIn(9);
    // The loop leaves the query past its last row, so fields needed from its first row must be
    // read before this call, as LocalizaOrdemProducao does with aplicaOrdemEncontrada. An order
    // may occur more than once in the query; the IN tests that use the key give the same answer
    // either way.
    if (usada.Active())
        for (usada.First(); !usada.Eof(); usada.Next())
            InsereClausulaIn(9, usada.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsString().toDouble());
    reabreOrdens();
}

// Reads the order list again for codigo_produto_new. The orders themselves come from IN-list key
// 9, so the key has to be filled or emptied before this call.
void TF_ImpressaoEtiquetas::reabreOrdens()
{
    Q_OrdemProducao.Close();
    Q_OrdemProducao.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(codigo_produto_new);
    Q_OrdemProducao.ParamByName(QStringLiteral("PERMITE_SELECIONAR_OP"))
        .setAsFloat(linha().FieldByName(QStringLiteral("PERMITE_SELECIONAR_OP")).AsFloat());
    Q_OrdemProducao.Open();
    // The item of the first order becomes the current item, which LocalizaOrdemProducao compares
    // on its next run. An empty list leaves the earlier item as it was.
    if (!Q_OrdemProducao.IsEmpty())
        id_item_tabela_pcp_new = Q_OrdemProducao.FieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).AsString();
}

// An inactive order locks the input; otherwise the slaughter date of reprocessing follows the item.
void TF_ImpressaoEtiquetas::verificaSituacaoOrdem(const QString &codigo_produto)
{
    // Switched off before anything else, so that each early return below leaves it off; only the
    // branch that shows the date panel turns it on again.
    v_imprime_data_abate_reprocesso = false;
    const double ordem = idOrdemAtual();
    if (ordem == 0)
        return;
    // The items are joined from the left so that the order's situation comes back even when the
    // order has no item of this product. In that case the slaughter date falls back to today. With
    // several items, the one with the first production priority is read.
    Query q;
    q.SQL << "SELECT /*PRG# 4902*/ t.situacao, t.operacao, NVL(i.data_abate, TRUNC(SYSDATE)) data_abate,"
          << "       i.imprimir_data_abate_reprocesso"
          << "  FROM norta_pcp.tabela_pcp t"
          << "  LEFT JOIN (SELECT it.* FROM norta_pcp.item_tabela_pcp it"
          << "               JOIN norta_ven.produto p ON p.sequencial_produto = it.sequencial_produto"
          << "              WHERE it.id_tabela_pcp = :id_tabela_pcp AND p.codigo_produto = :codigo_produto) i"
          << "    ON i.id_tabela_pcp = t.id_tabela_pcp"
          << " WHERE t.id_tabela_pcp = :id_tabela_pcp"
          << " ORDER BY i.prioridade_producao";
    q.ParamByName(QStringLiteral("id_tabela_pcp")).setAsFloat(ordem);
    q.ParamByName(QStringLiteral("codigo_produto")).setAsString(codigo_produto);
    q.Open();
    // 'I' is the inactive order: the operator is told which one, the input is locked along with
    // the buttons below, and the slaughter date is not looked at.
    if (q.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("I")) {
        F_ImpressaoEtiquetasMensagem->Label1->clear();
        F_ImpressaoEtiquetasMensagem->exibe(QStringLiteral("A Ordem de Produção escolhida como padrão (")
                                                + cmbPrioridadeOP->currentText() + QStringLiteral(") está Inativa! "),
                                            13);
        Habilita_Desabilita_Botoes(false);
        B_SegundaVia->setEnabled(false);
        B_Estorno->setEnabled(false);
        b_EstornaUltimaEtiqueta->setEnabled(false);
        pnlDataAbate->hide();
        return;
    }
    // Three cases follow. When the item asks for the date and the terminal permits it, the panel
    // is shown and the flag set. When the item does not ask for it, the panel is hidden. When it
    // asks but the terminal does not permit it, the flag stays off and the panel is left as it
    // was.
    const bool imprimeAbate = q.FieldByName(QStringLiteral("IMPRIMIR_DATA_ABATE_REPROCESSO")).AsFloat() == 1;
    if (imprimeAbate && v_permite_data_abate_impres_etq) {
        pnlDataAbate->show();
        v_imprime_data_abate_reprocesso = true;
        if (codigo_produto != codigo_produto_old)
            cxDataAbateRep->setDate(q.FieldByName(QStringLiteral("DATA_ABATE")).AsDateTime().date());
    } else if (!imprimeAbate) {
        pnlDataAbate->hide();
    }
}

// Looks for another open order for what stands in the entry field, which may be a barcode or a
// product code. While replicar is set, the product record is reloaded in place; otherwise the
// entry field is processed again through Edit2Exit. When no order is found, the weighing is
// cleared only if replicar and multiplas_etiquetas are both set.
void TF_ImpressaoEtiquetas::LocalizaProximaOrdem()
{
    const QString digitado = Edit2->text().trimmed();
    Q_CodigoBarra.Close();
    Q_CodigoBarra.ParamByName(QStringLiteral("CODIGO_BARRA")).setAsString(digitado);
    Q_CodigoBarra.Open();
    const QString doCodigo = Q_CodigoBarra.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
    // No product owns this barcode, so the text is searched as a product code.
    const QString produto = Q_CodigoBarra.IsEmpty() ? digitado : doCodigo;
    abrePrioridade(produto);
    if (!Q_Prioridade_OP.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsString().isEmpty()) {
        aplicaOrdemEncontrada(Q_Prioridade_OP);
        // A value other than 0 means a label run is being repeated: the screen is kept and only
        // the product record and its description are renewed.
        if (replicar) {
            reabreDetalhesProduto(idOrdemAtual(), Q_Prioridade_OP.FieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).AsString(),
                                  produto);
            // The record can be empty although an order was found, because SQL_DETALHES_PRODUTO
            // also requires the origin to equal Origem. The lamp is then put out and the operator
            // is told.
            if (!Q_DetalhesProduto.IsEmpty()) {
                const QString descricao = Q_DetalhesProduto.FieldByName(QStringLiteral("DESCRICAO")).AsString();
                Label5->setText(descricao);
                // Descriptions of up to 30 characters get the 24-point font; longer ones keep
                // whatever size the label already has.
                if (descricao.size() <= 30) {
                    QFont fonte = Label5->font();
                    fonte.setPointSize(24);
                    Label5->setFont(fonte);
                }
            } else {
                acendeLampadaConfirma(false);
                F_ImpressaoEtiquetasMensagem->exibe(
                    QStringLiteral("Produto encerrado e não existente em outra Ordem de Produção!"), 11);
            }
        } else {
            Edit2->setText(doCodigo);
            Edit2Exit();
        }
        return;
    }
    // Outside a repeated run with multiple labels nothing is reported here; LocalizaOrdemProducao
    // gives its own message when it finds no order at all.
    if (replicar && multiplas_etiquetas) {
        acendeLampadaConfirma(false);
        Edit2->clear();
        Label5->clear();
        // Pieces and weights return to zero together, so no figure of the finished product remains
        // on the screen beside an empty entry field.
        AdrockSpinEdit1->setValue(0);
        for (QLabel *peso : {lblPesoBruto, lblTara, lblPesoLiq})
            peso->setText(QStringLiteral("0.000"));
        Edit2->setFocus();
        F_ImpressaoEtiquetasMensagem->exibe(QStringLiteral("Produto encerrado e não existente em outra Ordem de Produção!"), 11);
    }
}

// Loads the product record together with the data of one item of one order. Order and item must
// belong together: if they match no item of the product, the item's columns come back null and
// product values are used where the query provides for it, for example in the days of validity.
// The record is found only if the order's origin, or the product line's when there is no item,
// equals Origem.
void TF_ImpressaoEtiquetas::reabreDetalhesProduto(double ordemProducao, const QString &idItem, const QString &codigoProduto)
{
    Q_DetalhesProduto.Close();
    Q_DetalhesProduto.ParamByName(QStringLiteral("ordem_producao")).setAsFloat(ordemProducao);
    // Text that is empty or not a number becomes 0 here.
    Q_DetalhesProduto.ParamByName(QStringLiteral("id_item_tabela_pcp")).setAsFloat(idItem.toDouble());
    Q_DetalhesProduto.ParamByName(QStringLiteral("codigo_produto")).setAsString(codigoProduto);
    Q_DetalhesProduto.ParamByName(QStringLiteral("origem")).setAsString(Origem);
    Q_DetalhesProduto.Open();
}

// Refreshes the station's last boxes for one order; the text argument is not used. The process
// narrows the result only while the process panel is in use.
void TF_ImpressaoEtiquetas::BuscaResumoProducao(const QString &, double vIdOp)
{
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
    // window around it is not yet shown, and the process filter would then be dropped.
    const bool porProcesso = !pnlProcesso->isHidden();
    Q_Resumo.Close();
    Q_Resumo.ParamByName(QStringLiteral("id_tabela_pcp")).setAsFloat(vIdOp);
    Q_Resumo.ParamByName(QStringLiteral("nome_terminal")).setAsString(nomeTerminal);
    Q_Resumo.ParamByName(QStringLiteral("filtra_processo")).setAsFloat(porProcesso ? 1 : 0);
    Q_Resumo.ParamByName(QStringLiteral("id_processo")).setAsFloat(porProcesso ? idProcessoAtual() : 0);
    Q_Resumo.Open();
}

// Reads the progress grid again with the given order, process, station filter and sorting, and
// returns to the product that was selected before. An order without progress to show leaves the
// query closed, so users of Q_SaldoProducao have to test Active before reading it.
void TF_ImpressaoEtiquetas::atualizarGridProdutosProcessos(double idTabelaPcp, double idProcessoProducao,
                                                           double filtraMinhaEstacao, const QString &vNomeTerminal,
                                                           TOrdemProdutosProcesso ordenacao)
{
    // Read before closing, because the current row is lost with the old result.
    const QString produtoAtual = Q_SaldoProducao.Active() && !Q_SaldoProducao.IsEmpty()
        ? Q_SaldoProducao.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString()
        : QString();
    // Keeps the grid from redrawing between the closing and the new reading.
    Q_SaldoProducao.DisableControls();
    const auto religa = qScopeGuard([this] { Q_SaldoProducao.EnableControls(); }); // also when opening fails
    Q_SaldoProducao.Close();
    // These names must match the markers in SQL_PROGRESSO and stand in the same order as
    // TOrdemProdutosProcesso, whose value is used as the index: MAIS_PRODUZIDO is 2 and picks the
    // third name.
    const QStringList blocos{QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("MAIS_PRODUZIDO")};
    // All the blocks are switched off before the chosen one is switched on, whichever was active
    // last time; two active ORDER BY clauses would make the statement invalid.
    AlternaTrechosSQL(Q_SaldoProducao, blocos, false);
    AlternaTrechosSQL(Q_SaldoProducao, {blocos.at(int(ordenacao))}, true);
    Q_SaldoProducao.ParamByName(QStringLiteral("ID_TABELA_PCP")).setAsFloat(idTabelaPcp);
    Q_SaldoProducao.ParamByName(QStringLiteral("ID_PROCESSO")).setAsFloat(idProcessoProducao);
    // 0 shows every product of the order; another value keeps only those assigned to the station's
    // terminals of type 'S'.
    Q_SaldoProducao.ParamByName(QStringLiteral("FILTRO_MINHA_ESTACAO")).setAsFloat(filtraMinhaEstacao);
    Q_SaldoProducao.ParamByName(QStringLiteral("NOME_COMPUTADOR")).setAsString(vNomeTerminal);
    Q_SaldoProducao.Open();
    if (!produtoAtual.isEmpty())
        Q_SaldoProducao.Locate(QStringLiteral("CODIGO_PRODUTO"), produtoAtual);
    if (Q_SaldoProducao.IsEmpty())
        Q_SaldoProducao.Close();
}

// Reads the grid again from the screen's current choices. The position in cmbItens is passed on as
// the station filter, so its first entry, index 0, has to be the one for all products. The entries
// of cmbClassificar must follow the enum's order; with none chosen the index is -1, which qMax
// turns into 0, sorting by description.
void TF_ImpressaoEtiquetas::atualizaGradeProdutos()
{
    atualizarGridProdutosProcessos(idOrdemAtual(), login().cmbProcessos->KeyValue().toDouble(), cmbItens->currentIndex(),
                                   nomeTerminal, TOrdemProdutosProcesso(qMax(0, cmbClassificar->currentIndex())));
}

bool TF_ImpressaoEtiquetas::estacaoTemTerminalDeSaida()
{
    Query q;
    q.setSQL(QString::fromUtf8(SQL_TERMINAL_SAIDA));
    q.ParamByName(QStringLiteral("nome_computador")).setAsString(nomeTerminal);
    // A COUNT without grouping gives one row even when nothing matches, so the field can be read
    // without testing for an empty result.
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE")).AsFloat() > 0;
}

// Decides whether the order just listed works with pallets. A pallet label needs a layout, either
// the one on the order's item or the active one in the company's parameters. Only the first row is
// looked at, as that is where the query stands after opening.
void TF_ImpressaoEtiquetas::Q_OrdemProducaoAfterOpen()
{
    if (Q_OrdemProducao.IsEmpty() || Q_OrdemProducao.FieldByName(QStringLiteral("IMPRIME_ETIQUETA_PALLET")).AsFloat() != 1) {
        // No order, or one without pallet labels: the pallet number held from an earlier order is
        // dropped too, so it is not carried over to this one.
        habilitarPallet(false);
        nId_Pallet = 0;
        return;
    }
    // The item's own layout is tested first, and the parameters are queried only when it has none.
    if (!Q_OrdemProducao.FieldByName(QStringLiteral("ID_LAYOUT_ETIQUETA_PALLET")).IsNull() || layoutPalletHomogeneoAtivo()) {
        habilitarPallet(true);
        return;
    }
    ExibeMensagemPadrao(QStringLiteral("Não existe Layout Pallet Homogêneo configurado nos parametros de produção ou o mesmo "
                                       "encontra-se Inativo!"),
                        15, false);
    // The message and the lock come before Abort, so the operator has been told and the input
    // closed by the time it is called.
    Habilita_Desabilita_Botoes(false);
    Abort();
}

// True only when the line's company has a homogeneous pallet layout in its parameters and that
// layout is active. The left join keeps the parameter row even when the layout record does not
// exist; ATIVO is then null and the answer is false.
bool TF_ImpressaoEtiquetas::layoutPalletHomogeneoAtivo()
{
    Query q;
    q.SQL << "SELECT /*PRG# 4902*/ p.layout_pallet_homogeneo, l.ativo"
          << "  FROM norta_pcp.parametros p"
          << "  LEFT JOIN norta_ven.layout_exp l ON l.id_layout_exp = p.layout_pallet_homogeneo"
          << " WHERE p.codigo_empresa = :codigo_empresa";
    q.ParamByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaDaLinha());
    q.Open();
    return !q.FieldByName(QStringLiteral("LAYOUT_PALLET_HOMOGENEO")).IsNull() && q.FieldByName(QStringLiteral("ATIVO")).AsFloat() == 1;
}

void TF_ImpressaoEtiquetas::Q_OrdemProducaoAfterScroll()
{
    // The flag belongs to the item, so an order listed without an item of the product does not
    // show the button.
    exibeBotao(*btnEtqPallet, Q_OrdemProducao.FieldByName(QStringLiteral("IMPRIME_ETIQUETA_PALLET")).AsFloat() == 1);
}

void TF_ImpressaoEtiquetas::cmbPrioridadeOPEnter()
{
    // Format 'f' with no decimals keeps the whole number: 1234567 stays "1234567", where the
    // default format for a double would give "1.23457e+06". With no order the text is "0".
    id_tabela_pcp_old = QString::number(idOrdemAtual(), 'f', 0);
}

// Choosing another order keeps the product but loads its record again with that order's item,
// since weight limits, lot and dates may differ from one order to another. The slaughter lots and
// the print date are set up after that.
void TF_ImpressaoEtiquetas::cmbPrioridadeOPClick()
{
    Edit2Enter();
    reabreDetalhesProduto(idOrdemAtual(), Q_OrdemProducao.FieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).AsString(),
                          codigo_produto_new);
    CarregaLotesAbateOrdem(idOrdemAtual());
    ConfiguraDataImpressao();
}

// Once the list closes, the progress grid follows the chosen order where the process panel is in
// use, and pallet handling follows its item. Choosing a row does not reopen the query, so the
// check made on opening is not repeated.
void TF_ImpressaoEtiquetas::cmbPrioridadeOPCloseUp()
{
    if (!pnlProcesso->isHidden())
        atualizaGradeProdutos();
    habilitarPallet(Q_OrdemProducao.FieldByName(QStringLiteral("IMPRIME_ETIQUETA_PALLET")).AsFloat() == 1);
}

void TF_ImpressaoEtiquetas::cmbItensCloseUp()
{
    // The new filter needs no argument, as atualizaGradeProdutos reads both combos itself.
    atualizaGradeProdutos();
}

void TF_ImpressaoEtiquetas::cmbClassificarCloseUp()
{
    atualizaGradeProdutos();
}

void TF_ImpressaoEtiquetas::B_SaldoProducaoClick()
{
    // The balance window opens only with a product entered and its record loaded, and not a second
    // time while it is already showing.
    if (!Edit2->text().isEmpty() && Q_DetalhesProduto.Active() && !F_ImpressaoEtiquetaSaldoProducao->isVisible())
        F_ImpressaoEtiquetaSaldoProducao->show();
}

// The line or process text the order list was last emptied for, kept for the library's life.
static QString &textoLinhaLembrado()
{
    static QString texto;
    return texto;
}

// Leaves the terminal with no order chosen. With IN-list key 9 empty the reopened list finds
// nothing, idOrdemAtual returns 0, and the list's opening event turns pallet handling off. The
// product search fills the list again.
void TF_ImpressaoEtiquetas::esvaziaListaOrdens()
{
    cmbPrioridadeOP->setEnabled(false);
    LimpaClausulaIn(9);
    reabreOrdens();
    // Recorded so that DBLookupComboBox2CloseUp can tell a real change of line from a list that
    // was opened and closed on the same one.
    textoLinhaLembrado() = DBLookupComboBox2->currentText();
}

void TF_ImpressaoEtiquetas::DBLookupComboBox2Enter()
{
    // The product entry is emptied as soon as the line field is entered, even if the same line is
    // kept in the end.
    Edit2->clear();
}

void TF_ImpressaoEtiquetas::cmbProcessoDetalheEnter()
{
    Edit2->clear();
}

// After a line or process change the terminal starts over as at its opening.
void TF_ImpressaoEtiquetas::reiniciaComoNaAbertura()
{
    idioma = 0;
    // With replicar back at 0, the next search for an order goes through the entry field again
    // instead of renewing a repeated label.
    replicar = contador_botao = 0;
    Label22->clear();
    Label16->clear();
    Edit2->clear();
    B_SaldoProducao->setEnabled(false);
    reiniciaModoOperacao();
    // A line that does not ask for the number of pieces works with 1; for other lines the number
    // on the screen is left as it is.
    if (linha().FieldByName(QStringLiteral("INFORMAR_QTDE_PECAS")).AsFloat() == 0)
        AdrockSpinEdit1->setValue(1);
    pesagemAtiva = verifica_tara = false;
    // Both callers store the new line's type in v_origem before calling this method; called
    // earlier, it would decide by the previous line.
    const QString tipo = login().v_origem; // the new line's
    if (tipo != QLatin1String("D") && tipo != QLatin1String("E")) {
        BitBtn3->setEnabled(false);
        acendeLampadaConfirma(false);
    }
}

// Moves the terminal to the line chosen. Parameters and origin come first because the later steps
// depend on them; then the entry starts over, standard-weight mode is ended, and the scales are
// reconnected if the line belongs to another company. The panels, buttons and progress grid are
// adjusted last.
void TF_ImpressaoEtiquetas::DBLookupComboBox2CloseUp()
{
    if (!pnlParar->isHidden())
        AlteraLinhaControleParada();
    abreParametros(empresaDaLinha());
    // Closing the combo on the line already in use keeps the order list, though the rest of the
    // restart below still takes place.
    if (DBLookupComboBox2->currentText() != textoLinhaLembrado())
        esvaziaListaOrdens();
    login().v_origem = linha().FieldByName(QStringLiteral("TIPO_PROCESSO")).AsString();
    if (!parametroPeriferico.protocoloBalancaPrix)
        marcaPesagemAutomaticaDaOrigem();
    reiniciaComoNaAbertura();
    // Standard-weight mode does not carry over to another line: the weight goes to zero, its exit
    // handler is run by hand because setting a value does not leave the field, and the weights on
    // display are cleared.
    if (CheckBox5->isChecked()) {
        b_Liga->setChecked(false);
        acendeLampadaConfirma(false);
        BitBtn3->setEnabled(false);
        ndtPesoPadrao->setValue(0);
        ndtPesoPadraoExit();
        for (QLabel *peso : {lblPesoBruto, lblTara, lblPesoLiq})
            peso->setText(QStringLiteral("0.000"));
        CheckBox5->setChecked(false);
        CheckBox5Click(); // unchecking runs the check box's own handler
    }
    ajustaOrigem(true);
    // Read from the parameters opened above for the new line's company.
    tipo_movimento = Q_Parametros.FieldByName(QStringLiteral("PRODUCAO")).AsFloat();
    pesagemAtiva = false;
    // The scales belong to a company, so the ports are closed and the scales loaded again only
    // when the company changes; between lines of one company the connections stay open.
    if (empresaDaLinha() != empresaDasBalancas) {
        // The packet reader is released from its port before the ports are closed, so that it does
        // not stay tied to one that is going away.
        ComDataPacketBalanca->setComPort(nullptr);
        for (QObject *conexao : std::as_const(FListaDeBalanca))
            FecharPorta(conexao);
        FecharPorta(ComPortLeitor);
        carregaBalancas();
    } else {
        B_Producao->setEnabled(true);
    }
    ajustaPesoPadraoPermitido();
    verificaCodigoFabrica();
    ajustaEstornos();
    ConfiguraPainelLoteAbate();
    edtEtiqueta->setEnabled(false);
    pintaFundoBotao(*edtEtiqueta);
    if (!pnlProcesso->isHidden())
        atualizaGradeProdutos();
    exibeBotao(*btnCarregarGRF, false);
    HabilitaLeituraPreEtiqueta();
}

// Moves the terminal to another process of the same line. It follows the change of line, but the
// order list is always emptied, and neither the parameters nor the scales are touched.
void TF_ImpressaoEtiquetas::cmbProcessoDetalheCloseUp()
{
    // Copied first because the progress grid takes its process from the login window's combo and
    // not from this one.
    login().cmbProcessos->setKeyValue(cmbProcessoDetalhe->KeyValue());
    esvaziaListaOrdens();
    login().v_origem = linha().FieldByName(QStringLiteral("TIPO_PROCESSO")).AsString();
    if (!parametroPeriferico.protocoloBalancaPrix)
        marcaPesagemAutomaticaDaOrigem();
    reiniciaComoNaAbertura();
    B_Producao->setEnabled(true);
    // With the product record closed, B_SaldoProducaoClick does not open the balance window until
    // a product has been loaded again.
    Q_DetalhesProduto.Close();
    edtEtiqueta->setEnabled(false);
    pintaFundoBotao(*edtEtiqueta);
    if (!pnlProcesso->isHidden())
        atualizaGradeProdutos();
}

// A click on a product of the progress grid enters that product, while product entry is open.
void TF_ImpressaoEtiquetas::ctrlProdutosClick()
{
    // An order without progress leaves the query closed, hence the test of Active before the one
    // for an empty result.
    if (!Edit2->isEnabled() || !Q_SaldoProducao.Active() || Q_SaldoProducao.IsEmpty())
        return;
    Edit2->setText(Q_SaldoProducao.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString());
    // Filling the field from code does not make it lose focus, so the exit handler is called
    // directly and the product is processed as if it had been typed.
    Edit2Exit();
}
