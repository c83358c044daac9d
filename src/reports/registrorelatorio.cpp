/*
 * Installs the factory through which the error dialog makes a new report form, owned by its
 * caller.
 */
#include "reports/registrorelatorio.h"

#include "host/tf_erro.h"
#include "reports/tf_processarcontabilizacaoinconsistencia.h"

void registraRelatorioInconsistencias()
{
    TF_Erro::criaRelatorioInconsistencias = []() -> std::unique_ptr<RelatorioInconsistencias> {
        return std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
    };
}
