#pragma once

#include <QByteArray>

// What a scale model sends for one reading. Each supported model is one subclass, so the
// simulator's transports never know the bytes of a frame.
class FormatoQuadro {
public:
    virtual ~FormatoQuadro() = default;

    // The frame for a weight in kilograms; empty when this model cannot carry that weight, so a
    // weight out of range is never sent as a different one.
    virtual QByteArray monta(double pesoKg, bool estavel) const = 0;
    // The largest weight this model sends, in kilograms.
    virtual double pesoMaximo() const = 0;
};
