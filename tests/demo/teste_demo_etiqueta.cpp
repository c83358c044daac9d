// The demo's box label, read as the terminal finds it for each item of the demo's orders (the
// item's layout, else its material's) and filled by the label engine for a box of that product,
// at both printer resolutions the demo has; and the demo's record layout printed to a file. Nothing
// of the demo changes.
#include "bancodemo.h"

#include "labels/execucaoteste.h"
#include "labels/impressaolayoutetiqueta.h"
#include "labels/impressaolayoutregistro.h"
#include "labels/tetiqueta.h"
#include "platform/db/binds.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "suporte/bancoteste.h"

#include <QFile>
#include <QSqlError>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using EtiquetaDaDemo = NaDemo<::testing::TestWithParam<const char *>>;

TEST_P(EtiquetaDaDemo, CadaItemDasOrdensTemEtiquetaDeCaixaCompleta)
{
    Query itens;
    itens.SQL
        << "SELECT T.ID_LINHA_PRODUCAO, P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO,"
        << "       NVL(I.ID_LAYOUT_EXP, M.ID_LAYOUT_EXP) ID_LAYOUT_EXP, L.SQL, L.ATIVO, NVL(L.NOVO_LAYOUT, 0) NOVO"
        << "  FROM NORTA_PCP.ITEM_TABELA_PCP I"
        << "  JOIN NORTA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = I.ID_TABELA_PCP"
        << "  JOIN NORTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
        << "  JOIN NORTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"
        << "  LEFT JOIN NORTA_VEN.LAYOUT_EXP L ON L.ID_LAYOUT_EXP = NVL(I.ID_LAYOUT_EXP, M.ID_LAYOUT_EXP)"
        << " WHERE I.SITUACAO = 'A' ORDER BY I.ID_ITEM_TABELA_PCP";
    itens.Open();
    ASSERT_FALSE(itens.IsEmpty());
    for (; !itens.Eof(); itens.Next()) {
        const QString codigo = itens.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString();
        SCOPED_TRACE(codigo.toStdString());
        ASSERT_FALSE(itens.FieldByName(QStringLiteral("ID_LAYOUT_EXP")).IsNull());
        EXPECT_EQ(itens.FieldByName(QStringLiteral("ATIVO")).AsInteger(), 1);
        ASSERT_EQ(itens.FieldByName(QStringLiteral("NOVO")).AsInteger(), 1);

        TEtiqueta e;
        e.idLinhaProducao = itens.FieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).AsFloat();
        e.sequencialProduto = itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsFloat();
        e.codigoProduto = codigo;
        e.pesoLiquido = 20.35;
        e.pesoBruto = 21.35;
        e.dataProducao = QDateTime(QDate(2026, 12, 15), QTime(0, 0));
        e.dataValidade = QDateTime(QDate(2027, 12, 15), QTime(0, 0));
        e.numeroLote = 101;
        e.numeroCaixa = QStringLiteral("00000123001");
        const QString sql = itens.FieldByName(QStringLiteral("SQL")).AsString();
        const QStringList etiquetas
            = ImpressaoLayoutEtiqueta::ParametrosZPL(e, bindsDistintos(sql))
                  .MontaEtiquetasZPL(QString(), QString::fromLatin1(GetParam()),
                                     itens.FieldByName(QStringLiteral("ID_LAYOUT_EXP")).AsFloat());

        ASSERT_EQ(etiquetas.size(), 1);
        const QString &zpl = etiquetas.first();
        EXPECT_FALSE(zpl.contains(QStringLiteral("<<"))) << zpl.toStdString();
        EXPECT_TRUE(zpl.startsWith(QStringLiteral("^XA"))) << zpl.toStdString();
        EXPECT_TRUE(
            zpl.contains(codigo + QStringLiteral(" - ") + itens.FieldByName(QStringLiteral("DESCRICAO")).AsString()));
        EXPECT_TRUE(zpl.contains(QStringLiteral("20.350 kg")));
        EXPECT_TRUE(zpl.contains(QStringLiteral("21.350 kg")));
        EXPECT_TRUE(zpl.contains(QStringLiteral("15/12/2026")));
        EXPECT_TRUE(zpl.contains(QStringLiteral("15/12/2027")));
        EXPECT_TRUE(zpl.contains(QStringLiteral("Lote: 101")));
        // The Code 128 barcode carries the box number.
        EXPECT_TRUE(zpl.contains(QStringLiteral("^BCN,")) && zpl.contains(QStringLiteral("^FD00000123001^FS")))
            << zpl.toStdString();
    }
}

// 203 dpi (8 dots/mm) and 300 dpi (12 dots/mm).
INSTANTIATE_TEST_SUITE_P(Resolucoes, EtiquetaDaDemo, ::testing::Values("1", "2"));

} // namespace

namespace {

using LayoutRegistroDaDemo = NaDemo<::testing::Test>;

// The demo's record layout as the engine prints it for a box of product 1001: a fixed-width line
// and a free line, joined by the port routine into the label text.
TEST_F(LayoutRegistroDaDemo, ImprimeAsDuasLinhas)
{
    QTemporaryDir pasta;
    const QByteArray tmpAnterior = qgetenv("TMPDIR");
    qputenv("TMPDIR", pasta.path().toLocal8Bit());
    ExecucaoTeste execucao;
    execucao.etiqueta.sequencialProduto = 101;
    execucao.etiqueta.pesoLiquido = 20.35;
    execucao.etiqueta.dataProducao = QDateTime(QDate(2026, 12, 15), QTime(0, 0));
    execucao.etiqueta.numeroCaixa = QStringLiteral("00000123001");
    execucao.etiqueta.portaImpressora = pasta.filePath(QStringLiteral("porta.prn"));
    CabecalhoLayout layout;
    layout.id = 1400;
    layout.descricao = QStringLiteral("ETIQUETA DE REGISTROS");
    Query sql;
    sql.setSQL(QStringLiteral("select sql from norta_ven.layout_exp where id_layout_exp = 1400"));
    sql.Open();
    layout.sql = sql.Fields(0).AsString();

    // The use of the layout is stamped: undone, so the demo stays as loaded.
    banco->StartTransaction();
    const bool impresso = ImpressaoLayoutRegistro(execucao).ImprimeLayoutRegistro(layout);
    banco->Rollback();
    qputenv("TMPDIR", tmpAnterior);

    EXPECT_TRUE(impresso) << execucao.mensagens.value(0).texto.toStdString();
    QFile porta(execucao.etiqueta.portaImpressora);
    ASSERT_TRUE(porta.open(QIODevice::ReadOnly));
    EXPECT_EQ(porta.readAll(), QByteArray("CAIXA   1001      0000012300120,350 KG 15/12/2026\r\n"));
}

} // namespace
