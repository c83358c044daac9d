#pragma once

#include <QList>
#include <QString>

#include <optional>

// One step of a scripted scale: this weight, stable or moving, held for `pausa` milliseconds.
struct PassoRoteiro {
    double peso = 0.0;
    bool estavel = true;
    int pausa = 0;
};

// A scripted sequence of readings, one step a line: the weight in kg, E (stable) or I (moving),
// and how long it holds in milliseconds:
//     0.000  E 1000   # empty scale
//     12.480 I 300    # a box put on, moving
//     20.350 E 2000   # settled
// Blank lines and text after '#' are ignored.
class RoteiroBalanca {
public:
    // The steps of a text, or nothing with erro naming the line when one is not understood or
    // carries a weight the model cannot send (above pesoMaximo).
    static std::optional<RoteiroBalanca> interpreta(const QString &texto, double pesoMaximo, QString &erro);
    static std::optional<RoteiroBalanca> carrega(const QString &caminho, double pesoMaximo, QString &erro);

    const QList<PassoRoteiro> &passos() const { return m_passos; }

private:
    QList<PassoRoteiro> m_passos;
};
