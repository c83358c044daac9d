#pragma once
#include "platform/db/dialeto.h"

// The production database: statements go as written, values bound by name.
class DialetoOracle : public Dialeto {
public:
    InstrucaoTraduzida traduz(const QString &sql, const TiposParametros &tipos) override;
    QVariant valorBind(TipoParametro tipo, const QVariant &valor) const override;
    void preparaSessao(QSqlDatabase &conexao) const override;
    bool emTransacao(QSqlDatabase &conexao) const override;
    void habilitaPapel(QSqlDatabase &conexao, const QString &papel, const QString &senha) override;
};
