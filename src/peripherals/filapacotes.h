#pragma once
// The codes of a reader handled one at a time: a code that arrives while the previous one is still
// handled (a message shown by its handling runs an event loop, which delivers the next packet) waits
// for that handling to end, then is handled in its turn. A handling that fails (the silent abort, an
// error reported by the application's handler) leaves the next codes to be handled.
#include <QString>
#include <QStringList>

#include <functional>

class FilaPacotes {
public:
    explicit FilaPacotes(std::function<void(const QString &)> trata);

    void recebe(const QString &pacote);
    bool tratando() const { return ocupada; }

private:
    std::function<void(const QString &)> trata;
    QStringList pendentes;
    bool ocupada = false;
};
