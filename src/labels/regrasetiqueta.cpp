/*
 * Sorts request values into empty, null and given, and converts them on that basis into numbers,
 * bind values or text. The conversions rest on variantVazio and variantNulo, which never both hold
 * for one value. The stock horizon, the planned-quantity test and the PLC string are computed from
 * their arguments alone.
 */
#include "labels/regrasetiqueta.h"

#include "platform/rtl/conversoes.h"

#include <cmath>
#include <stdexcept>

bool variantVazio(const QVariant &valor)
{
    if (!valor.isValid())
        return true;
    // A text variant that reads as null is left to variantNulo, which keeps the two tests apart.
    return valor.metaType().id() == QMetaType::QString && !valor.isNull() && valor.toString().isEmpty();
}

bool variantNulo(const QVariant &valor)
{
    return valor.isValid() && valor.isNull();
}

double numeroConvertido(const QVariant &valor)
{
    if (variantVazio(valor))
        return 0;
    if (variantNulo(valor))
        throw std::invalid_argument("Could not convert variant of type (Null) into type (Double)");
    if (valor.metaType().id() == QMetaType::QString)
        return StrToFloat(valor.toString());
    bool ok = false;
    const double numero = valor.toDouble(&ok);
    if (!ok)
        throw std::invalid_argument("Could not convert variant into type (Double)");
    return numero;
}

QVariant valorOuNulo(const QVariant &valor)
{
    if (variantVazio(valor) || variantNulo(valor))
        return {};
    return valor;
}

QVariant numeroOuNuloSeZero(double valor)
{
    return valor == 0 ? QVariant() : QVariant(valor);
}

QVariant numeroOuNuloSeZero(const QVariant &valor)
{
    if (variantVazio(valor) || variantNulo(valor))
        return {};
    return numeroOuNuloSeZero(numeroConvertido(valor));
}

QString textoGeral(const QVariant &valor)
{
    if (variantVazio(valor) || variantNulo(valor))
        return {};
    switch (valor.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short: return FloatToStr(valor.toDouble());
    case QMetaType::QDate: return DateToStr(valor.toDate());
    case QMetaType::QDateTime: return DateTimeToStr(valor.toDateTime());
    default: return valor.toString();
    }
}

// At 20:00 on the 10th, 0.25 days adds 21600 seconds and gives the 11th.
QDate diaLimiteEstoque(const QDateTime &agora, double diasFuturosEstoque)
{
    // Days may carry a fraction: the horizon is the day the moment falls on.
    return agora.addSecs(static_cast<qint64>(std::llround(diasFuturosEstoque * 86400.0))).date();
}

bool ultrapassaPlanejado(double quantidadeProduzir, double pesoProduzido, double unidadesProduzidas, double pesoLiquido,
                         const QString &unidadeMedida)
{
    // The label being made counts as one more unit, or adds its net weight. Reaching the plan
    // exactly is not passing it: with 10 planned, 9 units made gives 10 and false, 10 made gives
    // 11 and true.
    const double total = unidadeMedida == QLatin1StringView("U") ? unidadesProduzidas + 1 : pesoProduzido + pesoLiquido;
    return quantidadeProduzir < total;
}

QString stringPlc(const QString &leitura, double pecas, double pesoLiquido)
{
    return leitura + QLatin1Char('%') + FormatFloat(QStringLiteral("00"), pecas) + QLatin1Char('%')
        + FloatToStr(pesoLiquido * 1000) + QLatin1Char('g');
}
