#include "terminal/produto/produtoterminal.h"

#include "dialogs/tf_mensagempadrao.h"
#include "terminal/pesagem/capturabalanca.h"
#include "terminal/produto/visaoproduto.h"
#include "terminal/terminal.h"

#include <QCoreApplication>

namespace {

// The product record the weighing cycle and the label engine read.
const char *const SQL_DETALHES_PRODUTO
    = R"(SELECT /*PRG# 4902*/ DISTINCT p.sequencial_produto, p.codigo_produto, p.descricao,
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

ProdutoTerminal::ProdutoTerminal(Terminal &terminal, VisaoProduto &visao) : t(terminal), visao(visao)
{
    Q_DetalhesProduto.setSQL(QString::fromUtf8(SQL_DETALHES_PRODUTO));
}

void ProdutoTerminal::reabreDetalhesProduto(double ordemProducao, const QString &idItem, const QString &codigoProduto)
{
    Q_DetalhesProduto.Close();
    Q_DetalhesProduto.ParamByName(QStringLiteral("ordem_producao")).setAsFloat(ordemProducao);
    Q_DetalhesProduto.ParamByName(QStringLiteral("id_item_tabela_pcp")).setAsFloat(idItem.toDouble());
    Q_DetalhesProduto.ParamByName(QStringLiteral("codigo_produto")).setAsString(codigoProduto);
    Q_DetalhesProduto.ParamByName(QStringLiteral("origem")).setAsString(t.dadosLinha.Origem);
    Q_DetalhesProduto.Open();
}

void ProdutoTerminal::btnProdutoClick()
{
    if (visao.entradaProdutoAberta())
        visao.focaProduto();
}

void ProdutoTerminal::B_SaldoProducaoClick()
{
    if (!visao.textoProduto().isEmpty() && Q_DetalhesProduto.Active())
        visao.abreSaldoProducao();
}

void ProdutoTerminal::AdrockSpinEdit1Enter()
{
    if (!visao.textoProduto().isEmpty())
        return;
    ExibeMensagemPadrao(QCoreApplication::translate("ProdutoTerminal",
                                                    "Operação não permitida!\rInforme o produto que será produzido."),
                        15, false);
    visao.focaProduto();
}

void ProdutoTerminal::AdrockSpinEdit1Change()
{
    t.dadosPesagem.pesagemAtiva = false;
    t.balanca().limpaBuffersBalanca();
    if (Q_DetalhesProduto.Active()) {
        Q_DetalhesProduto.Close(); // with the values it was opened with
        Q_DetalhesProduto.Open();
    }
}

// Filled by product entry.
void ProdutoTerminal::Edit2Enter() { }
void ProdutoTerminal::Edit2Exit() { }
void ProdutoTerminal::ConfiguraDataImpressao() { }
void ProdutoTerminal::ConfiguraPesoPadrao() { }
bool ProdutoTerminal::LeEtiquetasInternas(bool)
{
    return false;
}
