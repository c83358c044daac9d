/*
 * Runs the search dialog from the parameter record and gives back the chosen values as text. Open
 * copies the record, has the base class open the statement, looks for the active-flag column in
 * the result, shows the dialog modally and then reads the chosen rows while Query is still open.
 * The word search and the two check boxes meet in linhaCondicao, which turns both into one WHERE
 * line.
 */
#include "common/tf_pesquisaglobal5report.h"

#include "common/cursorespera.h"
#include "common/faixaferramentas.h"
#include "common/modeloselecao.h"
#include "platform/ui/abort.h"
#include "platform/ui/interacao.h"
#include "platform/ui/manipulador.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent) : TF_PesquisaGlobal5(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    modeloSelecao = new ModeloSelecao(Query, this);
    usaModelo(modeloSelecao);

    B_SelecionaTodos
        = Panel_ToolBar->adicionaBotao(QStringLiteral("B_SelecionaTodos"), QStringLiteral(QT_TR_NOOP("Todos")),
                                       QStringLiteral(QT_TR_NOOP("Seleciona todos os registros")));
    B_SelecionaNenhum
        = Panel_ToolBar->adicionaBotao(QStringLiteral("B_SelecionaNenhum"), QStringLiteral(QT_TR_NOOP("Nenhum")),
                                       QStringLiteral(QT_TR_NOOP("Desmarca todos os registros")));
    B_InverteSelecao
        = Panel_ToolBar->adicionaBotao(QStringLiteral("B_InverteSelecao"), QStringLiteral(QT_TR_NOOP("Inverter")),
                                       QStringLiteral(QT_TR_NOOP("Inverte a seleção")));
    for (QToolButton *botao : {B_SelecionaTodos, B_SelecionaNenhum, B_InverteSelecao})
        mostraNaFaixa(botao, false); // only with multiple selection

    PanelSituacao = new QFrame(areaCliente);
    PanelSituacao->setObjectName(QStringLiteral("PanelSituacao"));
    auto *layoutSituacao = new QHBoxLayout(PanelSituacao);
    CheckAtivos = new QCheckBox(QStringLiteral(QT_TR_NOOP("Ativos")), PanelSituacao);
    CheckAtivos->setObjectName(QStringLiteral("CheckAtivos"));
    CheckInativos = new QCheckBox(QStringLiteral(QT_TR_NOOP("Inativos")), PanelSituacao);
    CheckInativos->setObjectName(QStringLiteral("CheckInativos"));
    layoutSituacao->addWidget(CheckAtivos);
    layoutSituacao->addWidget(CheckInativos);
    layoutSituacao->addStretch();
    // The cast is unchecked, so the client area's layout has to be a QVBoxLayout; index 1 puts the
    // panel after its first item.
    static_cast<QVBoxLayout *>(areaCliente->layout())->insertWidget(1, PanelSituacao);
    PanelSituacao->hide();

    conecta(B_SelecionaTodos, &QToolButton::clicked, this, [this](bool) { B_SelecionaTodosClick(); });
    conecta(B_SelecionaNenhum, &QToolButton::clicked, this, [this](bool) { B_SelecionaNenhumClick(); });
    conecta(B_InverteSelecao, &QToolButton::clicked, this, [this](bool) { B_InverteSelecaoClick(); });
    // clicked stays silent when setChecked runs, so defineColunaAtivo can preset both boxes
    // without reopening the query for each.
    conecta(CheckAtivos, &QCheckBox::clicked, this, [this](bool) { CheckSituacaoClick(); });
    conecta(CheckInativos, &QCheckBox::clicked, this, [this](bool) { CheckSituacaoClick(); });
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    const TParametrosPesquisa parametros = parametrosPesquisa;
    // Set up before the statement opens, so a failure, a cancel and a normal return all close the
    // query and reset the record. The returned list is built before the guard runs.
    const auto restaura = qScopeGuard([this] {
        Query.Close();
        parametrosPesquisa = TParametrosPesquisa();
    });
    multipla = parametros.utilizaMultiplasSelecao;
    modeloSelecao->colunaSelecao = multipla ? QStringLiteral("SEL") : QString();
    // defineColunaAtivo assigns only when it finds or is given a name; a column left from the last
    // showing would otherwise survive into this one.
    colunaAtivo.clear();
    preparaPesquisa(parametros.Sql, QString(), parametros.Style, parametros.DefaultOperator.toInt(),
                    parametros.DefaultField.toInt(), parametros.valores);
    defineColunaAtivo(parametros.nomeCampoAtivo);
    for (QToolButton *botao : {B_SelecionaTodos, B_SelecionaNenhum, B_InverteSelecao})
        mostraNaFaixa(botao, multipla);
    if (ExibeModal(*this) != mrOk)
        return std::nullopt;
    return escolhidos(parametros.ResultField.toInt() - 1);
}

// Needs Query open, as it compares the result's column names, ignoring case, and keeps the
// result's own spelling for the SQL. With a flag column the statement runs again, narrowed to
// active rows; without one the first opening stands.
void TF_PesquisaGlobal5Report::defineColunaAtivo(const QString &nome)
{
    const QString procurado = nome.isEmpty() ? QStringLiteral("ATIVO") : nome;
    for (const QString &campo : Query.nomesCampos())
        if (campo.compare(procurado, Qt::CaseInsensitive) == 0)
            colunaAtivo = campo;
    // A column the caller named but the result lacks is the server's to refuse.
    if (colunaAtivo.isEmpty() && !nome.isEmpty())
        colunaAtivo = nome;
    PanelSituacao->setVisible(!colunaAtivo.isEmpty());
    if (colunaAtivo.isEmpty())
        return;
    CheckAtivos->setChecked(true);
    CheckInativos->setChecked(false);
    aplicaCondicao(linhaCondicao(predicadoAtual));
}

void TF_PesquisaGlobal5Report::DBGrid1DblClick(const QModelIndex &indice)
{
    // Double-clicking a check box ticks it twice; it chooses nothing.
    if (modeloSelecao->flags(indice).testFlag(Qt::ItemIsUserCheckable))
        return;
    TF_PesquisaGlobal5::DBGrid1DblClick(indice);
}

// With no word search and only CheckAtivos ticked, the line reads WHERE 1 = 1 AND ATIVO = 1, the
// column name quoted. Both boxes ticked add no flag test, so rows with a null flag show too. With
// neither ticked, Abort raises and no line is returned.
QString TF_PesquisaGlobal5Report::linhaCondicao(const QString &predicado)
{
    if (colunaAtivo.isEmpty())
        return TF_PesquisaGlobal5::linhaCondicao(predicado);
    QString situacao;
    if (CheckAtivos->isChecked() && !CheckInativos->isChecked())
        situacao = QStringLiteral(" AND %1 = 1 ").arg(identificador(colunaAtivo));
    else if (!CheckAtivos->isChecked() && CheckInativos->isChecked())
        situacao = QStringLiteral(" AND %1 = 0 ").arg(identificador(colunaAtivo));
    else if (!CheckAtivos->isChecked()) {
        MessageBoxAtencao(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        Abort();
    }
    return QStringLiteral("WHERE ") + (predicado.isEmpty() ? QStringLiteral("1 = 1") : predicado) + situacao;
}

void TF_PesquisaGlobal5Report::CheckSituacaoClick()
{
    // Built first, since it raises when both boxes are clear: the reopening is then not reached
    // and the rows shown stay.
    const QString linha = linhaCondicao(predicadoAtual);
    CursorEspera espera;
    aplicaCondicao(linha);
}

// novaMarca gets the row's present mark and returns the new one. The current record is noted and
// put back, so the operator stays on the same row.
void TF_PesquisaGlobal5Report::marcaTodas(const std::function<bool(bool)> &novaMarca)
{
    const int atual = Query.RecNo();
    for (int linha = 0; linha < Query.RecordCount(); ++linha)
        modeloSelecao->marca(linha, novaMarca(modeloSelecao->marcada(linha)));
    Query.setRecNo(atual);
}

void TF_PesquisaGlobal5Report::B_SelecionaTodosClick()
{
    marcaTodas([](bool) { return true; });
}

void TF_PesquisaGlobal5Report::B_SelecionaNenhumClick()
{
    marcaTodas([](bool) { return false; });
}

void TF_PesquisaGlobal5Report::B_InverteSelecaoClick()
{
    marcaTodas([](bool marcada) { return !marcada; });
}

// An empty list means confirmed with nothing chosen, unlike a cancel, where Open returns no list.
// With rows 0 and 2 of three marked, it holds their two values in that order.
QStringList TF_PesquisaGlobal5Report::escolhidos(int coluna)
{
    // A lone row counts as chosen without being marked.
    if (!multipla || Query.RecordCount() == 1) {
        const QVariant valor = valorAtual(coluna);
        return Query.IsEmpty() ? QStringList() : QStringList{Campo::texto(valor)};
    }
    QStringList valores;
    if (coluna < 0 || coluna >= Query.FieldCount())
        return valores;
    for (int linha = 0; linha < Query.RecordCount(); ++linha)
        if (modeloSelecao->marcada(linha))
            valores << Campo::texto(Query.valor(linha, coluna));
    return valores;
}
