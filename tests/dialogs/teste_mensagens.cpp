// The operator messages (standard and label message) and the tare dialog, driven through their
// buttons and keys with the scripted operator recording what is shown and heard.
#include "common/tnumedit.h"
#include "dialogs/tf_impressaoetiquetasmensagem.h"
#include "dialogs/tf_impressaoetiquetastara.h"
#include "dialogs/tf_mensagempadrao.h"
#include "platform/ui/interacao.h"
#include "suporte/interacaoroteirizada.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Points the settings at a file of the test's own, with the error sound given (or left out).
class ConfiguracaoTemporaria {
public:
    // The file is named but not created. Until defineSomErro() writes it, the settings point at a
    // file that does not exist, which is itself one of the cases tested.
    ConfiguracaoTemporaria()
    {
        arquivo = pasta.filePath(QStringLiteral("saida.ini"));
        anterior = qgetenv("SAIDA_CONFIG");
        qputenv("SAIDA_CONFIG", arquivo.toUtf8());
    }
    // The variable belongs to the whole process, so the earlier value is put back for the tests
    // that follow.
    ~ConfiguracaoTemporaria() { qputenv("SAIDA_CONFIG", anterior); }

    void defineSomErro(const QString &somErro)
    {
        // The QFile closes when the method returns, so the text is on disk before a dialog reads
        // it.
        QFile ini(arquivo);
        ini.open(QIODevice::WriteOnly);
        ini.write(QStringLiteral("[sons]\nerro=%1\n").arg(somErro).toUtf8());
    }

    QString caminho(const QString &nome) const { return pasta.filePath(nome); }

private:
    QTemporaryDir pasta;
    QString arquivo;
    QByteArray anterior;
};

// One row of the sound table: whether the caller asks for the error sound, whether the configured
// file is there, and what should then be heard.
struct CasoMensagemPadrao {
    bool disparaSomErro;
    bool arquivoExiste;
    QStringList sonsEsperados; // "<arquivo>" stands for the configured file
};

class MensagemPadrao : public ::testing::TestWithParam<CasoMensagemPadrao> { };

TEST_P(MensagemPadrao, TextoFonteBotaoESom)
{
    const CasoMensagemPadrao caso = GetParam();
    ConfiguracaoTemporaria configuracao;
    const QString som = configuracao.caminho(QStringLiteral("Erro.wav"));
    // The file is left empty; its existence is what decides, because the scripted operator records
    // sounds instead of playing them.
    if (caso.arquivoExiste) {
        QFile wav(som);
        ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
    }
    // The path is configured in all three cases, so "file missing" differs from "file there" by
    // the file alone.
    configuracao.defineSomErro(som);

    InteracaoRoteirizada operador;
    QString texto;
    int tamanho = 0;
    bool soOk = false;
    // ExibeMensagemPadrao gives no access to its dialog, so the widgets are found by object name,
    // while the window is up and isVisible() means something.
    operador.passosModais << [&](QDialog &dialogo) {
        const auto *lblMsg = dialogo.findChild<QLabel *>(QStringLiteral("lblMsg"));
        texto = lblMsg->text();
        tamanho = lblMsg->font().pointSize();
        soOk = dialogo.findChild<QPushButton *>(QStringLiteral("btnOk"))->isVisible()
            && !dialogo.findChild<QPushButton *>(QStringLiteral("btnSim"))->isVisible()
            && !dialogo.findChild<QPushButton *>(QStringLiteral("btnNao"))->isVisible();
        QTest::keyClick(&dialogo, Qt::Key_Return); // the OK button is the default one
        return dialogo.result();
    };
    // The outer spaces must go and the carriage return must become a line feed, while the space
    // before the break stays, as the expected text shows.
    ExibeMensagemPadrao(QStringLiteral("  Não é possível iniciar a pesagem! \rSem ordem  "), 27, caso.disparaSomErro);

    EXPECT_EQ(operador.modaisExibidos, QStringList{QStringLiteral("F_MensagemPadrao")});
    EXPECT_EQ(texto, QStringLiteral("Não é possível iniciar a pesagem! \nSem ordem"));
    EXPECT_EQ(tamanho, 27);
    EXPECT_TRUE(soOk);
    QStringList esperados = caso.sonsEsperados;
    // The temporary path is unknown when the table of cases is built, so the placeholder is
    // replaced here.
    esperados.replaceInStrings(QStringLiteral("<arquivo>"), som);
    EXPECT_EQ(operador.sons, esperados);
}

// Without the request there is silence even though the file exists; with it, a missing file falls
// back to the beep.
INSTANTIATE_TEST_SUITE_P(Sons, MensagemPadrao,
                         ::testing::Values(CasoMensagemPadrao{false, true, {}},
                                           CasoMensagemPadrao{true, false, {QStringLiteral("beep")}},
                                           CasoMensagemPadrao{true, true, {QStringLiteral("<arquivo>")}}));

// A plain TEST can share this name because the parameterised suite is registered as
// Sons/MensagemPadrao.
TEST(MensagemPadrao, SemConfiguracaoUsaOCaminhoTradicionalEBipa)
{
    // defineSomErro() is not called, so there is no settings file at all.
    ConfiguracaoTemporaria configuracao;
    InteracaoRoteirizada operador;
    operador.passosModais << [](QDialog &dialogo) { return dialogo.result(); };
    ExibeMensagemPadrao(QStringLiteral("x"), 12, true);
    EXPECT_EQ(operador.sons, QStringList{QStringLiteral("beep")}); // C:\Work\Erro.wav is not here
}

// resultadoModal is what exibe() returns, and resultado is the code left in the message object.
// They differ: Sim and OK both return mrOk but leave 6 and 1.
struct CasoBotaoMensagem {
    const char *botao; // objectName, or "Esc"
    bool simNao;
    int resultadoModal;
    int resultado;
};

class MensagemEtiqueta : public ::testing::TestWithParam<CasoBotaoMensagem> { };

TEST_P(MensagemEtiqueta, CadaBotaoDaSeuResultadoECadaExibicaoToca)
{
    const CasoBotaoMensagem caso = GetParam();
    ConfiguracaoTemporaria configuracao;
    InteracaoRoteirizada operador;
    TF_ImpressaoEtiquetasMensagem mensagem;
    EXPECT_FALSE(mensagem.montagem_pallet);
    bool botoesCertos = false;
    operador.passosModais << [&](QDialog &dialogo) {
        // Either the single button or the pair is visible, never a mixture; this must be read
        // while the window is open.
        botoesCertos = mensagem.SpeedButton1->isVisible() == !caso.simNao
            && mensagem.SpeedButton2->isVisible() == caso.simNao && mensagem.SpeedButton3->isVisible() == caso.simNao;
        // Comparing two const char pointers with == would compare addresses, so one side is made a
        // QByteArray.
        if (QByteArray(caso.botao) == "Esc")
            QTest::keyClick(&dialogo, Qt::Key_Escape);
        else
            QTest::mouseClick(dialogo.findChild<QToolButton *>(QString::fromLatin1(caso.botao)), Qt::LeftButton);
        return dialogo.result();
    };
    const int modal = mensagem.exibe(QStringLiteral("Lote inválido"), 13, Qt::red, caso.simNao);

    EXPECT_TRUE(botoesCertos);
    EXPECT_EQ(modal, caso.resultadoModal);
    EXPECT_EQ(mensagem.resultado, caso.resultado);
    EXPECT_EQ(mensagem.Panel1->text(), QStringLiteral("Lote inválido"));
    EXPECT_EQ(mensagem.Panel1->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(mensagem.Panel1->font().pointSize(), 13);
    // One beep for one showing, although no settings file exists here.
    EXPECT_EQ(operador.sons, QStringList{QStringLiteral("beep")});
}

// Esc must answer exactly as SpeedButton3 does, with mrCancel and 7, so closing a question by key
// counts as No.
INSTANTIATE_TEST_SUITE_P(Botoes, MensagemEtiqueta,
                         ::testing::Values(CasoBotaoMensagem{"SpeedButton1", false, mrOk, 1},
                                           CasoBotaoMensagem{"SpeedButton2", true, mrOk, 6},
                                           CasoBotaoMensagem{"SpeedButton3", true, mrCancel, 7},
                                           CasoBotaoMensagem{"Esc", true, mrCancel, 7}));

// A message raised while another is open is not lost: it shows over it, its caller gets the
// operator's answer, and the first one's text and answer are its own.
TEST(MensagemEtiqueta, MensagemDuranteOutraApareceSobreElaComSuaResposta)
{
    ConfiguracaoTemporaria configuracao;
    InteracaoRoteirizada operador;
    TF_ImpressaoEtiquetasMensagem mensagem;
    int modalSegunda = -1, resultadoSegunda = -1;
    QString textoSegunda;
    operador.passosModais << [&](QDialog &primeira) {
        modalSegunda = mensagem.exibe(QStringLiteral("Imprimir mais uma?"), 13, QColor(), true);
        // The answer is copied at once, because closing the first message writes its own 1 into
        // the same field.
        resultadoSegunda = mensagem.resultado;
        EXPECT_EQ(mensagem.Panel1->text(), QStringLiteral("Lote inválido")) << "the first message stays";
        QTest::mouseClick(primeira.findChild<QToolButton *>(QStringLiteral("SpeedButton1")), Qt::LeftButton);
        return primeira.result();
    };
    operador.passosModais << [&](QDialog &segunda) {
        // The text is read from the window passed in, not from mensagem.Panel1, which still shows
        // the first message.
        textoSegunda = segunda.findChild<QLabel *>(QStringLiteral("Panel1"))->text();
        QTest::mouseClick(segunda.findChild<QToolButton *>(QStringLiteral("SpeedButton2")), Qt::LeftButton);
        return segunda.result();
    };
    const int modal = mensagem.exibe(QStringLiteral("Lote inválido"), 13);
    EXPECT_EQ(textoSegunda, QStringLiteral("Imprimir mais uma?"));
    EXPECT_EQ(modalSegunda, mrOk);
    EXPECT_EQ(resultadoSegunda, 6) << "Sim, as the operator answered";
    EXPECT_EQ(modal, mrOk);
    EXPECT_EQ(mensagem.resultado, 1);
    EXPECT_EQ(operador.modaisExibidos.size(), 2);
}

TEST(Tara, EnterConfirmaOValorDigitadoEEscCancela)
{
    InteracaoRoteirizada operador;
    TF_ImpressaoEtiquetasTara tara;
    operador.passosModais << [&](QDialog &dialogo) {
        tara.NumEdit2->setFocus();
        // The comma is the decimal separator, so "1,25" must be read as 1.25.
        QTest::keyClicks(tara.NumEdit2, QStringLiteral("1,25"));
        QTest::keyClick(tara.NumEdit2, Qt::Key_Return);
        return dialogo.result();
    };
    // The same object is shown a second time, so Esc has to give mrCancel even though the previous
    // run ended in mrOk.
    operador.passosModais << [&](QDialog &dialogo) {
        QTest::keyClick(tara.NumEdit2, Qt::Key_Escape);
        return dialogo.result();
    };
    EXPECT_EQ(ExibeModal(tara), mrOk);
    EXPECT_DOUBLE_EQ(tara.NumEdit2->Value(), 1.25);
    EXPECT_EQ(tara.NumEdit2->Decimals(), 3);
    EXPECT_EQ(ExibeModal(tara), mrCancel);
    EXPECT_EQ(tara.windowTitle(), QStringLiteral("Informe a Tara..."));
}

} // namespace
