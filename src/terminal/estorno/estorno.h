#pragma once
// Label reversal: any label read or typed in the label detail dialog (F11), or the last label
// this station printed for the order (Alt+F11) within the company's time limit. Both check the
// user's rights, the line kind, a unit already reversed or shipped and a closed pallet, then
// reverse the unit (estornounidade.h) and refresh the station's figures.
#include "platform/db/query.h"
#include "terminal/estorno/detalheterminal.h"

#include <QString>

#include <memory>

class Terminal;
class TF_ImpressaoEtiquetasDetalhe;
class VisaoEstorno;

class Estorno {
public:
    Estorno(Terminal &terminal, VisaoEstorno &visao);
    ~Estorno();

    QString numero_caixa; // the label being reversed
    Query Q_Produto;      // the unit by its box number

    void B_EstornoClick();
    void b_EstornaUltimaEtiquetaClick();

    // The dialog of the reversal running (null otherwise): tests and the window reach it.
    TF_ImpressaoEtiquetasDetalhe *dialogo() { return detalhe.get(); }

private:
    QString formaLeitura();
    void prepara();
    void criaDialogo();
    void restaura(bool configuraData);
    bool abreUnidade();
    bool origemRecusada();
    bool jaEstornadaOuExpedida();
    bool confirmaPalletFechado(double &palletReimprimir);
    bool estornaUnidade(const QVariant &motivo, bool liberaProducaoAutomatica);
    void recusaEtiqueta(const QString &final);
    void atualizaProducao();
    bool ordemComPallet();

    Terminal &t;
    VisaoEstorno &visao;
    DetalheTerminal ladoTerminal{t}; // what the detail dialog asks the terminal
    std::unique_ptr<TF_ImpressaoEtiquetasDetalhe> detalhe;
    // The station's serial reader, lent to the dialog while it is up.
    bool leitorEmprestado = false;
};
