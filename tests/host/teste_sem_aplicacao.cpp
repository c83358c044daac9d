// A host with no Qt application of its own: the library makes one at its load and keeps it for
// as long as a window of the library exists. Its own main: no application object before the test.
#include "host/biblioteca.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(HostSemAplicacao, AAplicacaoDaBibliotecaSobreviveAsJanelasAbertas)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    Biblioteca::carrega();
    ASSERT_NE(QCoreApplication::instance(), nullptr) << "the library made the application object";
    QPointer<QWidget> janela = new QWidget;
    janela->show();
    Biblioteca::encerra();
    EXPECT_NE(QCoreApplication::instance(), nullptr) << "a window of the library still exists";
    ASSERT_FALSE(janela.isNull());
    janela->close();
    delete janela.data();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
