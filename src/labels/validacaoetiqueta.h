#pragma once
// The checks a label request passes before its produced unit is recorded, in their fixed order;
// the first that fails clears the run's validouEtq and tells the operator.
#include <QDateTime>
#include <QString>

class ExecucaoEtiqueta;

class ValidacaoEtiqueta {
public:
    explicit ValidacaoEtiqueta(ExecucaoEtiqueta &execucao) : execucao(execucao) { }
    // Leaves the outcome in execucao.validouEtq.
    void ValidaEtiqueta();

private:
    ExecucaoEtiqueta &execucao;
};
