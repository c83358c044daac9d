#pragma once
// The older search dialog: as TF_PesquisaGlobal5 without a first ordering, with "Contendo" first
// among the operators, a "&Pesquisar" button, and ROWID kept in the column list.
#include "common/tf_pesquisaglobal5.h"

class TF_PesquisaGlobal2 : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);

    void Open(const QString &sql, int ResultField, QVariant &resultado, pgStyle Style, int DefaultOperator,
              int DefaultField, const QVariantMap &valores = {});
};

extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
