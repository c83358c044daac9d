// The label conference on the development server: the internal labels of a box checked against
// the length, the labels already read, the product of the first label, the order item and the
// internal-label table; a label packed into another box names that box; a typed QR code yields its
// 22 digits; Cancel asks before giving up the labels read; the station's serial reader is the
// dialog's while it shows, and its codes are not typed.
#include "estacaoleitor.h"

#include "dialogs/terminalconferencia.h"
#include "dialogs/tf_impressaoetiquetaconferencia.h"
#include "platform/db/query.h"
#include "platform/devices/portaserial.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"
#include "suporte/bancoteste.h"
#include "suporte/interacaoroteirizada.h"
#include "suporte/pseudoterminal.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <utility>

namespace {

class TerminalDeTeste : public TerminalConferencia {
public:
    TerminalDeTeste()
    {
        qEtq.setSQL(QStringLiteral("SELECT CAST(NULL AS VARCHAR(22)) CODBAR_ETIQUETA, CAST(NULL AS NUMERIC) ID, "
                                   "CAST(NULL AS NUMERIC) CODIGO_PRODUTO FROM DUAL WHERE 1 = 2"));
        qEtq.CachedUpdates = true;
        qEtq.Open();
    }

    Query &etiquetasLidas() override { return qEtq; }
    QVariant empresaLinha() const override { return 1; }
    void zeraPecas() override { pecasZeradas = true; }
    void limpaEtiquetaInternaLida() override { ++limpezas; }

    QStringList lidas()
    {
        QStringList codigos;
        for (qEtq.First(); !qEtq.Eof(); qEtq.Next())
            codigos << qEtq.FieldByName(QStringLiteral("CODBAR_ETIQUETA")).AsString();
        return codigos;
    }

    Query qEtq;
    bool pecasZeradas = false;
    int limpezas = 0;
};

// Internal labels of order item 16013: product 1603, sequences 1 to 3 free and 4 packed into a
// box; one of product 1604; one of another item.
const QString kLivre1 = QStringLiteral("0000016013000016030001");
const QString kLivre2 = QStringLiteral("0000016013000016030002");
const QString kLivre3 = QStringLiteral("0000016013000016030003");
const QString kEmbalada = QStringLiteral("0000016013000016030004");
const QString kOutroProduto = QStringLiteral("0000016013000016040001");
const QString kOutroItem = QStringLiteral("0000016099000016030001");
const QString kDesconhecida = QStringLiteral("0000016013000016039999");

class Conferencia : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static bool semeado = false; // every suite of cases derived from this one comes here
        if (std::exchange(semeado, true))
            return;
        BancoTeste::executa(QStringLiteral(R"SQL(
INSERT INTO norta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, producao)
  VALUES (16080, '0016080007', NULL, 10, 1);
INSERT INTO norta_pcp.etiqueta_interna (id_etiqueta_interna, id_lote_entrada, codigo_barra) VALUES
  (16801, NULL, '0000016013000016030001'),
  (16802, NULL, '0000016013000016030002'),
  (16803, NULL, '0000016013000016030003'),
  (16804, 16080, '0000016013000016030004'),
  (16805, NULL, '0000016013000016040001'),
  (16806, NULL, '0000016099000016030001');
)SQL"));
    }

    void SetUp() override
    {
        dialogo.vIdItemTabelaPCP = 16013;
        for (int i = 0; i < 10; ++i)
            operador.passosModais << [this](QDialog &mensagem) {
                if (const auto *texto = mensagem.findChild<QLabel *>(QStringLiteral("lblMsg")))
                    mensagens << texto->text();
                return 1;
            };
    }

    // The code in the field and the field left.
    void le(const QString &codigo)
    {
        dialogo.edtCodBarManual->setText(codigo);
        executaHandler([this] { dialogo.edtCodBarManualExit(); });
    }

    InteracaoRoteirizada operador;
    TerminalDeTeste terminal;
    TF_ImpressaoEtiquetaConferencia dialogo{terminal};
    QStringList mensagens;
};

// The first label is taken whatever its product; every later one must carry the same. Accepted
// labels carry their internal label's id and their product; the counter follows.
TEST_F(Conferencia, PrimeiraEtiquetaDefineOProduto)
{
    le(kOutroProduto);
    le(kLivre1);
    EXPECT_EQ(
        mensagens,
        QStringList{QStringLiteral("Etiqueta pertence ao produto (00001603), diferente do produto da produção!")});
    EXPECT_EQ(terminal.lidas(), QStringList{kOutroProduto});
    terminal.qEtq.First();
    EXPECT_DOUBLE_EQ(terminal.qEtq.FieldByName(QStringLiteral("ID")).AsFloat(), 16805);
    EXPECT_DOUBLE_EQ(terminal.qEtq.FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsFloat(), 1604);
    EXPECT_EQ(dialogo.lblLidas->text(), QStringLiteral("001"));
    EXPECT_TRUE(dialogo.edtCodBarManual->text().isEmpty());
    EXPECT_EQ(terminal.limpezas, 2) << "the product field's digits are forgotten after every code";
}

struct CasoRecusa {
    const char *nome;
    QString codigo;
    const char *mensagem;
};

void PrintTo(const CasoRecusa &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

class RecusaConferencia : public Conferencia, public ::testing::WithParamInterface<CasoRecusa> { };

// After a first label of product 1603, each refused code leaves the list as it was.
TEST_P(RecusaConferencia, CodigoRecusadoComSuaMensagem)
{
    le(kLivre1);
    ASSERT_TRUE(mensagens.isEmpty()) << mensagens.join(QLatin1Char('|')).toStdString();
    le(GetParam().codigo);
    EXPECT_EQ(mensagens, QStringList{QString::fromUtf8(GetParam().mensagem)});
    EXPECT_EQ(terminal.lidas(), QStringList{kLivre1});
    EXPECT_EQ(dialogo.lblLidas->text(), QStringLiteral("001"));
    EXPECT_TRUE(dialogo.edtCodBarManual->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Codigos, RecusaConferencia,
    ::testing::Values(
        CasoRecusa{"curto", QStringLiteral("000001601300001603000"),
                   "Código de Barras Inválido, deverá possuir 22 posições!"},
        CasoRecusa{"longo", kLivre2 + QStringLiteral("9"), "Código de Barras Inválido, deverá possuir 22 posições!"},
        CasoRecusa{"repetido", kLivre1, "Etiqueta já Lida!"},
        CasoRecusa{"outroProduto", kOutroProduto,
                   "Etiqueta pertence ao produto (00001604), diferente do produto da produção!"},
        CasoRecusa{"outroItem", kOutroItem, "Etiqueta Lida não pertence a ordem de Produção Selecionada !"},
        CasoRecusa{"desconhecida", kDesconhecida, "Etiqueta Interna não encontrada!"},
        CasoRecusa{"embaladaEmOutraCaixa", kEmbalada,
                   "Etiqueta interna já foi lida já na montagem da caixa ( 0016080007)!"}),
    [](const ::testing::TestParamInfo<CasoRecusa> &info) { return std::string(info.param.nome); });

// A code already in the list is refused from the list alone: the table is not asked, so a label
// gone from it meanwhile still reads as already read.
TEST_F(Conferencia, RepetidaRecusadaAntesDoBanco)
{
    le(kLivre3);
    BancoTeste::executa(QStringLiteral("DELETE FROM norta_pcp.etiqueta_interna WHERE id_etiqueta_interna = 16803"));
    le(kLivre3);
    BancoTeste::executa(QStringLiteral("INSERT INTO norta_pcp.etiqueta_interna (id_etiqueta_interna, codigo_barra) "
                                       "VALUES (16803, '0000016013000016030003')"));
    EXPECT_EQ(mensagens, QStringList{QStringLiteral("Etiqueta já Lida!")});
    EXPECT_EQ(terminal.lidas(), QStringList{kLivre3});
}

// A keyboard reader types a QR code with text around the label: the field keeps exactly its 22
// digits and Enter checks them.
TEST_F(Conferencia, QRCodeDigitadoDaOsSeus22Digitos)
{
    operador.passosModais.prepend([&](QDialog &) {
        dialogo.TimerLeitorUSB->setInterval(600000); // the keys are not timed here
        dialogo.edtCodBarManual->setFocus();
        QTest::keyClicks(dialogo.edtCodBarManual,
                         QStringLiteral("HTTP://QR.COM/?ETQ=") + kLivre2 + QStringLiteral("&LOTE=77"));
        EXPECT_EQ(dialogo.edtCodBarManual->text(), kLivre2);
        QTest::keyClick(dialogo.edtCodBarManual, Qt::Key_Return);
        QApplication::setActiveWindow(&dialogo);
        QTest::keyClick(dialogo.edtCodBarManual, Qt::Key_F5);
        return dialogo.result();
    });
    EXPECT_EQ(ExibeModal(dialogo), mrOk);
    EXPECT_TRUE(dialogo.vConfirmado);
    EXPECT_EQ(terminal.lidas(), QStringList{kLivre2});
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(QLatin1Char('|')).toStdString();
}

// The keyboard reader's time runs out: the field and the QR digits collected are wiped, so the
// next scan is not mixed with what is left of the last one.
TEST_F(Conferencia, TempoDoLeitorEsgotadoApagaOCampoEOQRCode)
{
    for (const QChar tecla : QStringLiteral("=00000160130000"))
        if (dialogo.edtCodBarManualKeyPress(tecla))
            dialogo.edtCodBarManual->insert(QString(tecla));
    EXPECT_TRUE(dialogo.v_lerQRCODE());
    dialogo.TimerLeitorUSBTimer();
    EXPECT_TRUE(dialogo.edtCodBarManual->text().isEmpty());
    EXPECT_TRUE(dialogo.v_QRCODE().isEmpty());
    for (const QChar tecla : QStringLiteral("X=") + kLivre1 + QStringLiteral("&"))
        if (dialogo.edtCodBarManualKeyPress(tecla))
            dialogo.edtCodBarManual->insert(QString(tecla));
    EXPECT_EQ(dialogo.edtCodBarManual->text(), kLivre1);
}

// Cancel with labels read asks first: No keeps the dialog and the labels, Yes zeroes the pieces.
// Nothing is confirmed either way.
TEST_F(Conferencia, CancelarPerguntaAntesDeDescartarAsLidas)
{
    le(kLivre1);
    operador.respostas << mrNo << mrYes;
    dialogo.SpeedButton1Click();
    EXPECT_NE(dialogo.result(), mrCancel);
    EXPECT_FALSE(terminal.pecasZeradas);
    dialogo.SpeedButton1Click();
    EXPECT_EQ(dialogo.result(), mrCancel);
    EXPECT_TRUE(terminal.pecasZeradas);
    EXPECT_FALSE(dialogo.vConfirmado);
    ASSERT_EQ(operador.mensagens.size(), 2);
    EXPECT_EQ(operador.mensagens.first().texto,
              QStringLiteral("Essa operação cancela todas as etiqueta lidas, deseja continuar?"));
}

// Esc leaves at once, without the question, and confirms nothing.
TEST_F(Conferencia, EscFechaSemPerguntar)
{
    le(kLivre1);
    operador.passosModais.prepend([&](QDialog &) {
        QApplication::setActiveWindow(&dialogo);
        QTest::keyClick(dialogo.edtCodBarManual, Qt::Key_Escape);
        return dialogo.result();
    });
    EXPECT_EQ(ExibeModal(dialogo), mrCancel);
    EXPECT_TRUE(operador.mensagens.isEmpty());
    EXPECT_FALSE(terminal.pecasZeradas);
    EXPECT_FALSE(dialogo.vConfirmado);
}

// The code field takes typed codes unless the station's reader is a serial one (whose codes
// arrive as packets); the serial reader's port is open from the showing to the closing.
struct CasoLeitor {
    const char *nome;
    const char *tipo;
    int semPortaSerial;
    bool somenteLeitura;
};

class TipoDeLeitor : public Conferencia, public ::testing::WithParamInterface<CasoLeitor> { };

TEST_P(TipoDeLeitor, CampoDoCodigoEPortaDoLeitor)
{
    const CasoLeitor &caso = GetParam();
    PseudoTerminal dispositivo;
    EstacaoLeitor estacao(QString::fromLatin1(caso.tipo), dispositivo.caminho(), QString(), QStringLiteral("\r\n"),
                          caso.semPortaSerial);
    dialogo.show();
    EXPECT_EQ(dialogo.edtCodBarManual->isReadOnly(), caso.somenteLeitura);
    const bool serial = caso.tipo == std::string("S") && caso.semPortaSerial == 0;
    EXPECT_EQ(dialogo.ComPortLeitor->Connected(), serial);
    EXPECT_TRUE(operador.mensagens.isEmpty()) << operador.mensagens.first().texto.toStdString();
    dialogo.SpeedButton2Click();
    EXPECT_FALSE(dialogo.ComPortLeitor->Connected()) << "closed with the dialog";
}

INSTANTIATE_TEST_SUITE_P(Leitores, TipoDeLeitor,
                         ::testing::Values(CasoLeitor{"Serial", "S", 0, true}, CasoLeitor{"Teclado", "T", 0, false},
                                           CasoLeitor{"TerminalSemPortaSerial", "S", 1, false}),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// A label scanned by the serial reader, between the station's texts, is checked and read.
TEST_F(Conferencia, LeitorSerialLeAEtiqueta)
{
    PseudoTerminal dispositivo;
    EstacaoLeitor estacao(QStringLiteral("S"), dispositivo.caminho(), QStringLiteral("\x02"), QStringLiteral("\r\n"));
    dialogo.show();
    ASSERT_TRUE(dialogo.ComPortLeitor->Connected());
    dispositivo.escreve("\x02" + kLivre1.toLatin1() + "\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !terminal.lidas().isEmpty(); }, 5000))
        << mensagens.join('|').toStdString();
    EXPECT_EQ(terminal.lidas(), QStringList{kLivre1});
    EXPECT_FALSE(dialogo.ComPortLeitor->DescartaNulos) << "the reader's steps around the code ended";
    EXPECT_TRUE(dialogo.edtCodBarManual->text().isEmpty());
}

} // namespace
