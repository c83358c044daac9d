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
} // namespace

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

void executaHandler(const std::function<void()> &handler) noexcept
{
    try {
        handler();
    } catch (const EAbort &) {
        // the silent abort: the action simply ends
    } catch (const std::exception &erro) {
        try {
            trataErro(QString::fromUtf8(erro.what()));
        } catch (...) {
            qCCritical(lcUi) << "o tratador de erros falhou";
        }
    } catch (...) {
        try {
            trataErro(QStringLiteral("Erro desconhecido"));
        } catch (...) {
            qCCritical(lcUi) << "o tratador de erros falhou";
        }
    }
}
