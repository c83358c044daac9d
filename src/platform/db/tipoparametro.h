#pragma once
#include <QChar>

// Declared type of a bind parameter; decides how the value travels to the server.
enum class TipoParametro { Desconhecido, Texto, Inteiro, Real, Data, DataHora };

// One letter per type, for cache keys of translated statements.
inline QChar letraTipo(TipoParametro tipo)
{
    static const char letras[] = "?TIRDH";
    return QLatin1Char(letras[static_cast<int>(tipo)]);
}
