// The last label printed shown as a picture: a box confirmed on the simulated scale is printed
// to the station's printer file, and the window's preview panel draws the very text it got.
#include "janelaproducao.h"

#include "labels/tgeraetiquetatesteira.h"
#include "suporte/bancoteste.h"
#include "terminal/etiqueta/requisicaoetiqueta.h"
#include "terminal/painelpreviaetiqueta.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

class PreviaNoTerminal : public JanelaProducao {
protected:
    void SetUp() override
    {
        // The order of the production tests, printing a box label with the box number's barcode.
        BancoTeste::executa(QStringLiteral(R"SQL(
DELETE FROM norta_pcp.lote_entrada WHERE id_item_tabela_pcp = 9000;
DELETE FROM norta_pcp.item_tabela_pcp WHERE id_tabela_pcp = 900;
DELETE FROM norta_pcp.tabela_pcp WHERE id_tabela_pcp = 900;
INSERT INTO norta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
  possui_etapas_producao, permite_selecionar_op, codigo_fabrica, identifica_produto_produzir, localiza_op_said_prod_codbarra)
  VALUES (16, 1, 'Desossa Etiquetas', 'D', 1, 0, 1, '07', 'D', 0) ON CONFLICT DO NOTHING;
INSERT INTO norta_pcp.usuario_linha_producao (usuario, id_linha_producao)
  SELECT 'NORTA', 16 WHERE NOT EXISTS (SELECT 1 FROM norta_pcp.usuario_linha_producao
                                        WHERE usuario = 'NORTA' AND id_linha_producao = 16);
UPDATE norta_pcp.parametros SET dias_limite_producao = 3, confirmar_produto_saida_prod = 0 WHERE codigo_empresa = 1;
DELETE FROM norta_pcp.parametro_numero_etiqueta WHERE codigo_empresa = 1;
INSERT INTO norta_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa) VALUES (1, NULL, 1);
UPDATE norta_pcp.parametro_balanca SET resolucao_impressora_zebra = '1' WHERE id_parametro_balanca = 7;
INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta)
  VALUES (952, 'Caixa com código de barras', 1, 1, 'select :NUMERO_CAIXA NUMERO_CAIXA from dual',
          '^XA^CI28^PW800^LL640^FO30,30^A0N,40,40^FDCaixa <<NUMERO_CAIXA>>^FS^FO60,120^BY3^BCN,160,Y,N,N^FD<<NUMERO_CAIXA>>^FS^XZ')
  ON CONFLICT DO NOTHING;
INSERT INTO norta_mat.material (codigo_material, codigo_almoxarifado, id_layout_exp) VALUES (9, 3, 950)
  ON CONFLICT DO NOTHING;
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_linha, peso_bruto,
  id_embalagem, imprimir_etiqueta_producao, dias_validade)
  VALUES (20, '1020', 'CUPIM', 9, 1, 20, 1, 1, 30) ON CONFLICT DO NOTHING;
DELETE FROM norta_ven.produto_ean WHERE sequencial_produto = 20;
INSERT INTO norta_ven.produto_ean (sequencial_produto, codigo_ean, codigo_empresa, padrao)
  VALUES (20, '7891234510204', 1, '13');
INSERT INTO norta_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, descricao, origem, operacao,
  valida_peso, valida_qtde_peca) VALUES (9500, 1, 95, 'Lote da desossa', 'D', 'PR', 0, 0) ON CONFLICT DO NOTHING;
INSERT INTO norta_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, prioridade, situacao, operacao)
  VALUES (900, 1, 16, 'Desossa com etiquetas', 1, 'A', 'P');
INSERT INTO norta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, situacao,
  prioridade_producao, id_layout_exp, limite_minimo_peso, limite_maximo_peso, quantidade_produzir, id_parametro_lote)
  VALUES (9000, 900, 20, 'A', 1, 952, 0, 0, 1000, 9500);
)SQL"));
        // Runs after the inserts because the line and the user's link to it must exist before the
        // login opens.
        JanelaProducao::SetUp();
    }
};

// Splits the 0 to 255 grey scale in the middle, so black (0) is dark and white (255) is not, and a
// smoothed edge dot falls to the nearer side. The point must lie inside the image, since
// QImage::pixel gives no meaningful colour outside it.
bool escuro(const QImage &imagem, int x, int y)
{
    return qGray(imagem.pixel(x, y)) < 128;
}

TEST_F(PreviaNoTerminal, CaixaImpressaApareceNaPrevia)
{
    balancaPesando(QStringLiteral("12.345"));
    escolheLinha(16);
    // Set between choosing the line and opening the terminal, so the session already points at the
    // test's file when the window is created.
    login->sessao.portaImpressora = arquivoEtiquetas;
    abreTerminal();
    PainelPreviaEtiqueta *previa = terminal->pnlPreviaEtiqueta;
    ASSERT_NE(previa, nullptr);
    EXPECT_TRUE(previa->isVisible());
    // This empty start is what makes the later wait meaningful: a picture found then can only come
    // from the box confirmed below.
    EXPECT_TRUE(previa->imagem().isNull()) << "nothing printed yet";

    terminal->B_Producao->click();
    // The code is typed as an operator would and ended with Return; 1020 is the product of item
    // 9000, the one item on the order.
    terminal->Edit2->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(terminal->Edit2, QStringLiteral("1020"));
    QTest::keyClick(terminal->Edit2, Qt::Key_Return);
    // A steady weight lights the confirmation.
    ASSERT_TRUE(espera([&] {
        // Both the button and its light are awaited, since a click on a disabled button would do
        // nothing and the test would only fail later, at the printer file.
        return terminal->BitBtn3->isEnabled() && terminal->LedConfirma->property("acesa").toBool();
    })) << mostrado();
    terminal->BitBtn3->click();
    // Waiting for the file first and the picture second tells a label that was not printed from
    // one that was printed but not drawn.
    ASSERT_TRUE(espera([&] { return !etiquetasImpressas().isEmpty(); }, 10000)) << mostrado();
    ASSERT_TRUE(espera([&] { return !previa->imagem().isNull(); }));

    // The station's template is the 203 dpi one: the picture has the label's dots.
    const QImage imagem = previa->imagem();
    // The width comes from ^PW800 and the height from ^LL640, one pixel for each dot.
    EXPECT_EQ(imagem.size(), QSize(800, 640));
    EXPECT_TRUE(previa->naoSuportados().isEmpty());
    // The box number's barcode starts at its field origin, its bars ^BY3 dots wide.
    EXPECT_TRUE(escuro(imagem, 60, 120));
    // The far corner of the first bar's narrowest width: 60 + 3 - 1 = 62 across, and 120 + 160 - 1
    // = 279 down, the last row of a bar 160 dots high.
    EXPECT_TRUE(escuro(imagem, 62, 279));
    // One dot left of the origin, at a height within the bars, must be light; together with the
    // dark dot at 60 this fixes the left edge exactly.
    EXPECT_FALSE(escuro(imagem, 59, 200));
    // Ties the picture to the printed text: the barcode command with the height of 160 used above
    // did reach the printer file.
    EXPECT_TRUE(etiquetasImpressas().contains(QStringLiteral("^BCN,160,Y,N,N")));
    // The operator sees it, scaled to the panel.
    const QLabel *figura = previa->findChild<QLabel *>(QStringLiteral("imgPreviaEtiqueta"));
    ASSERT_NE(figura, nullptr);
    // The panel's image and the label's pixmap are checked apart, because a picture could be drawn
    // and still not be put on screen.
    EXPECT_FALSE(figura->pixmap().isNull());
}

} // namespace
