#pragma once
// The search dialog configured through a record: as TF_PesquisaGlobal5, and it can return several
// rows (a "SEL" column of the statement marks the chosen ones) and narrow the rows to active or
// inactive ones by a 0/1 column.
#include "common/tf_pesquisaglobal5.h"

#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

class ModeloSelecao;
class QCheckBox;
class QFrame;

struct TParametrosPesquisa {
    QString Sql;
    QVariant ResultField = 1;
    QVariant DefaultField = 2;
    QVariant DefaultOperator = 3;
    // The 0/1 active-flag column; empty: "ATIVO" when the result has it, else none.
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
    // The values of the binds of Sql, as in TF_PesquisaGlobal5::Open.
    QVariantMap valores;
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr);

    // Read by the next Open, and back to its defaults after it.
    TParametrosPesquisa parametrosPesquisa;

    // The result values (as text) of the chosen rows: with multiple selection every row marked in
    // "SEL" (or the only row), otherwise the current row's; no list when the operator cancels.
    std::optional<QStringList> Open();

    QFrame *PanelSituacao;
    QCheckBox *CheckAtivos;
    QCheckBox *CheckInativos;
    QToolButton *B_SelecionaTodos;
    QToolButton *B_SelecionaNenhum;
    QToolButton *B_InverteSelecao;

public slots:
    void B_SelecionaTodosClick();
    void B_SelecionaNenhumClick();
    void B_InverteSelecaoClick();
    void CheckSituacaoClick();

    void DBGrid1DblClick(const QModelIndex &indice) override;

protected:
    QString linhaCondicao(const QString &predicado) override;

private:
    void defineColunaAtivo(const QString &nome);
    void marcaTodas(const std::function<bool(bool)> &novaMarca);
    QStringList escolhidos(int coluna);

    ModeloSelecao *modeloSelecao;
    QString colunaAtivo; // as the result names it; empty: no active-flag filter
    bool multipla = false;
};

extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;
