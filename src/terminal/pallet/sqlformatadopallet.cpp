/*
 * Turns export layout fields into one Oracle SELECT and folds its result columns back into text
 * lines. A caller reads a layout row with campoDoLayout, lets GeraSQLFormatado append that field's
 * item to the growing statement, and closes it with envolveSql around the layout's own query. The
 * shared alias built in itemSelecao is what linhasPorGrupo relies on later to join a record's
 * columns.
 */
#include "terminal/pallet/sqlformatadopallet.h"

#include "platform/db/query.h"

namespace {

// Doubles inner quotes so the text stays one SQL literal: D'OESTE becomes 'D''OESTE'.
QString literal(const QString &texto)
{
    QString dobrado = texto;
    dobrado.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + dobrado + QLatin1Char('\'');
}

// Oracle matches quoted names with their exact case, so the field's content must spell the column
// as the layout query returns it.
QString identificador(const QString &nome)
{
    QString dobrado = nome;
    dobrado.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + dobrado + QLatin1Char('"');
}

enum class Natureza { Numero, DataHora, Texto, Outra };

Natureza natureza(QMetaType tipo)
{
    switch (tipo.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: return Natureza::Numero;
    case QMetaType::QDate:
    case QMetaType::QDateTime: return Natureza::DataHora;
    case QMetaType::QString: return Natureza::Texto;
    default: return Natureza::Outra;
    }
}

// Makes the comma the decimal mark and the point the group mark whatever the session's settings.
// It also carries TO_CHAR's closing parenthesis, which is why the numeric templates below seem to
// lack one.
const char *const NLS = ", 'NLS_NUMERIC_CHARACTERS='',.''')";

QString expressao(const CampoLayout &campo, QMetaType tipo)
{
    if (!campo.valor)
        return literal(campo.conteudo);
    const QString coluna = identificador(campo.conteudo);
    switch (natureza(tipo)) {
    case Natureza::Numero:
        return campo.fixo
            ? QStringLiteral("TRIM(TO_CHAR(%1, %2%3)").arg(coluna, literal(campo.formato), QLatin1String(NLS))
            : QStringLiteral("TO_CHAR(%1, %2%3").arg(coluna, literal(campo.formato), QLatin1String(NLS));
    case Natureza::DataHora:
        return campo.fixo ? QStringLiteral("TO_CHAR(%1 , %2)").arg(coluna, literal(campo.formato))
                          : QStringLiteral("TO_CHAR(%1, %2)").arg(coluna, literal(campo.formato));
    case Natureza::Texto: return coluna;
    case Natureza::Outra: break;
    }
    return {};
}

} // namespace

QString itemSelecao(const CampoLayout &campo, QMetaType tipo)
{
    QString item = expressao(campo, tipo);
    if (item.isEmpty())
        return {};
    // With tamanho 8 and ordemRegistro 3, a fixed value of 12.5 in format 990D00 becomes '12,50',
    // padded to eight characters and named X3. RPAD also cuts longer text to that size.
    if (campo.fixo)
        item = QStringLiteral("RPAD(%1, %2)").arg(item).arg(campo.tamanho);
    return item + QStringLiteral(" AS X") + QString::number(campo.ordemRegistro);
}

void GeraSQLFormatado(QString &TempSQL, const CampoLayout &campo, Query &tipos)
{
    QMetaType tipo;
    if (campo.valor) {
        Campo *coluna = tipos.FindField(campo.conteudo);
        // A value whose column is not in `tipos` adds nothing to the statement.
        if (!coluna)
            return;
        tipo = coluna->DataType();
    }
    const QString item = itemSelecao(campo, tipo);
    if (item.isEmpty())
        return;
    if (TempSQL.isEmpty())
        TempSQL = QStringLiteral("SELECT ");
    else
        TempSQL += campo.fixo && !campo.valor ? QStringLiteral("\r, ") : QStringLiteral(", ");
    TempSQL += item;
}

CampoLayout campoDoLayout(Query &campos)
{
    CampoLayout campo;
    campo.ordemRegistro = campos.FieldByName(QStringLiteral("ORDEM_REGISTRO")).AsInteger();
    campo.fixo = campos.FieldByName(QStringLiteral("FIXO")).AsInteger() == 1;
    campo.valor = campos.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("V");
    campo.formato = campos.FieldByName(QStringLiteral("FORMATO")).AsString();
    campo.tamanho = campos.FieldByName(QStringLiteral("TAMANHO")).AsInteger();
    campo.conteudo = campos.FieldByName(QStringLiteral("CONTEUDO")).AsString();
    return campo;
}

QString envolveSql(const QString &TempSQL, const QString &sqlLayout)
{
    // With no usable fields the statement is still valid SQL and returns one NULL per source row.
    if (TempSQL.isEmpty())
        return QStringLiteral("SELECT NULL LINHA FROM (") + sqlLayout + QLatin1Char(')');
    return TempSQL + QStringLiteral("   FROM (") + sqlLayout + QLatin1Char(')');
}

QStringList linhasPorGrupo(const QList<ColunaSaida> &colunas)
{
    QStringList linhas;
    QString grupo, texto;
    bool primeira = true;
    for (const ColunaSaida &coluna : colunas) {
        const QString deste = coluna.nome.section(QLatin1Char('_'), 0, 0);
        // Joins neighbouring columns: X1, X1_1, X2 holding AB, CD, EF give the lines ABCD and EF.
        // `primeira` keeps an empty line from being written before the first group.
        if (!primeira && deste != grupo) {
            linhas << texto.trimmed();
            texto.clear();
        }
        primeira = false;
        grupo = deste;
        texto += coluna.texto;
    }
    if (!primeira)
        linhas << texto.trimmed();
    return linhas;
}
