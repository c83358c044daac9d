/*
 * Decides whether a label request may go on to be recorded. ValidaEtiqueta reads the time once,
 * builds a list of checks from the request's line origin, operation and switches, and runs them in
 * order until validouEtq turns false. A refusal usually goes through falha, which clears that flag
 * and shows the reason; the check of remaining pieces can also refuse silently when its query
 * fails. One step, encerraItemProgramado, refuses nothing and instead closes the order item in the
 * database. Whether a failed query refuses the label or lets it pass is decided separately in each
 * check.
 */
#include "labels/validacaoetiqueta.h"

#include "host/u_norta.h"
#include "labels/carregarastreioorigem.h"
#include "labels/execucaoetiqueta.h"
#include "labels/log.h"
#include "labels/regrasetiqueta.h"
#include "platform/db/query.h"
#include "platform/rtl/conversoes.h"

#include <QCoreApplication>

namespace {

// A lookup whose error counts as "not found".
QVariant buscaOuNulo(const QString &tabela, const QString &campo, const QString &chave, const QString &valor,
                     const QString &filtro = QString())
{
    // The empty QVariant answers isNull() with true, so callers treat a failed lookup and a
    // missing record alike and refuse the label in both cases.
    try {
        return BuscaValorCampo(tabela, campo, chave, valor, filtro);
    } catch (const std::exception &erro) {
        qCDebug(lcEtiquetas) << "consulta de" << tabela << "falhou:" << erro.what();
        return {};
    }
}

// Binds an optional id as a number. A null id makes an SQL equality match no row, so a query on it
// comes back empty.
void bindaReal(Query &q, const char *nome, const QVariant &valor)
{
    Parametro &p = q.ParamByName(QLatin1StringView(nome));
    p.setDataType(TipoParametro::Real);
    if (variantVazio(valor) || variantNulo(valor))
        p.Clear();
    else
        p.setAsFloat(numeroConvertido(valor));
}

// Traceable pieces still available to the order item: the heads that entered the order times the
// item's deboning factor, less the pieces already out as this product, as other products of its
// group (each through its own item's factor) and in the products it is composed with.
const char *const kPecasRestantes = R"SQL(SELECT /*PRG# 8214*/ ROUND(
       ( NVL((SELECT COUNT(1)
                FROM NORTA_PCP.ORDEM_PRODUCAO O
                JOIN NORTA_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO
                JOIN NORTA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = O.ID_LINHA_PRODUCAO
               WHERE O.ID_TABELA_PCP = I.ID_TABELA_PCP
                 AND LP.TIPO_PROCESSO = 'D'
                 AND EXISTS (SELECT 1 FROM NORTA_PCP.GRUPO_MATERIA_PRIMA GM
                              WHERE GM.ID_GRUPO = P.ID_GRUPO
                                AND GM.SEQUENCIAL_PRODUTO = PD.SEQUENCIAL_PRODUTO)), 0)
       + NVL((SELECT COUNT(1)
                FROM NORTA_PCP.ORDEM_PRODUCAO O
                JOIN NORTA_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO
                JOIN NORTA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = O.ID_LINHA_PRODUCAO
               WHERE O.ID_TABELA_PCP = I.ID_TABELA_PCP
                 AND LP.TIPO_PROCESSO = 'D'
                 AND NOT EXISTS (SELECT 1 FROM NORTA_PCP.GRUPO_MATERIA_PRIMA GM
                                  WHERE GM.ID_GRUPO = P.ID_GRUPO
                                    AND GM.SEQUENCIAL_PRODUTO = PD.SEQUENCIAL_PRODUTO)), 0)
       + NVL((SELECT COUNT(1)
                FROM NORTA_PCP.TABELA_PCP T
                JOIN NORTA_PEC.ORDEM_COMPRA_GADO OC ON OC.DATA_ABATE = T.DATA_PROGRAMACAO
                                                   AND OC.CODIGO_EMPRESA = T.CODIGO_EMPRESA
                JOIN NORTA_PEC.LOTE_ABATE LA ON LA.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO
                JOIN NORTA_PEC.CARCACA_PESAGEM CP ON CP.ID_LOTE_ABATE = LA.ID_LOTE_ABATE
                JOIN NORTA_PEC.REGISTRO_ABATE RA ON RA.ID_REGISTRO_ABATE = CP.ID_REGISTRO_ABATE
                JOIN NORTA_PCP.LINHA_PRODUCAO LC ON LC.ID_LINHA_PRODUCAO = CP.ID_LINHA_PRODUCAO
                JOIN NORTA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA
                JOIN NORTA_PEC.DESTINO_ABATE D ON D.ID_DESTINO_ABATE = OV.ID_DESTINO_ABATE
               WHERE T.ID_TABELA_PCP = I.ID_TABELA_PCP
                 AND LC.TIPO_PROCESSO = 'M'
                 AND ((D.MODELO_RASTREABILIDADE = 'N' AND RA.RESULTADO_CLASSIFICACAO IN ('EX', 'NR'))
                   OR (D.MODELO_RASTREABILIDADE IN ('S', 'B') AND RA.RESULTADO_CLASSIFICACAO = 'EX'))), 0)
       + NVL((SELECT COUNT(1)
                FROM NORTA_PCP.TABELA_PCP T
                JOIN NORTA_PEC.ORDEM_COMPRA_GADO OC ON OC.DATA_ABATE = T.DATA_PROGRAMACAO
                                                   AND OC.CODIGO_EMPRESA = T.CODIGO_EMPRESA
                JOIN NORTA_PEC.LOTE_ABATE LA ON LA.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO
                JOIN NORTA_PEC.CARCACA_PESAGEM CP ON CP.ID_LOTE_ABATE = LA.ID_LOTE_ABATE
                JOIN NORTA_PEC.REGISTRO_ABATE RA ON RA.ID_REGISTRO_ABATE = CP.ID_REGISTRO_ABATE
                JOIN NORTA_PCP.LINHA_PRODUCAO LC ON LC.ID_LINHA_PRODUCAO = CP.ID_LINHA_PRODUCAO
                CROSS JOIN NORTA_PEC.DESTINO_ABATE D
               WHERE T.ID_TABELA_PCP = I.ID_TABELA_PCP
                 AND I.ID_ORDEM_VENDA IS NULL
                 AND D.MERCADO_INTERNO = 1
                 AND D.TIPO_DESTINO = 'D'
                 AND LC.TIPO_PROCESSO = 'M'
                 AND ((D.MODELO_RASTREABILIDADE = 'N' AND RA.RESULTADO_CLASSIFICACAO IN ('EX', 'NR'))
                   OR (D.MODELO_RASTREABILIDADE IN ('S', 'B') AND RA.RESULTADO_CLASSIFICACAO = 'EX'))), 0)
       ) * I.FATOR_RASTREABILIDADE_DESOSSA
     - ( NVL((SELECT SUM(L.QUANTIDADE)
                FROM NORTA_PCP.LOTE_ENTRADA L
               WHERE L.ID_TABELA_PCP = I.ID_TABELA_PCP
                 AND L.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO), 0)
       + ROUND(NVL((SELECT SUM(CASE WHEN NVL(II.FATOR_RASTREABILIDADE_DESOSSA, 1) = 0 THEN L.QUANTIDADE
                                    ELSE L.QUANTIDADE / NVL(II.FATOR_RASTREABILIDADE_DESOSSA, 1) END)
                      FROM NORTA_PCP.LOTE_ENTRADA L
                      JOIN NORTA_VEN.PRODUTO PL ON PL.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
                      JOIN NORTA_PCP.ITEM_TABELA_PCP II ON II.ID_TABELA_PCP = L.ID_TABELA_PCP
                                                       AND II.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
                                                       AND II.ID_ITEM_TABELA_PCP = L.ID_ITEM_TABELA_PCP
                     WHERE L.ID_TABELA_PCP = I.ID_TABELA_PCP
                       AND PL.ID_GRUPO = P.ID_GRUPO
                       AND PL.CODIGO_PRODUTO <> P.CODIGO_PRODUTO), 0) * I.FATOR_RASTREABILIDADE_DESOSSA, 2)
       + NVL((SELECT MAX(S.QUANTIDADE)
                FROM (SELECT SUM(L.QUANTIDADE) QUANTIDADE
                        FROM NORTA_PCP.LOTE_ENTRADA L
                        JOIN NORTA_VEN.PRODUTO PL ON PL.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
                       WHERE L.ID_TABELA_PCP = I.ID_TABELA_PCP
                         AND EXISTS (SELECT 1 FROM NORTA_PCP.FAMILIA_COMPOSICAO_PRODUTO FC
                                      WHERE FC.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
                                        AND FC.ID_GRUPO = PL.ID_GRUPO)
                       GROUP BY L.SEQUENCIAL_PRODUTO) S), 0)
       + NVL((SELECT SUM(L.QUANTIDADE)
                FROM NORTA_PCP.LOTE_ENTRADA L
               WHERE L.ID_TABELA_PCP = I.ID_TABELA_PCP
                 AND EXISTS (SELECT 1 FROM NORTA_PCP.FAMILIA_COMPOSICAO_PRODUTO FC
                              WHERE FC.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
                                AND FC.ID_GRUPO = P.ID_GRUPO)), 0)
       ), 2) QUANTIDADE_PC_RESTANTE
  FROM NORTA_PCP.ITEM_TABELA_PCP I
  JOIN NORTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.ID_ITEM_TABELA_PCP = :ID_ITEM_TABELA_PCP
   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO)SQL";

} // namespace

// Returns the run's own label by reference, so the checks read its current values; the run must
// outlive this object.
TEtiqueta &ValidacaoEtiqueta::etq()
{
    return execucao.etiqueta;
}

// Refuses the label and tells the operator why. Shorter texts are given larger sizes, from 12 for
// the text of a database error up to 35 for a few words.
void ValidacaoEtiqueta::falha(const QString &texto, int tamanhoFonte)
{
    // Both flags are set before the message goes out, so whatever runs during that call already
    // finds the label refused.
    execucao.validouEtq = false;
    execucao.disparaSomErro = true;
    execucao.MostraMensagemSincronizada(texto, tamanhoFonte, true);
}

// Expects validouEtq to be true on entry: with the flag already false no check runs. After the
// call, true means that no check in the chosen list refused the label.
void ValidacaoEtiqueta::ValidaEtiqueta()
{
    // One reading serves both the stock horizon and the expiry check, so the two judge the label
    // by the same moment.
    agora = DataHoraServidor();
    using Verificacao = void (ValidacaoEtiqueta::*)();
    // The order of insertion is the order of running, and it decides which message the operator
    // sees when several rules are broken.
    QList<Verificacao> verificacoes;
    if (etq().validaPcPrdRastreabilidade)
        verificacoes << &ValidacaoEtiqueta::conferePecasRastreaveis;
    // A line of origin T gets the factory code check alone from this group; other lines get the
    // six order and product checks unless the operation is RP, which skips them.
    if (etq().origemProcessoLinha == QLatin1StringView("T"))
        verificacoes << &ValidacaoEtiqueta::confereCodigoFabrica;
    else if (etq().operacaoProcessoTela != QLatin1StringView("RP"))
        verificacoes << &ValidacaoEtiqueta::confereOrdemELote << &ValidacaoEtiqueta::confereProdutoEQuantidades
                     << &ValidacaoEtiqueta::confereSituacaoItem << &ValidacaoEtiqueta::encerraItemProgramado
                     << &ValidacaoEtiqueta::confereIdioma << &ValidacaoEtiqueta::conferePesoMinimoMaximo;
    // These are added for any origin and operation; the ones that depend on a switch, an origin or
    // a receipt return early by themselves.
    verificacoes << &ValidacaoEtiqueta::confereHorizonteEstoque << &ValidacaoEtiqueta::confereValidade
                 << &ValidacaoEtiqueta::confereOrdemIniciada << &ValidacaoEtiqueta::confereParametroRendimento
                 << &ValidacaoEtiqueta::confereSaldoRecepcao;
    // The flag is tested before each check, so later checks can rely on what earlier ones
    // established: confereProdutoEQuantidades, for instance, is reached only when the order and
    // the lot were found.
    for (Verificacao verificacao : verificacoes) {
        if (!execucao.validouEtq)
            return;
        (this->*verificacao)();
    }
}

// The query turns heads into pieces and subtracts what has gone out. With 100 heads, a factor of
// 2, 50 pieces out as this product and 60 as another product of the group whose factor is 4, the
// other counts as 60 / 4 * 2 = 30, so 200 - 50 - 30 leaves 120 when no composed products are
// involved.
void ValidacaoEtiqueta::conferePecasRastreaveis()
{
    QString restante;
    // Stays 0 when the item and product match no row, so a label with one piece or more is then
    // refused.
    double quantidadeRestante = 0;
    try {
        Query q;
        q.setSQL(QString::fromUtf8(kPecasRestantes));
        q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(etq().codigoProduto);
        bindaReal(q, "ID_ITEM_TABELA_PCP", etq().idItemTabelaPcp);
        q.Open();
        if (!q.IsEmpty()) {
            restante = q.FieldByName(QStringLiteral("QUANTIDADE_PC_RESTANTE")).AsString();
            quantidadeRestante = q.FieldByName(QStringLiteral("QUANTIDADE_PC_RESTANTE")).AsFloat();
        }
    } catch (const std::exception &erro) {
        // The label is refused without a word, as the terminal always did.
        qCWarning(lcEtiquetas) << "peças rastreáveis restantes:" << erro.what();
        execucao.validouEtq = false;
        return;
    }
    // Taking exactly the remainder is allowed: with 120 left, 120 pieces pass and 121 are refused.
    if (quantidadeRestante < etq().qtdPC)
        falha(QCoreApplication::translate(
                  "ValidacaoEtiqueta",
                  "Rastreabilidade Ativada para esta OP!\r\rQuantidade de Peças informada (%1) ultrapassou a "
                  "quantidade restante possível(%2) em Relação a Matéria Prima que Entrou na Produção!")
                  .arg(QString::number(etq().qtdPC), restante),
              18);
}

void ValidacaoEtiqueta::confereCodigoFabrica()
{
    // An empty factory code matters only when the label is set to print it; the message names the
    // line, where the code is registered.
    if (etq().imprimeCodigoFabricaCodBar && etq().codigoFabricaCodBar.isEmpty())
        falha(QCoreApplication::translate(
                  "ValidacaoEtiqueta",
                  "É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código "
                  "=> %1")
                  .arg(FloatToStr(etq().idLinhaProducao)),
              20);
}

void ValidacaoEtiqueta::confereOrdemELote()
{
    // Both lookups run before either result is judged, and a database error in one reads as a
    // missing record, so the operator gets the same message for both causes.
    const QVariant ordem = buscaOuNulo(QStringLiteral("NORTA_PCP.TABELA_PCP"), QStringLiteral("ID_TABELA_PCP"),
                                       QStringLiteral("ID_TABELA_PCP"), textoGeral(etq().idTabelaPcp));
    const QVariant lote = buscaOuNulo(QStringLiteral("NORTA_PCP.PARAMETRO_LOTE"), QStringLiteral("Numero_Lote"),
                                      QStringLiteral("Numero_Lote"), FloatToStr(etq().numeroLote));
    if (ordem.isNull())
        falha(QCoreApplication::translate("ValidacaoEtiqueta",
                                          "Ordem de Produção não informada!\rÉ necessário Informar!"),
              24);
    else if (lote.isNull())
        falha(QCoreApplication::translate("ValidacaoEtiqueta", "Informe o Lote!"), 35);
}

// One message at most comes out of this chain. Product and piece count are required for each label
// that reaches it; tare, weight and the box limits count only when their own switch is on.
void ValidacaoEtiqueta::confereProdutoEQuantidades()
{
    const TEtiqueta &e = etq();
    // A product code made of spaces counts as missing. The box limits further down are inclusive:
    // with a minimum of 4 and a maximum of 10, 4 and 10 pass while 3 and 11 are refused.
    if (e.codigoProduto.trimmed().isEmpty())
        falha(QCoreApplication::translate("ValidacaoEtiqueta", "Informe o Produto!"), 35);
    else if (e.qtdPC == 0)
        falha(QCoreApplication::translate("ValidacaoEtiqueta", "Informe a Quantidade de Peças!"), 35);
    else if (e.validaTara && e.tara < 0)
        falha(QCoreApplication::translate("ValidacaoEtiqueta", "Tara inválida, não pode ser negativa!"), 30);
    else if (e.validaPeso && e.pesoLiquido == 0)
        falha(QCoreApplication::translate("ValidacaoEtiqueta", "Peso inválido!\rPeso 0(zerado)!"), 30);
    else if (e.validaQtdMinima && e.qtdPC < e.qtdPcMinima)
        falha(
            QCoreApplication::translate(
                "ValidacaoEtiqueta", "Quantidade inferior à quantidade mínima exigida para cada caixa!\r( Mínimo: %1 )")
                .arg(QString::number(e.qtdPcMinima)),
            20);
    else if (e.validaQtdMaxima && e.qtdPC > e.qtdPcMaxima)
        falha(QCoreApplication::translate(
                  "ValidacaoEtiqueta",
                  "Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: %1 )")
                  .arg(QString::number(e.qtdPcMaxima)),
              20);
}

// Refuses an item that is paused, finished or already has a produced quantity. Running before
// encerraItemProgramado, it is what stops the next label once that step has set the situation to
// C.
void ValidacaoEtiqueta::confereSituacaoItem()
{
    // With no matching row these defaults stand, and the label passes this check.
    QString situacao;
    double produzida = 0;
    try {
        Query q;
        q.SQL << "select /*PRG #8214*/ i.situacao, i.quantidade_produzida"
              << "  from norta_pcp.item_tabela_pcp i"
              << "  join norta_ven.produto p on p.sequencial_produto = i.sequencial_produto"
              << " where i.id_item_tabela_pcp = :id_item_tabela_pcp"
              << "   and p.codigo_produto = :codigo_produto";
        bindaReal(q, "id_item_tabela_pcp", etq().idItemTabelaPcp);
        q.ParamByName(QStringLiteral("codigo_produto")).setAsString(etq().codigoProduto);
        q.Open();
        if (!q.IsEmpty()) {
            situacao = q.FieldByName(QStringLiteral("SITUACAO")).AsString();
            produzida = q.FieldByName(QStringLiteral("QUANTIDADE_PRODUZIDA")).AsFloat();
        }
    } catch (const std::exception &erro) {
        // Here a failed query refuses the label and shows the error's own text, unlike the stock
        // horizon, order start and yield checks, which log the error and let the label pass.
        falha(QString::fromUtf8(erro.what()), 12);
        return;
    }
    if (situacao == QLatin1StringView("P"))
        falha(QCoreApplication::translate("ValidacaoEtiqueta", "Item em Pausa!"), 35);
    else if (situacao == QLatin1StringView("C"))
        falha(QCoreApplication::translate("ValidacaoEtiqueta", "Item já concluído!"), 35);
    else if (produzida > 0)
        falha(QCoreApplication::translate(
                  "ValidacaoEtiqueta",
                  "Operação não permitida! Já existe lançamento de produção manual para este produto %1 e OP %2 !")
                  .arg(etq().codigoProduto, textoGeral(etq().idTabelaPcp)),
              18);
}

// The label that crosses the planned quantity is still made; the item closes behind it.
void ValidacaoEtiqueta::encerraItemProgramado()
{
    if (!etq().OrdemProducaoGenerica)
        return;
    try {
        Query q;
        // The limit is the planned quantity plus its tolerance percentage: 1000 with a tolerance
        // of 5 gives 1000 + 1000 * 5 / 100 = 1050, and a null tolerance adds nothing. Grouping by
        // the item's own columns keeps one row for the item.
        q.SQL << "select /*PRG #8214*/ count(1) quantidade, sum(l.peso) peso, i.situacao,"
              << "       i.quantidade_produzir + i.quantidade_produzir * nvl(i.tolerancia, 0) / 100 quantidade_produzir"
              << "  from norta_ven.produto p, norta_pcp.lote_entrada l, norta_pcp.item_tabela_pcp i"
              << " where l.id_tabela_pcp = i.id_tabela_pcp"
              << "   and p.sequencial_produto = l.sequencial_produto"
              << "   and p.sequencial_produto = i.sequencial_produto"
              << "   and l.id_tabela_pcp = :id_tabela_pcp"
              << "   and p.codigo_produto = :codigo_produto"
              << "   and l.id_item_tabela_pcp = :id_item_tabela_pcp"
              << "   and i.id_item_tabela_pcp = :id_item_tabela_pcp"
              << " group by i.situacao, i.quantidade_produzir, i.tolerancia";
        bindaReal(q, "id_tabela_pcp", etq().idTabelaPcp);
        q.ParamByName(QStringLiteral("codigo_produto")).setAsString(etq().codigoProduto);
        bindaReal(q, "id_item_tabela_pcp", etq().idItemTabelaPcp);
        q.Open();
        // No row comes back while no unit of the item is recorded, so there is no total to
        // compare. An item in a situation other than A is left as it is.
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1StringView("A"))
            return;
        // The recorded units' weight and count go in together with this label's net weight, which
        // is not in the totals yet because the checks run before the unit is recorded.
        if (!ultrapassaPlanejado(q.FieldByName(QStringLiteral("QUANTIDADE_PRODUZIR")).AsFloat(),
                                 q.FieldByName(QStringLiteral("PESO")).AsFloat(),
                                 q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), etq().pesoLiquido,
                                 etq().unidadeMedidaProduto))
            return;
        // The item id and the product must both match, so an id that belongs to another product
        // changes nothing.
        Query encerra;
        encerra.SQL << " update /*PRG #8214*/ norta_pcp.item_tabela_pcp "
                    << "    set situacao = 'C' "
                    << "  where id_item_tabela_pcp = :id_item_tabela_pcp "
                    << "    and sequencial_produto = :sequencial_produto ";
        bindaReal(encerra, "id_item_tabela_pcp", etq().idItemTabelaPcp);
        encerra.ParamByName(QStringLiteral("sequencial_produto")).setAsFloat(etq().sequencialProduto);
        encerra.ExecSQL();
    } catch (const std::exception &erro) {
        // A failure here is logged and the label goes on; a later label of the item that gets this
        // far repeats the attempt.
        qCWarning(lcEtiquetas) << "encerramento do item da ordem:" << erro.what();
    }
}

void ValidacaoEtiqueta::confereIdioma()
{
    if (!etq().validaIdiomaProduto)
        return;
    // Looks for the product's description in the label's language; through buscaOuNulo a failed
    // query is reported as a missing language as well.
    const QVariant descricao = buscaOuNulo(QStringLiteral("NORTA_VEN.PRODUTO_PCP"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("SEQUENCIAL_PRODUTO"), FloatToStr(etq().sequencialProduto),
                                           QStringLiteral("ID_IDIOMA = ") + textoGeral(etq().idIdioma));
    if (descricao.isNull())
        falha(QCoreApplication::translate("ValidacaoEtiqueta", "Idioma não cadastrado para o produto selecionado!"),
              20);
}

void ValidacaoEtiqueta::conferePesoMinimoMaximo()
{
    const TEtiqueta &e = etq();
    // Both ends are allowed: for 10.000 to 12.000 Kg, 12.000 passes and 12.001 is refused. The
    // message prints three decimals, so a difference of one gram can be seen.
    if (e.validaPesoMinimoMaximo && (e.pesoLiquido > e.pesoMaximo || e.pesoLiquido < e.pesoMinimo))
        falha(QCoreApplication::translate("ValidacaoEtiqueta", "Peso inválido!\rDeve estar entre %1 e %2")
                  .arg(FormatFloat(QStringLiteral("0.000"), e.pesoMinimo) + QStringLiteral(" Kg"),
                       FormatFloat(QStringLiteral("0.000"), e.pesoMaximo) + QStringLiteral(" Kg")),
              23);
}

// Compares the production date with the last day the materials parameters allow, worked out from
// the time read in ValidaEtiqueta.
void ValidacaoEtiqueta::confereHorizonteEstoque()
{
    if (!etq().validarDataValidade)
        return;
    QDate limite;
    try {
        Query q;
        q.SQL << "select /*PRG #8214*/ nvl(p.dias_futuros_estoque, 0) dias_futuros_estoque"
              << "  from norta_ven.produto pr, norta_mat.almoxarifado a, norta_mat.parametro_materiais p"
              << " where p.codigo_empresa = a.codigo_empresa"
              << "   and a.codigo_almoxarifado = pr.codigo_almoxarifado"
              << "   and pr.codigo_produto = :codigo_produto";
        q.ParamByName(QStringLiteral("codigo_produto")).setAsString(etq().codigoProduto);
        q.Open();
        // A product with no warehouse, or with no materials parameters for the warehouse's
        // company, has no horizon to break, so it passes.
        if (q.IsEmpty())
            return;
        limite = diaLimiteEstoque(agora, q.FieldByName(QStringLiteral("DIAS_FUTUROS_ESTOQUE")).AsFloat());
    } catch (const std::exception &erro) {
        // A database error lets the label pass, since no limit is known to judge it by.
        qCWarning(lcEtiquetas) << "horizonte de estoque:" << erro.what();
        return;
    }
    const QDate producao = etq().dataProducao.date();
    // Dates are compared without the time of day: with a limit on the 15th, production on the 15th
    // passes and on the 16th is refused.
    if (limite < producao)
        falha(QCoreApplication::translate(
                  "ValidacaoEtiqueta",
                  "Data de Produção(%1) inválida!!\rA maior data possível setada nos parâmetros de Materiais "
                  "(parâmetro \"Dias Futuro Estoque\") é %2.\rAltere o parâmetro ou modifique a data de produção "
                  "na Ordem de Produção.")
                  .arg(DateToStr(producao), DateToStr(limite)),
              20);
}

void ValidacaoEtiqueta::confereValidade()
{
    // A request without an expiry date holds the zero date, long past.
    const QDateTime validade
        = etq().dataValidade.isValid() ? etq().dataValidade : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    // Unlike the stock horizon, this compares the time of day too: an expiry at 00:00 today is
    // already past at 10:00. There is no switch for it, so a missing date is refused on any run
    // that gets here.
    if (validade < agora)
        falha(QCoreApplication::translate("ValidacaoEtiqueta", "Data de Validade(%1) inválida!!")
                  .arg(DateToStr(validade.date())),
              20);
}

// Applies when yield control is on and the line's origin is D; the order must then be in the state
// that a package function of the database reports as started.
void ValidacaoEtiqueta::confereOrdemIniciada()
{
    if (!etq().utilizaRendimento || etq().origemProcessoLinha != QLatin1StringView("D"))
        return;
    try {
        Query q;
        // A select from dual gives one row, so the result is read without an IsEmpty test; a null
        // state differs from Iniciada and refuses the label.
        q.SQL << "SELECT /*PRG #8214*/ substr(norta_pcp.pkg_historico_horas_tabela_pcp.situacao_tabela_pcp("
                 ":id_tabela_pcp),1,30) situacao FROM dual";
        bindaReal(q, "id_tabela_pcp", etq().idTabelaPcp);
        q.Open();
        if (q.FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1StringView("Iniciada"))
            falha(QCoreApplication::translate("ValidacaoEtiqueta",
                                              "Ordem de Produção não Iniciada pelo Controle de Produção!"),
                  25);
    } catch (const std::exception &erro) {
        qCWarning(lcEtiquetas) << "situação da ordem:" << erro.what();
    }
}

void ValidacaoEtiqueta::confereParametroRendimento()
{
    // Narrower than the previous check: producao must also be 1.
    if (!etq().utilizaRendimento || etq().origemProcessoLinha != QLatin1StringView("D") || etq().producao != 1)
        return;
    bool semParametro = false;
    try {
        Query q;
        // The inner joins walk from the product to its group, its family, that family's raw
        // materials and on to a product of the same material; one missing link is enough for no
        // row, which means nothing is registered.
        q.SQL << "select /*PRG #8214*/ 1"
              << "  from norta_ven.produto p, norta_pcp.grupo g, norta_pcp.familia f,"
              << "       norta_pcp.familia_materia_prima mp, norta_mat.material m, norta_ven.produto pmp"
              << " where g.id_grupo = p.id_grupo"
              << "   and f.id_familia = g.id_familia"
              << "   and mp.id_familia = f.id_familia"
              << "   and m.codigo_material = mp.codigo_material"
              << "   and pmp.codigo_material = m.codigo_material"
              << "   and p.sequencial_produto = :sequencial_produto";
        q.ParamByName(QStringLiteral("sequencial_produto")).setAsFloat(etq().sequencialProduto);
        q.Open();
        semParametro = q.IsEmpty();
    } catch (const std::exception &erro) {
        qCWarning(lcEtiquetas) << "parâmetro de rendimento:" << erro.what();
        return;
    }
    if (semParametro)
        falha(QCoreApplication::translate(
                  "ValidacaoEtiqueta",
                  "Rendimento ativado!!!\rProduto %1 não possui \"parâmetro de rendimento\" cadastrado.\rProcesso "
                  "abortado!")
                  .arg(etq().codigoProduto.trimmed()),
              25);
}

void ValidacaoEtiqueta::confereSaldoRecepcao()
{
    // Only a label tied to a receipt has a balance to respect; others leave here.
    if (variantVazio(etq().idRastreioOrigem) || variantNulo(etq().idRastreioOrigem))
        return;
    TRastreioOrigem rastreio;
    CarregaRastreioOrigem(rastreio, numeroConvertido(etq().idRastreioOrigem));
    // Taking the whole balance is allowed: with 50 Kg left, 50 passes and 50.5 is refused.
    // Receipts kept in another unit are not compared, because the label's weight is in Kg; the
    // test accepts the unit in lower case.
    if (etq().pesoLiquido > rastreio.saldoProduzir && rastreio.unidadeMedida.toUpper() == QLatin1StringView("KG"))
        falha(QCoreApplication::translate(
                  "ValidacaoEtiqueta",
                  "Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: %1 Kg, Quantidade Produzida %2 "
                  "Kg. Ordem de Recebimento %3 de %4 ID. Rastreio: %5")
                  .arg(FormatFloat(QStringLiteral("#####0.00"), rastreio.pesoRecepcionado),
                       FormatFloat(QStringLiteral("#####0.00"), rastreio.pesoProduzido),
                       FloatToStr(rastreio.idOrdemRecebimento), DateToStr(rastreio.dataRecebimento.date()),
                       textoGeral(etq().idRastreioOrigem)),
              18);
}
