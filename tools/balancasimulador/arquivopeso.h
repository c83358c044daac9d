#pragma once

#include "formatotextopeso.h"

#include <QObject>
#include <QString>

class SimuladorBalanca;

// The weight-file scale: every reading of the simulated scale rewrites the file with the weight's
// text. The terminal reads the file and deletes it, so the file is replaced whole, never seen
// half written.
class ArquivoPeso : public QObject {
    Q_OBJECT
public:
    ArquivoPeso(SimuladorBalanca &simulador, const QString &caminho, QObject *parent = nullptr);

    QString caminho() const { return m_caminho; }
    // The last write's failure, empty when it succeeded.
    QString erro() const { return m_erro; }

private:
    void grava(double pesoKg, bool estavel);

    QString m_caminho;
    QString m_erro;
    FormatoTextoPeso m_formato;
};
