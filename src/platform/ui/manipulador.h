#pragma once
// Every operator-triggered handler runs through here, so that no C++ exception crosses Qt's
// event loop: the silent abort ends the handler quietly, any other exception goes to the
// application's error handler (the error dialog, once the host has synchronised).
#include <QObject>
#include <QString>

#include <functional>
#include <utility>

using TratadorErro = std::function<void(const QString &mensagem)>;

// Installs the handler of unhandled exceptions; an empty one logs them.
void instalaTratadorErro(TratadorErro tratador);
void trataErro(const QString &mensagem);

// Runs `handler`; never throws.
void executaHandler(const std::function<void()> &handler) noexcept;

// While it lives, counts the handlers that ended in an exception (the silent abort included), so
// that the code that moved the focus or closed a form learns that a field's handler refused.
// `silencia`: their errors are logged instead of reported, where the form itself ignores them.
class ObservadorHandlers {
public:
    explicit ObservadorHandlers(bool silencia = false);
    ~ObservadorHandlers();
    ObservadorHandlers(const ObservadorHandlers &) = delete;
    ObservadorHandlers &operator=(const ObservadorHandlers &) = delete;

    int falhas() const { return contagem; }

private:
    friend void executaHandler(const std::function<void()> &) noexcept;
    bool silencia;
    int contagem = 0;
    ObservadorHandlers *anterior;
};

// QObject::connect whose slot runs through executaHandler.
template <typename Emissor, typename Sinal, typename Funcao>
QMetaObject::Connection conecta(const Emissor *emissor, Sinal sinal, const QObject *contexto, Funcao funcao)
{
    return QObject::connect(emissor, sinal, contexto, [funcao = std::move(funcao)](auto &&...argumentos) {
        executaHandler([&] { funcao(std::forward<decltype(argumentos)>(argumentos)...); });
    });
}
