#include "platform/db/dialeto.h"

QVariant Dialeto::valorLido(const QVariant &valor) const
{
    // Numbers reach the program as floating-point values, as the production database gives them.
    switch (valor.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return valor.isNull() ? QVariant(QMetaType::fromType<double>()) : QVariant(valor.toDouble());
    default: return valor;
    }
}
