/*
 * Collects the layouts of the current production order's items and lists them for the packages
 * dialog. When a product is entered, reabreGRF lists the order under key 88, opens Q_GRF against
 * that list, then opens Q_CarregaGRF for the order found and shows the button. A click copies the
 * layouts held by Q_GRF into the list under key 99 before the dialog opens.
 */
#include "terminal/grf/pacotesgrf.h"

#include "host/u_norta.h"
#include "terminal/grf/visaopacotesgrf.h"
#include "terminal/terminal.h"

namespace {

// The lists of production orders and of layouts the packages dialog reads.
constexpr int kChaveOrdens = 88;
constexpr int kChaveLayouts = 99;

// A layout of the item that uses a package; the same order in the four parts.
QString parteCarregaGRF(const char *coluna)
{
    // The item column goes into the text through %1 because a column name cannot be a bind
    // parameter.
    return QStringLiteral("SELECT EXG.ID_LAYOUT_EXP\n"
                          "  FROM NORTA_VEN.LAYOUT_EXP_GRF EXG\n"
                          "  JOIN NORTA_PCP.PACOTE_GRF PG ON PG.ID_PACOTE_GRF = EXG.ID_PACOTE_GRF\n"
                          "  JOIN NORTA_PCP.ITEM_TABELA_PCP I ON I.%1 = EXG.ID_LAYOUT_EXP\n"
                          " WHERE I.ID_TABELA_PCP = :ID_TABELA_PCP")
        .arg(QLatin1String(coluna));
}

} // namespace

PacotesGRF::PacotesGRF(Terminal &terminal, VisaoPacotesGRF &visao_) : t(terminal), visao(visao_)
{
    Q_GRF.setObjectName(QStringLiteral("Q_GRF"));
    // The item's own layout wins and the material's replaces a null one: item null and material 12
    // give 12. The literal 88 must stay equal to kChaveOrdens, or the query reads a different list
    // from the one filled before it opens.
    Q_GRF.SQL << "SELECT /*PRG# 4902*/ I.ID_ITEM_TABELA_PCP, I.ID_TABELA_PCP,"
              << "       NVL(I.ID_LAYOUT_EXP, M.ID_LAYOUT_EXP) ID_LAYOUT_EXP, I.ID_LAYOUT_EXP_SECUNDARIO,"
              << "       I.ID_LAYOUT_EXP_REPROCESSO, I.ID_LAYOUT_ETIQUETA_PALLET, PM.LAYOUT_PALLET_HOMOGENEO,"
              << "       I.SEQUENCIAL_PRODUTO, I.CODIGO_EMPRESA"
              << "  FROM NORTA_PCP.LINHA_PRODUCAO LP, NORTA_PCP.TABELA_PCP T, NORTA_PCP.ITEM_TABELA_PCP I,"
              << "       NORTA_VEN.PRODUTO P, NORTA_MAT.MATERIAL M, NORTA_PCP.PARAMETROS PM"
              << " WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
              << "   AND PM.CODIGO_EMPRESA = LP.CODIGO_EMPRESA"
              << "   AND LP.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO"
              << "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
              << "   AND T.ID_TABELA_PCP = I.ID_TABELA_PCP"
              << "   AND T.ID_TABELA_PCP IN (SELECT C.NUMERO FROM NORTA.CLAUSULA_IN C WHERE C.CHAVE = 88)";
    Q_CarregaGRF.setObjectName(QStringLiteral("Q_CarregaGRF"));
    Q_CarregaGRF.SQL << parteCarregaGRF("ID_LAYOUT_EXP") << "UNION ALL" << parteCarregaGRF("ID_LAYOUT_EXP_SECUNDARIO")
                     << "UNION ALL" << parteCarregaGRF("ID_LAYOUT_EXP_REPROCESSO") << "UNION ALL"
                     << parteCarregaGRF("ID_LAYOUT_ETIQUETA_PALLET");
}

void PacotesGRF::reabreGRF()
{
    Q_GRF.Close();
    Q_GRFBeforeOpen();
    Q_GRF.Open();
    Q_GRFAfterOpen();
}

void PacotesGRF::Q_GRFBeforeOpen()
{
    // Emptied first, or a former order's number would still match the IN and bring its items
    // along.
    LimpaClausulaIn(kChaveOrdens);
    InsereClausulaIn(kChaveOrdens, t.produto.vIdTabelaPcP);
}

// The button shows once the order's layouts are read, whether any of them uses a package or not:
// the dialog offers every package.
void PacotesGRF::Q_GRFAfterOpen()
{
    if (Q_GRF.IsEmpty())
        return;
    Q_CarregaGRF.Close();
    // Key 88 holds a single order, so the first row's ID_TABELA_PCP stands for them all.
    Q_CarregaGRF.ParamByName(QStringLiteral("ID_TABELA_PCP"))
        .setAsFloat(Q_GRF.FieldByName(QStringLiteral("ID_TABELA_PCP")).AsFloat());
    Q_CarregaGRF.Open();
    visao.exibeCarregarGRF();
}

void PacotesGRF::btnCarregarGRFClick()
{
    // Cleared even when Q_GRF is closed, so that layouts from an earlier click do not stay listed.
    LimpaClausulaIn(kChaveLayouts);
    if (Q_GRF.Active()) {
        const char *const colunas[] = {"ID_LAYOUT_EXP", "ID_LAYOUT_EXP_SECUNDARIO", "ID_LAYOUT_EXP_REPROCESSO",
                                       "ID_LAYOUT_ETIQUETA_PALLET", "LAYOUT_PALLET_HOMOGENEO"};
        // Five inserts per row, with no check for repeats: three items make fifteen.
        for (Q_GRF.First(); !Q_GRF.Eof(); Q_GRF.Next())
            for (const char *coluna : colunas)
                InsereClausulaIn(kChaveLayouts, Q_GRF.FieldByName(QLatin1String(coluna)).AsFloat());
    }
    visao.abreDialogoGRF();
}
