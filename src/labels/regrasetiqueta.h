#pragma once
// Pure rules of a label's validation and recording: how request values become bind values and
// message text, the stock horizon, the planned-quantity test and the pre-label's PLC string.
//
// A request variant is "empty" when it was never given (an invalid QVariant) or is an empty
// text, and "null" when it carries a type but no value (as a null column reads back).
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

bool variantVazio(const QVariant &valor);
bool variantNulo(const QVariant &valor);

// A value "converted to a number": empty gives 0; null cannot be converted and raises
// std::invalid_argument, as does a text that is not a number.
double numeroConvertido(const QVariant &valor);
// A value "passed as is": empty and null give a null value (QVariant()), anything else itself.
QVariant valorOuNulo(const QVariant &valor);
// A number that 0 records as null.
QVariant numeroOuNuloSeZero(double valor);
// 0, null and empty as null; anything else converted to a number.
QVariant numeroOuNuloSeZero(const QVariant &valor);

// A value in general format: numbers as FloatToStr writes them, texts as they are, null and
// empty as nothing.
QString textoGeral(const QVariant &valor);

// The last day a production date may fall on: the whole day of now plus the stock horizon.
QDate diaLimiteEstoque(const QDateTime &agora, double diasFuturosEstoque);

// Whether the label now being made takes the item past its planned quantity (with tolerance):
// by weight unless the product is counted in units ("U").
bool ultrapassaPlanejado(double quantidadeProduzir, double pesoProduzido, double unidadesProduzidas, double pesoLiquido,
                         const QString &unidadeMedida);

// What the line's automation reads back for a unit made from a pre-label: the reading, the
// pieces (two digits at least) and the net weight in grams, e.g. "ABC%03%12500g".
QString stringPlc(const QString &leitura, double pecas, double pesoLiquido);
