#pragma once
// Holds a printer port for one writer at a time, from opening to closing: two labels sent to the
// same port never mix their bytes, whether their runs hold the printing lock or not (spool runs
// write their ZPL layouts straight to the port without it).
#include <QString>

#include <mutex>

class TravaPorta {
public:
    // Waits for the port named by the key (DestinoImpressora::chave).
    explicit TravaPorta(const QString &chave);
    TravaPorta(const TravaPorta &) = delete;
    TravaPorta &operator=(const TravaPorta &) = delete;

private:
    std::unique_lock<std::mutex> trava;
};
