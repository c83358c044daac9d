/*
 * Runs operator handlers behind a barrier that turns exceptions into a count, a log line or a call
 * to the installed error handler. Observers form a stack through anterior, and executaHandler
 * charges a failure to the top one.
 */
#include "platform/ui/manipulador.h"

#include "platform/ui/abort.h"
#include "platform/ui/log.h"

#include <QLoggingCategory>

namespace {
TratadorErro &tratadorInstalado()
{
    static TratadorErro tratador;
    return tratador;
}

// Handlers run on the UI thread; the innermost observer is the one that counts.
ObservadorHandlers *observadorAtual = nullptr;
} // namespace

// Observers must be destroyed in the reverse order of their creation, as nested scopes do, because
// each destructor puts back the one it found.
ObservadorHandlers::ObservadorHandlers(bool silencia) : silencia(silencia), anterior(observadorAtual)
{
    observadorAtual = this;
}

ObservadorHandlers::~ObservadorHandlers()
{
    observadorAtual = anterior;
}

void instalaTratadorErro(TratadorErro tratador)
{
    tratadorInstalado() = std::move(tratador);
}

void trataErro(const QString &mensagem)
{
    if (tratadorInstalado())
        tratadorInstalado()(mensagem);
    else
        qCCritical(lcUi).noquote() << "erro não tratado:" << mensagem;
}

namespace {
// The installed handler may throw as well; an exception leaving the noexcept executaHandler would
// terminate the program.
void reporta(const QString &mensagem)
{
    try {
        trataErro(mensagem);
    } catch (...) {
        qCCritical(lcUi) << "o tratador de erros falhou";
    }
}
} // namespace

void executaHandler(const std::function<void()> &handler) noexcept
{
    QString erro;
    try {
        handler();
        return;
    } catch (const EAbort &) {
        // the silent abort: the action simply ends
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    } catch (...) {
        erro = QStringLiteral("Erro desconhecido");
    }
    // Read after the handler has ended, so observers that lived in scopes inside it are already
    // gone. The count goes up before reporting, for the silent abort too.
    ObservadorHandlers *observador = observadorAtual;
    if (observador)
        ++observador->contagem;
    if (erro.isEmpty())
        return;
    if (observador && observador->silencia)
        qCInfo(lcUi).noquote() << "erro ignorado pelo formulário:" << erro;
    else
        reporta(erro);
}
