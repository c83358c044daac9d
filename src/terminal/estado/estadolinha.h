#pragma once
// What the terminal takes from its line and company when it opens and when the line changes.
#include <QString>
#include <QVariant>

struct EstadoLinha {
    QString Origem; // P, E, M, I, T
    double tipo_movimento = 0;
    QString v_especieMovimento, v_especieReprocessamento, v_especieReclassificacao;
    bool vHabilitado_UE = false;
    QVariant utiliza_rendimento;
    bool v_permite_data_abate_impres_etq = false;
    QString vEmpresaEtiqueta;
    QString nomeTerminal;
};
