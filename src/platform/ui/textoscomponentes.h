#pragma once
// Texts of the standard components (the message boxes' buttons) that an installation may replace
// through its component translation file, by key: BotaoSim, BotaoNao, BotaoOK, BotaoCancelar,
// BotaoAbortar, BotaoRepetir, BotaoIgnorar. Without a source, or a key the source lacks, the
// built-in text (already in the interface's language) stands.
#include <QString>

#include <functional>

namespace TextosComponentes {

using Fonte = std::function<QString(const QString &chave, const QString &padrao)>;

// The source in force; an empty one goes back to the built-in texts.
void instala(Fonte fonte);
QString texto(const QString &chave, const QString &padrao);

} // namespace TextosComponentes
