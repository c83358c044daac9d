// The port dialog of the graphics packages, headless, through its OK button's handler: the port
// chosen before is offered, a choice replaces the file, an empty choice is refused.
#include "dialogs/tf_portaimpressao.h"
#include "suporte/interacaoroteirizada.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Takes the port dialog through one accepted and one refused choice, comparing the port file, the
// dialog's result and the messages shown. Each test has its own temporary folder, so it starts
// with no port file. conteudo() gives an empty array for a file it cannot open, so a missing file
// fails the comparison.
QByteArray conteudo(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(PortaImpressaoDialogo, EscolhaGravadaEOferecidaDeNovo)
{
    InteracaoRoteirizada operador;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("PORT.INI"));
    {
        TF_PortaImpressao dialogo(nullptr, arquivo);
        dialogo.ComboBox1->setEditText(QStringLiteral("LPT2"));
        dialogo.b_OKClick();
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    }
    EXPECT_EQ(conteudo(arquivo), QByteArray("[PORTA] LPT2"));

    // The first dialog is already destroyed, so LPT2 is expected to come back from the file.
    TF_PortaImpressao deNovo(nullptr, arquivo);
    EXPECT_EQ(deNovo.ComboBox1->currentText(), QStringLiteral("LPT2"));
    EXPECT_TRUE(operador.mensagens.isEmpty());
}

TEST(PortaImpressaoDialogo, EscolhaVaziaRecusada)
{
    InteracaoRoteirizada operador;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("PORT.INI"));
    TF_PortaImpressao dialogo(nullptr, arquivo);
    dialogo.ComboBox1->setEditText(QString());
    dialogo.b_OKClick();
    EXPECT_NE(dialogo.result(), QDialog::Accepted);
    ASSERT_EQ(operador.mensagens.size(), 1);
    EXPECT_EQ(operador.mensagens[0].texto, QStringLiteral("A porta de impressão não foi selecionada!"));
    // The refusal must come before the file is written, or an empty port would be left behind.
    EXPECT_FALSE(QFile::exists(arquivo));
}

} // namespace
