#pragma once
// Runs a worker's steps on the thread this object lives on (the user-interface thread) while the
// worker waits. Qt's blocking queued call does the same, but it hands the step over and back
// through synchronisation inside Qt that the thread checker cannot see (so every step looked like
// a race), and it frees its call object behind that too. Here the step travels through a list
// under a standard mutex and the worker waits on a standard condition variable: whatever the
// worker wrote before the step is ordered before the step, and whatever the step touched is
// ordered before what the worker does next. Qt only carries the wake-up, which holds no data.
#include <QObject>

#include <functional>
#include <memory>

class PassoSincronizado : public QObject {
    Q_OBJECT

public:
    explicit PassoSincronizado(QObject *pai = nullptr);
    // Steps still waiting fail in their workers (destroyed with work pending, as when the thread's
    // loop ended, they would never run).
    ~PassoSincronizado() override;

    // Returns once the step has run; an exception it threw is thrown here. Throws when the step
    // was dropped without running. The object must outlive the call.
    void executa(const std::function<void()> &passo);

private:
    Q_INVOKABLE void atende();

    struct Estado;
    // Shared with the waiting workers: one may still be waking up after the object is gone.
    const std::shared_ptr<Estado> estado;
};
