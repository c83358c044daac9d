#pragma once
#include "platform/db/catalogopostgres.h"
#include "platform/db/dialeto.h"

#include <QCache>
#include <QMutex>
#include <QSet>
#include <memory>

// The development server (PostgreSQL with orafce) running the production statements' own text.
class DialetoPostgres : public Dialeto {
public:
    DialetoPostgres();

    InstrucaoTraduzida traduz(const QString &sql, const TiposParametros &tipos) override;
    QVariant valorBind(TipoParametro tipo, const QVariant &valor) const override;
    void preparaSessao(QSqlDatabase &conexao) const override;
    bool emTransacao(QSqlDatabase &conexao) const override;
    bool conexaoPerdida(QSqlDatabase &conexao) const override;
    bool sessaoOciosaIntacta(QSqlDatabase &conexao) const override;
    void acordaSessao(QSqlDatabase &conexao) const override;
    void esperaSessaoAcordada(QSqlDatabase &conexao) const override;
    void habilitaPapel(QSqlDatabase &conexao, const QString &papel, const QString &senha) override;
    bool precisaSavepoint() const override { return true; }
    QString nomeColuna(const QString &nome) const override;
    void preparaObjetos(QSqlDatabase &conexao, const InstrucaoTraduzida &instrucao) override;
    bool objetoPerdido(const QSqlError &erro, const InstrucaoTraduzida &instrucao) override;
    bool preparacaoVencida(const QSqlError &erro) const override;

    // The connection whose catalogue answers the translator's questions (set by the owner).
    void defineConexao(QSqlDatabase *conexao) { conexaoCatalogo = conexao; }
    // Clones of one database share the translations and the catalogue.
    std::unique_ptr<DialetoPostgres> irmao() const;

    // Session setting holding the decimal and group characters (NLS_NUMERIC_CHARACTERS), which
    // devdb's conversions read; "," then "." for ',.'.
    static constexpr const char *kCaracteresNumericos = "nls.numeric_characters";

private:
    struct Compartilhado {
        QMutex trava;
        QCache<QString, InstrucaoTraduzida> traducoes{2000};
        CatalogoPostgres catalogo;
        QString caracteresNumericos; // of the main connection, for its clones
    };
    explicit DialetoPostgres(std::shared_ptr<Compartilhado> compartilhado);
    void preparaCaracteresNumericos(QSqlDatabase &conexao) const;

    std::shared_ptr<Compartilhado> comum;
    QSqlDatabase *conexaoCatalogo = nullptr;
    QSet<QString> criados; // temporary functions of this connection
};
