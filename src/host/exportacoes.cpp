// The entry points the host calls, in this order: DBSync, Ex_F_ImpressaoEtiquetasLogin (once per
// opening), LibExit. No C++ exception crosses them: a failure is logged and kept for
// SaidaProducaoUltimoErro, which the host may read after each call.
#include "common/dialogospesquisa.h"
#include "host/biblioteca.h"
#include "host/log.h"
#include "login/tf_impressaoetiquetaslogin.h"
#include "platform/ui/abort.h"
#include "reports/registrorelatorio.h"
#include "terminal/sessao/fabricaterminal.h"

#include <QByteArray>
#include <QLoggingCategory>

#include <exception>

#define SAIDA_EXPORTA extern "C" __attribute__((visibility("default")))

namespace {

QByteArray ultimoErro;

// The folders above the host's hand their singletons to the load and exit here, where all of
// them are linked; in place before any step of the library runs.
void ligaPartes()
{
    Biblioteca::criaPesquisas = criaDialogosPesquisa;
    Biblioteca::destroiPesquisas = destroiDialogosPesquisa;
}

template <typename Funcao>
void protege(const char *exportacao, Funcao funcao) noexcept
{
    ultimoErro.clear();
    ligaPartes();
    try {
        funcao();
    } catch (const EAbort &) {
        // the silent abort ends the action quietly, here as in any handler
    } catch (const std::exception &erro) {
        ultimoErro = erro.what();
    } catch (...) {
        ultimoErro = "Erro desconhecido";
    }
    if (!ultimoErro.isEmpty())
        qCCritical(lcHost).noquote() << exportacao << QString::fromUtf8(ultimoErro);
}

} // namespace

// nomeConexao: the name of the host's open Qt SQL connection, opened in the calling thread.
SAIDA_EXPORTA void DBSync(void * /*ignorado*/, const char *nomeConexao, void * /*ignorado*/) noexcept
{
    protege("DBSync", [&] {
        // From here on the error dialog handles errors, and an online-accounting error opens the report.
        registraRelatorioInconsistencias();
        Biblioteca::sincroniza(QString::fromUtf8(nomeConexao ? nomeConexao : ""));
    });
}

SAIDA_EXPORTA void Ex_F_ImpressaoEtiquetasLogin(void * /*ignorado*/, bool modal) noexcept
{
    protege("Ex_F_ImpressaoEtiquetasLogin", [&] {
        // The host library knows no forms: the login it opens is the one assembled here.
        RegistraLoginImpressaoEtiquetas();
        RegistraTerminalImpressaoEtiquetas();
        Biblioteca::abreLogin(modal);
    });
}

SAIDA_EXPORTA void LibExit() noexcept
{
    protege("LibExit", [] { Biblioteca::encerra(); });
}

// The failure of the last call, in UTF-8; empty when it succeeded.
SAIDA_EXPORTA const char *SaidaProducaoUltimoErro() noexcept
{
    return ultimoErro.constData();
}
