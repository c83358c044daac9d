#pragma once
// The slaughter lots of the box: the list the operator types (each lot's sequence number and its
// pieces), checked against the order's raw material, confirmed before weighing and handed to the
// label request; the lots of the product's last box brought back (F3); and the lots of the unit
// chosen in the station's last boxes.
#include "labels/tetiqueta.h"
#include "platform/db/query.h"
#include "terminal/lote/visaoloteabate.h"

#include <QList>

class Terminal;

class LotesAbate {
public:
    using CampoLote = VisaoLoteAbate::CampoLote;

    LotesAbate(Terminal &terminal, VisaoLoteAbate &visao);

    Query Q_LoteAbate; // in memory only
    Query Q_LoteAbateOrdemProducao;
    Query Q_UltimoLoteInformado;
    Query Q_ResumoLote;

    void ConfiguraPainelLoteAbate();
    void CarregaLotesAbateOrdem(double idTabelaPcp);
    bool DestinoExigeLoteAbate(const QVariant &idOrdemVenda);
    void RecuperaUltimosLotesAbate();
    void SomaPecasLotesAbate();
    void ValidaLoteOP();

    // The lot panel's events.
    void GroupBox3Enter();
    void b_confirmaLoteClick();
    // Enter and Ctrl+Delete in the lot fields; true when the key was spent.
    bool DBCtrlGrid3KeyDown(int key, Qt::KeyboardModifiers modificadores);
    // Up and Down in the lot fields: the row ends, and the previous or next (or a new) row.
    void moveLinha(bool paraCima);
    // The lot fields show and edit the list's current row.
    QString textoDoCampo(CampoLote campo) const;
    void campoEditado(CampoLote campo, const QString &texto);

    // Before a box is weighed: false when no lot was given; rows without pieces are dropped.
    bool preparaLotesDaCaixa();
    // The box's lots for its label request; the summary shows them under the new box.
    void entregaLotes(TEtiqueta &etq);
    // The unit chosen in the station's last boxes (null while the new box is on its way).
    void resumoMudou(const QVariant &idLoteEntrada);

private:
    void Q_LoteAbateBeforePost();
    void Q_LoteAbateAfterPost();
    void Q_LoteAbateAfterInsert();
    void Q_LoteAbateAfterScroll();
    void Q_LoteAbateAfterClose();
    void fechaLista();
    bool exigeLotes();
    bool preenchida(const char *campo) const;
    void recusaLinha(const QString &mensagem, CampoLote campo);
    void abreResumoLote(const QVariant &idLoteEntrada);
    void acrescentaAoResumo(const QVariantMap &linha);

    Terminal &t;
    VisaoLoteAbate &visao;
    QList<QVariantMap> lotesEntregues; // the last box's, for the summary
};
