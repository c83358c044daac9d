#pragma once
// The printer port chosen for graphics packages, kept in PORT.INI of the current folder: one line
// "[PORTA] " + port name, without line end. (Not the serial ports' settings file.)
#include <QString>

#include <optional>

QString ArquivoPortaImpressao(); // "PORT.INI" in the current folder
// The port name of the file's line: from its eighth character on, trimmed.
QString PortaDaLinha(const QString &linha);
QString LinhaDaPorta(const QString &porta);
// Nothing when the file does not exist.
std::optional<QString> LePortaImpressao(const QString &arquivo = ArquivoPortaImpressao());
// Replaces the file; false when it cannot be written.
bool GravaPortaImpressao(const QString &porta, const QString &arquivo = ArquivoPortaImpressao());
