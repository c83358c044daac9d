#pragma once

#include <cmath>
#include <optional>

// A weight in kilograms as a whole number of the scale's least step (10^-decimais kg), rounded to
// the nearest step; nothing when it is not a number, negative or beyond `maximo` steps, so that a
// weight a frame cannot carry is refused rather than sent as another one.
inline std::optional<long long> passosDoPeso(double pesoKg, int decimais, long long maximo)
{
    if (!std::isfinite(pesoKg))
        return std::nullopt;
    const long long passos = std::llround(pesoKg * std::pow(10.0, decimais));
    if (passos < 0 || passos > maximo)
        return std::nullopt;
    return passos;
}
