// Labels printed again from a recorded unit through a whole label run: a second copy and the
// station's last label print the unit's facts as the original label did, only the layout's copy
// mark differing; and a reprocessing label whose record layout does not print gives the earlier
// unit and its lot account back.
#include "labels/unidadearmazenada.h"
#include "suporte/consulta.h"
#include "suportemotor.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace motor;

namespace {

// Layout 14001 tells every fact of the box and marks a copy from the unit's own flag; 14002 is a
// record layout.
void semeiaCopias()
{
    static bool semeado = false;
    if (std::exchange(semeado, true))
        return;
    BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_mat.material (codigo_material, codigo_almoxarifado) VALUES (14191, 6);
INSERT INTO norta_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material)
  VALUES (14101, 'C141', 'PICANHA', 14191);
INSERT INTO norta_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote) VALUES (14001, 801, 77);
INSERT INTO norta_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta) VALUES
  (14001, 'CAIXA COM CÓPIA', 1, 1,
   'select :NUMERO_CAIXA CAIXA, to_char(:PESO_LIQUIDO, ''FM990.000'') LIQ, to_char(:PESO_BRUTO, ''FM990.000'') BRU,
           to_char(:DATA_PRODUCAO, ''DD/MM/YYYY'') PROD, to_char(:DATA_VALIDADE, ''DD/MM/YYYY'') VAL,
           :NUMERO_LOTE LOTE, :QUANTIDADE QTD, p.codigo_produto COD, :CODIGO_EMPRESA EMP,
           (select max(case when l.segunda_via = 1 then ''2a VIA'' end) from norta_pcp.lote_entrada l
             where l.numero_caixa = :NUMERO_CAIXA) COPIA
      from norta_ven.produto p where p.sequencial_produto = :SEQUENCIAL_PRODUTO',
   '^XA^FD<<CAIXA>>|<<LIQ>>|<<BRU>>|<<PROD>>|<<VAL>>|<<LOTE>>|<<QTD>>|<<COD>>|<<EMP>>^FS^FD<<COPIA>>^FS^XZ'),
  (14002, 'REGISTRO', 1, 0, 'select ''XY'' NOME from dual', NULL);
INSERT INTO norta_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES (140021, 14002, 1, 1);
INSERT INTO norta_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, nome, tipo, formato,
                                        tamanho, conteudo, elimina_espaco_vazio)
  VALUES (1400211, 140021, 1, 'N', 'V', NULL, 4, 'NOME', 0);
)SQL"));
}

class Copias : public ::testing::Test {
protected:
    void SetUp() override
    {
        semeiaBanco();
        semeiaCopias();
        preparaSessao();
        ASSERT_TRUE(pasta.isValid());
        BancoTeste::executa(QStringLiteral(
            "DELETE FROM norta_pcp.lote_entrada WHERE numero_caixa LIKE 'CP%' OR id_lote_entrada IN (14500, 14501);"
            "DELETE FROM norta_pcp.segunda_via; DELETE FROM norta_pcp.conta_corrente_lote;"
            "DELETE FROM norta_pcp.lote_entrada_nao_impresso"));
    }

    // The box as the terminal asks for it after a weighing.
    TEtiqueta original(const QString &caixa) const
    {
        TEtiqueta e = pedidoImpressao(porta.arquivo());
        e.geraLoteEntrada = true;
        e.idLayoutImpressao = 14001;
        e.numeroCaixa = caixa;
        e.sequencialProduto = 14101;
        e.codigoProduto = QStringLiteral("C141");
        e.pesoLiquido = 12.5;
        e.tara = 0.75;
        e.pesoBruto = 13.25;
        e.qtdPC = 4;
        e.numeroLote = 77;
        e.idParametroLote = 14001;
        e.dataProducao = QDateTime(QDate(2026, 12, 14), QTime(0, 0));
        e.dataValidade = QDateTime(QDate(2027, 1, 13), QTime(0, 0));
        e.dataImpressa = QDateTime(QDate(2026, 12, 14), QTime(0, 0));
        e.nomeTerminal = QString::fromLatin1(kEstacao);
        return e;
    }

    // A print of a recorded box as the terminal fills it: box number, layouts, language.
    TEtiqueta copia(const QString &caixa) const
    {
        TEtiqueta e;
        e.seta2ViaImpressa = true;
        e.imprimeTesteira = true;
        e.qtdEtiquetas = 1;
        e.numeroCaixa = caixa;
        e.portaImpressora = porta.arquivo();
        e.idLayoutImpressao = 14001;
        e.idIdioma = 0.0;
        return e;
    }

    static void roda(const TEtiqueta &e) { ASSERT_TRUE(esperaFim(TGeraEtiquetaTesteira::CriarEtq(e))); }

    QTemporaryDir pasta;
    PortaGravada porta;
    OperadorGravado operador;
};

TEST_F(Copias, SegundaViaEUltimaEtiquetaIguaisAoOriginalMenosAMarcaDeCopia)
{
    roda(original(QStringLiteral("CP0001")));
    const double id = conta(QStringLiteral("select id_lote_entrada from norta_pcp.lote_entrada where numero_caixa = "
                                           "'CP0001'"));
    TEtiqueta segunda = copia(QStringLiteral("CP0001"));
    segunda.idLoteEntrada = id;
    segunda.idMotivoSegundaVia = 3.0;
    segunda.nomeTerminal = QString::fromLatin1(kEstacao);
    roda(segunda);
    roda(copia(QStringLiteral("CP0001"))); // the last label again: the box number alone

    const QStringList textos = PortaGravada::textos();
    ASSERT_EQ(textos.size(), 3) << mostra(textos);
    EXPECT_EQ(textos[0], QStringLiteral("^XA^FDCP0001|12.500|13.250|14/12/2026|13/01/2027|77|4|C141|801^FS^FD^FS^XZ"));
    QString marcada = textos[0];
    marcada.replace(QStringLiteral("^FD^FS^XZ"), QStringLiteral("^FD2a VIA^FS^XZ"));
    EXPECT_EQ(textos[1], marcada);
    EXPECT_EQ(textos[2], marcada);
    // The copy is logged with its unit, reason and station; the reprint with what it carries.
    EXPECT_EQ(
        valorDe(QStringLiteral("select string_agg(id_lote_entrada || '/' || id_motivo_segunda_via || '/' || "
                               "nvl(estacao, '-'), ',' order by id_lote_entrada desc) from norta_pcp.segunda_via"))
            .toString(),
        QStringLiteral("%1/3/MOTOR-TESTE,0/0/-").arg(static_cast<qint64>(id)));
    EXPECT_DOUBLE_EQ(conta(QStringLiteral("select count(*) from norta_pcp.lote_entrada where numero_caixa = 'CP0001'")),
                     1);
    EXPECT_TRUE(operador.vistas.isEmpty());
}

// A box recorded twice (the number repeats in another company): the newest unit is printed.
TEST_F(Copias, CaixaRepetidaImprimeAUnidadeMaisNova)
{
    BancoTeste::executa(QStringLiteral(
        "INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, tara_total,"
        "quantidade, id_linha_producao) VALUES (14500, 'CP0003', 14101, 1, 0, 1, 810), "
        "(14501, 'CP0003', 14101, 9.5, 0.5, 2, 812)"));
    TEtiqueta e = copia(QStringLiteral("CP0003"));
    ASSERT_TRUE(UnidadeArmazenada::preenche(e));
    EXPECT_DOUBLE_EQ(e.pesoLiquido, 9.5);
    EXPECT_DOUBLE_EQ(e.pesoBruto, 10);
    EXPECT_EQ(e.qtdPC, 2);
    EXPECT_EQ(e.codigoProduto, QStringLiteral("C141"));
    EXPECT_EQ(e.codigoEmpresa.toDouble(), 802);

    TEtiqueta pelaUnidade = copia(QStringLiteral("CP0003"));
    pelaUnidade.idLoteEntrada = 14500.0;
    ASSERT_TRUE(UnidadeArmazenada::preenche(pelaUnidade));
    EXPECT_DOUBLE_EQ(pelaUnidade.pesoLiquido, 1);

    TEtiqueta inexistente = copia(QStringLiteral("CP9999"));
    EXPECT_FALSE(UnidadeArmazenada::preenche(inexistente));
    EXPECT_DOUBLE_EQ(inexistente.pesoLiquido, 0);
}

// The record layout cannot reach its port: the new unit is taken back, and the unit it
// reprocessed is in stock again with its lot account as before.
TEST_F(Copias, ReprocessamentoDesfeitoQuandoOLayoutDeRegistroNaoImprime)
{
    BancoTeste::executa(QStringLiteral(
        "INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, data_producao, peso,"
        " tipo_movimento, especie_movimento, reprocessamento, cancelado)"
        " VALUES (14500, 'CP0500', 14101, '2026-12-01', 20.5, 3, 'PR', 0, 0);"
        "INSERT INTO norta_pcp.conta_corrente_lote (id_conta_corrente_lote, id_lote_entrada, data_criacao)"
        " VALUES (-1, 14500, oracle.sysdate() - 1)"));
    const QByteArray tmpAnterior = qgetenv("TMPDIR");
    qputenv("TMPDIR", pasta.path().toLocal8Bit());
    TEtiqueta e = original(QStringLiteral("CP0002"));
    e.idLayoutImpressao = 14002;
    e.portaImpressora = pasta.filePath(QStringLiteral("nao/existe/porta.prn"));
    e.reprocessamento = 1;
    e.idLoteAnteriorRep = 14500.0;
    roda(e);
    qputenv("TMPDIR", tmpAnterior);

    EXPECT_EQ(valorDe(QStringLiteral("select reprocessamento || '/' || cancelado from norta_pcp.lote_entrada "
                                     "where id_lote_entrada = 14500"))
                  .toString(),
              QStringLiteral("0/0"));
    EXPECT_EQ(valorDe(QStringLiteral("select string_agg(to_char(id_conta_corrente_lote), ',') from "
                                     "norta_pcp.conta_corrente_lote where id_lote_entrada = 14500"))
                  .toString(),
              QStringLiteral("-1"));
    EXPECT_DOUBLE_EQ(conta(QStringLiteral("select count(*) from norta_pcp.lote_entrada where numero_caixa = 'CP0002'")),
                     0);
    EXPECT_TRUE(valorDe(QStringLiteral("select max(motivo) from norta_pcp.lote_entrada_nao_impresso"))
                    .toString()
                    .startsWith(QStringLiteral("04-")));
}

// A copy of a reprocessing label that does not print takes nothing back: neither the unit nor
// the unit it reprocessed.
TEST_F(Copias, CopiaDeReprocessamentoQueNaoImprimeNaoDevolveAUnidadeAnterior)
{
    BancoTeste::executa(QStringLiteral(
        "INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, "
        "reprocessamento, cancelado, id_linha_producao) VALUES (14500, 'CP0500', 14101, 20.5, 1, 1, 810), "
        "(14501, 'CP0004', 14101, 20.5, 1, 0, 810);"
        "UPDATE norta_pcp.lote_entrada SET id_lote_anterior = 14500 WHERE id_lote_entrada = 14501;"
        "INSERT INTO norta_pcp.conta_corrente_lote (id_conta_corrente_lote, id_lote_entrada, data_criacao)"
        " VALUES (-2, 14500, oracle.sysdate())"));
    const QByteArray tmpAnterior = qgetenv("TMPDIR");
    qputenv("TMPDIR", pasta.path().toLocal8Bit());
    TEtiqueta e = copia(QStringLiteral("CP0004"));
    e.idLayoutImpressao = 14002;
    e.portaImpressora = pasta.filePath(QStringLiteral("nao/existe/porta.prn"));
    roda(e);
    qputenv("TMPDIR", tmpAnterior);

    EXPECT_EQ(valorDe(QStringLiteral("select reprocessamento || '/' || cancelado from norta_pcp.lote_entrada "
                                     "where id_lote_entrada = 14500"))
                  .toString(),
              QStringLiteral("1/1"));
    EXPECT_DOUBLE_EQ(conta(QStringLiteral("select count(*) from norta_pcp.conta_corrente_lote where "
                                          "id_conta_corrente_lote = -2")),
                     1);
    EXPECT_DOUBLE_EQ(conta(QStringLiteral("select count(*) from norta_pcp.lote_entrada where numero_caixa = 'CP0004'")),
                     1);
    // The mark is taken back; its log row stays.
    EXPECT_DOUBLE_EQ(conta(QStringLiteral("select segunda_via from norta_pcp.lote_entrada where id_lote_entrada = "
                                          "14501")),
                     0);
}

} // namespace
