/*
 * Keeps one shared pointer to the current formats, which readers load atomically and publica
 * replaces whole, so a reader gets the old set or the new one, never a mix.
 */
#include "platform/rtl/formatsettings.h"

#include <atomic>

namespace {
std::shared_ptr<const FormatSettings> &instantaneo()
{
    static std::shared_ptr<const FormatSettings> valor = std::make_shared<const FormatSettings>();
    return valor;
}
} // namespace

std::shared_ptr<const FormatSettings> FormatSettings::atual()
{
    return std::atomic_load(&instantaneo());
}

void FormatSettings::publica(const FormatSettings &novo)
{
    std::atomic_store(&instantaneo(), std::make_shared<const FormatSettings>(novo));
}
