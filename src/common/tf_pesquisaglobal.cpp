/*
 * Runs the caller's statement in a modal dialog and keeps the whole chosen row. The caller sets
 * the statement in Query, then ResultField and WordSearch, before calling Open. Each search closes
 * the query, binds the new pattern and opens it again, leaving the statement itself unchanged.
 */
#include "common/tf_pesquisaglobal.h"

#include "common/cursorespera.h"
#include "platform/ui/interacao.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent) : FormularioPesquisa(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    B_Localiza->setText(QStringLiteral(QT_TR_NOOP("&Pesquisar")));
    RadioConteudo = new QRadioButton(QStringLiteral(QT_TR_NOOP("Conteúdo")), Panel1);
    RadioConteudo->setObjectName(QStringLiteral("RadioConteudo"));
    RadioConteudo->setChecked(true);
    RadioIniciado = new QRadioButton(QStringLiteral(QT_TR_NOOP("Iniciado por")), Panel1);
    RadioIniciado->setObjectName(QStringLiteral("RadioIniciado"));
    RadioFinalizado = new QRadioButton(QStringLiteral(QT_TR_NOOP("Finalizado por")), Panel1);
    RadioFinalizado->setObjectName(QStringLiteral("RadioFinalizado"));
    for (QRadioButton *modo : {RadioConteudo, RadioIniciado, RadioFinalizado})
        layoutPainel->addWidget(modo);
}

// For " silva " the value is "SILVA%" with RadioIniciado, "%SILVA" with RadioFinalizado and
// "%SILVA%" otherwise. An empty field gives "%%" in that last mode.
void TF_PesquisaGlobal::bindaBusca()
{
    const QString texto = Word_Search->text().trimmed().toUpper();
    const QString percento = QStringLiteral("%");
    const QString valor = RadioIniciado->isChecked() ? texto + percento
        : RadioFinalizado->isChecked()               ? percento + texto
                                                     : percento + texto + percento;
    Query.ParamByName(QStringLiteral("WordSearch")).setAsString(valor);
}

void TF_PesquisaGlobal::Open(QVariant &resultado)
{
    // Emptied first, so a cancelled or failed opening leaves no value or row from the time before.
    resultado = QVariant();
    linhaEscolhida.clear();
    const auto fecha = qScopeGuard([this] { Query.Close(); });
    Word_Search->clear();
    Query.Close();
    // Bound only when the search is offered, as a statement without it need not have the
    // WordSearch parameter.
    if (WordSearch)
        bindaBusca();
    Query.Open();
    ofereceBusca(WordSearch);
    if (ExibeModal(*this) != mrOk)
        return;
    // Copied while the query is open; the guard closes it on return, and GetResults works from
    // this copy.
    for (int coluna = 0; coluna < Query.FieldCount(); ++coluna)
        linhaEscolhida << valorAtual(coluna);
    resultado = valorAtual(ResultField - 1);
}

QVariant TF_PesquisaGlobal::GetResults(int coluna) const
{
    // QList::value gives a null QVariant for a column outside the row, 0 included.
    return linhaEscolhida.value(coluna - 1);
}

void TF_PesquisaGlobal::B_LocalizaClick()
{
    {
        // The inner block ends the wait before concluiBusca, which may close the dialog.
        CursorEspera espera;
        Query.Close();
        bindaBusca();
        Query.Open();
    }
    concluiBusca();
}
