#pragma once
// Digit filter shared by the weight-string processor and the brand scale readers.
#include <QString>

// The characters 0 to 9 of the text, in order; every other character is dropped.
QString SomenteNumeros(const QString &texto);
