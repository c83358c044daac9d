#pragma once
// The forms' lookup combo: lists one column of a Query's rows and stands on the query's current
// row. Choosing an item moves the query to that row (its AfterScroll runs); moving the query
// moves the choice.
#include <QComboBox>
#include <QPointer>

class ModeloQuery;
class Query;

class ComboConsulta : public QComboBox {
    Q_OBJECT
public:
    explicit ComboConsulta(QWidget *parent = nullptr);

    // The rows listed (the list source), the key column and the column shown.
    void ligaConsulta(Query &query, const QString &campoChave, const QString &campoLista);

    // The key of the chosen row, the query's current one; null when there is none.
    QVariant KeyValue() const;
    // Chooses the row with this key; a key that is not listed changes nothing and gives false.
    bool setKeyValue(const QVariant &chave);

signals:
    // The operator chose an item from the list.
    void CloseUp();
    // The focus went to another control of the form.
    void Exit();

protected:
    void focusOutEvent(QFocusEvent *evento) override;

private:
    void acompanhaConsulta();

    QPointer<Query> query;
    ModeloQuery *modelo = nullptr;
    QString campoChave;
    bool sincronizando = false;
};
