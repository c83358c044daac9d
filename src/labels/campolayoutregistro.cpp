/*
 * Turns the fields of a record layout into one SQL statement and its result rows back into lines
 * of text. MontaCampoLayout writes the select item of one field, AcrescentaItemLayout adds it to a
 * growing list, and EnvolveSQLLayout closes the list over the data statement. After the query
 * runs, LinhasLayout joins the columns whose names share a group. Nothing is kept between calls,
 * so the caller holds the list and passes the same options throughout.
 */
#include "labels/campolayoutregistro.h"

namespace {

// Ends the TO_CHAR call, closing parenthesis included. It fixes the comma as decimal mark and the
// period as group mark, whatever the session's settings are.
const QString nls = QStringLiteral(", 'NLS_NUMERIC_CHARACTERS='',.''')");

// Doubling the quotes keeps the text inside one SQL literal: D'AGUA becomes 'D''AGUA'.
QString literal(const QString &texto)
{
    QString dobrado = texto;
    return QLatin1Char('\'') + dobrado.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// A quoted name is case-sensitive in Oracle, so the field must spell the column exactly as the
// data statement returns it.
QString identificador(const QString &nome)
{
    QString dobrado = nome;
    return QLatin1Char('"') + dobrado.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Trimming wins over the fixed width. RPAD also cuts, so width 5 turns ABCDEFG into ABCDE; the
// width enters the SQL unquoted and must be a number.
QString constante(const CampoLayoutRegistro &campo, bool elimina)
{
    const QString c = literal(campo.conteudo);
    if (elimina)
        return QStringLiteral(" TRIM(") + c + QLatin1Char(')');
    if (campo.fixo)
        return QStringLiteral(" RPAD(") + c + QStringLiteral(", ") + campo.tamanho + QLatin1Char(')');
    return c;
}

// The conversion of a column to text, before padding or trimming.
QString conversao(const CampoLayoutRegistro &campo, TipoColunaLayout tipo)
{
    const QString c = identificador(campo.conteudo);
    const QString f = literal(campo.formato);
    switch (tipo) {
    case TipoColunaLayout::Numerica: return QStringLiteral("TO_CHAR(") + c + QStringLiteral(", ") + f + nls;
    case TipoColunaLayout::DataHora:
        return QStringLiteral("TO_CHAR(") + c + QStringLiteral(" , ") + f + QLatin1Char(')');
    case TipoColunaLayout::Texto: return c;
    case TipoColunaLayout::Outra: break;
    }
    // The empty text travels up through coluna and MontaCampoLayout, and AcrescentaItemLayout then
    // skips the field.
    return {};
}

QString coluna(const CampoLayoutRegistro &campo, TipoColunaLayout tipo, bool elimina)
{
    QString valor = conversao(campo, tipo);
    if (valor.isEmpty())
        return {};
    if (elimina)
        return QStringLiteral(" TRIM(") + valor + QLatin1Char(')');
    if (!campo.fixo)
        return QLatin1Char(' ') + valor;
    // A number is trimmed before padding: its picture leaves a blank for the sign.
    if (tipo == TipoColunaLayout::Numerica)
        valor = QStringLiteral("TRIM(") + valor + QLatin1Char(')');
    return QStringLiteral(" RPAD(") + valor + QStringLiteral(", ") + campo.tamanho + QLatin1Char(')');
}

} // namespace

TipoColunaLayout TipoColunaLayoutDe(QMetaType tipo)
{
    switch (tipo.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: return TipoColunaLayout::Numerica;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime: return TipoColunaLayout::DataHora;
    case QMetaType::QString: return TipoColunaLayout::Texto;
    default: return TipoColunaLayout::Outra;
    }
}

// "U" counts as a column even without the direct mode; there it is converted just like "V".
bool EhCampoColuna(const CampoLayoutRegistro &campo)
{
    return campo.tipo == QLatin1String("V") || campo.tipo == QLatin1String("U");
}

bool EhCampoUnicode(const CampoLayoutRegistro &campo, const OpcoesCampoLayout &opcoes)
{
    return opcoes.modoDireto && campo.tipo == QLatin1String("U");
}

QString MontaCampoLayout(const CampoLayoutRegistro &campo, TipoColunaLayout tipoColuna, const OpcoesCampoLayout &opcoes)
{
    const bool elimina = opcoes.eliminaEspaco && campo.eliminaEspacoVazio;
    // Fields of one record get the same alias on purpose, since LinhasLayout rebuilds the record
    // from it.
    const QString alias = QStringLiteral(" AS X") + campo.ordemRegistro;
    if (!EhCampoColuna(campo))
        return constante(campo, elimina) + alias;
    const QString item = coluna(campo, tipoColuna, elimina);
    if (item.isEmpty())
        return {};
    return item + alias + (EhCampoUnicode(campo, opcoes) ? QStringLiteral("UNICODE") : QString());
}

void AcrescentaItemLayout(QString &lista, const QString &item, const CampoLayoutRegistro &campo,
                          const OpcoesCampoLayout &opcoes)
{
    if (item.isEmpty())
        return;
    // An empty list marks the first item, so the caller must start with an empty text.
    if (lista.isEmpty())
        lista = QStringLiteral("SELECT ");
    else if (opcoes.juncao == JuncaoLayout::Registro)
        lista += QStringLiteral(", \r");
    else if (campo.fixo && !EhCampoColuna(campo))
        lista += QStringLiteral("\r, ");
    else
        lista += QStringLiteral(", ");
    lista += item;
}

// The data statement becomes a subquery in parentheses, so it must not end with a semicolon.
QString EnvolveSQLLayout(const QString &lista, const QString &sqlDados)
{
    if (lista.isEmpty())
        return QStringLiteral("SELECT NULL LINHA FROM (") + sqlDados + QLatin1Char(')');
    return lista + QStringLiteral("   FROM (") + sqlDados + QLatin1Char(')');
}

// X1_2 gives X1, while X12 stays X12 and is another group.
QString GrupoColunaLayout(const QString &nome)
{
    const qsizetype sublinhado = nome.indexOf(QLatin1Char('_'));
    return sublinhado < 0 ? nome : nome.left(sublinhado);
}

// Only neighbours are joined: X1, X2, X1 gives three lines, so the fields must be selected record
// by record. Values "AB  ", "C " and "D" under X1, X1_1 and X2 give "AB  C" and "D"; padding
// survives inside a line but not at its ends.
QStringList LinhasLayout(const QList<ColunaLinhaLayout> &colunas)
{
    QStringList linhas;
    QString linha;
    QString grupoAnterior;
    // Without this flag the first column would differ from the empty previous group and put a
    // blank line in front.
    bool primeira = true;
    for (const ColunaLinhaLayout &coluna : colunas) {
        const QString grupo = GrupoColunaLayout(coluna.nome);
        if (!primeira && grupo.compare(grupoAnterior, Qt::CaseInsensitive) != 0) {
            linhas << linha.trimmed();
            linha.clear();
        }
        linha += coluna.valor;
        grupoAnterior = grupo;
        primeira = false;
    }
    // The last group has no later column to close it. With no columns at all this still yields one
    // empty line.
    linhas << linha.trimmed();
    return linhas;
}
