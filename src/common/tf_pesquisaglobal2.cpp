/*
 * Offers the TF_PesquisaGlobal5 search with its own operator order and no first ordering.
 * DefaultOperator counts in the list passed here, so 1 means "Contendo", where the base's own list
 * has "Iniciado".
 */
#include "common/tf_pesquisaglobal2.h"

#include <QToolButton>

TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent)
    : TF_PesquisaGlobal5({QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                          QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"),
                          QStringLiteral(">="), QStringLiteral("<>")},
                         parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    B_Localiza->setText(QStringLiteral(QT_TR_NOOP("&Pesquisar")));
    // Affects the column list only; the grid still hides ROWID.
    listaMantemRowid = true;
}

void TF_PesquisaGlobal2::Open(const QString &sql, int ResultField, QVariant &resultado, pgStyle Style,
                              int DefaultOperator, int DefaultField, const QVariantMap &valores)
{
    TF_PesquisaGlobal5::Open(sql, ResultField, resultado, QString(), Style, DefaultOperator, DefaultField, valores);
}
