#pragma once
// The weighing: the operator's input opened or locked for it, production mode (F1), multiple
// labels and the print date the operator may change. The weighing and print cycle arrives here.
class Terminal;
class VisaoPesagem;

class Pesagem {
public:
    Pesagem(Terminal &terminal, VisaoPesagem &visao);

    // Unlocks (true) or locks (false) the operator's input for a weighing.
    void Habilita_Desabilita_Botoes(bool situacao);

    // F1: production mode, the scale connected and weighing armed, the product entry open.
    void B_ProducaoClick();
    // F12: a stoppage of the current order.
    void b_pararClick();
    // The confirmation of a weighing; `doPacote` when a request/reply scale's answer confirms.
    void BitBtn31Click(bool doPacote);
    // The item is closed when its planned quantity is produced.
    void VerificaQuantidadeProduzida();
    // The pieces against the product's range; false when refused.
    bool AdrockSpinEdit1Exit();
    void CheckBox1Click();
    // Changing the print date stops the weighing; leaving it checks it against the server's day.
    void AdrockDateTimeEdit1PropertiesChange();
    void AdrockDateTimeEdit1Exit();
    // Weighing goes on (not with a weight file, which the operator switches on).
    void retomaPesagem();

    // The product is read by a barcode reader rather than typed.
    bool porCodigoBarras();

    // The outcome of the last confirmation's checks.
    bool validou = false;

private:
    // The request/reply scale waits this long before the confirm button lights again.
    static constexpr int kIntervaloReleitura = 4000;

    void validaConfirmacao();
    void recusaFocando(const QString &texto);
    void verificaItemConcluido();
    bool dataImpressaoPermitida();
    bool imprimeConfirmacao();
    void aplicaPesoPadraoVariavel();
    bool imprime();
    void aposImpressao();
    void rearmaPesagem();
    bool informaPecas();

    Terminal &t;
    VisaoPesagem &visao;
};
