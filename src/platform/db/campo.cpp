/*
 * Gives typed access to one column without storing its value: reads fetch it from the Query by
 * column index, and writes convert it to the column's type before handing it back to the Query.
 */
#include "platform/db/campo.h"

#include "platform/db/query.h"
#include "platform/rtl/conversoes.h"

#include <cmath>

Campo::Campo(Query &query_, int indice_, QString nome_, QMetaType tipo_, int tamanho_)
    : query(query_), indice(indice_), nome(std::move(nome_)), tipo(tipo_), tamanho(tamanho_)
{ }

bool Campo::IsNull() const
{
    return Value().isNull();
}

QVariant Campo::Value() const
{
    return query.valorAtual(indice);
}

QString Campo::AsString() const
{
    return texto(Value());
}

QString Campo::texto(const QVariant &valor)
{
    if (valor.isNull())
        return {};
    switch (valor.metaType().id()) {
    case QMetaType::Double: return FloatToStr(valor.toDouble());
    case QMetaType::QDateTime: return DateTimeToStr(valor.toDateTime());
    case QMetaType::QDate: return DateToStr(valor.toDate());
    default: return valor.toString();
    }
}

double Campo::AsFloat() const
{
    const QVariant valor = Value();
    // A null reads as 0 here and in AsInteger; only IsNull tells it from a real zero.
    if (valor.isNull())
        return 0;
    if (valor.metaType().id() == QMetaType::QString)
        return StrToFloat(valor.toString());
    return valor.toDouble();
}

int Campo::AsInteger() const
{
    // Rounds instead of truncating, and in the default rounding mode halves go to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(AsFloat()));
}

QDateTime Campo::AsDateTime() const
{
    const QVariant valor = Value();
    if (valor.metaType().id() == QMetaType::QDate)
        return QDateTime(valor.toDate(), QTime(0, 0));
    return valor.toDateTime();
}

void Campo::setValue(const QVariant &valor)
{
    QVariant convertido = valor;
    if (valor.isNull()) {
        // A null that still carries the column's type.
        convertido = QVariant(tipo);
    } else if (tipo.id() == QMetaType::Double && valor.metaType().id() == QMetaType::QString) {
        // Blank text clears a number column instead of being parsed as a number.
        convertido = valor.toString().trimmed().isEmpty() ? QVariant(tipo) : QVariant(StrToFloat(valor.toString()));
    } else if (tipo.isValid() && valor.metaType() != tipo && valor.canConvert(tipo)) {
        convertido.convert(tipo);
    }
    query.defineValorAtual(indice, convertido);
}
