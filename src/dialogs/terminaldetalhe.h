#pragma once
// What the label detail dialog needs from the terminal: how the station works (pre-weighing, an
// automated conveyor, reprocessing, a second copy or a reversal running), the reversal time limit,
// the label message dialog, and where the language of a box found goes.
class TF_ImpressaoEtiquetasMensagem;

class TerminalDetalhe {
public:
    virtual ~TerminalDetalhe() = default;

    virtual bool utilizaPrePesagem() const = 0;
    virtual bool esteiraAutomatizada() const = 0;
    virtual bool reprocessando() const = 0;
    // A second copy or a reversal is running: the product mode is not offered.
    virtual bool segundaViaOuEstorno() const = 0;
    // LIMITE_TEMPO_ESTORNO_ETIQUETA, in seconds (5 when not set).
    virtual double limiteTempoEstorno() const = 0;
    virtual TF_ImpressaoEtiquetasMensagem &mensagemEtiquetas() = 0;
    // idioma_padrao: the language of the box the dialog found.
    virtual void defineIdiomaPadrao(double idIdioma) = 0;
};
