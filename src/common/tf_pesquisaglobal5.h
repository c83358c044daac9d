#pragma once
// The search dialog of the terminal's operations: the rows of any statement in a grid, narrowed by
// a word search on one of its columns, re-sorted by a click on a column title; the operator's
// choice gives back one value of the chosen row. The statement it runs is the caller's wrapped as
//   SELECT * FROM (
//   <the caller's statement>
//   )
//   /* Clausula WHERE */
//   [the word search's condition]
//   /* Clausula ORDER BY */
//   [the ordering]
// The search value and the caller's own values travel as binds; only column names of the result
// (quoted) and the dialog's own operators become text.
#include "common/formulariopesquisa.h"

#include <QStringList>
#include <QVariantMap>

#include <optional>

class QComboBox;
class QRadioButton;

enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

class TF_PesquisaGlobal5 : public FormularioPesquisa {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);

    // Shows the rows of `sql` and returns when the dialog closes: `resultado` is the value of
    // column ResultField (1-based) of the chosen row when the operator confirmed, else null.
    // OrderField (may be empty) orders the first showing; DefaultOperator and DefaultField
    // (1-based) are the operator and column the word search starts with. `valores` are the
    // values of the binds of `sql` (a QString binds as text, double as a float, int as an
    // integer, QDate/QDateTime as a date/date-time, a null QVariant as null), applied at every
    // opening. A statement that fails raises out of here.
    void Open(const QString &sql, int ResultField, QVariant &resultado, const QString &OrderField, pgStyle Style,
              int DefaultOperator, int DefaultField, const QVariantMap &valores = {});

    QComboBox *ComboBox1; // the result's columns
    QComboBox *ComboBox2; // the operators
    QRadioButton *RadioMaiuscula;
    QRadioButton *RadioMinuscula;
    QRadioButton *RadioIdentico;

    static const QString kMarcaWhere;
    static const QString kMarcaOrderBy;
    // The bind that carries the search value.
    static const QString kBindBusca;

public slots:
    void B_LocalizaClick() override;
    void DBGrid1TitleClick(int coluna);

protected:
    TF_PesquisaGlobal5(const QStringList &operadores, QWidget *parent);

    // Open's steps before the dialog shows: the statement opened, the word search offered or not.
    void preparaPesquisa(const QString &sql, const QString &OrderField, pgStyle Style, int DefaultOperator,
                         int DefaultField, const QVariantMap &valores);
    // The condition line for a word-search predicate (none yet: empty); an empty line is no line.
    virtual QString linhaCondicao(const QString &predicado);
    // Puts the condition line between the marks and reopens.
    void aplicaCondicao(const QString &linha);
    // Reopens `Query` with the caller's values and the search value bound.
    void abreQuery();

    bool listaMantemRowid = false;
    QString predicadoAtual; // the word search in force; empty before the first

private:
    // The predicate the search controls ask for, with the value it binds.
    std::pair<QString, QString> predicadoBusca();
    bool colunaDeTexto(const QString &nome);

    QVariantMap valoresChamador;
    std::optional<QString> valorBusca;
};

extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
