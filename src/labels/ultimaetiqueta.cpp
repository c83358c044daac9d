/*
 * Holds one process-wide record of the last label's text and resolution, guarded by a mutex, and
 * signals listeners after each update.
 */
#include "labels/ultimaetiqueta.h"

#include <QCoreApplication>
#include <QMutexLocker>

UltimaEtiqueta &UltimaEtiqueta::instancia()
{
    // The instance is not deleted here, so a late caller still finds it during shutdown.
    static UltimaEtiqueta *unica = new UltimaEtiqueta;
    return *unica;
}

// The object belongs to the user-interface thread even when a worker names it first.
UltimaEtiqueta::UltimaEtiqueta()
{
    if (QCoreApplication *aplicacao = QCoreApplication::instance())
        moveToThread(aplicacao->thread());
}

void UltimaEtiqueta::registra(const QString &texto, const QString &porta, int dpi)
{
    {
        // The lock ends before the signal, so a listener called directly may read texto() without
        // deadlocking.
        QMutexLocker bloqueio(&trava);
        ultimoTexto = texto;
        ultimoDpi = dpi;
    }
    emit etiquetaEnviada(texto, porta, dpi);
}

QString UltimaEtiqueta::texto() const
{
    QMutexLocker bloqueio(&trava);
    return ultimoTexto;
}

int UltimaEtiqueta::dpi() const
{
    QMutexLocker bloqueio(&trava);
    return ultimoDpi;
}
