#include "common/comboconsulta.h"

#include "platform/db/modeloquery.h"
#include "platform/db/query.h"
#include "platform/ui/manipulador.h"

#include <QFocusEvent>
#include <QScopedValueRollback>

ComboConsulta::ComboConsulta(QWidget *parent) : QComboBox(parent)
{
    conecta(this, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (sincronizando || !query || !query->Active() || indice < 0 || indice + 1 == query->RecNo())
            return;
        query->setRecNo(indice + 1);
    });
    // Emitted after the choice has moved the query, so the handler reads the chosen row.
    conecta(this, &QComboBox::activated, this, [this](int) { emit CloseUp(); });
}

void ComboConsulta::ligaConsulta(Query &consulta, const QString &chave, const QString &lista)
{
    if (query == &consulta && campoChave == chave) {
        acompanhaConsulta(); // already listing it: only follow its current row
        return;
    }
    if (query)
        disconnect(query, nullptr, this, nullptr);
    delete modelo;
    query = &consulta;
    campoChave = chave;
    modelo = new ModeloQuery(consulta, this);
    modelo->defineColunas({lista});
    {
        // Setting the list selects its first item; that is not the operator choosing a row, so
        // the query (possibly another form's, on its chosen row) stays where it is.
        const QScopedValueRollback<bool> guarda(sincronizando, true);
        setModel(modelo);
        setModelColumn(0);
    }
    connect(modelo, &QAbstractItemModel::modelReset, this, &ComboConsulta::acompanhaConsulta);
    connect(&consulta, &Query::linhaAtualMudou, this, &ComboConsulta::acompanhaConsulta);
    // The model reads the query it was made for: it must not outlive it.
    connect(&consulta, &QObject::destroyed, this, [this] {
        delete modelo;
        modelo = nullptr;
    });
    acompanhaConsulta();
}

void ComboConsulta::acompanhaConsulta()
{
    const QScopedValueRollback<bool> guarda(sincronizando, true);
    const int linha = query && query->Active() ? query->RecNo() - 1 : -1;
    if (currentIndex() != linha)
        setCurrentIndex(linha);
}

QVariant ComboConsulta::KeyValue() const
{
    if (!query || !query->Active() || query->IsEmpty())
        return {};
    return query->FieldByName(campoChave).Value();
}

bool ComboConsulta::setKeyValue(const QVariant &chave)
{
    if (!query || !query->Active() || chave.isNull())
        return false;
    return query->Locate(campoChave, chave);
}

void ComboConsulta::focusOutEvent(QFocusEvent *evento)
{
    QComboBox::focusOutEvent(evento);
    // Opening the list takes the focus to the list for a moment, and another window (a message,
    // a dialog) takes it from the whole form: neither leaves the field for another one.
    if (evento->reason() != Qt::PopupFocusReason && evento->reason() != Qt::ActiveWindowFocusReason)
        emit Exit();
}
