#pragma once
// An error of the database or of a dataset. what() is the text the operator's error dialog
// translates: for a server error, the server's own message.
#include <QSqlError>
#include <QString>
#include <stdexcept>

class ErroBanco : public std::runtime_error {
public:
    explicit ErroBanco(const QString &mensagem, QString codigoNativo = {})
        : std::runtime_error(mensagem.toStdString()), codigo(std::move(codigoNativo))
    { }

    // The server's own text when there is one, else Qt's.
    static ErroBanco de(const QSqlError &erro)
    {
        const QString texto = erro.databaseText().isEmpty() ? erro.text() : erro.databaseText();
        return ErroBanco(texto.trimmed(), erro.nativeErrorCode());
    }

    QString mensagem() const { return QString::fromStdString(what()); }
    // SQLSTATE on PostgreSQL, ORA number on Oracle; empty for dataset errors.
    const QString &codigoNativo() const { return codigo; }

private:
    QString codigo;
};
