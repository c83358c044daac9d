#pragma once
// A label layout as its header row describes it (NORTA_VEN.LAYOUT_EXP).
#include <QString>

struct CabecalhoLayout {
    double id = 0;
    QString descricao;
    QString sql; // the layout's own data statement
    double ativo = 1;
    double novoLayout = 0; // 1: ZPL templates; otherwise records and fields
};
