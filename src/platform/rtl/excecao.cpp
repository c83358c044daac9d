/*
 * Rethrows the exception being handled to learn its type; with none active, the bare throw ends
 * the program.
 */
#include "platform/rtl/excecao.h"

#include <exception>

QString textoDaExcecao()
{
    try {
        throw;
    } catch (const std::exception &erro) {
        return QString::fromUtf8(erro.what());
    } catch (...) {
        return QStringLiteral("erro desconhecido");
    }
}
