#pragma once
// What the lot dialog needs from the terminal: the origin and operation the lots must match,
// the label message dialog, and where the chosen lot goes (its parameters and the lot labels).
#include <QString>

class TF_ImpressaoEtiquetasMensagem;

class TerminalLote {
public:
    virtual ~TerminalLote() = default;

    virtual QString origemLote() const = 0;
    virtual QString operacaoLote() const = 0;
    virtual TF_ImpressaoEtiquetasMensagem &mensagemEtiquetas() = 0;
    // parametro_lote, valida_qtde_peca, validaPesoMinimoMaximo and the lot labels (number, description).
    virtual void aplicaLote(double parametroLote, double validaQtdePeca, bool validaPesoMinimoMaximo,
                            const QString &numeroLote, const QString &descricao)
        = 0;
};
