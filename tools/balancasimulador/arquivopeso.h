#pragma once

#include "formatoquadro.h"
#include "formatotextopeso.h"

#include <QObject>
#include <QString>

#include <memory>

class SimuladorBalanca;

// The weight-file scale: every reading of the simulated scale rewrites the file with the weight's
// text, in the layout the terminal's file reader takes for the model (FormatoTextoPeso by default). The terminal reads the file and deletes it, so the file is replaced whole, never seen
// half written.
class ArquivoPeso : public QObject {
    Q_OBJECT
public:
    ArquivoPeso(SimuladorBalanca &simulador, const QString &caminho,
                std::unique_ptr<FormatoQuadro> formato = std::make_unique<FormatoTextoPeso>(),
                QObject *parent = nullptr);

    QString caminho() const { return m_caminho; }
    // The last write's failure, empty when it succeeded.
    QString erro() const { return m_erro; }

private:
    void grava(double pesoKg, bool estavel);

    QString m_caminho;
    QString m_erro;
    std::unique_ptr<FormatoQuadro> m_formato;
};
