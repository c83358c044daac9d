#pragma once
// The checks a label request passes before its produced unit is recorded, in their fixed order;
// the first that fails clears the run's validouEtq and tells the operator.
#include <QDateTime>
#include <QString>

class ExecucaoEtiqueta;
struct TEtiqueta;

class ValidacaoEtiqueta {
public:
    explicit ValidacaoEtiqueta(ExecucaoEtiqueta &execucao) : execucao(execucao) { }
    // Leaves the outcome in execucao.validouEtq.
    void ValidaEtiqueta();

private:
    TEtiqueta &etq();
    void falha(const QString &texto, int tamanhoFonte);

    void conferePecasRastreaveis();
    void confereCodigoFabrica();
    void confereOrdemELote();
    void confereProdutoEQuantidades();
    void confereSituacaoItem();
    void encerraItemProgramado();
    void confereIdioma();
    void conferePesoMinimoMaximo();
    void confereHorizonteEstoque();
    void confereValidade();
    void confereOrdemIniciada();
    void confereParametroRendimento();
    void confereSaldoRecepcao();

    ExecucaoEtiqueta &execucao;
    QDateTime agora;
};
