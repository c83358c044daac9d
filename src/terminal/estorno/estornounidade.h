#pragma once
// The reversal of one produced unit in the database, on one connection: its shelf slot, its
// manufacturing processes, its pre-label production and its internal labels freed, then the ERP's
// reversal. All of it happens in one transaction that holds the unit's row from the start, so two
// stations reversing the same label end with one reversal and one refusal, and a failure leaves
// nothing half done.
#include <QString>
#include <QVariant>

class Database;

class EstornoUnidade {
public:
    explicit EstornoUnidade(Database &banco);

    enum class Resultado { Estornado, JaEstornado, Expedido, Inexistente };

    struct Pedido {
        double idLoteEntrada = 0;
        QVariant idMotivoEstorno; // null: no reason
        // Pre-label production of the unit freed, with this message (empty: left as it is).
        QString mensagemProducaoAutomatica;
        bool liberaProducaoAutomatica = false;
    };

    // Reverses the unit unless another station reversed or shipped it meanwhile.
    Resultado estorna(const Pedido &pedido);

private:
    Resultado travaUnidade(double idLoteEntrada);
    void liberaVinculos(const Pedido &pedido);

    Database &banco;
};
