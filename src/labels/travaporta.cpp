#include "labels/travaporta.h"

#include <map>
#include <memory>

namespace {

// The mutex of a port, created at its first use and kept for the life of the process: a station
// knows a handful of ports, and a mutex that is never destroyed cannot be waited on after death.
std::mutex &mutexDaPorta(const QString &chave)
{
    static std::mutex guardaMapa;
    static std::map<QString, std::unique_ptr<std::mutex>> portas;
    const std::lock_guard guarda(guardaMapa);
    auto &mutexPorta = portas[chave];
    if (!mutexPorta)
        mutexPorta = std::make_unique<std::mutex>();
    return *mutexPorta;
}

} // namespace

TravaPorta::TravaPorta(const QString &chave) : trava(mutexDaPorta(chave)) { }
