#pragma once
// A weight typed by a person: with a decimal comma ("12,5") or a decimal point ("12.5"), never a
// thousands separator (a weight that reads 125 from "12,5" would put ten boxes on the plate).
#include <QString>

#include <optional>

std::optional<double> pesoDoTexto(const QString &texto);
