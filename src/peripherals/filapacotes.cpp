/*
 * Queues incoming codes and drains them in a loop run by the outermost call, so a nested call only
 * appends.
 */
#include "peripherals/filapacotes.h"

#include "platform/ui/manipulador.h"

#include <QScopeGuard>

#include <utility>

FilaPacotes::FilaPacotes(std::function<void(const QString &)> trata) : trata(std::move(trata)) { }

void FilaPacotes::recebe(const QString &pacote)
{
    pendentes << pacote;
    if (ocupada)
        return;
    ocupada = true;
    const auto fim = qScopeGuard([this] { ocupada = false; });
    while (!pendentes.isEmpty()) {
        // Removed before it is handled, so a failing code is not retried.
        const QString proximo = pendentes.takeFirst();
        executaHandler([this, &proximo] { trata(proximo); });
    }
}
