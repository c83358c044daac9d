#pragma once
// Labels of units already produced: a second copy of any label (F10), chosen in the label detail
// dialog with a reason, within the company's limit of copies per label; the station's last label
// printed again (F8); both after the password is typed again by a user who holds the right, and
// printed by the label engine from the unit as recorded, without weighing. And reprocessing: the
// label of a unit read, whose product the next weighings produce as its reprocessing.
#include "platform/db/query.h"
#include "terminal/estorno/detalheterminal.h"

#include <QString>

#include <memory>

struct TEtiqueta;
class Terminal;
class TF_ImpressaoEtiquetasDetalhe;
class TF_VerificaSenha;
class VisaoSegundaVia;

class SegundaVia {
public:
    SegundaVia(Terminal &terminal, VisaoSegundaVia &visao);
    ~SegundaVia();

    QString numero_caixa; // the label printed again, or read for reprocessing
    Query Q_Produto;      // the unit by its box number
    Query Q_UltimaEtiqueta;

    void B_SegundaViaClick();
    void B_UltimaEtiquetaClick();
    void B_ReprocessamentoClick();

    bool PermiteSegundaVia(const QString &usuario);
    bool PermiteReimpressao(const QString &usuario);

    // The dialogs of the operation running (null otherwise): tests reach them.
    TF_ImpressaoEtiquetasDetalhe *dialogo() { return detalhe.get(); }
    TF_VerificaSenha *dialogoSenha() { return senha.get(); }

private:
    // The second copy's steps.
    bool pausaPesagem();
    bool senhaConfirmada();
    void escolheEImprimeCopia();
    void imprimeCopia();
    bool limiteAtingido();
    void restauraAposCopia();
    // The reprint's steps.
    void imprimeUltima();
    QString ultimaEtiqueta();
    // Reprocessing's steps.
    void leUnidadeReprocessada();
    void habilitaSeProdutoAberto();
    // Shared.
    bool permite(const char *coluna, const QString &usuario);
    void criaDetalhe(const QString &titulo);
    QString numeroEscolhido();
    void abreUnidade();
    void recusaLayoutInativo();
    TEtiqueta pedidoDeCopia();
    void entregaAoMotor(const TEtiqueta &etiqueta);

    Terminal &t;
    VisaoSegundaVia &visao;
    std::unique_ptr<TF_VerificaSenha> senha;
    DetalheTerminal ladoTerminal{t}; // what the detail dialog asks the terminal
    std::unique_ptr<TF_ImpressaoEtiquetasDetalhe> detalhe;
    // The station's serial reader, lent to the copy's dialog while it is up.
    bool leitorEmprestado = false;
};
