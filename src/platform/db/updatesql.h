#pragma once
// The statements that write a cached row back: insert, modify and delete. Their parameters are
// field names (the row's values) and OLD_<field> (the values the row had when read).
#include <QStringList>
#include <QVariantList>

class Database;

enum class TipoAtualizacao { Inclusao, Alteracao, Exclusao };

class UpdateSQL {
public:
    QStringList InsertSQL;
    QStringList ModifySQL;
    QStringList DeleteSQL;

    void aplica(Database &database, TipoAtualizacao tipo, const QStringList &campos, const QVariantList &valores,
                const QVariantList &originais) const;
};
