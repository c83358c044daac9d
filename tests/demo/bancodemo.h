#pragma once
// The demo database erp as the demo's operator, adopted by "Data_Base" for a whole suite: the base
// of the demo's tests, over a plain or a parameterised test. Without the database every test of
// the suite is skipped after the suite's failure says why.
#include "platform/db/database.h"
#include "suporte/bancoteste.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <gtest/gtest.h>

#include <memory>

inline const QString kOperadorDemo = QStringLiteral("OPERADOR");

template <typename Base>
class NaDemo : public Base {
protected:
    static constexpr const char *kConexao = "demo";

    static void SetUpTestSuite()
    {
        QSqlDatabase host = BancoTeste::conexaoLocal(QLatin1String(kConexao), QStringLiteral("erp"), kOperadorDemo);
        if (!host.open())
            FAIL() << "the demo database erp as OPERADOR (scripts/devdb start builds it): "
                   << host.lastError().text().toStdString();
        banco = std::make_unique<Database>();
        banco->adota(QLatin1String(kConexao));
    }

    static void TearDownTestSuite()
    {
        banco.reset();
        QSqlDatabase::database(QLatin1String(kConexao), false).close();
        QSqlDatabase::removeDatabase(QLatin1String(kConexao));
    }

    void SetUp() override
    {
        if (!banco)
            GTEST_SKIP() << "no connection to erp";
    }

    static inline std::unique_ptr<Database> banco;
};
