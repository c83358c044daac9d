#pragma once
// A network label printer on a raw socket (port 9100 by default): asked for its host status
// ("~HS") first, so that a label is not lost in a printer without paper, with its head open or
// paused; then sent the label. Blocking, with short waits, for the label workers, which have no
// event loop.
#include "labels/resultadoporta.h"

#include <QByteArray>
#include <QString>

class ImpressoraRede {
public:
    static ResultadoPorta envia(const QString &host, quint16 porta, const QByteArray &dados);
};
