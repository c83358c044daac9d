#pragma once
// The production lot of the boxes: the automatic lot (the order item's, else the operation's),
// its parameters, and the operator's own lot chosen in the lot dialog (Alt+F9) until he returns
// to the automatic one. The lot dialog sets the lot through this operation.
#include "dialogs/terminallote.h"
#include "platform/db/query.h"
#include "terminal/estado/estadolote.h"

class Terminal;
class VisaoLote;

class Lotes : public TerminalLote {
public:
    Lotes(Terminal &terminal, VisaoLote &visao);

    EstadoLote estado;
    Query Q_BuscaLote;
    Query Q_ParametroLote;
    Query Q_ValidaLote;
    Query Q_Funcionario;

    // The lot that applies to the current order and product, unless the operator's is in force.
    void BuscaLote();
    // Alt+F9: the operator's lot, or back to the automatic one.
    void B_LoteClick();
    // The parameters of the lot shown.
    void CarregaParametroLote();

    // TerminalLote: what the lot dialog reads and sets.
    QString origemLote() const override;
    QString operacaoLote() const override;
    TF_ImpressaoEtiquetasMensagem &mensagemEtiquetas() override;
    void aplicaLote(double parametroLote, double validaQtdePeca, bool validaPeso, const QString &numeroLote,
                    const QString &descricao) override;

private:
    bool ordemComProgramacao();
    void abreBuscaLote();
    bool podeAlterarLote();
    bool liberadoPorOutroUsuario();
    void semPermissao(const QString &usuario);
    void escolheLoteDoOperador();
    void aplicaLoteEscolhido(const QString &numeroDigitado, bool definitivo);
    void gravaLoteNoItem();

    Terminal &t;
    VisaoLote &visao;
};
