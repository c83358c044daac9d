// Main of every test program: a Qt application on the offscreen platform and, when the program
// asks for one (SAIDA_TESTE_BANCO defined), a fresh database for the whole run.
#include "suporte/bancoteste.h"

#include <QApplication>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {
class AmbienteBanco : public ::testing::Environment {
public:
    // SAIDA_TESTE_BANCO=1: "Data_Base" adopts the host connection; 2: the test builds its own.
    void SetUp() override { BancoTeste::cria(qEnvironmentVariable("SAIDA_TESTE_BANCO") != QLatin1StringView("2")); }
    void TearDown() override { BancoTeste::destroi(); }
};
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A zone other than the server's, so that date-time tests prove the wall clock survives.
    if (qEnvironmentVariableIsEmpty("TZ")) {
        qputenv("TZ", "America/Sao_Paulo");
        tzset();
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsSet("SAIDA_TESTE_BANCO"))
        ::testing::AddGlobalTestEnvironment(new AmbienteBanco);
    return RUN_ALL_TESTS();
}
