#pragma once
// What the fuzz targets share: a condition whose violation aborts the run with its text (so the
// fuzzer keeps the input), arbitrary text read as Latin-1 or as UTF-8, and whether a text is
// digits only.
#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#define EXIGE(condicao)                                                                                                \
    do {                                                                                                               \
        if (!(condicao)) {                                                                                             \
            std::fprintf(stderr, "violated: %s (line %d)\n", #condicao, __LINE__);                                     \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (0)

inline QString texto(FuzzedDataProvider &dados, std::size_t maximo)
{
    const std::string bytes = dados.ConsumeRandomLengthString(maximo);
    const auto tamanho = static_cast<qsizetype>(bytes.size());
    return dados.ConsumeBool() ? QString::fromLatin1(bytes.data(), tamanho) : QString::fromUtf8(bytes.data(), tamanho);
}

inline bool soDigitos(const QString &s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !s.isEmpty();
}
