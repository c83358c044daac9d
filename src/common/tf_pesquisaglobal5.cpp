/*
 * Wraps the caller's statement in an outer SELECT and lets the operator filter and order it from
 * the dialog. Two marker lines split the outer statement: a search rewrites what stands between
 * them, a click on a column title rewrites what follows the second, and neither disturbs the
 * other. Both then go through abreQuery, which binds the caller's values and the search value
 * again. Open prepares and opens the query first, shows the dialog, and reads the result before
 * the query closes.
 */
#include "common/tf_pesquisaglobal5.h"

#include "common/cursorespera.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>

TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;

// The markers are found by comparing whole lines of Query.SQL, so each must stay alone on its
// line. To the database they are plain comments.
const QString TF_PesquisaGlobal5::kMarcaWhere = QStringLiteral("/* Clausula WHERE */");
const QString TF_PesquisaGlobal5::kMarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");
const QString TF_PesquisaGlobal5::kBindBusca = QStringLiteral("VALOR_PESQUISA");

namespace {

// An operator of the list: how it compares and what surrounds the search value.
struct Operador {
    const char *nome;
    const char *comparacao;
    const char *antes;
    const char *depois;
};

// The names must equal the texts in ComboBox2, because the lookup goes by name; that lets a
// descendant list the operators in another order.
const Operador kOperadores[] = {
    {"Iniciado", "LIKE", "", "%"},
    {"Finalizado", "LIKE", "%", ""},
    {"Contendo", "LIKE", "%", "%"},
    {"=", "=", "", ""},
    {"<", "<", "", ""},
    {"<=", "<=", "", ""},
    {">", ">", "", ""},
    {">=", ">=", "", ""},
    {"<>", "<>", "", ""},
};

const Operador &operadorDe(const QString &nome)
{
    for (const Operador &operador : kOperadores)
        if (nome == QLatin1StringView(operador.nome))
            return operador;
    // An empty or unknown name falls back to "Contendo", the third row, so moving the rows would
    // change this default.
    return kOperadores[2];
}

// DefaultOperator counts in this order from 1: 1 is "Iniciado" and 3 is "Contendo".
const QStringList kOperadores5 = {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                                  QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
                                  QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent) : TF_PesquisaGlobal5(kOperadores5, parent) { }

TF_PesquisaGlobal5::TF_PesquisaGlobal5(const QStringList &operadores, QWidget *parent) : FormularioPesquisa(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(operadores);
    RadioMaiuscula = new QRadioButton(QStringLiteral(QT_TR_NOOP("&Maiúsculas")), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral(QT_TR_NOOP("Mi&núsculas")), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral(QT_TR_NOOP("&Idêntico")), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    for (QWidget *controle :
         {static_cast<QWidget *>(ComboBox1), static_cast<QWidget *>(ComboBox2), static_cast<QWidget *>(RadioMaiuscula),
          static_cast<QWidget *>(RadioMinuscula), static_cast<QWidget *>(RadioIdentico)})
        layoutPainel->addWidget(controle);

    conecta(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int coluna) { DBGrid1TitleClick(coluna); });
}

void TF_PesquisaGlobal5::Open(const QString &sql, int ResultField, QVariant &resultado, const QString &OrderField,
                              pgStyle Style, int DefaultOperator, int DefaultField, const QVariantMap &valores)
{
    resultado = QVariant();
    // Placed before the preparation, so the query is also closed if opening it throws; the result
    // is read before this runs.
    const auto fecha = qScopeGuard([this] { Query.Close(); });
    preparaPesquisa(sql, OrderField, Style, DefaultOperator, DefaultField, valores);
    if (ExibeModal(*this) == mrOk)
        resultado = valorAtual(ResultField - 1);
}

void TF_PesquisaGlobal5::preparaPesquisa(const QString &sql, const QString &OrderField, pgStyle Style,
                                         int DefaultOperator, int DefaultField, const QVariantMap &valores)
{
    Query.Close();
    // For OrderField NOME the lines are SELECT * FROM (, the caller's statement, ), the two
    // markers and ORDER BY "NOME". The outer SELECT lets conditions name the result columns
    // whatever the inner statement looks like.
    QStringList linhas{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"), kMarcaWhere, kMarcaOrderBy};
    if (!OrderField.trimmed().isEmpty())
        linhas << QStringLiteral("ORDER BY ") + identificador(OrderField.trimmed());
    Query.SQL = linhas;
    valoresChamador = valores;
    // A new statement starts without the last search, so the first opening has no condition and no
    // search value to bind.
    valorBusca.reset();
    predicadoAtual.clear();
    abreQuery();

    if (Style == pgWordSearch) {
        ComboBox1->clear();
        // Comes after abreQuery because the names are those of the opened result.
        ComboBox1->addItems(Query.nomesCampos());
        // Chosen before ROWID leaves the list, so the default counts the statement's columns.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        // Goes from the end, so removing an entry does not shift those still to be checked.
        for (int i = ComboBox1->count() - 1; i >= 0 && !listaMantemRowid; --i)
            if (ehRowid(ComboBox1->itemText(i)))
                ComboBox1->removeItem(i);
        // A DefaultOperator of 0 gives index -1, which selects nothing, and operadorDe then uses
        // "Contendo".
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    ofereceBusca(Style == pgWordSearch);
}

// All values are bound again at each opening, since the statement text may have changed since the
// last one.
void TF_PesquisaGlobal5::abreQuery()
{
    Query.Close();
    for (auto valor = valoresChamador.cbegin(); valor != valoresChamador.cend(); ++valor)
        Query.ParamByName(valor.key()).setValue(valor.value());
    // The parameter is in the statement only after a search, so it is bound only then.
    if (valorBusca)
        Query.ParamByName(kBindBusca).setAsString(*valorBusca);
    Query.Open();
}

// A field that is not found counts as text, so no conversion is put around its name.
bool TF_PesquisaGlobal5::colunaDeTexto(const QString &nome)
{
    const Campo *campo = Query.FindField(nome);
    return !campo || campo->DataType().id() == QMetaType::QString;
}

// For a numeric column PRECO with "Iniciado", upper case and the text 12, the predicate is
// Upper(TO_CHAR("PRECO")) LIKE :VALOR_PESQUISA and the value is "12%". The typed text travels as a
// bound value and does not enter the SQL.
std::pair<QString, QString> TF_PesquisaGlobal5::predicadoBusca()
{
    const QString coluna = ComboBox1->currentText();
    const Operador &operador = operadorDe(ComboBox2->currentText());
    QString expressao = identificador(coluna);
    QString valor = Word_Search->text().trimmed();
    // Oracle compares a number or a date with a text through its text; saying so keeps the
    // statement the same there and lets the development server run it too.
    const bool comoTexto
        = QLatin1StringView(operador.comparacao) == QLatin1StringView("LIKE") || !RadioIdentico->isChecked();
    // With < or > this means text order, in which 10 comes before 9. RadioIdentico with an
    // operator other than LIKE leaves the column in its own type.
    if (comoTexto && !colunaDeTexto(coluna))
        expressao = QStringLiteral("TO_CHAR(%1)").arg(expressao);
    if (RadioMaiuscula->isChecked()) {
        // Column and value are put in the same case, or the comparison would miss rows that differ
        // only in case.
        expressao = QStringLiteral("Upper(%1)").arg(expressao);
        valor = valor.toUpper();
    } else if (RadioMinuscula->isChecked()) {
        expressao = QStringLiteral("Lower(%1)").arg(expressao);
        valor = valor.toLower();
    }
    valor = QString::fromUtf8(operador.antes) + valor + QString::fromUtf8(operador.depois);
    // One arg call fills all three places in a single pass, so a "%2" inside a column name is not
    // taken for a place to fill.
    return {QStringLiteral("%1 %2 :%3").arg(expressao, QString::fromUtf8(operador.comparacao), kBindBusca), valor};
}

QString TF_PesquisaGlobal5::linhaCondicao(const QString &predicado)
{
    return predicado.isEmpty() ? QString() : QStringLiteral("WHERE ") + predicado;
}

void TF_PesquisaGlobal5::B_LocalizaClick()
{
    if (ComboBox1->currentIndex() < 0)
        return; // no column to search in
    const auto [predicado, valor] = predicadoBusca();
    const QString linha = linhaCondicao(predicado);
    {
        CursorEspera espera;
        // Both are stored before aplicaCondicao, because it reopens the query and abreQuery must
        // already have the value for the new condition.
        predicadoAtual = predicado;
        valorBusca = valor;
        aplicaCondicao(linha);
    }
    concluiBusca();
}

void TF_PesquisaGlobal5::aplicaCondicao(const QString &linha)
{
    // The last match is taken because the outer markers follow the caller's statement.
    const qsizetype onde = Query.SQL.lastIndexOf(kMarcaWhere);
    const qsizetype ordem = Query.SQL.lastIndexOf(kMarcaOrderBy);
    if (onde < 0 || ordem < onde)
        return; // nothing opened yet
    QStringList linhas = Query.SQL.mid(0, onde);
    linhas << kMarcaWhere;
    if (!linha.isEmpty())
        linhas << linha;
    linhas << Query.SQL.mid(ordem);
    Query.Close();
    Query.SQL = linhas;
    abreQuery();
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(int coluna)
{
    const QString campo = campoDaColuna(coluna);
    const qsizetype ordem = Query.SQL.lastIndexOf(kMarcaOrderBy);
    if (campo.isEmpty() || ordem < 0)
        return;
    CursorEspera espera;
    // Cuts off the old ordering but keeps the condition, whose value abreQuery binds again. Each
    // click orders by that one column, ascending.
    QStringList linhas = Query.SQL.mid(0, ordem);
    linhas << kMarcaOrderBy << QStringLiteral("ORDER BY ") + identificador(campo);
    Query.Close();
    Query.SQL = linhas;
    abreQuery();
}
