#pragma once
// The lots of the box: the production lot in force (the lot dialog sets it through this
// operation) and the slaughter lots of the order. The lot panel and its searches arrive here.
#include "dialogs/terminallote.h"
#include "terminal/estado/estadolote.h"

class Terminal;
class VisaoLote;

class Lotes : public TerminalLote {
public:
    Lotes(Terminal &terminal, VisaoLote &visao);

    EstadoLote estado;

    // The lot of the production that starts.
    void BuscaLote();
    void ConfiguraPainelLoteAbate();
    void CarregaLotesAbateOrdem(double idTabelaPcp);
    void RecuperaUltimosLotesAbate();

    // TerminalLote: what the lot dialog reads and sets.
    QString origemLote() const override;
    QString operacaoLote() const override;
    TF_ImpressaoEtiquetasMensagem &mensagemEtiquetas() override;
    void aplicaLote(double parametroLote, double validaQtdePeca, bool validaPeso, const QString &numeroLote,
                    const QString &descricao) override;

private:
    Terminal &t;
    VisaoLote &visao;
};
