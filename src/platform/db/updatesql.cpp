/*
 * Writes one cached row back by running the insert, modify or delete statement chosen by the
 * operation. The statement drives the work: each parameter's name picks a field, the field's
 * position picks the value, and the value's own type sets the parameter's type.
 */
#include "platform/db/updatesql.h"

#include "platform/db/errobanco.h"
#include "platform/db/query.h"

namespace {

// Returns the first match, ignoring case, so with duplicate field names the earlier column wins;
// -1 when there is none.
qsizetype colunaDe(const QStringList &campos, const QString &nome)
{
    for (qsizetype k = 0; k < campos.size(); ++k)
        if (campos[k].compare(nome, Qt::CaseInsensitive) == 0)
            return k;
    return -1;
}

// A null value still carries its column's type, which the server needs for the parameter.
TipoParametro tipoDoValor(const QVariant &valor)
{
    switch (valor.metaType().id()) {
    case QMetaType::Double: return TipoParametro::Real;
    case QMetaType::QDateTime: return TipoParametro::DataHora;
    case QMetaType::QDate: return TipoParametro::Data;
    case QMetaType::QString: return TipoParametro::Texto;
    default: return TipoParametro::Desconhecido;
    }
}

} // namespace

void UpdateSQL::aplica(Database &database, TipoAtualizacao tipo, const QStringList &campos, const QVariantList &valores,
                       const QVariantList &originais) const
{
    const QStringList &sql = tipo == TipoAtualizacao::Inclusao ? InsertSQL
        : tipo == TipoAtualizacao::Alteracao                   ? ModifySQL
                                                               : DeleteSQL;
    // A blank statement makes the operation a silent no-op: nothing runs and no error is raised.
    if (sql.join(QString()).trimmed().isEmpty())
        return;
    Query instrucao(database);
    instrucao.SQL = sql;
    for (int i = 0; i < instrucao.ParamCount(); ++i) {
        Parametro &p = instrucao.Params(i);
        const bool antigo = p.Name().startsWith(QLatin1StringView("OLD_"), Qt::CaseInsensitive);
        // Parameter OLD_CODIGO loses its four-character prefix and takes CODIGO from `originais`;
        // a plain CODIGO takes it from `valores`.
        const QString campo = antigo ? p.Name().mid(4) : p.Name();
        const qsizetype coluna = colunaDe(campos, campo);
        if (coluna < 0)
            throw ErroBanco(QStringLiteral("Campo '%1' não existe para o parâmetro '%2'").arg(campo, p.Name()));
        const QVariant valor = (antigo ? originais : valores).value(coluna);
        p.setDataType(tipoDoValor(valor));
        p.setValue(valor);
    }
    instrucao.ExecSQL();
}
