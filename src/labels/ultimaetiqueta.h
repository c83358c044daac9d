#pragma once
// The last label text this process sent to a printer, for whoever shows it (the terminal's
// preview). A run's worker thread records it; listeners on the user-interface thread hear of it
// through a queued signal, so the worker never waits for them.
#include <QMutex>
#include <QObject>
#include <QString>

class UltimaEtiqueta : public QObject {
    Q_OBJECT

public:
    static UltimaEtiqueta &instancia();

    // Any thread. `dpi` is the resolution of the template the text was made from.
    void registra(const QString &texto, const QString &porta, int dpi);
    QString texto() const;
    int dpi() const;

signals:
    void etiquetaEnviada(const QString &texto, const QString &porta, int dpi);

private:
    UltimaEtiqueta();

    mutable QMutex trava;
    QString ultimoTexto;
    int ultimoDpi = 203;
};
