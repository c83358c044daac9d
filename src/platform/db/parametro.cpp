/*
 * Keeps a parameter's value together with its declared type and converts the value when it is
 * read. Setting a non-null value replaces both, while a null passed to setValue replaces only the
 * value. On reading, text is formatted by the declared type, whereas numbers and date-times go by
 * what the variant really holds.
 */
#include "platform/db/parametro.h"

#include "platform/rtl/conversoes.h"

#include <cmath>

void Parametro::setValue(const QVariant &novo)
{
    valor = novo;
    if (novo.isNull())
        return;
    // 64-bit integers are declared Real, like floating-point values, though the variant itself
    // stays an integer.
    switch (novo.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: tipo = TipoParametro::Real; break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short: tipo = TipoParametro::Inteiro; break;
    case QMetaType::QDate: tipo = TipoParametro::Data; break;
    case QMetaType::QDateTime: tipo = TipoParametro::DataHora; break;
    // Any other type is turned into text, value included: a bool true is stored as the string
    // "true".
    default:
        tipo = TipoParametro::Texto;
        valor = novo.toString();
        break;
    }
}

void Parametro::setAsString(const QString &texto)
{
    tipo = TipoParametro::Texto;
    valor = texto;
}

void Parametro::setAsFloat(double numero)
{
    tipo = TipoParametro::Real;
    valor = numero;
}

void Parametro::setAsInteger(int numero)
{
    tipo = TipoParametro::Inteiro;
    valor = numero;
}

void Parametro::setAsDate(const QDate &data)
{
    tipo = TipoParametro::Data;
    valor = data;
}

void Parametro::setAsDateTime(const QDateTime &dataHora)
{
    tipo = TipoParametro::DataHora;
    valor = dataHora;
}

QString Parametro::AsString() const
{
    if (valor.isNull())
        return {};
    switch (tipo) {
    case TipoParametro::Real: return FloatToStr(valor.toDouble());
    case TipoParametro::Data: return DateToStr(valor.toDate());
    case TipoParametro::DataHora: return DateTimeToStr(valor.toDateTime());
    default: return valor.toString();
    }
}

double Parametro::AsFloat() const
{
    if (valor.isNull())
        return 0;
    if (valor.metaType().id() == QMetaType::QString)
        return StrToFloat(valor.toString());
    return valor.toDouble();
}

// Rounds instead of truncating; in the default rounding mode halves go to the even neighbour, so
// 2.5 gives 2 and 3.5 gives 4.
int Parametro::AsInteger() const
{
    return static_cast<int>(std::nearbyint(AsFloat()));
}

QDateTime Parametro::AsDateTime() const
{
    if (valor.metaType().id() == QMetaType::QDate)
        return QDateTime(valor.toDate(), QTime(0, 0));
    return valor.toDateTime();
}
