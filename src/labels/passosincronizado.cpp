#include "labels/passosincronizado.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// One step handed over, on the waiting worker's stack: the object's thread touches it only
// before it marks it done.
struct Pedido {
    explicit Pedido(const std::function<void()> &passo) : passo(&passo) { }

    const std::function<void()> *passo;
    std::exception_ptr erro;
    bool executado = false;
    bool concluido = false;
};

} // namespace

struct PassoSincronizado::Estado {
    std::mutex trava;
    std::condition_variable fim;
    std::vector<Pedido *> pendentes;

    std::vector<Pedido *> retiraPendentes()
    {
        std::lock_guard<std::mutex> guarda(trava);
        return std::exchange(pendentes, {});
    }

    void conclui(Pedido &pedido, bool executado, std::exception_ptr erro)
    {
        {
            std::lock_guard<std::mutex> guarda(trava);
            pedido.erro = std::move(erro);
            pedido.executado = executado;
            pedido.concluido = true;
        }
        fim.notify_all();
    }
};

PassoSincronizado::PassoSincronizado(QObject *pai) : QObject(pai), estado(std::make_shared<Estado>()) { }

PassoSincronizado::~PassoSincronizado()
{
    for (Pedido *pedido : estado->retiraPendentes())
        estado->conclui(*pedido, false, nullptr);
}

void PassoSincronizado::executa(const std::function<void()> &passo)
{
    const std::shared_ptr<Estado> e = estado;
    Pedido pedido(passo);
    std::unique_lock<std::mutex> trava(e->trava);
    e->pendentes.push_back(&pedido);
    // Posted under the lock, which the user-interface thread takes before Qt frees the wake-up:
    // the checker then sees the wake-up made before it is freed (Qt's own queue orders the two
    // where it cannot see). Qt delivers events without its queue's lock held, so this cannot
    // deadlock with atende.
    QMetaObject::invokeMethod(this, "atende", Qt::QueuedConnection);
    e->fim.wait(trava, [&] { return pedido.concluido; });
    trava.unlock();
    if (pedido.erro)
        std::rethrow_exception(pedido.erro);
    if (!pedido.executado)
        throw std::runtime_error("passo descartado sem executar: a thread da interface não o atendeu");
}

// One wake-up may find several steps (or none, when an earlier one took them); a step that opens
// a nested loop may see this run again for later ones.
void PassoSincronizado::atende()
{
    const std::shared_ptr<Estado> e = estado;
    for (Pedido *pedido : e->retiraPendentes()) {
        std::exception_ptr erro;
        try {
            (*pedido->passo)();
        } catch (...) {
            erro = std::current_exception();
        }
        e->conclui(*pedido, true, std::move(erro));
    }
}
