#pragma once
// The pallet a box is recorded on. The request carries the pallet its station showed, but another
// station filling the same item may have filled or closed it meanwhile: under a lock on the order
// item's row (held until the unit's transaction ends) the box keeps that pallet while it is open
// and has room, else goes to the item's next open pallet with room, else to a new pallet opened
// like the full one. Two stations thus never put more boxes on a pallet than it holds.
#include <QString>
#include <QVariant>

namespace EscolhaPallet {

// Runs on the connection in scope, inside the unit's transaction. A request without a pallet
// keeps none.
QVariant palletDaCaixa(const QVariant &idPallet, const QString &nomeTerminal);

} // namespace EscolhaPallet
