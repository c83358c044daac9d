#pragma once
// The pallet label's statement built from its export layout: one select item per field (all
// fields of a record share the record's alias), the layout's query wrapped as the source, and the
// result's columns gathered back into one line per record.
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

class Query;

struct CampoLayout {
    int ordemRegistro = 0;
    bool fixo = false;  // a fixed-width record
    bool valor = false; // a column of the layout's query; otherwise constant text
    QString formato;
    int tamanho = 0;
    QString conteudo;
};

struct ColunaSaida {
    QString nome;
    QString texto;
};

// The select item of one field, with its alias; empty for a value of a type that writes nothing.
QString itemSelecao(const CampoLayout &campo, QMetaType tipo);
// Appends the field's item to `TempSQL`; the value's type is that of its column in `tipos`.
void GeraSQLFormatado(QString &TempSQL, const CampoLayout &campo, Query &tipos);
CampoLayout campoDoLayout(Query &campos);
QString envolveSql(const QString &TempSQL, const QString &sqlLayout);
// One line per run of columns of the same group (the name up to its first "_"), trimmed.
QStringList linhasPorGrupo(const QList<ColunaSaida> &colunas);
